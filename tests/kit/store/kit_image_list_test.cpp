/*
 * Exercises image list items and the two kit list classes: cell size and strip limits, masks,
 * drawing with the masked transfer and the focus and selection styles, streaming strips as BMP
 * payloads, recovery from a damaged read, queries that answer for indexes out of range, placement
 * drawing, list defaults, change links, assignment, and delayed loading of bitmaps by storage
 * mode. Most tests build their items with Fill, which cuts a strip of storetest::Pattern pixels
 * into 4 x 3 cells and, when masked, adds a 1-bit mask. Expected pixels are worked out in the test
 * from that same pattern and the mask rule, so a change to Fill changes every expectation built on
 * it.
 */
#include "kit/core/kit_color.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_stream.h"
#include "kit/core/kit_strings.h"
#include "kit/store/kit_bitmap_list.h"
#include "kit/store/kit_container_file.h"
#include "kit/store/kit_image_list.h"
#include "kit/store/kit_stream_payload.h"
#include "tests/kit/store/kit_store_fixture.h"
#include "tests/support/temp_dir.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Opaque black and white as QRgb; RGB32 canvases read back with alpha 0xFF, so expected colours
// are ORed with kBlack to match.
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// An item of 4 x 3 cells holding count cells of the pattern; masked with mask pixels set where
// (x + y) % 3 == 0 when masked.
void Fill(TKitImageListItem& item, int count, bool masked)
{
    // Index 0 is the cell width and 1 the height, as GetDimension later confirms; both are set
    // before the strip is added so it is cut into 4-pixel cells.
    item.SetSize(0, 4);
    item.SetSize(1, 3);
    item.SetMasked(masked);
    KitBitmap strip;
    // A strip 4 * count wide gives exactly count cells; for count 2 it is 8 x 3.
    strip.SetImage(storetest::Pattern(4 * count, 3));
    KitBitmap mask;
    mask.SetPixelFormat(Kit::pf1bit);
    mask.SetSize(4 * count, 3);
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 4 * count; ++x)
            mask.Image().setPixel(x, y, (x + y) % 3 == 0 ? 1 : 0);
    }
    // The mask is passed only for masked items; a null mask adds the strip alone.
    item.AddStrip(strip, masked ? &mask : nullptr);
}

// 8 x 6 is larger than a 4 x 3 cell, so the tests can check that pixels around a drawn cell keep
// the ground colour.
QImage Canvas(QRgb colour)
{
    QImage canvas(8, 6, QImage::Format_RGB32);
    canvas.fill(colour);
    return canvas;
}

TEST(KitImageListItem, SizesClearTheImages)
{
    TKitImageListItem item;
    Fill(item, 2, false);
    int changes = 0;
    item.OnChange = [&](QObject*) { ++changes; };
    // The test expects setting the width to 0 and back to 4 to keep both cells and fire no
    // OnChange.
    item.SetSize(0, 0);
    item.SetSize(0, 4);
    EXPECT_EQ(item.Count(), 2);
    EXPECT_EQ(changes, 0);
    // A real new width drops every cell and the strip, and fires exactly one change.
    item.SetWidth(20);
    EXPECT_EQ(item.Width(), 20);
    EXPECT_EQ(item.Count(), 0);
    EXPECT_TRUE(item.ImageStrip()->Empty());
    EXPECT_EQ(changes, 1);
}

