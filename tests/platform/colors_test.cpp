/*
 * Tests the conversion between design-file colour values and QColor. Plain values hold red in the
 * low byte and blue in the third byte, and the conversion runs both ways. Values with the top byte
 * 0xFF name system colours, taken from the application palette, with a fixed colour where the
 * palette has no role.
 */
#include "tests/platform/qt_printers.h"

#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace colors = platform::colors;

TEST(ColorFromDesign, ReadsBgrValues)
{
    struct Case
    {
        int value;
        QColor expected;
    };
    const Case cases[] = {
        {0x000000, QColor(0, 0, 0)},
        {0x0000FF, QColor(255, 0, 0)}, // clRed
        {0x00FF00, QColor(0, 255, 0)}, // clLime
        {0xFF0000, QColor(0, 0, 255)}, // clBlue
        {0x00C0FF, QColor(255, 192, 0)},
        {0x123456, QColor(0x56, 0x34, 0x12)},
        {0xFFFFFF, QColor(255, 255, 255)},
        {0x02123456, QColor(0x56, 0x34, 0x12)}, // palette-relative flag in the high byte
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(colors::ColorFromDesign(c.value), c.expected) << std::hex << c.value;
        // ColorToDesign returns only the low 24 bits, so the high-byte flag of the last case is
        // not given back.
        EXPECT_EQ(colors::ColorToDesign(c.expected), c.value & 0xFFFFFF) << std::hex << c.value;
    }
}

TEST(ColorFromDesign, SystemColoursComeFromThePalette)
{
    const QPalette palette = QGuiApplication::palette();
    // System colours are negative ints: top byte 0xFF, colour index in the low bits.
    EXPECT_EQ(colors::clBtnFace, static_cast<int>(0xFF00000F));
    EXPECT_EQ(colors::ColorFromDesign(colors::clBtnFace), palette.color(QPalette::Button));
    EXPECT_EQ(colors::ColorFromDesign(colors::clWindow), palette.color(QPalette::Base));
    EXPECT_EQ(colors::ColorFromDesign(colors::clWindowText), palette.color(QPalette::Text));
    EXPECT_EQ(colors::ColorFromDesign(colors::clBtnText), palette.color(QPalette::ButtonText));
    EXPECT_EQ(colors::ColorFromDesign(colors::clHighlight), palette.color(QPalette::Highlight));
    EXPECT_EQ(colors::ColorFromDesign(colors::clHighlightText),
              palette.color(QPalette::HighlightedText));
    EXPECT_EQ(colors::ColorFromDesign(static_cast<int>(0xFF000011)), // clGrayText
              palette.color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(colors::ColorFromDesign(static_cast<int>(0xFF000002)), QColor(0x0A, 0x24, 0x6A))
        << "clActiveCaption has no palette role: Windows' classic colour";
    EXPECT_TRUE(colors::ColorFromDesign(static_cast<int>(0xFF0000FF)).isValid())
        << "an unknown system colour still gives a colour";
    // clNone gives a fully transparent colour, whereas clDefault gives an invalid one.
    EXPECT_EQ(colors::ColorFromDesign(colors::clNone).alpha(), 0);
    EXPECT_FALSE(colors::ColorFromDesign(colors::clDefault).isValid());
}
