#pragma once

#include <QStringList>

namespace captures {

// The files a button of a captures page acts on: the game whose capture folder holds them (an
// index of the page's game list) and their names as the page lists them.
struct ChosenFiles
{
    int game = -1;
    QStringList names;
};

} // namespace captures
