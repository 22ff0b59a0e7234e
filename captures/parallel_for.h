#pragma once

#include <functional>

namespace captures {

// Runs work(0) .. work(count - 1) on up to threads threads (0: one per core), the calling thread
// among them. progress(done) is called on the calling thread only, after items finish and at the
// end. work must not throw, and items must not depend on each other: the results are then the
// same as one thread's.
void ParallelFor(int count, const std::function<void(int)>& work,
                 const std::function<void(int)>& progress = {}, int threads = 0);

// The threads ParallelFor uses for threads == 0: the cores, or QUORVID_ALBUM_THREADS when set.
int DefaultThreadCount();

} // namespace captures
