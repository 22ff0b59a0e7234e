#include "levels/pop_booking.h"

#include "state/settings_files.h"
#include "state/shared_state.h"

#include <limits>

namespace levels {

namespace {

// total + amount, stopping at the type's largest value: the booked count and time never wrap.
template <typename T> T AddUpToLargest(T total, T amount)
{
    if (total > std::numeric_limits<T>::max() - amount)
        return std::numeric_limits<T>::max();
    return total + amount;
}

} // namespace

void BookPrinceOfPersiaRun(qint64 played_seconds)
{
    state::SharedState& state = state::shared();
    if (!state.LIni.PackTitle.contains("PoP1"))
        return;
    state::LoadRunCount(state.GameIndex);
    state::LoadPlayTime(state.GameIndex);
    state.RunCount = AddUpToLargest(state.RunCount, 1);
    state.PlayTimeSeconds = AddUpToLargest(state.PlayTimeSeconds, qMax<qint64>(0, played_seconds));
    state::SaveRunCount(state.GameIndex);
    state::SavePlayTime(state.GameIndex);
    state::CopyCustomLevelSave();
}

} // namespace levels
