/*
 * Tests the kit's support types at the edges their callers depend on. For KitStrings it covers
 * line splitting, name=value lookup, batched change notices and the filer round trip; for
 * KitCollection, item ids, reordering and copying. It also covers conversion of KitFont, KitBrush
 * and KitBitmap to Qt types, KitImageList cell slicing, masks and change links, and the colour
 * name tables with the platform palette. Each test builds its own objects, so no test shares state
 * with another. NamedItem is the item type used where a collection copy must succeed, since a
 * collection of plain items refuses Assign with EConvertError.
 */
#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_brush.h"
#include "kit/core/kit_collection.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_image_list.h"
#include "kit/core/kit_strings.h"
#include "platform/system_colors.h"

#include <QFontDatabase>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An item that copies its one setting, as every item class with settings does.
class NamedItem : public KitCollectionItem
{
public:
    explicit NamedItem(KitCollection* collection) : KitCollectionItem(collection) {}
    // The one setting Assign copies; the collection test checks it arrives by position, so item 1
    // of the copy gets "second".
    std::string name;
    // Copies name only from another NamedItem; any other source falls through to the base class
    // Assign.
    void Assign(const QObject* source) override
    {
        if (const auto* other = dynamic_cast<const NamedItem*>(source))
            name = other->name;
        else
            KitCollectionItem::Assign(source);
    }
};

// A reader of outside text checks what SetText will hold before it sets it: the counts must be
// what SetText makes.
TEST(KitStrings, LineCountIsWhatSetTextMakes)
{
    // Each case pairs a text with the line count SetText gives: a lone \r, a lone \n and \r\n each
    // end one line, and a final break adds no empty line, so "a\r\n\r\nb" gives "a", "" and "b".
    // The last case is built with an explicit length of 3 so that its NUL stays inside the string
    // and does not split it.
    const struct
    {
        std::string text;
        std::size_t lines;
    } cases[] = {
        {"", 0},
        {"a", 1},
        {"\r\n", 1},
        {"\n\r", 2},
        {"a\r\n\r\nb", 3},
        {"a\rb\nc\r\n", 3},
        {std::string(5, '\n'), 5},
        {std::string("x\0y", 3), 1},
    };
    for (const auto& c : cases)
    {
        KitStrings list;
        list.SetText(c.text);
        EXPECT_EQ(list.Count(), static_cast<int>(c.lines)) << c.text;
        // LineCount must agree with Count without building a list.
        EXPECT_EQ(KitStrings::LineCount(c.text), c.lines) << c.text;
        // TextCost is checked only from below: one std::string per line plus the raw bytes, so
        // "a\r\n\r\nb" must cost at least 3 * sizeof(std::string) + 6.
        EXPECT_GE(KitStrings::TextCost(c.text),
                  static_cast<qint64>(c.lines * sizeof(std::string) + c.text.size()))
            << c.text;
    }
}

TEST(KitStrings, TextNamesAndNotifications)
{
    KitStrings list;
    int changes = 0;
    list.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &list);
        ++changes;
    };
    // Five lines result, and Text() rewrites every break as \r\n, with one after the last line as
    // well.
    list.SetText("one\r\ntwo\nthree\rWidth=120\r\n\xc9t\xe9=summer");
    EXPECT_EQ(changes, 1); // one notification for the whole text
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\nWidth=120\r\n\xc9t\xe9=summer\r\n");
    // IndexOf matches whole lines regardless of letter case.
    EXPECT_EQ(list.IndexOf("TWO"), 1);
    // Values looks up the part before '=' without regard to case and returns the part after it.
    EXPECT_EQ(list.Values("width"), "120");
    EXPECT_EQ(list.Values("\xe9T\xc9"), "summer"); // letter case of Windows-1252 letters too
    EXPECT_EQ(list.Names(3), "Width");
    // An existing name has its value replaced in place; an unknown name appends a line, so Height
    // lands at index 5 after the five text lines.
    list.SetValue("Width", "64");
    list.SetValue("Height", "10");
    list.SetValue("one", ""); // no line "one=...": nothing to delete
    EXPECT_EQ(list.Values("Width"), "64");
    EXPECT_EQ(list.Strings(5), "Height=10");
    // An empty value deletes the line that holds the name.
    list.SetValue("Height", "");
    EXPECT_EQ(list.IndexOfName("Height"), -1);

    changes = 0;
    // Updates nest: changes stay quiet until the outermost EndUpdate, which sends one notice even
    // though Add and Delete both changed the list.
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("a");
    list.Delete(0);
    list.EndUpdate();
    EXPECT_EQ(changes, 0);
    list.EndUpdate();
    EXPECT_EQ(changes, 1);

    try
    {
        // Index Count() is one past the end. Add("a") and Delete(0) cancel in count, so the
        // message quotes 5.
        list.Strings(list.Count());
        FAIL() << "no error";
    }
    catch (const EListError& e)
    {
        EXPECT_EQ(std::string(e.what()),
                  "List index out of bounds (" + std::to_string(list.Count()) + ")");
    }
    // A negative Insert index is also out of bounds.
    EXPECT_THROW(list.Insert(-1, "x"), EListError);

    // The form property "Strings" carries the lines; an empty list writes nothing.
    KitFilerValues values;
    KitWriter writer(values);
    // Round trip: the writer stores the list in values, and the reader fills a fresh list that
    // must then compare equal.
    writer.WriteObject(&list);
    KitStrings copy;
    KitReader reader(values);
    reader.ReadObject(&copy);
    EXPECT_TRUE(copy.Equals(list));
    KitStrings empty;
    KitFilerValues empty_values;
    KitWriter empty_writer(empty_values);
    empty_writer.WriteObject(&empty);
    EXPECT_EQ(empty_values.size(), 1u); // only the end of the list
}

