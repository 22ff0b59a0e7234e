/*
 * Rewrites a pack's DOSBox configuration before a run by replacing lines at fixed numbers and
 * keeping every other line. DosBoxConfigInputFromShared gathers the settings and native folders
 * from the shared state. One of the three Write...File functions then hands WriteConfigFile a
 * patcher, the folders to vet, and the line numbers that carry host paths. WriteConfigFile changes
 * to the launcher folder, checks those folders, reads and patches the lines, creates the capture
 * folder, encodes each line and writes the file atomically. The patchers share PatchCommonLines,
 * and for Prince of Persia sections also PatchPrinceSection.
 */
#include "launcher/dosbox_config.h"

#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/text_file.h"
#include "state/file_routines.h"
#include "state/pack_title.h"

#include <QFile>

#include <functional>

namespace launcher {

namespace {

constexpr int kCapturesLine = 17;

// Replaces line number (1-based) when the file has it; a shorter file does not grow.
void SetLine(QStringList& lines, int number, const QString& text)
{
    // Numbers below 1 or past the end are ignored. For example, number 81 on a 60-line file leaves
    // the lines untouched.
    if (number >= 1 && number <= lines.size())
        lines[number - 1] = text;
}

// Lines 2, 4, 5, 21, 22, 27 and 32, which every writer sets the same way.
void PatchCommonLines(QStringList& lines, const DosBoxConfigInput& input, bool full_resolution)
{
    static const char* const kWindowResolutions[] = {
        "original", "320x240", "400x300", "500x375",  "640x480",
        "720x540",  "800x600", "900x675", "1024x768",
    };
    const state::TLauncherSettings& s = input.Settings;
    SetLine(lines, 2, s.ScreenSize == 0 ? "fullscreen=true" : "fullscreen=false");
    if (full_resolution)
        SetLine(lines, 4, s.ScreenSize == 0 ? "fullresolution=0x0" : "fullresolution=original");
    if (s.ScreenSize >= 1 && s.ScreenSize <= 9)
        SetLine(lines, 5, QString("windowresolution=") + kWindowResolutions[s.ScreenSize - 1]);
    SetLine(lines, 21, "frameskip=" + QString::number(s.FrameSkip));
    // Aspect correction stays on unless WideScreen is nonzero, and GraphicsCard 3 turns it on even
    // then.
    const bool aspect = s.WideScreen == 0 || s.GraphicsCard == 3;
    SetLine(lines, 22, aspect ? "aspect=true" : "aspect=false");
    SetLine(lines, 27, "cycles=" + input.CycleText);
    // Sound 0 means sound on, so any other value writes nosound=true.
    SetLine(lines, 32, s.Sound == 0 ? "nosound=false" : "nosound=true");
}

QString CaptureLine(const DosBoxConfigInput& input)
{
    return "captures=" + state::ShortPathName(input.CaptureFolder);
}

// Lines 74 and 77 to 80 of the Prince of Persia sections: the game's folder becomes C:.
void PatchMountLines(QStringList& lines, const QString& folder)
{
    SetLine(lines, 74, "joysticktype=auto");
    SetLine(lines, 77, "mount C \"" + state::ShortPathName(folder) + "\"");
    SetLine(lines, 78, "C:");
    SetLine(lines, 79, "cd \\");
    SetLine(lines, 80, "cd \\");
}

// The lines only a Prince of Persia configuration has: machine, capture folder, mounts and the
// game's command.
void PatchPrinceSection(QStringList& lines, const DosBoxConfigInput& input,
                        const QString& mount_folder, const QString& command)
{
    SetLine(lines, 16, MachineLine(input.Settings.GraphicsCard));
    SetLine(lines, 17, CaptureLine(input));
    PatchMountLines(lines, mount_folder);
    SetLine(lines, 81, command);
}

QString Pop2Scaler(int effect)
{
    static const char* const kScalers[] = {"none",      "super2xsai", "supereagle",
                                           "advmame2x", "advmame3x",  "hq2x"};
    // Effects 0 to 5 pick a named scaler; for example, 3 gives scaler=advmame2x. Any other value,
    // negative included, falls back to hq3x.
    if (effect >= 0 && effect <= 5)
        return QString("scaler=") + kScalers[effect];
    return "scaler=hq3x";
}

// DOSBox reads a quoted mount folder up to the next double quote and a line up to its end, so a
// folder holding either would run text of its own as DOSBox commands.
void CheckFolderUsable(const QString& folder)
{
    // Every character is checked. A double quote or anything below 0x20 (tab, CR, LF and the rest)
    // throws before the file is read or written, so the file stays as it was.
    for (const QChar c : folder)
    {
        if (c == '"' || c.unicode() < 0x20)
            throw platform::EInOutError(
                "DOSBox cannot use the folder \"" + platform::fs::DisplayPath(folder) +
                "\": its name holds a double quote or a control character.");
    }
}

using Patcher = std::function<QStringList(QStringList, const DosBoxConfigInput&)>;

// The file as DOSBox reads it: the pack's lines in the pack's code page, CR LF after each; the
// lines that name host folders (native_lines) in the file system's encoding, so that a folder
// such as "Jeux vidéo" reaches DOSBox as the bytes of its real name.
QByteArray EncodeConfig(const QStringList& lines, const QList<int>& native_lines)
{
    QByteArray bytes;
    for (int number = 1; number <= lines.size(); ++number)
    {
        const QString& line = lines[number - 1];
        bytes +=
            native_lines.contains(number) ? QFile::encodeName(line) : platform::EncodeCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

void WriteConfigFile(const QString& file_name, const DosBoxConfigInput& input,
                     const QStringList& folders_used, const QList<int>& native_lines,
                     const Patcher& patch)
{
    // The change comes first and is never undone, so the launcher folder stays current even when a
    // later step throws.
    if (!platform::fs::SetCurrentDir(input.LauncherDir))
        throw platform::EInOutError("Cannot change to the folder " +
                                    platform::fs::DisplayPath(input.LauncherDir) + ".");
    // All folders are checked before the file is read, so a refused folder throws without touching
    // the file.
    for (const QString& folder : folders_used)
        CheckFolderUsable(folder);
    const QString path = input.LauncherDir + file_name;
    // The patched lines come from LauncherDir + file_name and go back to the same path.
    const QStringList lines = patch(platform::ReadTextLines(path), input);
    // DOSBox saves no screenshot or video into a folder that does not exist.
    if (native_lines.contains(kCapturesLine) && lines.size() >= kCapturesLine)
        platform::fs::MakePath(input.CaptureFolder);
    // The write is atomic, so a failure throws with the previous file still in place.
    if (!platform::fs::WriteFileAtomically(path, EncodeConfig(lines, native_lines)))
        throw platform::EInOutError(
            platform::fs::WithReason("Cannot write \"" + platform::fs::DisplayPath(path) + "\"."));
}

} // namespace

// Card codes 1 to 3 give EGA, CGA and hercules; 0 and any unknown code give VGA.
QString MachineLine(int graphics_card)
{
    switch (graphics_card)
    {
    case 1:
        return "machine=EGA";
    case 2:
        return "machine=CGA";
    case 3:
        return "machine=hercules";
    default:
        return "machine=VGA";
    }
}

// Hercules (3) has no card word, so the game command gets an empty argument for it.
QString CardWord(int graphics_card)
{
    switch (graphics_card)
    {
    case 1:
        return "EGA";
    case 2:
        return "CGA";
    case 3:
        return "";
    default:
        return "VGA";
    }
}

QString PrinceGameCommand(const DosBoxConfigInput& input)
{
    const QString& g = input.GameFolder;
    // Folders whose name contains "_tourna" get stdsnd instead of sblast. For example, card 0 with
    // cheats off gives "prince.exe stdsnd VGA" for such a folder.
    QString command = g.contains("_tourna") ? "prince.exe stdsnd" : "prince.exe sblast";
    command += " " + CardWord(input.Settings.GraphicsCard);
    // Cheat arguments need both the session's cheat mode at exactly 1 and the saved cheat settings
    // enabled.
    if (input.CheatModeActive == 1 && input.CheatSettings.Enabled != 0)
    {
        // Each level-set family has its own keyword; the later test wins.
        QString keyword = "vornask";
        if (g.contains("_tourna"))
            keyword = "quiltan";
        if (g.contains("_rev"))
            keyword = "pelmar!";
        if (g.contains("_ara"))
            keyword = "tabrinek";
        if (g.contains("_host"))
            keyword = "dravosk";
        command += " " + keyword;
        // Level 0 adds no number after the keyword.
        if (input.CheatSettings.Level != 0)
            command += " " + QString::number(input.CheatSettings.Level);
    }
    return command;
}

QString Pop2GameCommand(const DosBoxConfigInput& input)
{
    // Built afresh on every run: with the cheat flag off the command is the plain one.
    if (input.CheatModeActive != 1 || input.CheatSettings.Enabled == 0)
        return "prince.exe";
    QString command = "prince.exe  GLORBEMATIX";
    if (input.CheatSettings.Level != 0)
        command += " Level" + QString::number(input.CheatSettings.Level);
    return command;
}

QStringList PatchDosBoxConfig(QStringList lines, const DosBoxConfigInput& input)
{
    PatchCommonLines(lines, input, true);
    SetLine(lines, 23, "scaler=" + input.EffectText);
    SetLine(lines, 26, input.CheatSettings.Enabled != 0 ? "core=dynamic" : "core=normal");
    // Without a PoP1 pack title, only the common lines, 23 and 26 change.
    if (input.PrinceSection)
        PatchPrinceSection(lines, input, input.GameMountFolder, PrinceGameCommand(input));
    return lines;
}

QStringList PatchPop2DosBoxConfig(QStringList lines, const DosBoxConfigInput& input)
{
    PatchCommonLines(lines, input, false);
    SetLine(lines, 23, Pop2Scaler(input.Settings.Effect));
    if (input.PrinceSection)
        PatchPrinceSection(lines, input, input.Pop2MountFolder, Pop2GameCommand(input));
    return lines;
}

QStringList PatchCdGameDosBoxConfig(QStringList lines, const DosBoxConfigInput& input)
{
    PatchCommonLines(lines, input, true);
    SetLine(lines, 23, "scaler=" + input.EffectText.toLower());
    SetLine(lines, 16, MachineLine(input.Settings.GraphicsCard));
    SetLine(lines, 17, CaptureLine(input));
    // The folder is quoted as it stands, without state::ShortPathName.
    const QString folder = "\"" + input.GameMountFolder + "\"";
    SetLine(lines, 77, "mount C " + folder);
    SetLine(lines, 78, "mount D " + folder + " -t cdrom");
    SetLine(lines, 79, "C:");
    SetLine(lines, 80, "");
    SetLine(lines, 81, "");
    SetLine(lines, 82, "sws.exe /f");
    return lines;
}

DosBoxConfigInput DosBoxConfigInputFromShared(const QString& effect_text, const QString& cycle_text)
{
    const state::SharedState& st = state::shared();
    // GameIndex counts from 0 while the message counts from 1, so index 5 on a four-game pack
    // reports game number 6.
    if (st.GameIndex < 0 || st.GameIndex >= static_cast<int>(st.LIni.GameFolder.size()))
        throw platform::EInOutError("The pack definition names no game number " +
                                    QString::number(st.GameIndex + 1) + ".");
    DosBoxConfigInput input;
    input.Settings = st.Settings;
    input.EffectText = effect_text;
    input.CycleText = cycle_text;
    input.CheatModeActive = st.CheatModeActive;
    input.CheatSettings = st.CheatSettings;
    input.PrinceSection = state::TitleHas(u"PoP1");
    input.GameFolder = st.LIni.GameFolder[st.GameIndex];
    input.LauncherDir = st.LauncherDir;
    // Native folders end in "/" so DOSBox sees a folder; Resolve keeps no trailing separator.
    const auto native_folder = [](const QString& pack_path) {
        QString folder = platform::fs::Resolve(pack_path);
        // For example, "/packs/run/g//" loses both slashes before one is added back, giving
        // "/packs/run/g/".
        while (folder.size() > 1 && folder.endsWith('/'))
            folder.chop(1);
        return folder + "/";
    };
    input.GameMountFolder = native_folder(st.PackDir + "run\\" + input.GameFolder + "\\");
    input.Pop2MountFolder = native_folder(st.PackDir + "pop2\\");
    QString capture = native_folder(st.PackDir + "launcher\\capture\\" + input.GameFolder);
    // The added slash is removed again, so CaptureFolder ends without a separator.
    capture.chop(1);
    input.CaptureFolder = capture;
    return input;
}

void WriteDosBoxConfigFile(const DosBoxConfigInput& input)
{
    const QStringList folders = input.PrinceSection
                                    ? QStringList{input.GameMountFolder, input.CaptureFolder}
                                    : QStringList{};
    const QList<int> native_lines =
        input.PrinceSection ? QList<int>{kCapturesLine, 77} : QList<int>{};
    WriteConfigFile(input.GameFolder + ".conf", input, folders, native_lines, PatchDosBoxConfig);
}

void WritePop2DosBoxConfigFile(const DosBoxConfigInput& input)
{
    const QStringList folders = input.PrinceSection
                                    ? QStringList{input.Pop2MountFolder, input.CaptureFolder}
                                    : QStringList{};
    const QList<int> native_lines =
        input.PrinceSection ? QList<int>{kCapturesLine, 77} : QList<int>{};
    // Same as the generic writer, but on pop2.conf with the second-engine folder mounted.
    WriteConfigFile("pop2.conf", input, folders, native_lines, PatchPop2DosBoxConfig);
}

void WriteCdGameDosBoxConfigFile(const DosBoxConfigInput& input)
{
    WriteConfigFile(input.GameFolder + ".conf", input, {input.GameMountFolder, input.CaptureFolder},
                    {kCapturesLine, 77, 78}, PatchCdGameDosBoxConfig);
}

} // namespace launcher
