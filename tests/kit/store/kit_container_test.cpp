/*
 * Tests the container of global image lists. Each of four list changes reaches a link registered
 * on the container, with the container as sender. The two global lists are written as marker
 * strings and read back to the very same objects, while other lists leave nothing stored. Freeing
 * the global container clears weak references and change links to its lists. The shared image-list
 * routines accept a plain list and a kit bitmap list alike. ListOwner lets the marker round trip
 * run through the writer and reader.
 */
#include "kit/core/kit_filer.h"
#include "kit/core/kit_image_list.h"
#include "kit/store/kit_container.h"
#include "tests/kit/store/kit_store_fixture.h"

#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// An owner of an image-list reference as the kit's option objects hold one: a weak pointer,
// stored through the marker when it is a global list.
class ListOwner : public QObject, public KitPersistent
{
public:
    // QPointer goes to null when the list is destroyed, so the owner is never left holding a freed
    // list.
    QPointer<KitImageList> list;

    void DefineProperties(KitFiler& filer) override
    {
        // The setter stores whatever the reader resolved, nullptr included.
        DefineImageListReference(filer, QStringLiteral("Internal"), list.data(),
                                 [this](KitImageList* read) { list = read; });
    }
};

TEST(KitContainer, ListChangesAreTheContainersChange)
{
    TKitContainer container;
    TKitChangeLink link;
    int changes = 0;
    // Changes made inside a child list must be reported with the container, not the list, as
    // sender.
    link.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &container);
        ++changes;
    };
    container.RegisterChangeLink(&link);
    container.BitmapList()->AddList();
    container.ImageList()->AddList();
    container.WaveList()->AddItem();
    container.StringList()->AddItem();
    // One notification per list call, four calls in all.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(container.BitmapList()->parent(), &container);
}

TEST(KitContainer, GlobalListMarkersRoundTrip)
{
    TKitContainer* global = KitGlobalContainer();
    // Repeated calls must hand back the same object.
    EXPECT_EQ(KitGlobalContainer(), global);
    TKitImageList own;
    EXPECT_TRUE(ContainerIsDefaultList(global->BitmapList()));
    EXPECT_TRUE(ContainerIsDefaultList(global->ImageList()));
    EXPECT_FALSE(ContainerIsDefaultList(&own));
    EXPECT_FALSE(ContainerIsDefaultList(nullptr));

    struct Case
    {
        KitImageList* list;
        const char* marker; // nullptr: nothing stored
    };
    const Case cases[] = {{global->BitmapList(), "KITBML30"},
                          {global->ImageList(), "KITIML30"},
                          {&own, nullptr},
                          {nullptr, nullptr}};
    for (const Case& c : cases)
    {
        ListOwner owner;
        owner.list = c.list;
        KitFilerValues values;
        KitWriter writer(values);
        writer.WriteObject(&owner);
        // An own list or null writes no reference, so only the end-of-list value remains.
        if (!c.marker)
        {
            EXPECT_EQ(values.size(), 1u); // the end of the list alone
            continue;
        }
        // The three values are the "Internal" name, the marker text and the end of the list.
        ASSERT_EQ(values.size(), 3u);
        EXPECT_EQ(values[1].text, c.marker);
        ListOwner back;
        KitReader reader(values);
        reader.ReadObject(&back);
        EXPECT_EQ(back.list.data(), c.list);
    }

    // A marker that names neither global list gives no list.
    KitFilerValues values;
    KitWriter writer(values);
    // A well-formed marker, but one that belongs to neither image list.
    writer.WriteString("KITWVL30");
    KitReader reader(values);
    EXPECT_EQ(ImageListReferenceRead(reader), nullptr);
}

TEST(KitContainer, ReferencesToTheGlobalListsClearWhenItGoes)
{
    QPointer<KitImageList> reference = KitGlobalContainer()->ImageList();
    KitImageChangeLink link;
    KitGlobalContainer()->BitmapList()->RegisterChanges(&link);
    // Freeing destroys both lists, so the weak reference and the link's sender must both drop to
    // null.
    KitFreeGlobalContainer();
    EXPECT_EQ(reference.data(), nullptr);
    EXPECT_EQ(link.Sender(), nullptr);
    EXPECT_NE(KitGlobalContainer(), nullptr); // made again on use
}

TEST(KitContainer, PlainAndKitImageListsThroughTheSameRoutines)
{
    KitImageList plain;
    plain.SetWidth(2);
    plain.SetHeight(2);
    plain.Add(storetest::Pattern(6, 2));
    ASSERT_EQ(plain.Count(), 3);
    // Both list indexes pass: only image index 2 against a count of 3 decides the result for a
    // plain list.
    for (int list_index : {0, 7})
    {
        EXPECT_TRUE(ImageListValidIndex(&plain, list_index, 2));
        EXPECT_FALSE(ImageListValidIndex(&plain, list_index, 3));
    }
    EXPECT_FALSE(ImageListValidIndex(nullptr, 0, 0));
    EXPECT_TRUE(ImageListGetPalette(&plain, 0).isEmpty());

    TKitBitmapList kit;
    QImage indexed = storetest::Pattern(3, 3).convertToFormat(QImage::Format_Indexed8);
    kit.Item(kit.AddList())->Bitmap()->SetPixelFormat(Kit::pf8bit);
    kit.Item(0)->Bitmap()->SetImage(indexed);
    EXPECT_TRUE(ImageListValidIndex(&kit, 0, 5));
    // The kit list holds only list 0.
    EXPECT_FALSE(ImageListValidIndex(&kit, 1, 0));
    EXPECT_EQ(ImageListGetPalette(&kit, 0), kit.Item(0)->Bitmap()->Image().colorTable());

    KitBitmap bitmap;
    ImageListGetBitmap(&plain, 0, 1, &bitmap);
    // A 6 x 2 strip of 2 x 2 images puts image 1 at columns 2 and 3.
    EXPECT_TRUE(storetest::SamePixels(bitmap.Image(), storetest::Pattern(6, 2).copy(2, 0, 2, 2)));
    ImageListGetBitmap(&kit, 0, 0, &bitmap);
    EXPECT_TRUE(storetest::SamePixels(bitmap.Image(), indexed));
    ImageListGetBitmap(&kit, 0, 0, nullptr);

    QImage canvas(6, 4, QImage::Format_RGB32);
    canvas.fill(qRgb(9, 9, 9));
    {
        QPainter painter(&canvas);
        // Image 2 begins at strip column 4, drawn at (1, 1), which the check below compares
        // against.
        ImageListDrawItem(painter, {1, 1, 6, 4}, 0, &plain, 0, 2, 0);
        ImageListDrawItem(painter, {1, 1, 6, 4}, 0, &plain, 0, 3, 0); // not there: nothing
    }
    // The opaque alpha byte is added because the canvas is RGB32.
    EXPECT_EQ(canvas.pixel(1, 1), storetest::Pattern(6, 2).pixel(4, 0) | 0xFF000000u);
    EXPECT_EQ(canvas.pixel(3, 1), qRgb(9, 9, 9));
}

} // namespace
