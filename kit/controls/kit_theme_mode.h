#pragma once

#include "kit/core/kit_enums.h"

// The theme mode a kit control draws in: the application object's (themes used or not) when
// global is set, else its own, resolved by the theme services.
Kit::TKitThemeMode KitResolvedThemeMode(bool global, Kit::TKitThemeMode own);
// Whether that mode draws themed (anything but ttmNone).
bool KitThemed(bool global, Kit::TKitThemeMode own);