TEST(KitImageListItem, AddImagesChecksSizeAndStripWidth)
{
    TKitImageListItem item;
    TKitImageListItem other;
    Fill(item, 1, false);
    other.SetWidth(4);
    other.SetHeight(5);
    KitBitmap tall;
    tall.SetImage(storetest::Pattern(4, 5));
    other.AddStrip(tall);
    try
    {
        // other has 4 x 5 cells against item's 4 x 3, so the add is refused.
        item.AddImages(other);
        FAIL();
    }
    catch (const EInvalidGraphicOperation& error)
    {
        EXPECT_STREQ(error.what(), "Invalid image size");
    }

    // 16384-pixel cells: two fit into 32768, a third does not and adds nothing.
    TKitImageListItem wide;
    // Two 16384-pixel cells fill 32768 columns, the widest strip the test expects to be accepted.
    wide.SetWidth(16384);
    wide.SetHeight(1);
    KitBitmap strip;
    strip.SetImage(storetest::Pattern(16384, 1));
    wide.AddStrip(strip);
    wide.AddStrip(strip);
    EXPECT_EQ(wide.Count(), 2);
    int changes = 0;
    wide.OnChange = [&](QObject*) { ++changes; };
    try
    {
        wide.AddStrip(strip);
        FAIL();
    }
    catch (const EInvalidGraphicOperation& error)
    {
        EXPECT_STREQ(error.what(), "Too many images");
    }
    // The refused add leaves the count, the used width and the change count as before, and ends
    // any update it began.
    EXPECT_EQ(wide.Count(), 2);
    EXPECT_EQ(wide.UsedWidth(), 32768);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(wide.IsUpdating());

    // Cells added after others sit after them, with their pixels.
    TKitImageListItem two;
    Fill(two, 1, false);
    // two already holds one cell, so item's cell goes in at index 1, left = 1 * 4 = 4.
    two.AddImages(item);
    ASSERT_EQ(two.Count(), 2);
    EXPECT_EQ(two.CellRect(1).left, 4);
    KitBitmap cell;
    two.GetCellBitmap(1, cell);
    // Fill builds every item from the same Pattern(4, 3), so the copied cell matches it pixel for
    // pixel.
    EXPECT_TRUE(storetest::SamePixels(cell.Image(), storetest::Pattern(4, 3)));
    EXPECT_THROW(two.CellRect(2), EListError);
}

TEST(KitImageListItem, MaskedStartsOpaqueAndGoesAgain)
{
    TKitImageListItem item;
    Fill(item, 3, false);
    // Turning the mask on over three unmasked cells makes a 12-pixel-wide 1-bit mask of index 0,
    // which leaves every pixel opaque.
    item.SetMasked(true);
    ASSERT_EQ(item.MaskStrip()->Width(), 12);
    EXPECT_EQ(item.MaskStrip()->PixelFormat(), Kit::pf1bit);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(item.MaskStrip()->Image().pixelIndex(x, 2), 0);
    for (const TKitImageListItem::Cell& cell : item.Cells())
        EXPECT_EQ(cell.masked, 1);
    // Turning it off empties the mask but keeps the cells and clears their masked flags.
    item.SetMasked(false);
    EXPECT_TRUE(item.MaskStrip()->Empty());
    EXPECT_EQ(item.Count(), 3);
    EXPECT_EQ(item.Cells()[2].masked, 0);
}

