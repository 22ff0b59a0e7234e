#pragma once

#include <functional>

class QObject;

// The kit's notification event: one handler, called with the object that changed. An empty
// function is an unassigned event.
using TKitNotifyEvent = std::function<void(QObject* sender)>;
