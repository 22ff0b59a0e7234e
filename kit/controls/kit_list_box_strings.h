#pragma once

#include "kit/core/kit_strings.h"

#include <functional>

// The rows of a kit list box: the kit's string list that keeps itself sorted (letter case
// ignored) when the list box is sorted, and tells the list box where rows came and went so that
// its selection follows them.
class TKitListBoxStrings : public KitStrings
{
    Q_OBJECT

public:
    explicit TKitListBoxStrings(QObject* owner = nullptr);

    bool Sorted() const { return m_sorted; }
    // Sorting an unsorted list puts its rows in order now.
    void SetSorted(bool sorted);
    // In a sorted list the row goes to its place: after every row that is not greater.
    int AddObject(const std::string& text, QObject* object) override;
    // A sorted list puts the rows it takes in order.
    void Assign(const QObject* source) override;

    // The list box's hooks.
    std::function<void(int index)> OnInserted;
    std::function<void(int index)> OnDeleted;
    std::function<void()> OnCleared;

    // The order of a sorted list: case-insensitive in the Windows-1252 letters, then by bytes.
    static int Compare(const std::string& a, const std::string& b);

protected:
    void Inserted(int index) override;
    void Deleted(int index) override;
    void Cleared() override;

private:
    void SortRows();

    bool m_sorted = false;
};
