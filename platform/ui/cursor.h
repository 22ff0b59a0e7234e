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

// The hourglass over the whole application for as long as it lives, reset on every exit path
// (an exception or an early return) so the user never keeps a busy pointer over an idle window.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform
