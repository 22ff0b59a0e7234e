/*
 * Decides whether themed drawing is used. A test override takes precedence; otherwise the answer
 * needs both the OS record's permission and a QApplication whose style is not "windows".
 */
#include "kit/core/kit_theme_rule.h"

#include "kit/core/kit_os_info.h"

#include <QApplication>
#include <QStyle>

namespace {

std::optional<bool>& Override()
{
    // A function-local static is initialised on first use, independent of other globals.
    static std::optional<bool> s_override;
    return s_override;
}

} // namespace

bool KitThemesAvailable()
{
    if (Override())
        return *Override();
    // A plain QCoreApplication, or none at all, gives false.
    if (!KitOS().ThemesPossible || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QStyle* style = QApplication::style();
    return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

void SetKitThemesAvailableForTests(std::optional<bool> available)
{
    Override() = available;
}
