// A game's save file ("prince.sav", four 16-bit little-endian values), read as the save editing
// tab and Play read it: the first game's own save, and the save slot of a custom level that Play
// swaps in before a run and back after it. A file shorter than 8 bytes is no save; a save that
// reads is shown in the four fields, taken back from them and stored, and must read back the same.
#include "fuzz/program_files.h"
#include "levels/save_editing.h"
#include "platform/errors.h"
#include "state/settings_files.h"

#include <QtEndian>

namespace {

void Check(const QByteArray& input)
{
    const state::SharedState& st = state::shared();
    if (st.SaveFileFound != (input.size() >= 8 ? 1 : 0))
        fuzz::Fault("a save was found that is none, or none that is one");
    if (!st.SaveFileFound)
        return;
    const auto* bytes = reinterpret_cast<const uchar*>(input.constData());
    const state::TSaveRecord& r = st.SaveRecord;
    if (r.RemainingMinutes != qFromLittleEndian<quint16>(bytes) ||
        r.RemainingTicks != qFromLittleEndian<quint16>(bytes + 2) ||
        r.Level != qFromLittleEndian<quint16>(bytes + 4) ||
        r.Energy != qFromLittleEndian<quint16>(bytes + 6))
        fuzz::Fault("the save record is not the file's four values");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartScratchPack({"run/alpha", "run/pxx_custom"});
    state::SharedState& st = state::shared();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The first game's save, in the save editing tab.
    fuzz::WriteScratchFile("run/alpha/prince.sav", data, size);
    st.GameIndex = 0;
    levels::SetSaveFilePaths({});
    state::LoadSaveRecord();
    Check(input);
    if (st.SaveFileFound)
    {
        const levels::SaveFields fields = levels::FieldsForRecord(st.SaveRecord);
        const std::optional<state::TSaveRecord> edited = levels::RecordFromFields(fields);
        if (!edited)
            fuzz::Fault("the fields of a save do not make a save");
        st.SaveRecord = *edited;
        state::StoreSaveRecord();
        state::LoadSaveRecord();
        if (!st.SaveFileFound || levels::FieldsForRecord(st.SaveRecord).minutes != fields.minutes ||
            levels::FieldsForRecord(st.SaveRecord).seconds != fields.seconds ||
            levels::FieldsForRecord(st.SaveRecord).level != fields.level ||
            levels::FieldsForRecord(st.SaveRecord).energy != fields.energy)
            fuzz::Fault("a stored save does not read back as its fields");
    }

    // A custom level's slot, swapped in before the run and back after it.
    fuzz::WriteScratchFile("run/pxx_custom/my level.sav", data, size);
    st.GameIndex = 1;
    if (!levels::PrepareCustomSaveFile("My Level.DAT"))
        fuzz::Fault("the custom level's save could not be swapped in");
    Check(input);
    state::CopyCustomLevelSave();
    Check(input);
    return 0;
}
