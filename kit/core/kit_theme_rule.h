#pragma once

#include <optional>

// Whether platform themes are available: the system allows them (the emulated version record
// does) and the application's style is a themed one, i.e. anything but Qt's classic "Windows"
// style. Tests switch the answer.
bool KitThemesAvailable();
void SetKitThemesAvailableForTests(std::optional<bool> available);
