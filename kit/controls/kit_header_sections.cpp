/*
 * Stores a header's columns as collection items and keeps each width within that section's own
 * limits. Each setter returns early when the value is unchanged; otherwise it reports through
 * Changed, passing true for edits that move later sections and false for edits that stay inside
 * one section. A section's position is not stored: Left adds up the widths before it in the owning
 * collection. THeaderSections gives the base collection an item factory and typed Items and Add
 * wrappers.
 */
#include "kit/controls/kit_header_sections.h"

#include <algorithm>

THeaderSection::THeaderSection(KitCollection* collection) : KitCollectionItem(collection) {}

void THeaderSection::SetText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    Changed(false);
}

void THeaderSection::SetWidth(int width)
{
    // The upper bound is raised to MinWidth when MaxWidth is below it. With MinWidth 20 and
    // MaxWidth 10, a request for 50 gives 20.
    width = std::clamp(width, m_min_width, std::max(m_min_width, m_max_width));
    if (m_width == width)
        return;
    m_width = width;
    // Every section right of this one moves.
    Changed(true);
}

void THeaderSection::SetAlignment(Kit::TAlignment alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    Changed(false);
}

void THeaderSection::SetImageIndex(int index)
{
    if (m_image_index == index)
        return;
    m_image_index = index;
    Changed(false);
}

void THeaderSection::SetMinWidth(int width)
{
    // A negative limit becomes 0. A width that is now under the limit is raised through SetWidth,
    // which clamps it and reports the change.
    m_min_width = std::max(0, width);
    if (m_width < m_min_width)
        SetWidth(m_min_width);
}

void THeaderSection::SetMaxWidth(int width)
{
    // MaxWidth never goes below MinWidth, and a width above the new limit is lowered through
    // SetWidth.
    m_max_width = std::max(m_min_width, width);
    if (m_width > m_max_width)
        SetWidth(m_max_width);
}

void THeaderSection::SetStyle(Kit::THeaderSectionStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    Changed(false);
}

int THeaderSection::Left() const
{
    int left = 0;
    if (KitCollection* sections = Collection())
    {
        // A section at index 2 after widths 50 and 80 starts at 130. A section with no collection
        // starts at 0.
        for (int i = 0; i < Index(); ++i)
            left += static_cast<THeaderSection*>(sections->Items(i))->Width();
    }
    return left;
}

void THeaderSection::Assign(const QObject* source)
{
    // Fields are copied directly, skipping the setters' clamping and equality checks, and one
    // Changed(true) reports the whole copy. Any other source goes to the base Assign.
    if (const auto* other = qobject_cast<const THeaderSection*>(source))
    {
        m_text = other->m_text;
        m_alignment = other->m_alignment;
        m_image_index = other->m_image_index;
        m_min_width = other->m_min_width;
        m_max_width = other->m_max_width;
        m_allow_click = other->m_allow_click;
        m_style = other->m_style;
        m_width = other->m_width;
        Changed(true);
        return;
    }
    KitCollectionItem::Assign(source);
}

THeaderSections::THeaderSections(QObject* owner)
    : KitCollection(owner, [](KitCollection* c) { return new THeaderSection(c); })
{
}

THeaderSection* THeaderSections::Items(int index) const
{
    return static_cast<THeaderSection*>(KitCollection::Items(index));
}

THeaderSection* THeaderSections::Add()
{
    return static_cast<THeaderSection*>(KitCollection::Add());
}

THeaderSection* THeaderSections::Add(const QString& text, int width, Kit::TAlignment alignment)
{
    // Add's section and its three setters all run inside one update bracket.
    BeginUpdate();
    THeaderSection* section = Add();
    section->SetText(text);
    section->SetWidth(width);
    section->SetAlignment(alignment);
    EndUpdate();
    return section;
}
