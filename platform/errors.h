#pragma once

#include <QString>

#include <stdexcept>

// The run-time errors of the design: a failing text-file step raises EInOutError, a text that must
// hold a number and does not raises EConvertError. The guard around every slot shows the message
// and skips the rest of the handler (see platform/guard.h).
namespace platform {

class EInOutError : public std::runtime_error
{
public:
    explicit EInOutError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

} // namespace platform
