#include "state/settings_files.h"

#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/notices.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "state/damaged_files.h"
#include "state/list_index.h"
#include "state/shared_state.h"

#include <QtEndian>

#include <array>
#include <limits>
#include <vector>

namespace state {

namespace {

QString LauncherFile(const QString& name)
{
    return shared().LauncherDir + name;
}

QStringList ToLines(const std::vector<int>& values)
{
    QStringList lines;
    for (int value : values)
        lines << QString::number(value);
    return lines;
}

QStringList LauncherSettingsLines()
{
    const SharedState& state = shared();
    const TLauncherSettings& s = state.Settings;
    // The file order differs from the record: Sound comes last.
    return ToLines({state.GameIndex, s.ScreenSize, s.WideScreen, s.Effect, s.Cycles, s.FrameSkip,
                    s.DSound, s.DIntro, s.Status, s.EnvironmentIndex, s.GraphicsCard, s.Sound});
}

// Writes the defaults in place of a missing or damaged file. A file that cannot be written (a full
// disk) must not keep the launcher from starting or a window from opening: that is told, the
// defaults are used all the same, and the next save tries again. False when it was not written.
bool WriteDefaults(const QString& path, const QStringList& lines, const QString& instead)
{
    try
    {
        platform::WriteTextLines(path, lines);
        return true;
    }
    catch (const platform::EInOutError& error)
    {
        platform::notices::Post(error.Message() + "\r" + instead +
                                "; they are saved when the file can be written.");
        return false;
    }
}

// Reads count integers from the start of path; throws EInOutError for a short or garbled file.
std::vector<int> ReadIntegers(const QString& path, int count)
{
    platform::TextFileReader reader(path);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(reader.ReadInt());
    return values;
}

// The launcher's option files sit in the launcher folder itself, which is never made here.
std::vector<int> LoadOptionFile(const QString& name, const std::vector<int>& defaults)
{
    return ReadOptionFile(LauncherFile(name), defaults, OptionFolder::MustExist);
}

QString StatFile(int game_index, const QString& suffix)
{
    const SharedState& state = shared();
    if (game_index < 0 || game_index >= static_cast<int>(state.LIni.GameFolder.size()))
        throw platform::EInOutError(QString("No game with index %1.").arg(game_index));
    return state.PackDir + "launcher\\stat\\" + state.LIni.GameFolder[game_index] + suffix;
}

void SaveStatValue(const QString& path, qint64 value)
{
    // A folder that cannot be made is told with its own reason (a full disk), not as a missing one.
    if (!platform::fs::MakePath(shared().PackDir + "launcher\\stat"))
        throw platform::EInOutError(
            platform::fs::WithReason("Cannot write \"" + platform::fs::DisplayPath(path) + "\"."));
    platform::WriteTextLines(path, {QString::number(value)});
}

// One number in a statistics file, 0..largest; a missing file gives 0 and is created with 0 at
// once, in a stat folder created when missing. A number outside that range is the file's error.
qint64 LoadStatValue(const QString& path, qint64 largest)
{
    if (!platform::fs::FileExists(path))
    {
        SaveStatValue(path, 0);
        return 0;
    }
    platform::TextFileReader reader(path);
    const QString line = platform::TrimBlanksAndControls(reader.ReadLine());
    bool ok = false;
    const qint64 value = line.toLongLong(&ok);
    if (!ok || value < 0 || value > largest)
        throw platform::EInOutError(
            QString("Invalid number in %1, line 1: \"%2\" (0 to %3)")
                .arg(platform::fs::DisplayPath(path), platform::ExcerptForMessage(line))
                .arg(largest));
    return value;
}

} // namespace

std::vector<int> ReadOptionFile(const QString& path, const std::vector<int>& defaults,
                                OptionFolder folder)
{
    if (!platform::fs::FileExists(path))
    {
        if (folder == OptionFolder::MadeWhenMissing)
            platform::fs::MakePath(path.left(path.lastIndexOf('\\')));
        if (!WriteDefaults(path, ToLines(defaults), "Its default values are used"))
            return defaults;
    }
    try
    {
        return ReadIntegers(path, static_cast<int>(defaults.size()));
    }
    catch (const platform::EInOutError& error)
    {
        KeepDamagedFileAside(path, error, "its default values are used in its place");
        WriteDefaults(path, ToLines(defaults), "Its default values are used");
        return defaults;
    }
}

bool ReadLauncherSettingsFile()
{
    const QString path = LauncherFile("launcher_p.dat");
    if (!platform::fs::FileExists(path))
        return false;
    std::vector<int> v;
    try
    {
        v = ReadIntegers(path, 12);
    }
    catch (const platform::EInOutError& error)
    {
        KeepDamagedFileAside(path, error, "the launcher starts with the default settings");
        return false;
    }
    SharedState& state = shared();
    state.GameIndex = v[0];
    TLauncherSettings& s = state.Settings;
    s.ScreenSize = v[1];
    s.WideScreen = v[2];
    s.Effect = v[3];
    s.Cycles = v[4];
    s.FrameSkip = v[5];
    s.DSound = v[6];
    s.DIntro = v[7];
    s.Status = v[8];
    // Read whole: a byte would wrap 257 or -255 into the lists. The environment list comes from
    // "os.ini" and its window falls back; the four graphics cards are known here, and another
    // value means the first, VGA, as the Setup list shows it.
    s.EnvironmentIndex = v[9];
    s.GraphicsCard = IndexInRangeOr(v[10], 4, 0);
    s.Sound = v[11];
    return true;
}

void WriteLauncherSettingsFile()
{
    platform::WriteTextLines(LauncherFile("launcher_p.dat"), LauncherSettingsLines());
}

bool WriteDefaultSettingsFile()
{
    return WriteDefaults(LauncherFile("launcher_p.dat"), LauncherSettingsLines(),
                         "The launcher starts with the default settings");
}

void SetDefaultSettings()
{
    SharedState& state = shared();
    state.GameIndex = 0;
    TLauncherSettings& s = state.Settings;
    s.ScreenSize = 2;
    s.WideScreen = 1;
    s.Effect = 3;
    s.Cycles = state.LIni.DefaultCycles;
    s.FrameSkip = 0;
    s.DSound = 0;
    s.DIntro = 0;
}

void LoadMirrorOptions()
{
    const auto v = LoadOptionFile("mirror.ini", {1, 1, 1});
    shared().MirrorOptions = {v[0], v[1], v[2]};
}

void SaveMirrorOptions()
{
    const TMirrorOptions& o = shared().MirrorOptions;
    platform::WriteTextLines(LauncherFile("mirror.ini"), ToLines({o.Level4, o.Level8, o.Level12}));
}

void LoadOmfOptions()
{
    const auto v = LoadOptionFile("omf_option.ini", {0, 0, 1});
    shared().OmfOptions = {v[0], v[1], v[2]};
}

void SaveOmfOptions()
{
    const TOmfOptions& o = shared().OmfOptions;
    platform::WriteTextLines(LauncherFile("omf_option.ini"),
                             ToLines({o.TurnOffIntro, o.NewMusic, o.AdvancedMenu}));
}

void LoadVezeOptions()
{
    const auto v = LoadOptionFile("veze_option_2.ini", {0, 0, 0, 0, 0});
    shared().VezeOptions = {v[0], v[1], v[2], v[3], v[4]};
}

void SaveVezeOptions()
{
    const TVezeOptions& o = shared().VezeOptions;
    platform::WriteTextLines(LauncherFile("veze_option_2.ini"),
                             ToLines({o.TeamSet, o.GfxSet, o.SoundSet, o.PlusPlus, o.Tactics}));
}

void LoadRandomOptions()
{
    const auto v = LoadOptionFile("random.ini", {1, 1});
    shared().RandomOptions = {v[0], v[1]};
}

void SaveRandomOptions()
{
    const TRandomOptions& o = shared().RandomOptions;
    platform::WriteTextLines(LauncherFile("random.ini"), ToLines({o.Randomize, o.Seed}));
}

QStringList ReadOperatingEnvironments()
{
    const QString path = LauncherFile("os.ini");
    platform::TextFileReader reader(path);
    const int count = reader.ReadInt();
    const QString resolved = platform::fs::Resolve(path);
    if (count < 0)
        throw platform::EInOutError(
            QString("Invalid item count in %1, line 1: %2").arg(resolved).arg(count));
    QStringList items;
    for (int i = 0; i < count; ++i)
    {
        // A count larger than the file would fill the list with empty items (or, with a huge
        // count, never end): a short file is reported instead.
        if (reader.AtEnd())
            throw platform::EInOutError(
                QString("%1 is too short: line %2 is missing.").arg(resolved).arg(i + 2));
        items << reader.ReadLine();
    }
    return items;
}

QString LoadLanguageNameFile()
{
    platform::TextFileReader reader(LauncherFile("oe.ini"));
    shared().LanguageName = reader.ReadLine();
    return shared().LanguageName;
}

void LoadRunCount(int game_index)
{
    shared().RunCount = static_cast<int>(
        LoadStatValue(StatFile(game_index, ".run"), std::numeric_limits<int>::max()));
}

void SaveRunCount(int game_index)
{
    SaveStatValue(StatFile(game_index, ".run"), shared().RunCount);
}

void LoadPlayTime(int game_index)
{
    shared().PlayTimeSeconds =
        LoadStatValue(StatFile(game_index, ".tim"), std::numeric_limits<qint64>::max());
}

void SavePlayTime(int game_index)
{
    SaveStatValue(StatFile(game_index, ".tim"), shared().PlayTimeSeconds);
}

bool IsCustomSlot(int game_index)
{
    return game_index > shared().LIni.GameCount - 2;
}

QString CustomSlotSavePath()
{
    return shared().PackDir + "run\\pxx_custom\\prince.sav";
}

void LoadSaveRecord()
{
    SharedState& state = shared();
    const auto bytes = platform::fs::ReadFile(state.SaveFilePath);
    if (!bytes)
    {
        state.SaveFileFound = 0;
        return;
    }
    // The game accepts a save only when all four 16-bit values are there.
    if (bytes->size() < 8)
    {
        state.SaveFileFound = 0;
        state.SaveRecord = TSaveRecord{};
        return;
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes->constData());
    state.SaveRecord.RemainingMinutes = qFromLittleEndian<quint16>(data);
    state.SaveRecord.RemainingTicks = qFromLittleEndian<quint16>(data + 2);
    state.SaveRecord.Level = qFromLittleEndian<quint16>(data + 4);
    state.SaveRecord.Energy = qFromLittleEndian<quint16>(data + 6);
    state.SaveFileFound = 1;
}

void StoreSaveRecord()
{
    const SharedState& state = shared();
    std::array<uchar, 8> data{};
    qToLittleEndian<quint16>(state.SaveRecord.RemainingMinutes, data.data());
    qToLittleEndian<quint16>(state.SaveRecord.RemainingTicks, data.data() + 2);
    qToLittleEndian<quint16>(state.SaveRecord.Level, data.data() + 4);
    qToLittleEndian<quint16>(state.SaveRecord.Energy, data.data() + 6);
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), 8);
    if (!platform::fs::WriteFileAtomically(state.SaveFilePath, bytes))
        throw platform::EInOutError(platform::fs::WithReason(
            QString("Cannot write %1.").arg(platform::fs::DisplayPath(state.SaveFilePath))));
}

platform::Result CopyCustomLevelSave()
{
    const SharedState& state = shared();
    platform::Result copied;
    if (IsCustomSlot(state.GameIndex) && platform::fs::FileExists(CustomSlotSavePath()) &&
        !platform::fs::CopyFile(CustomSlotSavePath(), state.SaveFilePath, false))
    {
        copied = platform::Result::Failure(
            platform::fs::CopyFailedText(CustomSlotSavePath(), state.SaveFilePath));
    }
    LoadSaveRecord();
    return copied;
}

} // namespace state