// The masked transfer is the mask ANDed, then the image ORed, onto the canvas: where the mask
// is white the canvas shows through (ORed with the image), elsewhere the image alone.
TEST(KitImageListItem, DrawFollowsTheMaskedTransferAndTheStyles)
{
    TKitImageListItem item;
    Fill(item, 2, true);
    // The two cells' strip; cell 1 spans columns 4 to 7, hence the 4 + x in cell_pixel and
    // transparent.
    const QImage pattern = storetest::Pattern(8, 3);
    const QRgb ground = qRgb(0x12, 0x34, 0x56);
    const auto cell_pixel = [&](int x, int y) { return pattern.pixel(4 + x, y) | kBlack; };
    // Fill's mask rule at strip column 4 + x; for cell pixel (2, 0), (4 + 2 + 0) % 3 == 0, so it
    // is transparent.
    const auto transparent = [](int x, int y) { return (4 + x + y) % 3 == 0; };

    struct Case
    {
        TKitImageListItem::DrawingStyle style;
        KitColor bk;
        KitColor blend;
    };
    // Cases pair each style with and without background and blend colours; dsTransparent must
    // ignore its background colour.
    const Case cases[] = {
        {TKitImageListItem::dsTransparent, 0x00FF00, 0x0000FF},
        {TKitImageListItem::dsNormal, kitClNone, kitClNone},
        {TKitImageListItem::dsNormal, 0x00FF00, 0x0000FF},
        {TKitImageListItem::dsFocus, 0x00FF00, 0x0000FF},
        {TKitImageListItem::dsSelected, 0x00FF00, 0x0000FF},
        {TKitImageListItem::dsSelected, kitClNone, 0x0000FF},
        {TKitImageListItem::dsFocus, 0x00FF00, kitClNone},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " bk " << c.bk);
        item.SetStyle(c.style);
        item.SetBkColor(c.bk);
        item.SetBlendColor(c.blend);
        QImage canvas = Canvas(ground);
        {
            QPainter painter(&canvas);
            // Draws cell 1 with its top-left at (2, 1), over canvas columns 2 to 5 and rows 1 to
            // 3.
            item.Draw(painter, 2, 1, 1);
        }
        // The background colour fills under transparent pixels only for styles other than
        // dsTransparent and only when it is not kitClNone; otherwise the canvas shows through.
        const bool on_background = c.style != TKitImageListItem::dsTransparent && c.bk != kitClNone;
        const QRgb under = on_background ? KitColorToRgb(c.bk) | kBlack : ground;
        for (int y = 0; y < 3; ++y)
        {
            for (int x = 0; x < 4; ++x)
            {
                // A white mask pixel keeps the canvas under the AND, then the image is ORed in; a
                // black one clears it, leaving the image alone.
                QRgb expected = transparent(x, y) ? (under | cell_pixel(x, y)) : cell_pixel(x, y);
                // dsSelected replaces pixels where x + y is odd; dsFocus replaces every pixel
                // except those with both x and y odd, so (1, 1) keeps the image and (0, 1) gets
                // the blend colour.
                const bool dither =
                    c.blend != kitClNone &&
                    ((c.style == TKitImageListItem::dsSelected && (x + y) % 2 == 1) ||
                     (c.style == TKitImageListItem::dsFocus && !(x % 2 == 1 && y % 2 == 1)));
                if (dither)
                    expected = KitColorToRgb(c.blend) | kBlack;
                EXPECT_EQ(canvas.pixel(2 + x, 1 + y), expected) << x << "," << y;
            }
        }
        // Columns 1 and 6 lie just left and right of the cell, so they must keep the ground.
        EXPECT_EQ(canvas.pixel(1, 1), ground);
        EXPECT_EQ(canvas.pixel(6, 1), ground);
    }

    // Not masked: a plain copy. Masked of type mask: the mask's cell in black and white.
    item.SetType(TKitImageListItem::itMask);
    // Drawn as a mask, cell 1 at (0, 0): canvas (2, 0) is cell pixel (2, 0), transparent, so
    // white; (1, 0) is not, so black.
    QImage canvas = Canvas(ground);
    {
        QPainter painter(&canvas);
        item.Draw(painter, 0, 0, 1);
    }
    EXPECT_EQ(canvas.pixel(2, 0), transparent(2, 0) ? kWhite : kBlack);
    EXPECT_EQ(canvas.pixel(1, 0), transparent(1, 0) ? kWhite : kBlack);
    // Unmasked again; cell 0 is drawn as a straight copy of pattern columns 0 to 3.
    item.SetMasked(false);
    canvas = Canvas(ground);
    {
        QPainter painter(&canvas);
        item.Draw(painter, 0, 0, 0);
    }
    EXPECT_EQ(canvas.pixel(0, 0), pattern.pixel(0, 0) | kBlack);
    EXPECT_EQ(canvas.pixel(3, 2), pattern.pixel(3, 2) | kBlack);
}

