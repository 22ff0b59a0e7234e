#pragma once

#include <cstddef>
#include <functional>
#include <optional>

// The largest single allocation the call made, in bytes; nothing in a build without
// AddressSanitizer, whose allocator reports every allocation. While it records, an allocation
// above 1 GiB ends the program with a message at once, before the memory is touched, so that a
// drawing that would ask for tens of GB fails the test instead of the machine.
std::optional<std::size_t> LargestAllocationDuring(const std::function<void()>& call);
