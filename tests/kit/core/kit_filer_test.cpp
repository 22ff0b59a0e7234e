/*
 * Tests the property filer. KitWriter flattens an object's published properties, sub-object
 * properties, collections and DefineProperties entries into a KitFilerValues sequence, and
 * KitReader replays that sequence into a fresh object. TKitFilerSample carries one property of
 * each kind, a stored() override and two defined properties, while TKitFilerList holds a
 * collection of named items. The tests check the written names and their order, the round-tripped
 * values and change notifications, that a collection is replaced with a single update, the read
 * errors for values that do not fit, and that SkipValue passes over whole nested entries.
 */
#include "kit/core/kit_collection.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_object.h"
#include "kit/core/kit_stream.h"
#include "kit/core/kit_strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

// A form object with the kinds of properties the kit's classes publish, a sub-object, a
// collection, a stored() predicate and two defined properties (a list and binary data).
class TKitFilerSample : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(double Strength READ Strength WRITE SetStrength)
    Q_PROPERTY(Kit::TKitIniTarget Target READ Target WRITE SetTarget)
    Q_PROPERTY(Kit::TFontStyles Style READ Style WRITE SetStyle)
    Q_PROPERTY(quint16 Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(KitFont* Font READ Font)
    Q_PROPERTY(KitCollection* Items READ Items)
    Q_PROPERTY(int Derived READ Derived STORED false)

public:
    // Both sub-objects are built here. When written, Font's properties appear as Font.Charset and
    // so on, and the collection as Items.
    Q_INVOKABLE explicit TKitFilerSample(QObject* owner = nullptr)
        : TKitObject(owner), m_font(new KitFont(this)),
          m_items(KitCollection::Of<TKitFilerItem>(this))
    {
    }

    int Color() const { return m_color; }
    void SetColor(int v) { SetProperty(m_color, v); }
    bool Visible() const { return m_visible; }
    void SetVisible(bool v) { SetProperty(m_visible, v); }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& v) { SetProperty(m_caption, v); }
    double Strength() const { return m_strength; }
    void SetStrength(double v) { SetProperty(m_strength, v); }
    Kit::TKitIniTarget Target() const { return m_target; }
    void SetTarget(Kit::TKitIniTarget v) { SetProperty(m_target, v); }
    Kit::TFontStyles Style() const { return m_style; }
    void SetStyle(Kit::TFontStyles v) { SetProperty(m_style, v); }
    quint16 Interval() const { return m_interval; }
    void SetInterval(quint16 v) { SetProperty(m_interval, v); }
    KitFont* Font() const { return m_font; }
    KitCollection* Items() const { return m_items; }
    // Computed from the colour and marked STORED false, so it is never written, which the
    // plain-object check confirms.
    int Derived() const { return m_color * 2; }

    std::vector<int> ColorList;
    QByteArray Blob;

    // The default colour is not written, as a default clause would do.
    bool stored(const char* name) const override
    {
        // Only Color can be held back, and only at zero. Every other name returns true.
        return qstrcmp(name, "Color") != 0 || m_color != 0;
    }

    void DefineProperties(KitFiler& filer) override
    {
        // The last argument decides whether the list is written at all, here only when it has
        // entries.
        filer.DefineProperty(
            QStringLiteral("ColorList"),
            [this](KitReader& reader) {
                // Clearing first makes a read replace the list rather than append to it.
                ColorList.clear();
                reader.ReadListBegin();
                while (!reader.EndOfList())
                    ColorList.push_back(static_cast<int>(reader.ReadInteger()));
                reader.ReadListEnd();
            },
            [this](KitWriter& writer) {
                writer.WriteListBegin();
                for (int color : ColorList)
                    writer.WriteInteger(color);
                writer.WriteListEnd();
            },
            !ColorList.empty());
        // Binary data is an int32 length followed by that many bytes. The reader reads the length
        // and then takes exactly that many bytes.
        filer.DefineBinaryProperty(
            QStringLiteral("Data"),
            [this](KitStream& stream) { Blob = stream.ReadBytes(stream.ReadInt32()); },
            [this](KitStream& stream) {
                stream.WriteInt32(static_cast<std::int32_t>(Blob.size()));
                stream.WriteBytes(Blob);
            },
            !Blob.isEmpty());
    }

    // The item has no published properties, yet the collection is still written under the name
    // Items.
    class TKitFilerItem : public KitCollectionItem
    {
    public:
        explicit TKitFilerItem(KitCollection* collection) : KitCollectionItem(collection) {}
    };