// Strip and mask payloads inside an item's stream are BMP files that Qt's reader decodes to the
// strips' pixels.
TEST(KitImageList, EmbeddedStripsAreBmpFilesQtReads)
{
    TKitImageListItem item;
    Fill(item, 3, true);
    // Saves a masked three-cell item: a 12 x 3 strip and a 12 x 3 mask.
    const QByteArray bytes = storetest::Written([&](KitStream& s) { item.SaveToStream(s); });
    // Header 00, three integers, the Boolean, the count: the strip's size prefix at 18.
    qint32 strip_size = 0;
    // 1 header byte + 3 * 4 integer bytes + 1 Boolean byte + 4 count bytes = 18.
    std::memcpy(&strip_size, bytes.constData() + 18, 4);
    // The strip's BMP starts right after its 4-byte size prefix, at 18 + 4 = 22.
    const QImage strip = QImage::fromData(bytes.mid(22, strip_size), "BMP");
    EXPECT_TRUE(storetest::SamePixels(strip, storetest::Pattern(12, 3)));
    qint32 mask_size = 0;
    // The mask's size prefix follows the strip's bytes directly.
    std::memcpy(&mask_size, bytes.constData() + 22 + strip_size, 4);
    const QByteArray mask_bmp = bytes.mid(26 + strip_size, mask_size);
    // Offset 28 of a BMP file is the low byte of its bits-per-pixel field, so the mask is stored
    // as 1 bit per pixel.
    EXPECT_EQ(mask_bmp[28], 1);
    // Converting to RGB32 turns the mask's palette indexes into colours that can be compared with
    // white and black.
    const QImage mask = QImage::fromData(mask_bmp, "BMP").convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
    {
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(mask.pixel(x, y), (x + y) % 3 == 0 ? kWhite : kBlack) << x << "," << y;
    }
    // Nothing follows the mask payload in the stream.
    EXPECT_EQ(26 + strip_size + mask_size, bytes.size());
}

// A strip lower than the cells it claims is damaged data: the read fails, and leaves the item
// without images, so that images added later go into a strip of their own size.
TEST(KitImageListItem, AFailedReadLeavesNoImages)
{
    KitBitmap low;
    low.SetImage(storetest::Pattern(8, 3));
    // The stream claims two cells 4 wide and 8 high, yet the strip it carries is only 3 pixels
    // high.
    const QByteArray stream = storetest::Written([&](KitStream& s) {
        s.WriteByte(0);  // header: nothing
        s.WriteInt32(8); // Height
        s.WriteInt32(4); // Width
        s.WriteInt32(4); // AllocBy
        s.WriteBool(false);
        s.WriteInt32(2); // cells
        StreamWriteBitmapPayload(s, low, false, -1);
    });
    TKitImageListItem item;
    // The read must fail with EReadError rather than keep cells the strip cannot hold.
    EXPECT_THROW(storetest::ReadAll(stream, [&](KitStream& s) { item.LoadFromStream(s); }),
                 EReadError);
    EXPECT_EQ(item.Count(), 0);
    EXPECT_TRUE(item.ImageStrip()->Empty());

    KitBitmap strip;
    strip.SetImage(storetest::Pattern(8, 8));
    // The 8 x 8 strip is cut into two cells 4 wide and 8 high, matching the Width and Height
    // written to the stream.
    item.AddStrip(strip);
    ASSERT_EQ(item.Count(), 2);
    EXPECT_EQ(item.ImageStrip()->Image().size(), QSize(8, 8));
    KitBitmap cell;
    item.GetCellBitmap(1, cell);
    EXPECT_TRUE(storetest::SamePixels(cell.Image(), strip.Image().copy(4, 0, 4, 8)));
}