TEST(KitCollection, ItemsKeepIdsMoveAndLeaveWhenDestroyed)
{
    // Of<T> makes a collection whose Add creates T items. With no owner, the unique_ptr below must
    // delete it.
    auto* collection = KitCollection::Of<KitCollectionItem>(nullptr);
    std::unique_ptr<KitCollection> owner(collection);
    int whole_updates = 0;
    // A nullptr argument marks a whole-collection update and is the only kind counted. Each Add or
    // Insert makes one, giving 3.
    collection->OnUpdate = [&](KitCollectionItem* item) { whole_updates += item ? 0 : 1; };
    KitCollectionItem* a = collection->Add();
    KitCollectionItem* b = collection->Add();
    KitCollectionItem* c = collection->Insert(0);
    EXPECT_EQ(whole_updates, 3);
    EXPECT_EQ(c->Index(), 0);
    EXPECT_EQ(a->Index(), 1);
    // IDs follow creation order, not position: c was inserted at index 0 yet gets id 2.
    EXPECT_EQ((std::vector<int>{a->ID(), b->ID(), c->ID()}), (std::vector<int>{0, 1, 2}));
    // The order c, a, b becomes a, b, c, so a and b each move down one.
    c->SetIndex(2);
    EXPECT_EQ(collection->Items(2), c);
    // FindItemID searches by id, not by index.
    EXPECT_EQ(collection->FindItemID(1), b);
    // Deleting an item removes it from its collection, which leaves b at index 0.
    delete a; // leaves the collection
    EXPECT_EQ(collection->Count(), 2);
    EXPECT_EQ(collection->Items(0), b);
    // With two items left, index 2 is out of range.
    EXPECT_THROW(collection->Items(2), EListError);
    EXPECT_EQ(b->Collection(), collection);
    // Items are QObject children of their collection.
    EXPECT_EQ(b->parent(), collection);

    // Items without settings of their own cannot be copied.
    auto* plain = KitCollection::Of<KitCollectionItem>(nullptr);
    std::unique_ptr<KitCollection> plain_owner(plain);
    plain->Add();
    // Plain items have no setting to copy, so Assign fails with EConvertError.
    EXPECT_THROW(collection->Assign(plain), EConvertError);
    EXPECT_EQ(collection->UpdateCount(), 0); // the failed copy leaves no update open

    auto* named = KitCollection::Of<NamedItem>(nullptr);
    std::unique_ptr<KitCollection> named_owner(named);
    static_cast<NamedItem*>(named->Add())->name = "first";
    static_cast<NamedItem*>(named->Add())->name = "second";
    auto* copy = KitCollection::Of<NamedItem>(nullptr);
    std::unique_ptr<KitCollection> copy_owner(copy);
    copy->Add();
    // Assign replaces copy's one existing item rather than appending, so copy ends with exactly
    // named's two items.
    copy->Assign(named);
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_EQ(static_cast<NamedItem*>(copy->Items(1))->name, "second");
    collection->Clear();
    EXPECT_EQ(collection->Count(), 0);
}

