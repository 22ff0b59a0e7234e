/*
 * Checks that the header control repaints only the sections whose hot state changes, keeps its
 * sections in step with both code and user resizing, and places section images and text. It also
 * checks that the custom scroll box picks its frame width from theme availability, Ctl3D and its
 * bevel, and that SaveResources releases out-of-view children. Tests that force themes off restore
 * the default at their end, so later tests see the normal rule.
 */
#include "kit/controls/kit_custom_scroll_box.h"
#include "kit/controls/kit_header_control.h"
#include "kit/core/kit_theme_rule.h"
#include "tests/kit/controls/kit_controls_fixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace controlstest;

// Sections are 80 pixels wide, so x=40 lies in section 0 and x=120 in section 1. Crossing one
// boundary repaints the old hot section and the new one: two paints.
TEST(KitHeaderControl, HotTrackingRepaintsOnlyTheTwoSectionsThatChange)
{
    QWidget form;
    auto* header = new TKitHeaderControl(&form);
    header->setGeometry(0, 0, 400, 17);
    for (const char* text : {"No", "Name", "Minutes", "Seconds"})
        header->Sections()->Add(text, 80);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(header->viewport(), QPoint(40, 8));
    QCoreApplication::processEvents();
    EXPECT_EQ(header->HotSection(), 0);
    // The counter is reset after the first move so that only the repaints caused by the hot change
    // are counted.
    header->ResetSectionPaints();
    QTest::mouseMove(header->viewport(), QPoint(120, 8));
    QCoreApplication::processEvents(); // the two pending rectangles, painted in one go
    EXPECT_EQ(header->HotSection(), 1);
    EXPECT_EQ(header->SectionPaints(), 2);
    // Moving inside the same section repaints nothing.
    header->ResetSectionPaints();
    QTest::mouseMove(header->viewport(), QPoint(130, 8));
    QCoreApplication::processEvents();
    EXPECT_EQ(header->SectionPaints(), 0);
}

TEST(KitHeaderControl, SectionsFollowTheirCollectionAndTheUsersResizing)
{
    TKitHeaderControl header;
    header.resize(300, 17);
    THeaderSection* first = header.Sections()->Add("A", 60, Kit::taRightJustify);
    header.Sections()->Add("B", 90);
    EXPECT_EQ(header.count(), 2);
    EXPECT_EQ(header.sectionSize(1), 90);
    EXPECT_EQ(header.model()->headerData(0, Qt::Horizontal).toString(), "A");
    first->SetWidth(75);
    EXPECT_EQ(header.sectionSize(0), 75);
    int resized = 0;
    header.OnSectionResize = [&](TKitHeaderControl*, THeaderSection* section) {
        resized += section == first;
    };
    // A resize through the view, as a user drag would make, is written back to the section and
    // raises OnSectionResize once for it.
    header.resizeSection(0, 40);
    EXPECT_EQ(first->Width(), 40);
    EXPECT_EQ(resized, 1);
    // Limits hold against the user too.
    first->SetMinWidth(50);
    EXPECT_EQ(first->Width(), 50);
    header.resizeSection(0, 10);
    EXPECT_EQ(first->Width(), 50);
    EXPECT_EQ(header.sectionSize(0), 50);
    // x=50 is the end of the 50-pixel first section, so it hits the divider, while x=25 is
    // mid-section.
    EXPECT_TRUE(header.HitDivider(50));
    EXPECT_FALSE(header.HitDivider(25));
}

TEST(KitHeaderControl, ImageBeyondTheListKeepsTheTextAtTheLeft)
{
    KitImageList images;
    images.SetWidth(8);
    images.SetHeight(8);
    QImage cell(8, 8, QImage::Format_RGB32);
    cell.fill(Qt::red);
    images.Add(cell);
    // Index 0 exists in the one-image list; index 5 does not, so no image is drawn and the text
    // starts at the left.
    for (const int index : {0, 5})
    {
        TKitHeaderControl header;
        header.resize(120, 17);
        header.SetImages(&images);
        header.Sections()->Add("Text", 100)->SetImageIndex(index);
        header.show();
        const QImage image = Grab(&header);
        const KitRect red = BoundsWhere(image, [](QRgb c) { return c == qRgb(255, 0, 0); });
        // Only the first 100 pixels, the section's width, are searched, and red pixels are
        // excluded so the image is not taken for text.
        const KitRect ink = BoundsWhere(image.copy(0, 0, 100, 17),
                                        [](QRgb c) { return qGray(c) < 96 && qRed(c) < 128; });
        ASSERT_FALSE(ink.IsEmpty());
        if (index == 0)
        {
            EXPECT_EQ(red.left, 2);
            // The image starts at x=2, so the text must begin after its 8 pixels plus a one-pixel
            // gap, at x=11 or later.
            EXPECT_GE(ink.left, 2 + 8 + 1);
        }
        else
        {
            EXPECT_TRUE(red.IsEmpty());
            EXPECT_LT(ink.left, 2 + 8);
        }
    }
}

