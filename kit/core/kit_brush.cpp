/*
 * KitBrush holds a kit colour and a brush style and turns them into a QBrush for painting. Setters
 * and Assign call Changed, and through it OnChange, only when a value really changes; a colour set
 * on a clear brush also switches it to solid.
 */
#include "kit/core/kit_brush.h"

#include "kit/core/kit_color.h"

KitBrush::KitBrush(QObject* owner) : QObject(owner) {}

void KitBrush::Changed()
{
    if (OnChange)
        OnChange(this);
}

void KitBrush::SetColor(KitColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    // As in the graphics library, a colour given to a clear brush makes it solid.
    if (m_style == Kit::bsClear)
        m_style = Kit::bsSolid;
    Changed();
}

void KitBrush::SetStyle(Kit::TBrushStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

QBrush KitBrush::ToQBrush() const
{
    Qt::BrushStyle style = Qt::SolidPattern;
    switch (m_style)
    {
    case Kit::bsSolid:
        style = Qt::SolidPattern;
        break;
    case Kit::bsClear:
        // A clear brush paints nothing, whatever its colour.
        return QBrush(Qt::NoBrush);
    case Kit::bsHorizontal:
        style = Qt::HorPattern;
        break;
    case Kit::bsVertical:
        style = Qt::VerPattern;
        break;
    case Kit::bsFDiagonal:
        style = Qt::FDiagPattern;
        break;
    case Kit::bsBDiagonal:
        style = Qt::BDiagPattern;
        break;
    case Kit::bsCross:
        style = Qt::CrossPattern;
        break;
    case Kit::bsDiagCross:
        style = Qt::DiagCrossPattern;
        break;
    }
    // The colour goes through KitColorToQColor: kitClNone gives a transparent brush, kitClDefault
    // an invalid QColor.
    return QBrush(KitColorToQColor(m_color), style);
}

void KitBrush::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const KitBrush*>(source);
    if (!other)
    {
        KitPersistent::Assign(source);
        return;
    }
    // Assigning equal values, or the brush itself, raises no event.
    if (other == this || (m_color == other->m_color && m_style == other->m_style))
        return;
    m_color = other->m_color;
    m_style = other->m_style;
    Changed();
}
