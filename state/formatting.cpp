/*
 * Builds the fixed-width texts the windows show: zero-padded numbers, padded or centred trimmed
 * text, a local file time stamp, a day-hour-minute-second breakdown and a kilobyte size. The
 * padding routines trim blanks and controls before measuring, and they pad with Blanks. The date
 * and duration texts are assembled from TwoDigits pieces.
 */
#include "state/formatting.h"

#include "platform/fs.h"
#include "platform/text.h"
#include "state/shared_state.h"

namespace state {

namespace {

// TwoDigits for any count, the unbounded day count too.
QString TwoDigits64(qint64 n)
{
    const QString text = QString::number(n);
    // One zero at most is added: 7 gives "07", 123 stays "123".
    return n < 10 ? "0" + text : text;
}

} // namespace

QString TwoDigits(int n)
{
    // Widening to qint64 lets the int fields and the 64-bit day count share one routine.
    return TwoDigits64(n);
}

QString IntToTwoDigits(int n)
{
    return TwoDigits(n);
}

QString IntToWidth3(int n)
{
    return QString::number(n).rightJustified(3, ' ');
}

QString Blanks(int n)
{
    return n > 0 ? QString(n, ' ') : QString();
}

QString CenterText(const QString& text, int width)
{
    // Width 10 and "abc" give (10 - 3) / 2 = 3 leading blanks; wider text gets no padding and is
    // not cut.
    const QString trimmed = platform::TrimBlanksAndControls(text);
    // Integer division truncates toward zero, as the truncated real quotient does.
    return Blanks((width - static_cast<int>(trimmed.size())) / 2) + trimmed;
}

QString PadRight(const QString& text, int width)
{
    const QString trimmed = platform::TrimBlanksAndControls(text);
    if (width > trimmed.size())
        return trimmed + Blanks(width - static_cast<int>(trimmed.size()));
    // Wider text is cut to width characters; a width of 0 or less gives empty text.
    return width > 0 ? trimmed.left(width) : QString();
}

QString PadLeft(const QString& text, int width)
{
    const QString trimmed = platform::TrimBlanksAndControls(text);
    if (width > trimmed.size())
        return Blanks(width - static_cast<int>(trimmed.size())) + trimmed;
    return width > 0 ? trimmed.left(width) : QString();
}

QString WeekdayName(int iso_day)
{
    static const char* const s_names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // dayOfWeek gives 1..7 for a valid date; any other value returns empty text instead of reading
    // outside the array.
    if (iso_day < 1 || iso_day > 7)
        return {};
    return s_names[iso_day - 1];
}

QString FileDateText(const QString& path)
{
    if (!platform::fs::FileExists(path))
        return {};
    const auto time = platform::fs::ModificationTime(path);
    if (!time)
        return {};
    // Converted before splitting so the stamp shows the local clock.
    const QDateTime local = time->toLocalTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    return QString::number(date.year()) + "-" + TwoDigits(date.month()) + "-" +
           TwoDigits(date.day()) + " " + WeekdayName(date.dayOfWeek()) + " " +
           TwoDigits(clock.hour()) + ":" + TwoDigits(clock.minute()) + ":" +
           TwoDigits(clock.second());
}

TDuration SecondsToDuration(qint64 seconds)
{
    // 90061 s gives 1501 min and 1 s, then 25 h and 1 min, then 1 day and 1 h.
    TDuration d;
    qint64 minutes = seconds / 60;
    d.Seconds = static_cast<int>(seconds % 60);
    qint64 hours = 0;
    if (minutes >= 60)
    {
        hours = minutes / 60;
        minutes = minutes % 60;
    }
    if (hours >= 24)
    {
        d.Days = hours / 24;
        hours = hours % 24;
    }
    d.Hours = static_cast<int>(hours);
    d.Minutes = static_cast<int>(minutes);
    return d;
}

QString DurationText(qint64 seconds)
{
    const TDuration d = SecondsToDuration(seconds);
    return TwoDigits64(d.Days) + "d " + TwoDigits(d.Hours) + "h " + TwoDigits(d.Minutes) + "m " +
           TwoDigits(d.Seconds) + "s";
}

qint64 FileSizeOf(const QString& path)
{
    return platform::fs::FileSize(path);
}

QString FileSizeText(const QString& path, int flag)
{
    if (flag != 1)
        return {};
    const qint64 size = FileSizeOf(path);
    if (size < 0)
        return {};
    // Any size under 1024 bytes, an empty file too, shows as "1 kByte".
    if (size < 1024)
        return "1 kByte";
    return QString::number(platform::RoundHalfEven(static_cast<double>(size) / 1024.0)) + " kBytes";
}

bool IsAllDigits(const QString& text)
{
    for (const QChar c : text)
    {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

int WindowsVersionCode()
{
    // Linux is "any other version"; the pages gated on version 5 or later show.
    shared().WindowsMajorVersion = 10;
    // The stored 10 and the returned -1 are separate values.
    return -1;
}

} // namespace state
