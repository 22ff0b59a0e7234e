#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_types.h"

#include <QChar>
#include <QString>
#include <Qt>

#include <functional>

class QObject;

// The events of the kit's list controls, as the graphics library declares them. The sender is
// the control that raised the event; key codes are Qt's (Qt::Key_Return for Enter).
using TKitKeyEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;
using TKitKeyPressEvent = std::function<void(QObject* sender, QChar& key)>;
using TKitMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button,
                                          Qt::KeyboardModifiers shift, int x, int y)>;
using TKitMouseMoveEvent =
    std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;
using TKitDrawItemEvent = std::function<void(QObject* control, int index, const KitRect& rect,
                                             Kit::TOwnerDrawState state)>;
using TKitMeasureItemEvent = std::function<void(QObject* control, int index, int& height)>;
// The text of row index of a list in a virtual style.
using TKitLBGetDataEvent = std::function<void(QObject* control, int index, QString& data)>;
// The row whose text is find, or -1.
using TKitLBFindDataEvent = std::function<int(QObject* control, const QString& find)>;
using TKitListBoxEditShowEvent = std::function<void(QObject* sender, int index, bool& cancel)>;
using TKitListBoxEditMeasureEvent = std::function<void(QObject* sender, int index, int& height)>;
using TKitListBoxEditChangeEvent = std::function<void(QObject* sender, int index)>;
