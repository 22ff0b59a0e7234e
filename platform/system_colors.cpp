#include "platform/system_colors.h"

#include <iterator>

namespace platform {

namespace {

enum SystemColorIndex
{
    kScrollBar = 0,
    kBackground,
    kActiveCaption,
    kInactiveCaption,
    kMenu,
    kWindow,
    kWindowFrame,
    kMenuText,
    kWindowText,
    kCaptionText,
    kActiveBorder,
    kInactiveBorder,
    kAppWorkspace,
    kHighlight,
    kHighlightText,
    kButtonFace,
    kButtonShadow,
    kGrayText,
    kButtonText,
    kInactiveCaptionText,
    kButtonHighlight,
    kDarkShadow3D,
    kLight3D,
    kInfoText,
    kInfoBackground,
    kUnused25,
    kHotLight,
    kGradientActiveCaption,
    kGradientInactiveCaption,
    kMenuHighlight,
    kMenuBar,
};

constexpr QRgb kTable[] = {
    0xD4D0C8, // scroll bar
    0x3A6EA5, // background (desktop)
    0x0A246A, // active caption
    0x808080, // inactive caption
    0xD4D0C8, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xD4D0C8, // active border
    0xD4D0C8, // inactive border
    0x808080, // application workspace
    0x0A246A, // highlight
    0xFFFFFF, // highlight text
    0xD4D0C8, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xD4D0C8, // inactive caption text
    0xFFFFFF, // button highlight
    0x404040, // 3-D dark shadow
    0xD4D0C8, // 3-D light
    0x000000, // info text
    0xFFFFE1, // info background
    0x000000, // unused: Windows answers black
    0x000080, // hot light
    0xA6CAF0, // gradient active caption
    0xC0C0C0, // gradient inactive caption
    0x0A246A, // menu highlight
    0xD4D0C8, // menu bar
};

static_assert(std::size(kTable) == kMenuBar + 1);

QColor Opaque(int index)
{
    return QColor::fromRgb(SystemColorRgb(index));
}

} // namespace

QRgb SystemColorRgb(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kTable)))
        return qRgb(0, 0, 0);
    return kTable[index] | 0xFF000000u;
}

QPalette SystemColorsPalette()
{
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    {
        palette.setColor(group, QPalette::Window, Opaque(kButtonFace));
        palette.setColor(group, QPalette::WindowText, Opaque(kWindowText));
        palette.setColor(group, QPalette::Base, Opaque(kWindow));
        palette.setColor(group, QPalette::AlternateBase, Opaque(kButtonFace));
        palette.setColor(group, QPalette::Text, Opaque(kWindowText));
        palette.setColor(group, QPalette::Button, Opaque(kButtonFace));
        palette.setColor(group, QPalette::ButtonText, Opaque(kButtonText));
        palette.setColor(group, QPalette::BrightText, Opaque(kButtonHighlight));
        palette.setColor(group, QPalette::Light, Opaque(kButtonHighlight));
        palette.setColor(group, QPalette::Midlight, Opaque(kLight3D));
        palette.setColor(group, QPalette::Mid, Opaque(kButtonShadow));
        palette.setColor(group, QPalette::Dark, Opaque(kButtonShadow));
        palette.setColor(group, QPalette::Shadow, Opaque(kDarkShadow3D));
        palette.setColor(group, QPalette::Highlight, Opaque(kHighlight));
        palette.setColor(group, QPalette::HighlightedText, Opaque(kHighlightText));
        palette.setColor(group, QPalette::ToolTipBase, Opaque(kInfoBackground));
        palette.setColor(group, QPalette::ToolTipText, Opaque(kInfoText));
        palette.setColor(group, QPalette::Link, Opaque(kHotLight));
        palette.setColor(group, QPalette::PlaceholderText, Opaque(kGrayText));
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Opaque(kGrayText));
    return palette;
}

} // namespace platform