TEST(KitHeaderControl, UnthemedHeaderIsThePlatformsOwn)
{
    TKitHeaderControl header;
    header.resize(200, 17);
    header.Sections()->Add("Name", 100);
    header.SetThemeMode(Kit::ttmNone);
    EXPECT_FALSE(header.Themed());
    header.show();
    header.ResetSectionPaints();
    Grab(&header);
    EXPECT_EQ(header.SectionPaints(), 0); // QHeaderView painted it
}

TEST(KitCustomScrollBox, FrameThemedClassicAndBevel)
{
    TKitCustomScrollBox box;
    EXPECT_EQ(box.size(), QSize(185, 41));
    EXPECT_EQ(box.BorderStyle(), Kit::bsNone);
    // Themed: a one-pixel frame.
    EXPECT_EQ(box.FrameWidth(), 1);
    // With themes forced off, frame width is not recomputed until SetThemeMode is called again;
    // the classic Ctl3D edge then gives 2 pixels, a flat frame 1.
    SetKitThemesAvailableForTests(false);
    box.SetThemeMode(Kit::ttmPlatform); // nothing changed, but the rule did: ask again
    EXPECT_EQ(box.FrameWidth(), 2);
    box.SetCtl3D(false);
    EXPECT_EQ(box.FrameWidth(), 1);
    box.show();
    QImage image = Grab(&box);
    // Without theme and Ctl3D: the border the bevel asks for, one pixel of window frame.
    EXPECT_EQ(Rgb(image, 0, 0), 0x000000u);
    EXPECT_EQ(Rgb(image, 1, 1), 0xD4D0C8u);
    box.SetCtl3D(true);
    image = Grab(&box);
    // The classic client edge: shadow and dark shadow at the top left.
    EXPECT_EQ(Rgb(image, 0, 0), 0x808080u);
    EXPECT_EQ(Rgb(image, 1, 1), 0x404040u);
    box.Bevel()->SetMode(Kit::bmCustom);
    box.Bevel()->SetStyleOuter(Kit::bvRaised);
    box.Bevel()->SetWidthOuter(3);
    // A custom bevel with an outer width of 3 sets the frame to 3, so the viewport is inset 3
    // pixels on each side: 179 by 35.
    EXPECT_EQ(box.FrameWidth(), 3);
    EXPECT_EQ(box.viewport()->geometry(), QRect(3, 3, 185 - 6, 41 - 6));
    // nullopt clears the forced value so later tests see the normal theme rule.
    SetKitThemesAvailableForTests(std::nullopt);
}

TEST(KitCustomScrollBox, SaveResourcesReleasesChildrenOutOfViewAtOnce)
{
    TKitCustomScrollBox box;
    box.resize(100, 60);
    auto* inside = new QWidget(box.viewport());
    inside->setGeometry(5, 5, 20, 20);
    auto* outside = new QWidget(box.viewport());
    outside->setGeometry(300, 5, 20, 20);
    box.show();
    EXPECT_TRUE(box.HandleAllocated(outside));
    // The second child sits at x=300, outside the 100-pixel box, so enabling SaveResources
    // releases it at once.
    box.SetSaveResources(true);
    EXPECT_FALSE(box.HandleAllocated(outside));
    EXPECT_TRUE(box.HandleAllocated(inside));
    // After the move the child lies in view; turning the option off and on again re-checks the
    // children, and this time it keeps its handle.
    outside->move(10, 30);
    box.SetSaveResources(false);
    box.SetSaveResources(true);
    EXPECT_TRUE(box.HandleAllocated(outside));
}
