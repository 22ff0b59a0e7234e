#include "levels/pop_booking.h"

#include "platform/errors.h"
#include "state/formatting.h"
#include "state/settings_files.h"
#include "state/shared_state.h"

#include <QStringList>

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

// Runs one part of the booking; a file that cannot be read or written adds its message and what
// was not done to failures.
template <typename Part> void Book(Part part, const QString& not_done, QStringList& failures)
{
    try
    {
        part();
    }
    catch (const platform::EInOutError& error)
    {
        failures << error.Message() + " " + not_done;
    }
}

} // namespace

platform::Result BookPrinceOfPersiaRun(qint64 played_seconds)
{
    state::SharedState& state = state::shared();
    if (!state.LIni.PackTitle.contains("PoP1"))
        return {};
    const qint64 seconds = qMax<qint64>(0, played_seconds);
    QStringList failures;
    Book(
        [&state] {
            state::LoadRunCount(state.GameIndex);
            state.RunCount = AddUpToLargest(state.RunCount, 1);
            state::SaveRunCount(state.GameIndex);
        },
        "This run was not counted.", failures);
    Book(
        [&state, seconds] {
            state::LoadPlayTime(state.GameIndex);
            state.PlayTimeSeconds = AddUpToLargest(state.PlayTimeSeconds, seconds);
            state::SavePlayTime(state.GameIndex);
        },
        "This run's playing time (" + state::DurationText(seconds) + ") was not added.", failures);
    if (const platform::Result saved = state::CopyCustomLevelSave(); !saved.Ok)
        failures << saved.Message + " The custom level's save of this run was not kept.";
    if (failures.isEmpty())
        return {};
    return platform::Result::Failure(failures.join('\r'));
}

} // namespace levels
