/*
 * Orders folder file names by FileAge. SortByFileAge pairs each name with its age,
 * SortFileItemsByAge runs the exchange loop over the first Count items, and the names are written
 * back in the new order.
 */
#include "captures/sort_by_file_age.h"

#include "captures/file_age.h"
#include "platform/fs.h"

#include <utility>

namespace captures {

void SortFileItemsByAge(TSortFile& sort)
{
    for (int i = 0; i < sort.Count; ++i)
    {
        for (int j = 0; j < sort.Count; ++j)
        {
            if (sort.Items[i].Age < sort.Items[j].Age)
                std::swap(sort.Items[i], sort.Items[j]);
        }
    }
}

void SortByFileAge(const QString& folder, QStringList& list)
{
    TSortFile sort;
    sort.Count = int(list.size());
    sort.Items.reserve(list.size());
    for (const QString& name : list)
    {
        const std::optional<QString> path = platform::fs::ListedChild(folder, name);
        // A name that is no listed child of the folder gets -1, the same as an unreadable file.
        sort.Items.push_back({name, path ? FileAge(*path) : -1});
    }
    SortFileItemsByAge(sort);
    list.clear();
    for (const TSortFileItem& item : sort.Items)
        list.append(item.Name);
}

} // namespace captures
