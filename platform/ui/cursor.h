#pragma once

#include <QByteArray>
#include <QCursor>
#include <QString>

#include <optional>

// Windows cursor files (".cur", and animated ".ani" of which the first frame is used) as Qt
// cursors, with the hotspot the file gives. Needs a QGuiApplication.
namespace platform {

// The cursor in a .cur or .ani file (pack path); nullopt for anything that does not decode.
std::optional<QCursor> LoadCursorFile(const QString& path);

// The same from the file's bytes.
std::optional<QCursor> CursorFromBytes(const QByteArray& bytes);

} // namespace platform
