/*
 * Checks that ScreenshotBaseName lower-cases only ASCII letters and strips a single trailing .png
 * in any letter case, leaving every other name whole.
 */
#include "captures/screenshot_name.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenshotBaseName, LowerCasesAsciiAndDropsOnlyTheFinalPng)
{
    struct Case
    {
        const char16_t* name;
        const char16_t* base;
    };
    // Each pair is a file name and the base it must give. For example, "x.png.png" loses only its
    // last ".png", and "ÉTÉ" keeps its non-ASCII capitals while the T lowers.
    const Case cases[] = {
        {u"game_000.png", u"game_000"},
        {u"Prince_007.PNG", u"prince_007"},
        {u"x.png.png", u"x.png"},
        {u"shot.Png", u"shot"},
        {u"notes.txt", u"notes.txt"},
        {u"ÉTÉ_01.png", u"ÉtÉ_01"},
        {u".png", u""},
        {u"a.pngx", u"a.pngx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(captures::ScreenshotBaseName(QString::fromUtf16(c.name)),
                  QString::fromUtf16(c.base))
            << QString::fromUtf16(c.name).toStdString();
}

} // namespace
