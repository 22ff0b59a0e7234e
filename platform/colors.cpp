#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace platform::colors {

namespace {

struct SystemColor
{
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group;
    QRgb classic; // Windows' classic scheme, used when the palette has no counterpart
};

// Indexed by the Windows COLOR_ constant (COLOR_SCROLLBAR = 0 ... COLOR_MENUBAR = 30).
const SystemColor kSystemColors[] = {
    {std::nullopt, QPalette::Active, 0xC8C8C8},              // 0 scroll bar
    {std::nullopt, QPalette::Active, 0x3A6EA5},              // 1 desktop
    {std::nullopt, QPalette::Active, 0x0A246A},              // 2 active caption
    {std::nullopt, QPalette::Active, 0x808080},              // 3 inactive caption
    {QPalette::Window, QPalette::Active, 0xD4D0C8},          // 4 menu
    {QPalette::Base, QPalette::Active, 0xFFFFFF},            // 5 window
    {std::nullopt, QPalette::Active, 0x000000},              // 6 window frame
    {QPalette::WindowText, QPalette::Active, 0x000000},      // 7 menu text
    {QPalette::Text, QPalette::Active, 0x000000},            // 8 window text
    {std::nullopt, QPalette::Active, 0xFFFFFF},              // 9 caption text
    {std::nullopt, QPalette::Active, 0xD4D0C8},              // 10 active border
    {std::nullopt, QPalette::Active, 0xD4D0C8},              // 11 inactive border
    {QPalette::Dark, QPalette::Active, 0x808080},            // 12 application workspace
    {QPalette::Highlight, QPalette::Active, 0x0A246A},       // 13 highlight
    {QPalette::HighlightedText, QPalette::Active, 0xFFFFFF}, // 14 highlight text
    {QPalette::Button, QPalette::Active, 0xD4D0C8},          // 15 button face
    {QPalette::Mid, QPalette::Active, 0x808080},             // 16 button shadow
    {QPalette::Text, QPalette::Disabled, 0x808080},          // 17 grey text
    {QPalette::ButtonText, QPalette::Active, 0x000000},      // 18 button text
    {std::nullopt, QPalette::Active, 0xD4D0C8},              // 19 inactive caption text
    {QPalette::Light, QPalette::Active, 0xFFFFFF},           // 20 button highlight
    {QPalette::Shadow, QPalette::Active, 0x404040},          // 21 3D dark shadow
    {QPalette::Midlight, QPalette::Active, 0xD4D0C8},        // 22 3D light
    {QPalette::ToolTipText, QPalette::Active, 0x000000},     // 23 info text
    {QPalette::ToolTipBase, QPalette::Active, 0xFFFFE1},     // 24 info background
    {std::nullopt, QPalette::Active, 0xB5B5B5},              // 25 (unused)
    {QPalette::Link, QPalette::Active, 0x0000FF},            // 26 hot light
    {std::nullopt, QPalette::Active, 0xA6CAF0},              // 27 gradient active caption
    {std::nullopt, QPalette::Active, 0xC0C0C0},              // 28 gradient inactive caption
    {QPalette::Highlight, QPalette::Active, 0x316AC5},       // 29 menu highlight
    {QPalette::Window, QPalette::Active, 0xD4D0C8},          // 30 menu bar
};

} // namespace

QColor ColorFromDesign(int value)
{
    if (value == clNone)
        return QColor(Qt::transparent);
    if (value == clDefault)
        return QColor();
    if (value < 0)
    {
        const unsigned index = static_cast<unsigned>(value) & 0xFFu;
        if (index >= std::size(kSystemColors))
            return QColor(Qt::black);
        const SystemColor& system = kSystemColors[index];
        if (system.role && qGuiApp)
            return QGuiApplication::palette().color(system.group, *system.role);
        return QColor(system.classic);
    }
    // The high byte (palette-index flags) does not change the colour on a true-colour screen.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ColorToDesign(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace platform::colors