TEST(KitFontBrushBitmap, ConvertAtTheQtBoundary)
{
    KitFont font;
    // Height and Size are two views of one value: 8 points reads as -11, 12 as -16, and ToQFont
    // uses 16 as the pixel size.
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    int changes = 0;
    font.OnChange = [&](QObject*) { ++changes; };
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -16);
    // Setting the same size again sends no notice, so the count of 2 is one for SetSize(12) and
    // one for SetStyle.
    font.SetSize(12);
    font.SetStyle(Kit::fsBold | Kit::fsItalic);
    EXPECT_EQ(changes, 2);
    const QFont qfont = font.ToQFont();
    EXPECT_EQ(qfont.pixelSize(), 16);
    EXPECT_TRUE(qfont.bold());
    EXPECT_TRUE(qfont.italic());
    EXPECT_FALSE(qfont.underline());
    // ResolveFamily substitutes a family that is not installed: Tahoma may become DejaVu Sans, and
    // Arial becomes Liberation Sans.
    const QString tahoma = KitFont::ResolveFamily(QStringLiteral("Tahoma"));
    EXPECT_TRUE(tahoma == QLatin1String("Tahoma") || tahoma == QLatin1String("DejaVu Sans"));
    EXPECT_EQ(KitFont::ResolveFamily(QStringLiteral("Arial")),
              QFontDatabase::hasFamily(QStringLiteral("Arial"))
                  ? QStringLiteral("Arial")
                  : QStringLiteral("Liberation Sans"));
    KitFont copy;
    copy.Assign(&font);
    EXPECT_EQ(copy.Height(), -16);
    // A brush is not a font source, so Assign refuses it with EConvertError.
    EXPECT_THROW(copy.Assign(new KitBrush(&copy)), EConvertError);

    KitBrush brush;
    brush.SetStyle(Kit::bsClear);
    EXPECT_EQ(brush.ToQBrush().style(), Qt::NoBrush);
    // Setting any colour on a clear brush makes it solid. The system colour resolves through the
    // fixed table to D4D0C8.
    brush.SetColor(static_cast<KitColor>(0xFF00000F)); // clBtnFace: a colour makes it solid
    EXPECT_EQ(brush.Style(), Kit::bsSolid);
    EXPECT_EQ(brush.ToQBrush().color(), QColor(0xD4, 0xD0, 0xC8));

    // A 24-bit bitmap keeps blue, green, red in memory; resizing keeps what fits.
    KitBitmap bitmap;
    // pf24bit maps to Format_BGR888, so a red pixel stores blue first: row[0] is 0 and row[2] is
    // 255.
    bitmap.SetPixelFormat(Kit::pf24bit);
    bitmap.SetSize(4, 3);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_BGR888);
    bitmap.Image().setPixelColor(0, 2, QColor(255, 0, 0));
    bitmap.Image().setPixelColor(3, 0, QColor(0, 0, 255));
    const uchar* row = bitmap.Image().constScanLine(2);
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[2], 255);
    // Pixel (0, 2) is red and comes back as 0x0000FF, because KitColor keeps red in the low byte.
    EXPECT_EQ(bitmap.TransparentColor(), 0x0000FF); // the bottom-left pixel
    // Shrinking to 2 wide keeps column 0. Growing to 5x5 keeps it too and fills the new pixels
    // with black.
    bitmap.SetSize(2, 3);
    EXPECT_EQ(bitmap.Image().pixelColor(0, 2), QColor(255, 0, 0));
    bitmap.SetSize(5, 5);
    EXPECT_EQ(bitmap.Image().pixelColor(0, 2), QColor(255, 0, 0));
    EXPECT_EQ(bitmap.Image().pixelColor(4, 4), QColor(0, 0, 0));
    bitmap.SetPixelFormat(Kit::pf32bit);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_ARGB32);
    // A zero dimension makes the bitmap empty.
    bitmap.SetSize(0, 5);
    EXPECT_TRUE(bitmap.Empty());
}

