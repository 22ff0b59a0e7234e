#pragma once

#include "kit/core/kit_enums.h"

#include <Qt>

// The graphics library's pen styles as Qt's (an inside-frame pen draws solid).
Qt::PenStyle KitPenStyle(Kit::TPenStyle style);
