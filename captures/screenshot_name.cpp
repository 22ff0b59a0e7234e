/*
 * Lower-cases before the suffix test, so ".PNG" or ".Png" is stripped too; only one trailing
 * ".png" goes.
 */
#include "captures/screenshot_name.h"

namespace captures {

QString ScreenshotBaseName(const QString& file_name)
{
    QString base = file_name;
    for (QChar& c : base)
    {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    if (base.endsWith(QStringLiteral(".png")))
        base.chop(4);
    return base;
}

} // namespace captures
