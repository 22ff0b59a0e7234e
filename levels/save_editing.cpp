/*
 * Decides which save file the current game uses, converts between a save record and the four text
 * fields, and prepares a custom level's own save before a run. SetSaveFilePaths and
 * PrepareCustomSaveFile write their paths into state::shared(), so one of them must run before
 * SaveFilePath is read. FieldValue checks each field's digits and range, and RecordFromFields
 * returns a record only when all four fields pass.
 */
#include "levels/save_editing.h"

#include "platform/fs.h"
#include "platform/text.h"
#include "state/formatting.h"
#include "state/settings_files.h"

#include <limits>

namespace levels {

namespace {

// The value times factor must fit 16 bits. Seconds therefore stop at 5461: 5461 x 12 = 65532,
// while 5462 x 12 = 65544 is rejected.
std::optional<quint16> FieldValue(const QString& text, int factor)
{
    if (text.isEmpty() || !state::IsAllDigits(text))
        return std::nullopt;
    // Leading zeros are fine; more than five digits after them never fit 16 bits.
    qsizetype first = 0;
    // Stopping before the last character keeps one digit, so "000" parses as 0.
    while (first < text.size() - 1 && text[first] == '0')
        ++first;
    // The five-digit limit keeps toLongLong far inside qint64 before the multiply.
    if (text.size() - first > 5)
        return std::nullopt;
    const qint64 value = text.mid(first).toLongLong() * factor;
    if (value > std::numeric_limits<quint16>::max())
        return std::nullopt;
    return static_cast<quint16>(value);
}

} // namespace

QString CustomSaveBase(const QString& custom_file_name)
{
    const QString lower = custom_file_name.toLower();
    // The name is cut at the first ".dat" anywhere in it, so "x.data" gives "x" and a name without
    // ".dat" is kept whole.
    const qsizetype at = lower.indexOf(".dat");
    return at < 0 ? lower : lower.left(at);
}

QString CustomLevelSavePath(const QString& custom_file_name)
{
    return state::shared().PackDir + "run\\pxx_custom\\" + CustomSaveBase(custom_file_name) +
           ".sav";
}

bool SetSaveFilePaths(const QString& custom_file_name)
{
    state::SharedState& state = state::shared();
    // In the custom slot only SaveFilePath is set; HallOfFamePath keeps its old value.
    if (state::IsCustomSlot(state.GameIndex))
    {
        if (custom_file_name.isEmpty())
        {
            state.SaveFilePath.clear();
            return false;
        }
        state.SaveFilePath = CustomLevelSavePath(custom_file_name);
        return true;
    }
    const QString folder =
        state.PackDir + "run\\" + state.LIni.GameFolder.at(static_cast<size_t>(state.GameIndex));
    state.SaveFilePath = folder + "\\prince.sav";
    state.HallOfFamePath = folder + "\\prince.hof";
    return true;
}

int TicksToSeconds(quint16 ticks)
{
    // Rounds half to even: 30 ticks are 2.5 seconds and give 2, while 42 ticks are 3.5 seconds and
    // give 4.
    return static_cast<int>(platform::RoundHalfEven(ticks / 12.0));
}

SaveFields FieldsForRecord(const state::TSaveRecord& record)
{
    return {QString::number(record.RemainingMinutes),
            QString::number(TicksToSeconds(record.RemainingTicks)), QString::number(record.Level),
            QString::number(record.Energy)};
}

SaveFields DefaultSaveFields()
{
    return {"60", "0", "1", "3"};
}

std::optional<state::TSaveRecord> RecordFromFields(const SaveFields& fields)
{
    const auto minutes = FieldValue(fields.minutes, 1);
    const auto ticks = FieldValue(fields.seconds, 12);
    const auto level = FieldValue(fields.level, 1);
    const auto energy = FieldValue(fields.energy, 1);
    if (!minutes || !ticks || !level || !energy)
        return std::nullopt;
    return state::TSaveRecord{*minutes, *ticks, *level, *energy};
}

bool PrepareCustomSaveFile(const QString& custom_file_name)
{
    state::SharedState& state = state::shared();
    // Outside the custom slot, or with no file chosen, nothing is changed and the call counts as
    // success.
    if (!state::IsCustomSlot(state.GameIndex) || custom_file_name.isEmpty())
        return true;
    state.SaveFilePath = CustomLevelSavePath(custom_file_name);
    platform::fs::ClearLastError();
    bool ok = true;
    // The level's own save is copied over the slot's save file. When the level has none, the
    // slot's save is deleted so the run starts fresh.
    if (platform::fs::FileExists(state.SaveFilePath))
        ok = platform::fs::CopyFile(state.SaveFilePath, state::CustomSlotSavePath(), false);
    else if (platform::fs::FileExists(state::CustomSlotSavePath()))
        ok = platform::fs::DeleteFile(state::CustomSlotSavePath());
    // The record is read again even when the copy or delete failed.
    state::LoadSaveRecord();
    return ok;
}

} // namespace levels
