/*
 * Converts kit colour values to and from Qt colours and names. A plain colour is $00BBGGRR with
 * red in the low byte. A negative value is a system colour whose low byte picks an entry of
 * platform::SystemColorRgb. kNamedColors serves both directions: ColorToIdent and ColorToString
 * search it by value, StringToColor by name, and numbers are the fallback for both.
 */
#include "kit/core/kit_color.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_exception.h"
#include "platform/system_colors.h"
#include "platform/text.h"

namespace {

struct NamedColor
{
    KitColor value;
    const char* name;
};

constexpr KitColor System(int index)
{
    // Sets the top byte, so the value is negative as a 32-bit signed int: System(15) is
    // 0xFF00000F, which is -16777201.
    return static_cast<KitColor>(0xFF000000u | static_cast<unsigned>(index));
}

// The graphics library's table, in its order (the first name of a value wins).
constexpr NamedColor kNamedColors[] = {
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {System(10), "clActiveBorder"},
    {System(2), "clActiveCaption"},
    {System(12), "clAppWorkSpace"},
    {System(1), "clBackground"},
    {System(15), "clBtnFace"},
    {System(20), "clBtnHighlight"},
    {System(16), "clBtnShadow"},
    {System(18), "clBtnText"},
    {System(9), "clCaptionText"},
    {kitClDefault, "clDefault"},
    {System(27), "clGradientActiveCaption"},
    {System(28), "clGradientInactiveCaption"},
    {System(17), "clGrayText"},
    {System(13), "clHighlight"},
    {System(14), "clHighlightText"},
    {System(26), "clHotLight"},
    {System(11), "clInactiveBorder"},
    {System(3), "clInactiveCaption"},
    {System(19), "clInactiveCaptionText"},
    {System(24), "clInfoBk"},
    {System(23), "clInfoText"},
    {System(4), "clMenu"},
    {System(30), "clMenuBar"},
    {System(29), "clMenuHighlight"},
    {System(7), "clMenuText"},
    {kitClNone, "clNone"},
    {System(0), "clScrollBar"},
    {System(21), "cl3DDkShadow"},
    {System(22), "cl3DLight"},
    {System(5), "clWindow"},
    {System(6), "clWindowFrame"},
    {System(8), "clWindowText"},
};

} // namespace

QRgb KitColorToRgb(KitColor color)
{
    // Neither special value has an RGB of its own; KitColorToQColor handles them separately.
    if (color == kitClNone || color == kitClDefault)
        return qRgb(0, 0, 0);
    // System colours use only their low byte: System(15) looks up entry 15.
    if (color < 0)
        return platform::SystemColorRgb(color & 0xFF);
    // The low byte is red: 0x0000FF gives qRgb(255, 0, 0), and the top byte is ignored.
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QColor KitColorToQColor(KitColor color)
{
    if (color == kitClNone)
        return QColor(Qt::transparent);
    if (color == kitClDefault)
        return QColor();
    return QColor::fromRgb(KitColorToRgb(color));
}

KitColor KitColorFromQColor(const QColor& color)
{
    // Alpha is dropped: QColor(255, 0, 0) gives 0x0000FF whatever its opacity.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QString ColorToIdent(KitColor color)
{
    // Linear scan in table order, so a value listed twice is named after its first entry.
    for (const NamedColor& named : kNamedColors)
    {
        if (named.value == color)
            return QString::fromLatin1(named.name);
    }
    return QString();
}

QString ColorToString(KitColor color)
{
    const QString name = ColorToIdent(color);
    if (!name.isEmpty())
        return name;
    // Unnamed values get eight hex digits, upper-cased: 0x123456 gives "$00123456" and System(40)
    // gives "$FF000028".
    return QStringLiteral("$%1")
        .arg(static_cast<quint32>(color), 8, 16, QLatin1Char('0'))
        .toUpper();
}

KitColor StringToColor(const QString& text)
{
    // Names are tried before numbers and ignore case, so "CLRED" gives 0x0000FF.
    for (const NamedColor& named : kNamedColors)
    {
        if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    }
    bool ok = false;
    qlonglong value = 0;
    // "$" and "0x" mean hexadecimal and anything else decimal, so "255" is red and "$FF" is red
    // too.
    if (text.startsWith(u'$'))
        value = text.mid(1).toLongLong(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    // A colour is 32 bits; hexadecimal texts up to $FFFFFFFF wrap to the negative system values.
    if (!ok || value < INT32_MIN || value > UINT32_MAX ||
        (!text.startsWith(u'$') && !text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) &&
         value > INT32_MAX))
        throw EConvertError("'" + KitQStringToAnsi(platform::ExcerptForMessage(text)) +
                            "' is not a valid integer value");
    // Passing through 32-bit unsigned wraps large hex values: "$FFFFFFFF" gives -1, while decimal
    // "4294967295" was refused above.
    return static_cast<KitColor>(static_cast<std::uint32_t>(value));
}
