#pragma once

#include <QPalette>
#include <QRgb>

// The fixed system-colour table: Windows' classic scheme, so that what the program draws with a
// system colour is the same on every machine and in tests. The application palette is built from
// the same table, so what QStyle draws (themed headers, frames) agrees with it.
namespace platform {

// The colour of system colour index (COLOR_SCROLLBAR = 0 ... COLOR_MENUBAR = 30); black for an
// index the table does not hold, as Windows answers an unknown index.
QRgb SystemColorRgb(int index);

// A palette whose roles take their colours from the table (Window = button face, Base = window,
// Highlight = highlight, disabled texts = grey text, ...).
QPalette SystemColorsPalette();

} // namespace platform
