#pragma once

#include <QString>
#include <QStringList>

class QObject;

// Published properties as style texts name and set them: a path of property names joined by "."
// (descending into sub-objects, as in "Font.Color"), names compared without regard to letter
// case as the kit's published names always were.

// Sets the property at path from text by the property's own kind: integers by number or colour
// name ("clBtnFace", "$00FF0000", "255"), enumerations by name (letter case ignored) or number,
// Booleans "True"/"False", floats in "C" form, strings as they stand, sets as "[fsBold,fsItalic]"
// ("[]" empty), a bitmap sub-object by loading the picture the text names. False (nothing set)
// when the path names no writable property or the text does not fit it.
//
// A picture name is a Qt resource (":/...") or a path inside the program's folder: absolute
// paths and ".." are refused, so a style text cannot make the program read files elsewhere.
bool KitSetPropertyFromText(QObject* object, const QString& path, const QString& text);

// The style lines "path:type=value" of every stored, writable published property of object and
// of the sub-objects it owns (bitmaps excepted), leaving out what Qt's own classes declare.
// Types: integer, boolean, enum, set, float, string.
QStringList KitStyleLinesOf(const QObject* object);
