#pragma once

#include "kit/core/kit_types.h"

#include <QColor>
#include <QString>

// Kit colours at the Qt boundary. System colours (negative values) take the fixed system-colour
// table of platform/, so pictures are the same on every machine.

// The RGB of a colour value: system colours resolved, the flag byte of a plain colour ignored.
// kitClNone and kitClDefault give black; ask KitColorToQColor for their meaning.
QRgb KitColorToRgb(KitColor color);
// kitClNone is transparent, kitClDefault an invalid QColor; any other value is opaque.
QColor KitColorToQColor(KitColor color);
// The kit value ($00BBGGRR) of an opaque colour.
KitColor KitColorFromQColor(const QColor& color);

// The graphics library's colour names: "clBtnFace", "clRed", ...; a value without a name is
// written "$00BBGGRR" (eight upper-case hex digits).
QString ColorToString(KitColor color);
// A colour name (letter case ignored) or a number ("$00FF0000", "255", "-16777201"); anything
// else raises EConvertError ("'x' is not a valid integer value", a long x cut as
// platform::ExcerptForMessage cuts it).
KitColor StringToColor(const QString& text);
// The name of a named colour, or an empty text.
QString ColorToIdent(KitColor color);