TEST(KitImageList, CellsMasksAndChangeLinks)
{
    auto list = std::make_unique<KitImageList>();
    // With 2x2 cells, the 6x2 strip below slices into three cells, and the mask strip matches it.
    list->SetWidth(2);
    list->SetHeight(2);
    QImage strip(6, 2, QImage::Format_RGB32);
    strip.fill(QColor(10, 20, 30));
    // Magenta at (2, 0) is the top-left pixel of cell 1.
    strip.setPixelColor(2, 0, QColor(255, 0, 255));
    QImage mask(6, 2, QImage::Format_RGB32);
    mask.fill(Qt::black);
    // White at (5, 1) is the bottom-right pixel of cell 2. White in the mask makes a pixel
    // transparent, while black keeps it opaque.
    mask.setPixelColor(5, 1, Qt::white);

    KitImageChangeLink link;
    int link_calls = 0;
    link.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, list.get());
        ++link_calls;
    };
    list->RegisterChanges(&link);
    // Add returns the index of the first new cell.
    EXPECT_EQ(list->Add(strip, mask), 0);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(qAlpha(list->GetImage(2).pixel(1, 1)), 0); // masked
    EXPECT_EQ(qAlpha(list->GetImage(2).pixel(0, 0)), 255);
    // The strip's cells become 3 to 5, so the magenta pixel is now cell 4's top-left and is
    // transparent.
    EXPECT_EQ(list->AddMasked(strip, 0xFF00FF), 3); // magenta is transparent
    EXPECT_EQ(qAlpha(list->GetImage(4).pixel(0, 0)), 0);
    // A 1-pixel-wide image holds no whole 2-pixel cell, so nothing is added and the link is not
    // called.
    EXPECT_EQ(list->Add(QImage(1, 2, QImage::Format_RGB32)), -1); // no whole cell
    EXPECT_FALSE(list->IsValidIndex(6));
    EXPECT_TRUE(list->IsValidIndex(5));
    // Two successful adds give two link calls.
    EXPECT_EQ(link_calls, 2);

    QImage canvas(4, 4, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // Cell 4 is drawn at (1, 1). Its transparent top-left pixel leaves the white canvas, and its
    // next pixel paints the strip colour.
    list->Draw(painter, 1, 1, 4);
    painter.end();
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::white)); // the transparent pixel
    EXPECT_EQ(canvas.pixelColor(2, 1), QColor(10, 20, 30));

    list->SetWidth(4); // a new cell size empties the list
    EXPECT_EQ(list->Count(), 0);
    // Emptying the list on resize notifies the link once more.
    EXPECT_EQ(link_calls, 3);
    list.reset();
    EXPECT_EQ(link.Sender(), nullptr); // the link forgets a list that goes first

    KitImageList other;
    {
        KitImageChangeLink short_lived;
        // The link leaves this scope before the list, so Clear must not reach it.
        other.RegisterChanges(&short_lived);
    } // unregisters itself
    other.Clear();
}

TEST(KitColors, NamesAndSystemColoursComeFromFixedTables)
{
    struct Case
    {
        KitColor color;
        const char* text;
        QRgb rgb;
    };
    // Named colours print as cl names. Other RGB values print as $ with eight hex digits; 0x123456
    // has red 0x56, green 0x34 and blue 0x12, so its QRgb is 0x563412. A system index outside the
    // table prints the same way and resolves to black.
    const Case cases[] = {
        {static_cast<KitColor>(0xFF00000F), "clBtnFace", 0xD4D0C8},
        {static_cast<KitColor>(0xFF00000D), "clHighlight", 0x0A246A},
        {static_cast<KitColor>(0xFF000018), "clInfoBk", 0xFFFFE1},
        {0x0000FF, "clRed", 0xFF0000},
        {0xFF0000, "clBlue", 0x0000FF},
        {0x123456, "$00123456", 0x563412},
        {static_cast<KitColor>(0xFF000019), "$FF000019", 0x000000},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ColorToString(c.color), QString::fromLatin1(c.text));
        EXPECT_EQ(StringToColor(QString::fromLatin1(c.text)), c.color) << c.text;
        EXPECT_EQ(KitColorToRgb(c.color) & 0xFFFFFF, c.rgb) << c.text;
    }
    EXPECT_EQ(StringToColor(QStringLiteral("CLRED")), 0x0000FF);
    // A decimal integer is accepted too: -16777201 is 0xFF00000F read as a signed 32-bit value.
    EXPECT_EQ(StringToColor(QStringLiteral("-16777201")), static_cast<KitColor>(0xFF00000F));
    try
    {
        StringToColor(QStringLiteral("reddish"));
        FAIL() << "no error";
    }
    catch (const EConvertError& e)
    {
        EXPECT_STREQ(e.what(), "'reddish' is not a valid integer value");
    }
    // A damaged settings value a megabyte long is quoted by its first hundred characters.
    const QString damaged = QString("reddish ").repeated(1 << 17);
    try
    {
        StringToColor(damaged);
        FAIL() << "no error";
    }
    catch (const EConvertError& e)
    {
        EXPECT_EQ(QString(e.what()),
                  "'" + damaged.left(100) + " ...' is not a valid integer value");
    }
    // clNone converts to a fully transparent QColor, and clDefault to an invalid one.
    EXPECT_EQ(KitColorToQColor(kitClNone).alpha(), 0);
    EXPECT_FALSE(KitColorToQColor(kitClDefault).isValid());
    EXPECT_EQ(ColorToString(kitClNone), QStringLiteral("clNone"));

    const QPalette palette = platform::SystemColorsPalette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window), QColor(0xD4, 0xD0, 0xC8));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Highlight), QColor(0x0A, 0x24, 0x6A));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Shadow), QColor(0x40, 0x40, 0x40));
    // An index past the table gives black rather than an error.
    EXPECT_EQ(platform::SystemColorRgb(99), qRgb(0, 0, 0));
}

} // namespace
