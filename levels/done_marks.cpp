/*
 * Reads and writes the done marks as one bool per statistics row. Parsing builds the bools from
 * text lines, DoneMarkLines turns them back into lines, and the load and save functions wrap these
 * around the file.
 */
#include "levels/done_marks.h"

#include "platform/fs.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "state/shared_state.h"

namespace levels {

namespace {

const QString LastRowMark = QStringLiteral("xx");

} // namespace

std::vector<bool> ParseDoneMarks(const QStringList& lines, int row_count)
{
    // A negative row_count gives an empty vector, not a bad size.
    std::vector<bool> marks(static_cast<size_t>(qMax(0, row_count)), false);
    for (const QString& line : lines)
    {
        const QString text = platform::TrimBlanksAndControls(line);
        int row = -1;
        // With row_count 0, "xx" gives row -1, which the range check below drops.
        if (text == LastRowMark)
            row = row_count - 1;
        else if (const std::optional<int> index = platform::ParseInt(text))
            row = *index;
        // A line repeated, or an index and "xx" naming the same row, just sets the same mark
        // again.
        if (row >= 0 && row < row_count)
            marks[static_cast<size_t>(row)] = true;
    }
    return marks;
}

QStringList DoneMarkLines(const std::vector<bool>& marks)
{
    QStringList lines;
    for (size_t row = 0; row < marks.size(); ++row)
    {
        if (marks[row])
            lines << (row + 1 == marks.size() ? LastRowMark : QString::number(row));
    }
    return lines;
}

std::vector<bool> LoadDoneMarks(const QString& path, int row_count)
{
    if (!platform::fs::FileExists(path))
        return ParseDoneMarks({}, row_count);
    return ParseDoneMarks(platform::ReadTextLines(path), row_count);
}

void SaveDoneMarks(const QString& path, const std::vector<bool>& marks)
{
    platform::WriteTextLines(path, DoneMarkLines(marks));
}

QString DoneMarksPath()
{
    return state::shared().LauncherDir + "done.dat";
}

} // namespace levels
