#pragma once

#include <QString>

namespace platform {

// What an operation that can fail with a message reports: it worked (Ok), or the message that
// tells the user why not. Logic returns it; the window that called shows the message.
struct Result
{
    bool Ok = true;
    QString Message; // empty when Ok

    static Result Failure(QString message) { return {false, std::move(message)}; }
};

} // namespace platform
