/*
 * Keeps the rows of a list box in order when it is sorted and passes row changes on to the list
 * box's hooks. A sorted list puts each added row in place by scanning back from the end. It
 * reorders all rows at once when sorting is switched on or when it is assigned another string
 * list. An unsorted list works exactly as the base list.
 */
#include "kit/controls/kit_list_box_strings.h"

#include "kit/core/kit_ansi.h"

#include <algorithm>
#include <vector>

TKitListBoxStrings::TKitListBoxStrings(QObject* owner) : KitStrings(owner) {}

int TKitListBoxStrings::Compare(const std::string& a, const std::string& b)
{
    // Case-folded order decides first, so "apple" comes before "Banana"; raw bytes decide only on
    // a tie, which puts "A" before "a" and leaves no two different rows equal.
    const int folded = KitAnsiToQString(a).compare(KitAnsiToQString(b), Qt::CaseInsensitive);
    if (folded != 0)
        return folded;
    return a.compare(b);
}

void TKitListBoxStrings::SetSorted(bool sorted)
{
    if (m_sorted == sorted)
        return;
    m_sorted = sorted;
    if (m_sorted)
        SortRows();
}

void TKitListBoxStrings::SortRows()
{
    if (Count() < 2)
        return;
    // Each text is copied with its object so they stay paired, and stable_sort keeps rows that
    // compare equal in their old order.
    std::vector<std::pair<std::string, QObject*>> items;
    for (int i = 0; i < Count(); ++i)
        items.emplace_back(Strings(i), Objects(i));
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return Compare(a.first, b.first) < 0; });
    BeginUpdate();
    Clear();
    for (const auto& [text, object] : items)
        KitStrings::AddObject(text, object);
    EndUpdate();
}

void TKitListBoxStrings::Assign(const QObject* source)
{
    if (!m_sorted || !qobject_cast<const KitStrings*>(source))
    {
        KitStrings::Assign(source);
        return;
    }
    BeginUpdate();
    KitStrings::Assign(source);
    SortRows();
    EndUpdate();
}

int TKitListBoxStrings::AddObject(const std::string& text, QObject* object)
{
    if (!m_sorted)
        return KitStrings::AddObject(text, object);
    // The scan passes only rows greater than the new one, so it lands after equal rows: adding "b"
    // to "a","c" stops at index 1.
    int index = Count();
    while (index > 0 && Compare(Strings(index - 1), text) > 0)
        --index;
    InsertObject(index, text, object);
    return index;
}

void TKitListBoxStrings::Inserted(int index)
{
    if (OnInserted)
        OnInserted(index);
}

void TKitListBoxStrings::Deleted(int index)
{
    if (OnDeleted)
        OnDeleted(index);
}

void TKitListBoxStrings::Cleared()
{
    if (OnCleared)
        OnCleared();
}
