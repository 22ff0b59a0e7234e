/*
 * Builds the texts, file names and DOSBox arguments that Play needs. Each is a function of its
 * parameters alone, except ReadExecLine, which reads a file. Paths are joined by plain
 * concatenation, so launcher_dir and pack_dir must already end in a separator.
 */
#include "launcher/play_run.h"

#include "platform/fs.h"
#include "platform/text_file.h"
#include "state/formatting.h"

namespace launcher {

QString FullScreenNotice()
{
    return "Please press Enter or Space bar when the following message displayed.\n\n"
           "\"Warning: This Windows version is not supported\"";
}

QStringList StoryNotices(const QString& game_folder)
{
    QStringList notices;
    // Both tags are tested, so a folder name holding both gets both notices, the special edition's
    // first; QString::contains matches case-sensitively by default.
    if (game_folder.contains("p62_special"))
    {
        // Each notice is one string with its lines joined by '\n', so it is shown as a single
        // message.
        notices << QStringList{
            state::Blanks(25) + "=== [Special Mod] Prince of Persia - Special edition ===",
            "",
            "This levelset has \"ONE\" new level only inspired by Flash version of PoP1.",
            "",
            "You have 8 minutes to navigate through the dungeon, kill the vizier and save the "
            "princess.",
            "You won't be able to save or skip.",
            "Time will keep running, even after you killed the vizier.",
            "And some more... Find it out yourself!",
            "",
            "[This message is shown in English only.]",
        }.join('\n');
    }
    if (game_folder.contains("p57_ptrain"))
    {
        notices << QStringList{
            state::Blanks(33) + "=== [Special Mod] Persian Training Grounds ===",
            "",
            "This levelset has \"TWO\" new levels only.",
            "",
            "Story:",
            "It was on the tenth day after the wedding. The Prince of Persia wanted to train his "
            "skills,",
            "as he thought they rusted in. So he went to a training area nearby. ",
            "He was signed in like some other people. When it was his turn, everything ",
            "was explained to him. He had to save a princess in 10 minutes, ",
            "but demise could happen everywhere, they warned him. ",
            "When the prince went to the door, leading up to the Training Tower, ",
            "he went past a \"Hall of Fame\", which was empty. The prince thought,",
            "that all those, who've been successfull, will be signed in, but it seemed,",
            "that none survived this. He stepped on a switch right beside the door and",
            "his training begun with a vision: A magician conjured an almost empty hourglass "
            "and left.",
            "This was probably empty in 10 minutes, thought the prince.",
            "He saw the other side of the door and went through. His training started...",
            "",
            "[This message is shown in English only.]",
        }.join('\n');
    }
    return notices;
}

QString ReadExecLine(const QString& launcher_dir)
{
    const QString path = launcher_dir + "exec.ini";
    // A missing file returns empty before any read is tried.
    if (!platform::fs::FileExists(path))
        return {};
    try
    {
        // Only EInOutError is caught; any other exception passes to the caller.
        const QStringList lines = platform::ReadTextLines(path);
        // Only the first line counts; an empty file gives an empty string.
        return lines.isEmpty() ? QString() : lines.first();
    }
    catch (const platform::EInOutError&)
    {
        // An unreadable file counts as a missing one: the describer then gets no exec line.
        return {};
    }
}

QString RunConfigSource(const QString& launcher_dir, int environment_index,
                        const QString& game_folder)
{
    // Environment 2 always uses pop2.conf whatever the game. For example, environment 0 with
    // folder "p57_ptrain" gives launcher_dir + "p57_ptrain.conf".
    return launcher_dir + (environment_index == 2 ? QString("pop2.conf") : game_folder + ".conf");
}

QString DosBoxArguments(int status)
{
    // Only status 1 keeps the console; 0, 2 or any other value adds -noconsole.
    return status == 1 ? " -conf run_game.conf" : " -conf run_game.conf -noconsole";
}

QString DosBoxStatusLog(const QString& launcher_dir, int status)
{
    // Matches DosBoxArguments: the log exists only when the console is kept, that is for status 1.
    return status == 1 ? launcher_dir + "dosbox_status.log" : QString();
}

QString DescriberParams(const QString& pack_dir, const QString& game_folder,
                        const QString& exec_line)
{
    // Only the pack folder is quoted; the game folder and exec line go in bare, separated by
    // single spaces. For example, "C:\P\", "p62_special" and "x" give "\"C:\P\" p62_special x",
    // and an empty exec line leaves a trailing space.
    return "\"" + pack_dir + "\" " + game_folder + " " + exec_line;
}

} // namespace launcher