TEST(KitImageList, QueriesAndOutOfRangeAnswers)
{
    TKitImageList images;
    TKitBitmapList bitmaps;
    // An image list with one masked list of two 4 x 3 cells, beside a bitmap list with a 5 x 2
    // bitmap and an empty one.
    Fill(*images.Item(images.AddList()), 2, true);
    bitmaps.Item(bitmaps.AddList())->Bitmap()->SetImage(storetest::Pattern(5, 2));
    bitmaps.AddList();

    EXPECT_EQ(images.GetImageCount(0), 2);
    // An image list index with no list answers -1.
    EXPECT_EQ(images.GetImageCount(1), -1);
    EXPECT_EQ(images.GetDimension(0, 0), 4);
    EXPECT_EQ(images.GetDimension(0, 1), 3);
    EXPECT_EQ(images.GetDimension(5, 0), 0);
    EXPECT_TRUE(images.IsValidImage(0, 1));
    EXPECT_FALSE(images.IsValidImage(0, 2));
    EXPECT_FALSE(images.IsValidImage(-1, 0));
    EXPECT_TRUE(images.IsMasked(0));
    EXPECT_FALSE(images.IsMasked(3));
    // Missing lists answer colour 0xFFFFFF.
    EXPECT_EQ(images.GetTransparentColor(3, 0), 0xFFFFFF);
    EXPECT_EQ(images.GetPixel(3, QPoint(0, 0), 0), 0xFFFFFF);
    const QImage pattern = storetest::Pattern(8, 3);
    // Cell 1's transparent colour is its bottom-left pixel, pattern column 4 row 2; its pixel (1,
    // 1) is pattern (5, 1).
    EXPECT_EQ(images.GetTransparentColor(0, 1), KitColorFromQColor(pattern.pixelColor(4, 2)));
    EXPECT_EQ(images.GetPixel(0, QPoint(1, 1), 1), KitColorFromQColor(pattern.pixelColor(5, 1)));
    // Rect fields are left, top, right, bottom: cell 1 covers columns 4 to 7.
    EXPECT_EQ(images.GetImageRect(0, 1), (KitRect{4, 0, 8, 3}));
    EXPECT_THROW(images.GetImageRect(0, 2), EListError);
    EXPECT_THROW(images.GetCanvas(1), EListError);
    EXPECT_TRUE(images.GetPalette(4).isEmpty());

    EXPECT_EQ(bitmaps.GetImageCount(0), 1);
    // A bitmap list answers 0 both for an empty bitmap and for index 2, which has no list.
    EXPECT_EQ(bitmaps.GetImageCount(1), 0);
    EXPECT_EQ(bitmaps.GetImageCount(2), 0);
    EXPECT_EQ(bitmaps.GetDimension(0, 0), 5);
    EXPECT_EQ(bitmaps.GetDimension(2, 1), 0);
    // A non-empty bitmap counts any image index as valid, even 99.
    EXPECT_TRUE(bitmaps.IsValidImage(0, 99));
    EXPECT_FALSE(bitmaps.IsValidImage(1, 0));
    EXPECT_FALSE(bitmaps.IsMasked(0));
    EXPECT_EQ(bitmaps.GetTransparentColor(2, 0), 0xFFFFFF);
    // A point outside the 5 x 2 bitmap answers 0xFFFFFF.
    EXPECT_EQ(bitmaps.GetPixel(0, QPoint(7, 0), 0), 0xFFFFFF);
    EXPECT_EQ(bitmaps.GetPixel(0, QPoint(1, 1), 0),
              KitColorFromQColor(storetest::Pattern(5, 2).pixelColor(1, 1)));
    EXPECT_EQ(bitmaps.GetImageRect(0, 0), (KitRect{0, 0, 5, 2}));

    KitBitmap cell;
    images.GetBitmap(0, 0, cell);
    EXPECT_TRUE(storetest::SamePixels(cell.Image(), pattern.copy(0, 0, 4, 3)));
    bitmaps.GetBitmap(0, 0, cell);
    EXPECT_TRUE(storetest::SamePixels(cell.Image(), storetest::Pattern(5, 2)));
}

