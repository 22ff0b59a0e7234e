/*
 * Holds the font properties the kit's painters use and turns them into a QFont with an installed
 * family. Each setter stores a changed value and calls Changed, which fires OnChange. Size has no
 * field of its own; it reads and writes Height converted at kPixelsPerInch. ToQFont asks
 * ResolveFamily for the family, and for Tahoma that consults TahomaAvailable, a probe that runs
 * once per process.
 */
#include "kit/core/kit_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

bool TahomaAvailable()
{
    // The lambda runs on the first call only and its answer is kept for the process, so if no
    // QGuiApplication exists at that call and Tahoma is not yet a known family, the answer stays
    // false.
    static const bool s_loaded = [] {
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            return true;
        if (!qGuiApp)
            return false;
        const QString path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        return QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
    }();
    return s_loaded;
}

} // namespace

KitFont::KitFont(QObject* owner) : QObject(owner) {}

void KitFont::Changed()
{
    if (OnChange)
        OnChange(this);
}

void KitFont::SetCharset(int charset)
{
    // An equal value returns early, so OnChange fires only on a real change; the other setters
    // follow the same rule.
    if (charset == m_charset)
        return;
    m_charset = charset;
    Changed();
}

void KitFont::SetColor(KitColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void KitFont::SetHeight(int height)
{
    if (height == m_height)
        return;
    m_height = height;
    Changed();
}

void KitFont::SetName(const QString& name)
{
    // An empty name is ignored, so there is always a family name for ResolveFamily.
    if (name == m_name || name.isEmpty())
        return;
    m_name = name;
    Changed();
}

void KitFont::SetPitch(Kit::TFontPitch pitch)
{
    if (pitch == m_pitch)
        return;
    m_pitch = pitch;
    Changed();
}

int KitFont::Size() const
{
    // Converts pixels to points at 96 per inch and flips the sign: a height of -16 gives 16 * 72 /
    // 96 = 12 points.
    return -KitMulDiv(m_height, 72, kPixelsPerInch);
}

void KitFont::SetSize(int points)
{
    // Stores the result as a negative (character) height: 12 points gives -(12 * 96 / 72) = -16
    // pixels.
    SetHeight(-KitMulDiv(points, kPixelsPerInch, 72));
}

void KitFont::SetStyle(Kit::TFontStyles style)
{
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

QString KitFont::ResolveFamily(const QString& name)
{
    // Tahoma is checked first, so it never reaches the generic hasFamily test. Arial is mapped
    // only when no Arial is installed, and any other missing family becomes DejaVu Sans.
    if (name.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        return TahomaAvailable() ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans");
    if (QFontDatabase::hasFamily(name))
        return name;
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return QStringLiteral("DejaVu Sans");
}

QFont KitFont::ToQFont() const
{
    QFont font(ResolveFamily(m_name));
    // The height is the character height for a negative value and the cell height for a
    // positive one; Qt's pixel size is the character height, so the cell height is taken as is.
    font.setPixelSize(qMax(1, m_height < 0 ? -m_height : m_height));
    font.setBold(m_style.testFlag(Kit::fsBold));
    font.setItalic(m_style.testFlag(Kit::fsItalic));
    font.setUnderline(m_style.testFlag(Kit::fsUnderline));
    font.setStrikeOut(m_style.testFlag(Kit::fsStrikeOut));
    if (m_pitch == Kit::fpFixed)
        font.setFixedPitch(true);
    return font;
}

void KitFont::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const KitFont*>(source);
    if (!other)
    {
        KitPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    // Compared before copying, so a copy from an equal font fires no OnChange and a differing one
    // fires it once rather than once per property.
    const bool differs = m_charset != other->m_charset || m_color != other->m_color ||
                         m_height != other->m_height || m_name != other->m_name ||
                         m_pitch != other->m_pitch || m_style != other->m_style;
    m_charset = other->m_charset;
    m_color = other->m_color;
    m_height = other->m_height;
    m_name = other->m_name;
    m_pitch = other->m_pitch;
    m_style = other->m_style;
    if (differs)
        Changed();
}
