#pragma once

#include "platform/text_file.h"

#include <QString>

#include <string>

// The kit's 8-bit text (Windows-1252 bytes in a std::string) and Qt's text. Every byte value
// survives the way to a QString and back.
inline QString KitAnsiToQString(const std::string& text)
{
    return platform::DecodeCp1252(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

inline std::string KitQStringToAnsi(const QString& text)
{
    return platform::EncodeCp1252(text).toStdString();
}
