#pragma once

#include "platform/errors.h"
#include "platform/notices.h"
#include "platform/ui/dialogs.h"

#include <exception>
#include <optional>
#include <utility>

// The one guard around every slot: the design's run-time errors are shown in a message box and
// the rest of the handler is skipped. Exceptions never cross Qt's event loop.
namespace platform {

// Runs handler; returns the message of the run-time error that ended it, or nullopt when it ran
// through. The notices that logic posted meanwhile are shown; the error is the caller's to show.
template <typename Handler> std::optional<QString> CaughtError(Handler&& handler)
{
    std::optional<QString> error;
    try
    {
        std::forward<Handler>(handler)();
    }
    catch (const EInOutError& caught)
    {
        error = caught.Message();
    }
    catch (const EConvertError& caught)
    {
        error = caught.Message();
    }
    catch (const std::exception& caught)
    {
        // Anything else (an index out of range, memory exhausted) must not cross the event loop
        // either: it is shown like a run-time error and the handler ends.
        error = QString::fromLocal8Bit(caught.what());
    }
    for (const QString& notice : notices::Take())
        dialogs::ShowMessage(notice);
    return error;
}

// Runs handler; returns false when it ended in an error that was shown. The notices that logic
// posted meanwhile are shown first.
template <typename Handler> bool Guarded(Handler&& handler)
{
    const std::optional<QString> error = CaughtError(std::forward<Handler>(handler));
    if (error)
        dialogs::ShowMessage(*error);
    return !error;
}

// A slot that runs object's member handler inside Guarded: the one connector the windows use for
// their controls' events.
template <typename Object> auto GuardedSlot(Object* object, void (Object::*handler)())
{
    return [object, handler] { Guarded([object, handler] { (object->*handler)(); }); };
}

} // namespace platform
