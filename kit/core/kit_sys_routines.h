#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_types.h"

#include <QString>

#include <cstdint>

class QFont;
class QPainter;
class QWidget;

// Platform information the kit's controls ask for.

// Bits per pixel of the primary screen (0 without one).
std::uint8_t ScreenColorDepth();
// Whether the font (the painter's font) is a scalable outline font, which the kit treats as
// TrueType: only such fonts are drawn rotated.
bool IsTrueTypeFont(const QFont& font);
bool IsTrueTypeFont(const QPainter& canvas);
// Schedules a repaint of r of the widget (erase is implied: widgets paint their background).
void InvalidateWindowRect(QWidget* widget, const KitRect& r, bool erase);
// The user's login name; "(Unknown)" when there is none or it would not fit the 63-character
// buffer the kit has always used.
QString GetWindowsUserName();

// The folder of a path prefix: ppWindows and ppSystem the per-user stand-ins for the Windows and
// system directories, ppProgram the executable's folder, ppFixed the empty text (always without
// separator). The others end with a separator when with_backslash is set.
QString PathPrefixDirectory(Kit::TKitPathPrefix prefix, bool with_backslash);
// The executable's full path (empty before the application object exists).
QString KitExecutablePath();
// The file-name part of a path: after the last "/" or "\".
QString KitExtractFileName(const QString& path);
// The path with its extension (from the last "." of the file-name part) replaced by extension
// (which starts with "."); added when there is none.
QString KitChangeFileExt(const QString& path, const QString& extension);
bool KitHasExtension(const QString& path);
