#pragma once

#include "kit/core/kit_stream.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

namespace storetest {

// Bytes from a hex text such as "08 4B | 49": pairs of hex digits, anything else ignored.
QByteArray FromHex(const char* text);
// "08 4B 49 ..." for failure messages.
std::string Hex(const QByteArray& bytes);

// What write puts into a fresh memory stream.
QByteArray Written(const std::function<void(KitStream&)>& write);
// Runs read over a memory stream of bytes; returns how many bytes it left unread.
qint64 ReadAll(const QByteArray& bytes, const std::function<void(KitStream&)>& read);

// A tool of the system (sox, soxi, file, python3); its standard output, or nullopt when it is
// not installed. A run that fails fails the test unless allow_failure; exit_code gets the code.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments,
                                  const QByteArray& input = {}, bool allow_failure = false,
                                  int* exit_code = nullptr);
bool HasTool(const QString& program);

// A picture of w x h pixels with a pattern every pixel of which differs from its neighbours.
QImage Pattern(int width, int height);
// The same pixels (RGB, the fourth byte ignored), whatever the two formats.
bool SamePixels(const QImage& a, const QImage& b);

} // namespace storetest
