#pragma once

#include <QString>

namespace state {

// Text, date, size and duration formatting shared by every window.

QString TwoDigits(int n);      // trimmed decimal, "0" in front when n < 10
QString IntToTwoDigits(int n); // the same
QString IntToWidth3(int n);    // right-aligned in 3 characters; longer numbers stay as they are
QString Blanks(int n);         // n blanks, empty for n <= 0
QString CenterText(const QString& text, int width);
QString PadRight(const QString& text, int width);
QString PadLeft(const QString& text, int width);
QString WeekdayName(int iso_day); // 1 = "Mon" .. 7 = "Sun"

// "YYYY-MM-DD Ddd HH:MM:SS" from the file's last-write time (local); empty when it cannot be read.
QString FileDateText(const QString& path);

struct TDuration
{
    qint64 Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};
TDuration SecondsToDuration(qint64 seconds);
QString DurationText(qint64 seconds); // "DDd HHh MMm SSs", days unbounded

qint64 FileSizeOf(const QString& path);                  // -1 when it cannot be opened
QString FileSizeText(const QString& path, int flag = 1); // "N kBytes"; empty for -1 or another flag
bool IsAllDigits(const QString& text);                   // true for empty text

// -1 on Linux ("any other version"); stores shared().WindowsMajorVersion (10 here).
int WindowsVersionCode();

} // namespace state
