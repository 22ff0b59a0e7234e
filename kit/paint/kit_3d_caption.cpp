/*
 * Implements the setters, copying and summary text of the 3-D caption settings and of the turned
 * caption built on them. Each setter brings its value into range first and then hands it to
 * SetProperty. Assign copies the fields through CopyFrom, which does not notify, and then calls
 * Change once. A source of another class is passed on to the base class's Assign. TKitFxCaption
 * adds the angle and the start position, copies them after CopyFrom, and extends the base summary
 * text with the rotation.
 */
#include "kit/paint/kit_3d_caption.h"

#include <QMetaEnum>

#include <algorithm>

TKit3DCaption::TKit3DCaption(QObject* owner) : TKitObject(owner) {}

void TKit3DCaption::SetStyle(Kit::TKitThreeDStyle style)
{
    SetProperty(m_style, style);
}

void TKit3DCaption::SetColor(int index, KitColor color)
{
    // Any index other than 0 (light) or 1 (shadow) is ignored without a word.
    if (index == 0 || index == 1)
        SetProperty(m_colors[index], color);
}

void TKit3DCaption::SetDepth(int index, int depth)
{
    // Clamping before the narrowing cast keeps out-of-range depths at the ends: 300 becomes 255
    // and -5 becomes 0, where the cast alone would wrap 300 to 44.
    if (index == 0 || index == 1)
        SetProperty(m_depths[index], static_cast<std::uint8_t>(std::clamp(depth, 0, 255)));
}

void TKit3DCaption::SetOrientation(Kit::TKitThreeDOrientation orientation)
{
    SetProperty(m_orientation, orientation);
}

void TKit3DCaption::SetDisabledStyle(Kit::TKitDisabledStyle style)
{
    SetProperty(m_disabled_style, style);
}

void TKit3DCaption::SetTracing(int tracing)
{
    SetProperty(m_tracing, tracing);
}

void TKit3DCaption::CopyFrom(const TKit3DCaption& other)
{
    m_style = other.m_style;
    m_colors[0] = other.m_colors[0];
    m_colors[1] = other.m_colors[1];
    m_depths[0] = other.m_depths[0];
    m_depths[1] = other.m_depths[1];
    m_orientation = other.m_orientation;
    m_disabled_style = other.m_disabled_style;
    m_tracing = other.m_tracing;
}

void TKit3DCaption::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKit3DCaption*>(source);
    if (!other)
    {
        TKitObject::Assign(source);
        return;
    }
    // Assigning an object to itself skips the copy but still calls Change.
    if (other != this)
        CopyFrom(*other);
    Change();
}

QString TKit3DCaption::SummaryText() const
{
    const char* key = QMetaEnum::fromType<Kit::TKitThreeDStyle>().valueToKey(m_style);
    // mid(2) drops the two-letter prefix of the key, so a key such as tdNone gives "{None}".
    return u'{' + QString::fromLatin1(key).mid(2) + u'}';
}

TKitFxCaption::TKitFxCaption(QObject* owner) : TKit3DCaption(owner) {}

void TKitFxCaption::SetAngle(int angle)
{
    // C++ % keeps the sign of the dividend, so adding 360 and reducing again maps negatives into
    // 0-359: -90 gives -90, then 270, then 270, and 720 gives 0.
    SetProperty(m_angle, ((angle % 360) + 360) % 360);
}

void TKitFxCaption::SetPosX(int x)
{
    // The cast to 16 bits wraps rather than clamps: -1 is stored as 65535.
    SetProperty(m_pos_x, static_cast<std::uint16_t>(x));
}

void TKitFxCaption::SetPosY(int y)
{
    SetProperty(m_pos_y, static_cast<std::uint16_t>(y));
}

void TKitFxCaption::SetPosition(int x, int y)
{
    // The two setters run inside one update, and EndUpdate(false) closes it; this is how the
    // header's promise that no one is notified is kept.
    BeginUpdate();
    SetPosX(x);
    SetPosY(y);
    EndUpdate(false);
}

void TKitFxCaption::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitFxCaption*>(source);
    if (!other)
    {
        TKit3DCaption::Assign(source);
        return;
    }
    if (other != this)
    {
        // CopyFrom covers only the 3-D fields, so the angle and position are copied here, and
        // Change runs once after all of them.
        CopyFrom(*other);
        m_angle = other->m_angle;
        m_pos_x = other->m_pos_x;
        m_pos_y = other->m_pos_y;
    }
    Change();
}

QString TKitFxCaption::SummaryText() const
{
    QString text = TKit3DCaption::SummaryText();
    if (m_angle != 0)
        text = text.chopped(1) + QStringLiteral(", rot: ") + QString::number(m_angle) + u'}';
    return text;
}