TEST(KitImageList, DrawingThroughThePlacement)
{
    TKitBitmapList bitmaps;
    KitBitmap* bitmap = bitmaps.Item(bitmaps.AddList())->Bitmap();
    QImage picture(2, 2, QImage::Format_RGB32);
    // Magenta everywhere except one dark pixel at (0, 0); magenta is then made the transparent
    // colour.
    picture.fill(qRgb(255, 0, 255));
    picture.setPixel(0, 0, qRgb(10, 20, 30));
    bitmap->SetImage(picture);
    bitmap->SetTransparent(true);
    bitmap->SetTransparentColor(0xFF00FF);
    QImage canvas = Canvas(qRgb(1, 2, 3));
    {
        QPainter painter(&canvas);
        bitmaps.Draw(painter, 3, 2, 0, 0, true);
        bitmaps.DrawImage(painter, {0, 0, 8, 6}, 0, 0, 0x0010); // stretched, opaque
    }
    // The opaque stretched draw covers the first draw: (0, 0) takes the dark pixel and (7, 5) is
    // painted magenta instead of left out.
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(canvas.pixel(7, 5), qRgb(255, 0, 255));

    canvas = Canvas(qRgb(1, 2, 3));
    {
        QPainter painter(&canvas);
        // Drawn plainly at (3, 2): the dark pixel lands on (3, 2), the magenta one at (4, 2) is
        // left out, and (2, 2) is outside the image.
        bitmaps.Draw(painter, 3, 2, 0, 0, true);
    }
    EXPECT_EQ(canvas.pixel(3, 2), qRgb(10, 20, 30));
    EXPECT_EQ(canvas.pixel(4, 2), qRgb(1, 2, 3)); // transparent
    EXPECT_EQ(canvas.pixel(2, 2), qRgb(1, 2, 3));

    // A masked image list: the cell centred in the rectangle, its transparent pixels left out.
    TKitImageList images;
    Fill(*images.Item(images.AddList()), 1, true);
    canvas = Canvas(qRgb(0, 0, 0));
    {
        QPainter painter(&canvas);
        // The 4 x 3 cell centred in 8 x 5 sits at ((8 - 4) / 2, (5 - 3) / 2) = (2, 1).
        images.DrawImage(painter, {0, 0, 8, 5}, 0, 0, 0x0008);
    }
    const QImage pattern = storetest::Pattern(4, 3);
    // Canvas (3, 1) is cell pixel (1, 0); (1 + 0) % 3 != 0, so it is opaque and shows the pattern.
    EXPECT_EQ(canvas.pixel(2 + 1, 1 + 0), pattern.pixel(1, 0) | kBlack);
    EXPECT_EQ(canvas.pixel(1, 1), qRgb(0, 0, 0));
}

TEST(KitImageList, NewListsTakeTheDefaultsAndChangesReachLinks)
{
    TKitImageList images;
    images.SetDefaultCompressed(true);
    images.SetDefaultPixelFormat(Kit::spf4bit);
    KitImageChangeLink link;
    int changes = 0;
    link.OnChange = [&](QObject*) { ++changes; };
    images.RegisterChanges(&link);
    // Adding a list notifies the registered link once and applies the list's defaults.
    images.AddList();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(images.Item(0)->Compressed());
    EXPECT_EQ(images.Item(0)->PixelFormat(), Kit::spf4bit);
    // Changes made between BeginUpdate and EndUpdate(true) are expected to reach the link as a
    // single notification.
    images.BeginUpdate();
    images.AddList();
    images.AddList();
    EXPECT_EQ(changes, 1);
    images.EndUpdate(true);
    EXPECT_EQ(changes, 2);

    // Assign between related kit lists copies every list; unrelated classes refuse.
    TKitImageList copy;
    Fill(*images.Item(1), 2, true);
    // The copy is expected to take all three lists with their cells, masks and defaults.
    copy.Assign(&images);
    ASSERT_EQ(copy.ListCount(), 3);
    EXPECT_EQ(copy.Item(1)->Count(), 2);
    EXPECT_TRUE(copy.Item(1)->Masked());
    EXPECT_TRUE(copy.DefaultCompressed());
    // A kit list of an unrelated class is assigned as a plain image list: the lists stay.
    TKitBitmapList bitmaps;
    copy.Assign(&bitmaps);
    EXPECT_EQ(copy.ListCount(), 3);
    KitStrings strings;
    // A string list is not an image list, so assigning it throws EConvertError.
    EXPECT_THROW(copy.Assign(&strings), EConvertError);

    // An item destroyed on its own leaves the list; the list going clears the link.
    delete images.Item(0);
    EXPECT_EQ(images.ListCount(), 2);
    {
        TKitBitmapList short_lived;
        // When short_lived is destroyed, the test expects the link's Sender to be cleared.
        short_lived.RegisterChanges(&link);
    }
    EXPECT_EQ(link.Sender(), nullptr);
}

