/*
 * Holds a gradient's settings and keeps the colour ramp it paints with in step with them. Each
 * setter stores through SetProperty. SetColorList and Change both lead to CalcColors, which
 * rebuilds the ramp either from Color and EndColor or from the stops in ColorList. When
 * PaletteRealize is set, CalcColors also makes a palette from the ramp. Assign copies another
 * gradient inside one update bracket, and DefineProperties streams ColorList as a list of
 * integers.
 */
#include "kit/paint/kit_gradient.h"

#include "kit/core/kit_filer.h"

#include <QMetaEnum>

#include <algorithm>

TKitGradient::TKitGradient(QObject* owner) : TKitObject(owner)
{
    // Builds the first ramp from the defaults: two-colour mode, Color to EndColor in 16 steps.
    CalcColors();
}

void TKitGradient::SetColor(KitColor color)
{
    SetProperty(m_color, color);
}

void TKitGradient::SetColorCount(int count)
{
    // For example, 1 becomes 2 and 100000 becomes 65535.
    SetProperty(m_color_count, std::clamp(count, kMinColorCount, kMaxColorCount));
}

void TKitGradient::SetStyle(Kit::TKitGradientStyle style)
{
    SetProperty(m_style, style);
}

void TKitGradient::SetEndColor(KitColor color)
{
    SetProperty(m_end_color, color);
}

void TKitGradient::SetPaletteRealize(bool realize)
{
    SetProperty(m_palette_realize, realize);
}

void TKitGradient::SetTwoColors(bool two_colors)
{
    SetProperty(m_two_colors, two_colors);
}

void TKitGradient::SetColorList(const KitColorList& list)
{
    m_color_list = list;
    Change();
}

void TKitGradient::Change()
{
    // The ramp is rebuilt before the base class's Change runs, so anything notified there already
    // sees the new Colors.
    CalcColors();
    TKitObject::Change();
}

void TKitGradient::CalcColors()
{
    // Both outputs are cleared first. A list with fewer than two stops in list mode leaves an
    // empty ramp and, when PaletteRealize is set, a palette made from it.
    m_palette.reset();
    m_colors.clear();
    if (m_two_colors)
    {
        BuildColorRamp(m_color, m_end_color, m_color_count, true, &m_colors);
    }
    else if (m_color_list.size() >= 2)
    {
        const KitColorList& list = m_color_list;
        const int k = static_cast<int>(list.size());
        // k counts every entry and m only the real colours, so the segment sizes differ. For
        // example, with {A, B, None, C} and ColorCount 16, k = 4 and m = 3: A to B gets 16/4 = 4
        // steps, the None step then adds C alone, and the loop ends.
        const int m = static_cast<int>(
            std::count_if(list.begin(), list.end(), [](KitColor c) { return c != kitClNone; }));
        // A marker as the second entry ends the first segment in the marker's own RGB value,
        // white.
        if (list[1] != kitClNone)
            BuildColorRamp(list[0], list[1], m_color_count / k, true, &m_colors);
        else
            BuildColorRamp(list[0], list[1], 2, true, &m_colors);
        const int per_segment = m > 0 ? m_color_count / m : 0;
        for (int i = 1; i <= k - 2; ++i)
        {
            if (list[static_cast<std::size_t>(i) + 1] != kitClNone)
            {
                // Only the first segment passes true as the fourth argument. Each later segment
                // passes false and continues where the previous one ended.
                BuildColorRamp(list[static_cast<std::size_t>(i)],
                               list[static_cast<std::size_t>(i) + 1], per_segment, false,
                               &m_colors);
                continue;
            }
            // A hard step: the colour after the marker follows alone, unblended.
            ++i;
            if (i + 1 < k)
                m_colors.push_back(ColorToRGB(list[static_cast<std::size_t>(i) + 1]));
        }
    }
    if (m_palette_realize)
        m_palette = MakeRampPalette(&m_colors);
}

void TKitGradient::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitGradient*>(source);
    if (!other)
    {
        TKitObject::Assign(source);
        return;
    }
    if (other == this)
        return;
    // The setters run inside BeginUpdate, so the copy ends with the single EndUpdate(true). The
    // colour list is copied last, directly, without a setter.
    BeginUpdate();
    SetColorCount(other->m_color_count);
    SetColor(other->m_color);
    SetStyle(other->m_style);
    SetEndColor(other->m_end_color);
    SetPaletteRealize(other->m_palette_realize);
    SetTwoColors(other->m_two_colors);
    m_color_list = other->m_color_list;
    EndUpdate(true);
}

void TKitGradient::DefineProperties(KitFiler& filer)
{
    TKitObject::DefineProperties(filer);
    // ColorList has no Q_PROPERTY, so it is streamed by hand. It is written only when it is not
    // empty, and reading it replaces the whole list.
    filer.DefineProperty(
        QStringLiteral("ColorList"),
        [this](KitReader& reader) {
            m_color_list.clear();
            BeginUpdate();
            reader.ReadListBegin();
            while (!reader.EndOfList())
                m_color_list.push_back(static_cast<KitColor>(reader.ReadInteger()));
            reader.ReadListEnd();
            EndUpdate(true);
        },
        [this](KitWriter& writer) {
            writer.WriteListBegin();
            for (KitColor color : m_color_list)
                writer.WriteInteger(color);
            writer.WriteListEnd();
        },
        !m_color_list.empty());
}

QString TKitGradient::SummaryText() const
{
    // The first three characters of the enum key are dropped, so gstVertical becomes "Vertical".
    const QString style =
        QString::fromLatin1(QMetaEnum::fromType<Kit::TKitGradientStyle>().valueToKey(m_style))
            .mid(3);
    return style + QStringLiteral(", Col: ") + QString::number(m_color_count) +
           (m_two_colors ? QStringLiteral(", 2 col mode") : QStringLiteral(", mult. col mode"));
}