private:
    int m_color = 0;
    bool m_visible = true;
    QString m_caption;
    double m_strength = 0.6;
    Kit::TKitIniTarget m_target = Kit::itAuto;
    Kit::TFontStyles m_style;
    quint16 m_interval = 1000;
    KitFont* m_font;
    KitCollection* m_items;
};

class TKitFilerItemWithName : public KitCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)

public:
    explicit TKitFilerItemWithName(KitCollection* collection = nullptr)
        : KitCollectionItem(collection)
    {
    }
    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

private:
    QString m_name;
};

class TKitFilerList : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(KitCollection* Entries READ Entries)

public:
    explicit TKitFilerList(QObject* owner = nullptr)
        : TKitObject(owner), m_entries(KitCollection::Of<TKitFilerItemWithName>(this))
    {
    }
    KitCollection* Entries() const { return m_entries; }

private:
    KitCollection* m_entries;
};

namespace {

// Keeps only name entries, in written order, so property values and list markers drop out.
std::vector<std::string> Names(const KitFilerValues& values)
{
    std::vector<std::string> names;
    for (const KitFilerValue& value : values)
    {
        if (value.type == KitValueType::Name)
            names.push_back(value.text);
    }
    return names;
}

TEST(KitFiler, WritesStoredPropertiesAndReadsThemBack)
{
    TKitFilerSample source;
    // Nonzero, so stored() lets Color be written.
    source.SetColor(0x123456);
    source.SetVisible(false);
    // The caption mixes Latin-1 letters with a character above that range, to check that text
    // survives the round trip.
    source.SetCaption(QString::fromLatin1("Gr\xfc\xdf") + QChar(0x20AC));
    source.SetStrength(0.25);
    source.SetTarget(Kit::itMemIniFile);
    source.SetStyle(Kit::fsBold | Kit::fsUnderline);
    source.SetInterval(50);
    source.Font()->SetName(QStringLiteral("Arial"));
    source.Font()->SetHeight(-13);
    source.ColorList = {0xFF, 0x1FFFFFFF, 0xFF0000};
    source.Blob = QByteArray("\x00\x01\x02", 3);

    KitFilerValues values;
    KitWriter writer(values);
    writer.WriteObject(&source);
    const std::vector<std::string> names = Names(values);
    // Published properties come in declaration order, then Font's properties, then Items, and last
    // the two defined properties. Derived is absent.
    EXPECT_EQ(names, (std::vector<std::string>{"Color", "Visible", "Caption", "Strength", "Target",
                                               "Style", "Interval", "Font.Charset", "Font.Color",
                                               "Font.Height", "Font.Name", "Font.Pitch",
                                               "Font.Style", "Items", "ColorList", "Data"}));

    TKitFilerSample target;
    int notifications = 0;
    target.OnChange = [&](QObject*) { ++notifications; };
    KitReader reader(values);
    reader.ReadObject(&target);
    // The reader must have used every value the writer produced.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(target.Color(), 0x123456);
    EXPECT_FALSE(target.Visible());
    EXPECT_EQ(target.Caption(), source.Caption());
    EXPECT_DOUBLE_EQ(target.Strength(), 0.25);
    EXPECT_EQ(target.Target(), Kit::itMemIniFile);
    EXPECT_EQ(target.Style(), Kit::fsBold | Kit::fsUnderline);
    EXPECT_EQ(target.Interval(), 50);
    EXPECT_EQ(target.Font()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(target.Font()->Height(), -13);
    EXPECT_EQ(target.ColorList, source.ColorList);
    EXPECT_EQ(target.Blob, source.Blob);
    EXPECT_GT(notifications, 0);

    // Empty lists, empty data and a default colour are not written at all.
    TKitFilerSample plain;
    KitFilerValues plain_values;
    KitWriter plain_writer(plain_values);
    // A default object writes only its properties, with no object wrapper.
    plain_writer.WriteProperties(&plain);
    const std::vector<std::string> plain_names = Names(plain_values);
    for (const char* absent : {"Color", "ColorList", "Data", "Derived"})
    {
        EXPECT_EQ(std::count(plain_names.begin(), plain_names.end(), absent), 0) << absent;
    }
}

TEST(KitFiler, CollectionsAreListsOfItemProperties)
{
    TKitFilerList source;
    for (const char* name : {"one", "two", "three"})
        static_cast<TKitFilerItemWithName*>(source.Entries()->Add())
            ->SetName(QString::fromLatin1(name));
    KitFilerValues values;
    KitWriter writer(values);
    writer.WriteObject(&source);

    TKitFilerList target;
    // This item must be gone after the read, which leaves a count of 3, not 4.
    target.Entries()->Add(); // replaced by what is read
    int updates = 0;
    // Reading reports a single update for the whole collection, passing no item.
    target.Entries()->OnUpdate = [&](KitCollectionItem* item) {
        EXPECT_EQ(item, nullptr);
        ++updates;
    };
    KitReader reader(values);
    reader.ReadObject(&target);
    ASSERT_EQ(target.Entries()->Count(), 3);
    EXPECT_EQ(static_cast<TKitFilerItemWithName*>(target.Entries()->Items(2))->Name(), "three");
    EXPECT_EQ(updates, 1); // one update for the whole read
}

TEST(KitFiler, ReadingRefusesWhatDoesNotFit)
{
    struct Case
    {
        const char* name;
        std::function<void(KitWriter&)> write;
        const char* message;
    };
    const Case cases[] = {
        {"unknown property",
         [](KitWriter& w) {
             w.WritePropName(QStringLiteral("Nonsense"));
             w.WriteInteger(1);
         },
         "Property Nonsense does not exist"},
        {"unknown sub-object property",
         [](KitWriter& w) {
             w.WritePropName(QStringLiteral("Font.Nonsense"));
             w.WriteInteger(1);
         },
         "Property Font.Nonsense does not exist"},
        {"text for a number",
         [](KitWriter& w) {
             w.WritePropName(QStringLiteral("Color"));
             w.WriteString("red");
         },
         "Invalid property value"},
        {"unknown enumeration value",
         [](KitWriter& w) {
             w.WritePropName(QStringLiteral("Target"));
             w.WriteIdent("itNowhere");
         },
         "Invalid property value"},
        {"a list that does not end",
         [](KitWriter& w) {
             w.WritePropName(QStringLiteral("ColorList"));
             w.WriteListBegin();
             w.WriteInteger(1);
         },
         "Stream read error"},
        {"a property without a value",
         [](KitWriter& w) { w.WritePropName(QStringLiteral("Visible")); },
         "Invalid property value"},
    };
    for (const Case& c : cases)
    {
        KitFilerValues values;
        KitWriter writer(values);
        c.write(writer);
        // This list end closes the object's property list. In the unfinished-list case it closes
        // ColorList instead, so the values run out before the object ends.
        writer.WriteListEnd();
        TKitFilerSample target;
        KitReader reader(values);
        try
        {
            reader.ReadObject(&target);
            ADD_FAILURE() << c.name << ": no error";
        }
        catch (const EReadError& e)
        {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
}

TEST(KitFiler, SkipsWholeValuesSoUnknownEntriesCanBePassedOver)
{
    // As a settings list does: entries of a class nobody registered are skipped whole.
    KitFilerValues values;
    KitWriter writer(values);
    // Each entry is a list holding a class name and a property list. The property list includes a
    // list nested in a list with binary data, so skipping must balance every level.
    writer.WriteListBegin();
    for (const char* class_name : {"TKitUnknown", "TKitFilerSample"})
    {
        writer.WriteListBegin();
        writer.WriteString(class_name);
        writer.WriteListBegin();
        writer.WritePropName(QStringLiteral("Caption"));
        writer.WriteString("kept");
        writer.WritePropName(QStringLiteral("Nested"));
        writer.WriteListBegin();
        writer.WriteListBegin();
        writer.WriteBinary("xy");
        writer.WriteListEnd();
        writer.WriteListEnd();
        writer.WriteListEnd();
        writer.WriteListEnd();
    }
    writer.WriteListEnd();

    KitReader reader(values);
    reader.ReadListBegin();
    std::vector<std::string> seen;
    while (!reader.EndOfList())
    {
        reader.ReadListBegin();
        seen.push_back(reader.ReadString());
        reader.SkipValue(); // the property list, nested lists and all
        reader.ReadListEnd();
    }
    reader.ReadListEnd();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(seen, (std::vector<std::string>{"TKitUnknown", "TKitFilerSample"}));
    // Reading past the last value raises rather than returning anything.
    EXPECT_THROW(reader.NextValue(), EReadError);
}

} // namespace

#include "kit_filer_test.moc"
