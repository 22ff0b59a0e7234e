#include "levels/pop_booking.h"

#include "state/settings_files.h"
#include "state/shared_state.h"

namespace levels {

void BookPrinceOfPersiaRun(qint64 played_seconds)
{
    state::SharedState& state = state::shared();
    if (!state.LIni.PackTitle.contains("PoP1"))
        return;
    state::LoadRunCount(state.GameIndex);
    state::LoadPlayTime(state.GameIndex);
    state.RunCount += 1;
    state.PlayTimeSeconds += played_seconds;
    state::SaveRunCount(state.GameIndex);
    state::SavePlayTime(state.GameIndex);
    state::CopyCustomLevelSave();
}

} // namespace levels