// Bitmaps loaded on first use by the storage mode; a failing load is reported once, leaves the
// bitmap empty and never throws out of the getter.
TEST(KitBitmapList, DelayedLoading)
{
    testsupport::TempDir dir;
    TKitBitmapList stored;
    for (int i = 0; i < 3; ++i)
        stored.Item(stored.AddList())->Bitmap()->SetImage(storetest::Pattern(3 + i, 2));
    // The container holds three bitmaps, 3, 4 and 5 pixels wide, at idents 0 to 2.
    ContainerSaveToFile(dir.Native(QStringLiteral("images.kit")), kckBitmap, stored);
    KitBitmap bitmap;
    bitmap.SetImage(storetest::Pattern(6, 1));
    // A loose 6 x 1 bitmap file named for ident 12.
    dir.Write(QStringLiteral("ima12.bmp"), BitmapToBmpFileImage(bitmap, {}, 0));

    TKitBitmapList list;
    list.SetPathPrefix(Kit::ppFixed);
    list.SetContainerFileName(dir.Native(QStringLiteral("images.kit")));
    // Mode 1 loads by ident from the container: ident 2 gives the third bitmap, 3 + 2 = 5 pixels
    // wide.
    list.SetStorageMode(1);
    TKitBitmapListItem* item = list.Item(list.AddList());
    item->SetIdent(2);
    int changes = 0;
    list.OnChange = [&](QObject*) { ++changes; };
    // The first Bitmap() call loads it, without firing OnChange or leaving an update open.
    EXPECT_EQ(item->Bitmap()->Width(), 5);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(item->IsUpdating());

    // Mode 4 loads a file named after the ident, so ident 12 reads ima12.bmp.
    list.SetStorageMode(4);
    TKitBitmapListItem* from_file = list.Item(list.AddList());
    from_file->SetIdent(12);
    EXPECT_TRUE(storetest::SamePixels(from_file->Bitmap()->Image(), storetest::Pattern(6, 1)));

    TKitBitmapListItem* missing = list.Item(list.AddList());
    missing->SetIdent(13);
    // Ident 13 has no file: the getter does not throw, the bitmap stays empty and the error names
    // the file.
    EXPECT_NO_THROW(missing->Bitmap());
    EXPECT_TRUE(missing->Bitmap()->Empty());
    EXPECT_TRUE(missing->DelayedLoadError().contains(QStringLiteral("ima13.bmp")))
        << missing->DelayedLoadError().toStdString();

    // Modes 2 and 3 load nothing here; only mode 2 records an error.
    list.SetStorageMode(2); // no such resource
    TKitBitmapListItem* resource = list.Item(list.AddList());
    EXPECT_TRUE(resource->Bitmap()->Empty());
    EXPECT_FALSE(resource->DelayedLoadError().isEmpty());
    list.SetStorageMode(3); // a resource library: nothing is loaded
    TKitBitmapListItem* library = list.Item(list.AddList());
    EXPECT_TRUE(library->Bitmap()->Empty());
    EXPECT_TRUE(library->DelayedLoadError().isEmpty());

    // Damaged container file: reported, not thrown.
    dir.Write(QStringLiteral("images.kit"), dir.Read(QStringLiteral("images.kit")).left(40));
    list.SetStorageMode(1);
    TKitBitmapListItem* damaged = list.Item(list.AddList());
    damaged->SetIdent(2);
    EXPECT_TRUE(damaged->Bitmap()->Empty());
    EXPECT_FALSE(damaged->DelayedLoadError().isEmpty());
}

} // namespace
