#include "kit/controls/kit_theme_mode.h"

#include "kit/core/kit_application.h"
#include "kit/paint/kit_theme_services.h"

Kit::TKitThemeMode KitResolvedThemeMode(bool global, Kit::TKitThemeMode own)
{
    // The application object has no mode of its own beyond whether themes are used at all.
    const Kit::TKitThemeMode mode =
        global ? (KitUseThemes() ? Kit::ttmPlatform : Kit::ttmNone) : own;
    return KitThemeServices()->ResolveThemeMode(mode);
}

bool KitThemed(bool global, Kit::TKitThemeMode own)
{
    return KitResolvedThemeMode(global, own) != Kit::ttmNone;
}
