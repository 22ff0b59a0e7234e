/*
 * Checks the data a face controller is built from, without a controller: the fixed table of
 * control states and how flags resolve to an entry, the registry of setting kinds and the small
 * setting classes, the named list of setting objects, and state objects whose setting lines
 * resolve to objects in that list. The helpers turn a byte array into a pattern, capture an
 * object's stored properties through the filer, compare two captures field by field, and copy a
 * string list's lines out. FaceData pairs a settings list with a state list that follows it, as a
 * controller does. Only the class registry is shared between tests.
 */
#include "kit/core/kit_class_registry.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_strings.h"
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_bevel.h"
#include "kit/paint/kit_fill_object.h"
#include "kit/store/kit_bitmap_effect_object.h"
#include "kit/store/kit_cfc_setting_objects.h"
#include "kit/store/kit_cfc_state_objects.h"
#include "kit/store/kit_control_state.h"
#include "kit/store/kit_setting_objects.h"

#include <QMetaProperty>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Wraps seven table bytes in a control state so that table rows can be written as plain arrays.
TKitControlState Pattern(std::array<std::uint8_t, 7> bytes)
{
    return TKitControlState{bytes};
}

// Every stored published property of an object and its sub-objects, as the filer writes them.
KitFilerValues Written(const QObject* object)
{
    KitFilerValues values;
    // A fresh vector and writer on each call, so two captures can be compared side by side without
    // mixing their values.
    KitWriter writer(values);
    writer.WriteProperties(object);
    return values;
}

// Two captures match only if they have the same length and every value agrees in type and in each
// payload field; property names are compared through the text field.
bool SameValues(const KitFilerValues& a, const KitFilerValues& b)
{
    // Differing lengths fail first, which also keeps the indexed loop inside both vectors.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (a[i].type != b[i].type || a[i].integer != b[i].integer || a[i].text != b[i].text ||
            a[i].real != b[i].real || a[i].set != b[i].set || a[i].binary != b[i].binary)
            return false;
    }
    return true;
}

// Copies the lines in order so that a string list can be compared with a vector literal in
// EXPECT_EQ.
std::vector<std::string> Lines(const KitStrings& strings)
{
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i)
        lines.push_back(strings[i]);
    return lines;
}

// A face controller's data without the controller: setting objects and states that follow them.
struct FaceData
{
    // Declared before states, so it is constructed first and its address is ready when states
    // takes it, and it is destroyed after them.
    TKitCFCSettingObjects settings;
    TKitCFCStateObjects states{nullptr, &settings};
};

} // namespace

TEST(KitControlState, TheStateTable)
{
    struct Row
    {
        const char* name;
        std::array<std::uint8_t, 7> pattern;
    };
    // The expected table in order; the index matters because other tests pick entries as
    // StateTable()[4] for Hot and StateTable()[0] for Disabled.
    const Row rows[] = {
        {"Disabled", {0, 0, 0, 0, 0, 0, 1}}, {"Error", {0, 0, 0, 0, 0, 1, 2}},
        {"Focused", {1, 0, 0, 0, 0, 2, 2}},  {"ReadOnly", {2, 0, 0, 0, 1, 2, 2}},
        {"Hot", {2, 1, 0, 0, 2, 2, 2}},      {"Pressed", {2, 2, 1, 0, 2, 2, 2}},
        {"Modified", {2, 2, 2, 1, 2, 2, 2}}, {"Normal", {2, 2, 2, 2, 2, 2, 2}},
    };
    ASSERT_EQ(StateTable().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        EXPECT_EQ(StateTable()[i].name, rows[i].name);
        EXPECT_EQ(StateTable()[i].pattern, Pattern(rows[i].pattern)) << rows[i].name;
        // Each table pattern is already normal, so normalizing it returns it unchanged.
        EXPECT_EQ(NormalizeState(Pattern(rows[i].pattern)), Pattern(rows[i].pattern));
    }
    const char* names[] = {"Focused",  "MouseAbove", "Down",    "Modified",
                           "ReadOnly", "WrongData",  "Disabled"};
    // Flag indices 0 to 6 name the seven flags in the same order as the flag arrays below; index 7
    // is out of range and gives an empty name.
    for (int flag = 0; flag < 7; ++flag)
        EXPECT_EQ(ControlStateFlagName(flag), names[flag]);
    EXPECT_EQ(ControlStateFlagName(7), "");

    // A pattern no entry has reads as "Normal".
    EXPECT_EQ(NormalizeState(Pattern({1, 1, 1, 1, 1, 1, 1})), NormalStateEntry().pattern);
    EXPECT_EQ(NormalizeState(TKitControlState{}), NormalStateEntry().pattern);

    // First accepting entry wins: flags Focused .. Disabled.
    struct Flags
    {
        std::array<bool, 7> flags;
        const char* state;
    };
    // Each row lists flags in the order Focused, MouseAbove, Down, Modified, ReadOnly, WrongData,
    // Disabled; the all-true row resolving to Disabled shows that Disabled is checked before every
    // other entry.
    const Flags cases[] = {
        {{false, false, false, false, false, false, false}, "Normal"},
        {{true, true, true, true, true, true, true}, "Disabled"},
        {{true, false, false, false, false, true, false}, "Error"},
        {{true, true, false, true, true, false, false}, "Focused"},
        {{false, true, false, false, true, false, false}, "ReadOnly"},
        {{false, true, true, false, false, false, false}, "Hot"},
        {{false, false, true, true, false, false, false}, "Pressed"},
        {{false, false, false, true, false, false, false}, "Modified"},
    };
    for (const Flags& c : cases)
        EXPECT_EQ(ResolveStateEntry(c.flags).name, c.state);
}

TEST(KitSettingObjects, KindsClassesDefaultsAndSummaries)
{
    const char* classes[] = {"KitFont",         "TKit3DCaption",          "TKitFxCaption",
                             "TKitFillObject",  "TKitBitmapEffectObject", "TKitBevel",
                             "TKitColorObject", "TKitCtlSettings",        "TKitStyleObject"};
    // Registration comes first; the kind lookups and the lookups by name with GetClass below
    // depend on it.
    RegisterSettingClasses();
    // Kinds run from 1 to 9 in the order of classes; 0 and 10 fall outside and give no class.
    for (int kind = 1; kind <= 9; ++kind)
    {
        ASSERT_NE(SettingKindClass(kind), nullptr);
        EXPECT_STREQ(SettingKindClass(kind)->className(), classes[kind - 1]);
        // Registered by name, found without regard to letter case.
        EXPECT_TRUE(GetClass(QString::fromLatin1(classes[kind - 1]).toLower())) << kind;
        std::unique_ptr<QObject> object(CreateSettingObject(kind, nullptr));
        // Each created object maps back to the kind that created it.
        EXPECT_EQ(SettingKindOf(object.get()), kind);
        // Lookup by class name ignores letter case, as the upper-cased name shows.
        EXPECT_EQ(SettingKindOfClassName(QString::fromLatin1(classes[kind - 1]).toUpper()), kind);
    }
    EXPECT_EQ(SettingKindClass(0), nullptr);
    EXPECT_EQ(SettingKindClass(10), nullptr);
    EXPECT_EQ(CreateSettingObject(10, nullptr), nullptr);
    TKitScrollBoxBevel derived;
    // An object whose class is not one of the nine gives kind 0.
    EXPECT_EQ(SettingKindOf(&derived), 0);

    // clBtnFace is system colour 15 (COLOR_BTNFACE): 0xFF00000F.
    TKitColorObject color;
    EXPECT_EQ(color.Color(), -16777201);
    EXPECT_EQ(color.SummaryText(), "clBtnFace");
    // The default colour is not stored, so the filer leaves it out of the form.
    EXPECT_FALSE(color.stored("Color"));
    int changes = 0;
    color.OnChange = [&](QObject*) { ++changes; };
    color.SetColor(0x0000FF);
    // Setting the same colour a second time raises no change, so OnChange fires once.
    color.SetColor(0x0000FF);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(color.SummaryText(), "clRed");
    TKitColorObject other_color;
    other_color.Assign(&color);
    EXPECT_EQ(other_color.Color(), 0x0000FF);

    TKitCtlSettings settings;
    EXPECT_EQ(settings.SummaryText(), "Transp.: False, CtlXP: True");
    EXPECT_FALSE(settings.stored("Transparent"));
    EXPECT_FALSE(settings.stored("CtlXP"));
    // Flag 0 is Transparent and flag 1 is CtlXP, as the summary and the stored checks after this
    // show; once both are off their defaults, both are stored.
    settings.SetFlag(0, true);
    settings.SetFlag(1, false);
    EXPECT_EQ(settings.SummaryText(), "Transp.: True, CtlXP: False");
    EXPECT_TRUE(settings.stored("Transparent") && settings.stored("CtlXP"));

    TKitStyleObject style;
    style.SetStyleName(QStringLiteral("Panel|Blue"));
    EXPECT_EQ(style.SummaryText(), "Panel|Blue");
    // Assigning from an object of another class throws EConvertError instead of copying.
    EXPECT_THROW(style.Assign(&settings), EConvertError);
}

TEST(KitCFCSettingObjects, NamesAddingAndDeleting)
{
    TKitCFCSettingObjects settings;
    // A null setting is refused with -1 and nothing is added.
    EXPECT_EQ(settings.AddSetting(nullptr), -1);
    auto* fill0 = new TKitFillObject;
    auto* fill1 = new TKitFillObject;
    EXPECT_EQ(settings.AddSetting(fill0), 0);
    EXPECT_EQ(settings.AddSetting(fill1, QString()), 1);
    // An unnamed setting gets its class name plus the lowest free number, so the two fills become
    // 0 and 1.
    EXPECT_EQ(settings.Name(0), "TKitFillObject0");
    EXPECT_EQ(settings.Name(1), "TKitFillObject1");
    // The list becomes the QObject parent of each object it adds.
    EXPECT_EQ(fill0->parent(), &settings);
    // Lookup by name ignores letter case in both directions.
    EXPECT_EQ(settings.IndexOfName(QStringLiteral("tkitfillobject1")), 1);
    EXPECT_EQ(settings.Find(QStringLiteral("TKITFILLOBJECT0")), fill0);
    // Adding an object already in the list returns its index and adds no second entry; the count
    // of 2 after one delete confirms this.
    EXPECT_EQ(settings.AddSetting(fill0), 0); // already there
    EXPECT_EQ(settings.AddSetting(new TKitColorObject, QStringLiteral("Back")), 2);
    // The names TKitFillObject0, TKitFillObject1 and Back are taken, so the next fill name is
    // TKitFillObject2, and Back gets a number suffix that starts at 0, giving Back0.
    EXPECT_EQ(settings.UniqueSettingName(QStringLiteral("TKitFillObject")), "TKitFillObject2");
    EXPECT_EQ(settings.UniqueSettingName(QStringLiteral("Back")), "Back0");

    QPointer<QObject> gone = fill0;
    QList<QObject*> removed;
    QObject::connect(&settings, &TKitCFCSettingObjects::SettingRemoved,
                     [&](QObject* object) { removed.append(object); });
    // DeleteSetting destroys the object, as the cleared QPointer shows, and returns its former
    // index; a second call, or an object never added, gives -1.
    EXPECT_EQ(settings.DeleteSetting(fill0), 0);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(settings.DeleteSetting(fill0), -1);
    TKitFillObject stranger;
    EXPECT_EQ(settings.DeleteSetting(&stranger), -1);
    EXPECT_EQ(settings.Count(), 2);
    // Later entries move up after a delete.
    EXPECT_EQ(settings.Name(0), "TKitFillObject1");

    // A setting destroyed elsewhere leaves the list as well.
    delete fill1;
    EXPECT_EQ(settings.Count(), 1);
    // SettingRemoved fired for the delete and again for the destruction from outside.
    EXPECT_EQ(removed.size(), 2);

    // A setting taken over by other setting objects leaves the first list.
    TKitCFCSettingObjects other;
    QObject* back = settings.Object(0);
    other.AddSetting(back, QStringLiteral("Back"));
    EXPECT_EQ(settings.Count(), 0);
    EXPECT_EQ(other.Find(QStringLiteral("back")), back);
    other.ClearSettings();
    EXPECT_EQ(other.Count(), 0);
}

// Assign makes copies of the same classes with the same values under the same names.
TEST(KitCFCSettingObjects, AssignCopiesEverySetting)
{
    TKitCFCSettingObjects source;
    auto* font = new KitFont;
    font->SetName(QStringLiteral("Arial"));
    font->SetColor(0x123456);
    source.AddSetting(font, QStringLiteral("Big"));
    auto* effects = new TKitBitmapEffectObject;
    effects->SetInvert(true);
    effects->AlphaBlend()->SetStrength(0.25);
    source.AddSetting(effects);
    auto* style = new TKitStyleObject;
    style->SetStyleName(QStringLiteral("Hot"));
    source.AddSetting(style);

    TKitCFCSettingObjects copy;
    // Assign drops this bevel, leaving exactly the three source entries.
    copy.AddSetting(new TKitBevel); // replaced
    copy.Assign(&source);
    ASSERT_EQ(copy.Count(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(copy.Name(i), source.Name(i));
        // The copies are new objects parented to the copy and are not shared with the source.
        EXPECT_NE(copy.Object(i), source.Object(i));
        EXPECT_EQ(copy.Object(i)->parent(), &copy);
        EXPECT_STREQ(copy.Object(i)->metaObject()->className(),
                     source.Object(i)->metaObject()->className());
        // Values are compared through what the filer writes, which also covers sub-objects such as
        // AlphaBlend.
        EXPECT_TRUE(SameValues(Written(copy.Object(i)), Written(source.Object(i)))) << i;
    }
    // The unnamed effect object got the generated name TKitBitmapEffectObject0 in the source, and
    // the copy keeps that name.
    EXPECT_EQ(copy.Name(1), "TKitBitmapEffectObject0");
}

// The "Settings" list: class name and name, then the object's stored properties; read back into
// new objects. An entry of a class that is no setting class is read past.
TEST(KitCFCSettingObjects, SettingsListRoundTrip)
{
    TKitCFCSettingObjects source;
    auto* caption = new TKitFxCaption;
    caption->SetStyle(Kit::tdRaised);
    caption->SetAngle(90);
    source.AddSetting(caption, QStringLiteral("Turned"));
    auto* fill = new TKitFillObject;
    fill->SetStyle(Kit::sfGradient);
    fill->Gradient()->SetEndColor(0x00FF00);
    source.AddSetting(fill);
    auto* ctl = new TKitCtlSettings;
    ctl->SetTransparent(true);
    source.AddSetting(ctl, QStringLiteral("See-through"));

    KitFilerValues values;
    KitWriter writer(values);
    writer.WriteObject(&source);
    // Expected layout: the property name Settings and the outer list, then for each entry a list
    // of class name and name closed by an end of list, followed by a list of the object's
    // properties.
    EXPECT_EQ(values[0].type, KitValueType::Name);
    EXPECT_EQ(values[0].text, "Settings");
    EXPECT_EQ(values[1].type, KitValueType::List);
    EXPECT_EQ(values[2].type, KitValueType::List);
    EXPECT_EQ(values[3].text, "TKitFxCaption");
    EXPECT_EQ(values[4].text, "Turned");
    EXPECT_EQ(values[5].type, KitValueType::EndOfList);
    EXPECT_EQ(values[6].type, KitValueType::List);

    TKitCFCSettingObjects read;
    KitReader reader(values);
    reader.ReadObject(&read);
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(read.Count(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(read.Name(i), source.Name(i));
        EXPECT_TRUE(SameValues(Written(read.Object(i)), Written(source.Object(i)))) << i;
    }

    // Between two settings, an entry of an unknown class and one of a registered class that is
    // no setting class; each with properties, a nested list among them.
    KitFilerValues mixed;
    KitWriter mixed_writer(mixed);
    mixed_writer.WritePropName(QStringLiteral("Settings"));
    mixed_writer.WriteListBegin();
    const auto entry = [&](const char* class_name, const char* name,
                           const std::function<void()>& properties) {
        mixed_writer.WriteListBegin();
        mixed_writer.WriteString(class_name);
        mixed_writer.WriteString(name);
        mixed_writer.WriteListEnd();
        mixed_writer.WriteListBegin();
        properties();
        mixed_writer.WriteListEnd();
    };
    entry("TKitColorObject", "First", [&] {
        mixed_writer.WritePropName(QStringLiteral("Color"));
        mixed_writer.WriteInteger(255);
    });
    entry("TKitUnknownThing", "Lost", [&] {
        mixed_writer.WritePropName(QStringLiteral("Items"));
        mixed_writer.WriteListBegin();
        mixed_writer.WriteListBegin();
        mixed_writer.WritePropName(QStringLiteral("Caption"));
        mixed_writer.WriteString("x");
        mixed_writer.WriteListEnd();
        mixed_writer.WriteListEnd();
        mixed_writer.WritePropName(QStringLiteral("Tag"));
        mixed_writer.WriteInteger(3);
    });
    // Registering the list class makes its name known to the registry without making it a setting
    // class, which is the second way an entry gets skipped.
    RegisterClass<TKitCFCSettingObjects>();
    entry("TKitCFCSettingObjects", "NotASetting", [&] {
        mixed_writer.WritePropName(QStringLiteral("Tag"));
        mixed_writer.WriteInteger(4);
    });
    entry("TKitStyleObject", "Last", [&] {
        mixed_writer.WritePropName(QStringLiteral("StyleName"));
        mixed_writer.WriteString("Hot");
    });
    mixed_writer.WriteListEnd();
    // The first end closes the Settings list; this one ends the properties of the object being
    // read.
    mixed_writer.WriteListEnd();
    TKitCFCSettingObjects partial;
    KitReader mixed_reader(mixed);
    mixed_reader.ReadObject(&partial);
    EXPECT_TRUE(mixed_reader.AtEnd());
    // Only First and Last remain; the reader stepped over both middle entries, nested list
    // included, and still reached the end.
    ASSERT_EQ(partial.Count(), 2);
    EXPECT_EQ(partial.Name(0), "First");
    EXPECT_EQ(qobject_cast<TKitColorObject*>(partial.Object(0))->Color(), 255);
    EXPECT_EQ(partial.Name(1), "Last");
    EXPECT_EQ(qobject_cast<TKitStyleObject*>(partial.Object(1))->StyleName(), "Hot");

    // Nothing to store: no property.
    TKitCFCSettingObjects empty;
    KitFilerValues none = Written(&empty);
    // An empty list writes no Settings property at all.
    EXPECT_TRUE(none.empty());
}

TEST(KitCFCStateObjects, ResolvingFindingAndFollowingTheSettings)
{
    FaceData face;
    auto* font = new KitFont;
    auto* caption = new TKitFxCaption;
    auto* color = new TKitColorObject;
    face.settings.AddSetting(font, QStringLiteral("Font"));
    face.settings.AddSetting(caption, QStringLiteral("Caption"));
    face.settings.AddSetting(color, QStringLiteral("Color"));

    TKitCFCStateObject* hot = face.states.AddState();
    hot->SetKind(StateTable()[4].pattern);
    EXPECT_EQ(hot->DisplayName(), "Hot");
    EXPECT_EQ(hot->Extra(), -1);
    KitStrings names;
    // Three names: two match settings in a different letter case, and one matches nothing.
    names.SetText("caption\r\nMissing\r\nFONT\r\n");
    hot->SetSettings(&names);
    // Lines resolve to objects by name, ignoring case, when they are set; the unknown name stays
    // as a line with a null object until ResolveSettings drops it.
    EXPECT_EQ(hot->Settings()->Objects(0), caption);
    EXPECT_EQ(hot->Settings()->Objects(1), nullptr);
    hot->ResolveSettings(); // the unknown name goes
    EXPECT_EQ(Lines(*hot->Settings()), (std::vector<std::string>{"caption", "FONT"}));
    EXPECT_EQ(hot->Settings()->Objects(1), font);

    // Kind 0 finds nothing; kind 2 (3-D caption) finds the FX caption, derived from it.
    EXPECT_EQ(FindSettingOfClass(hot, 0), -1);
    EXPECT_EQ(FindSettingOfClass(hot, 1), 1);
    EXPECT_EQ(FindSettingOfClass(hot, 2), 0);
    EXPECT_EQ(FindSettingOfClass(hot, 3), 0);
    EXPECT_EQ(FindSettingOfClass(hot, 7), -1);
    EXPECT_EQ(FindSettingOfClass(nullptr, 1), -1);
    EXPECT_EQ(SettingOfClass(hot, 1), font);

    TKitCFCStateObject* disabled = face.states.AddState();
    disabled->SetKind(StateTable()[0].pattern);
    disabled->Settings()->SetText("Color\r\n");
    // ResolveAll resolves every state's lines against the shared settings before the lookups.
    face.states.ResolveAll();
    EXPECT_EQ(FindStateByPattern(&face.states, StateTable()[0].pattern), 1);
    EXPECT_EQ(FindStateByPattern(&face.states, StateTable()[4].pattern), 0);
    // No state holds the Normal pattern, so the search gives -1.
    EXPECT_EQ(FindStateByPattern(&face.states, NormalStateEntry().pattern), -1);
    EXPECT_EQ(SettingOfClass(disabled, 7), color);

    // A setting that goes takes its lines with it, however it goes.
    face.settings.DeleteSetting(font);
    EXPECT_EQ(Lines(*hot->Settings()), (std::vector<std::string>{"caption"}));
    delete color;
    EXPECT_EQ(disabled->Settings()->Count(), 0);

    // Assign copies the lines and the pattern and resolves them against its own settings.
    FaceData other;
    auto* other_caption = new TKit3DCaption;
    other.settings.AddSetting(other_caption, QStringLiteral("Caption"));
    TKitCFCStateObject* copy = other.states.AddState();
    hot->Settings()->Add("Font"); // gone there: dropped on resolving
    copy->Assign(hot);
    EXPECT_EQ(copy->Kind(), hot->Kind());
    // Only caption remains in the copy, and it resolves to the copy's own 3-D caption, since the
    // name is matched without regard to case.
    EXPECT_EQ(Lines(*copy->Settings()), (std::vector<std::string>{"caption"}));
    EXPECT_EQ(copy->Settings()->Objects(0), other_caption);

    // Other setting objects: the lines take their objects.
    TKitCFCSettingObjects replacement;
    auto* new_caption = new TKitFxCaption;
    replacement.AddSetting(new_caption, QStringLiteral("CAPTION"));
    // Switching the settings list re-resolves each line against the new objects, and the old list
    // is no longer followed.
    other.states.SetSettingObjects(&replacement);
    EXPECT_EQ(copy->Settings()->Objects(0), new_caption);
    other.settings.ClearSettings(); // not followed any more
    EXPECT_EQ(copy->Settings()->Count(), 1);
}

// "Kind" is a list of seven integers; a pattern in no table entry reads as "Normal", further
// values are skipped.
TEST(KitCFCStateObjects, KindListRoundTrip)
{
    FaceData face;
    face.settings.AddSetting(new TKitStyleObject, QStringLiteral("Style"));
    TKitCFCStateObject* state = face.states.AddState();
    state->SetKind(StateTable()[1].pattern);
    state->Settings()->Add("Style");

    FaceData read;
    KitFilerValues state_values;
    KitWriter state_writer(state_values);
    state_writer.WriteObject(state);
    TKitCFCStateObject* copy = read.states.AddState();
    KitReader state_reader(state_values);
    state_reader.ReadObject(copy);
    // The pattern and the lines survive a write and a read into a state that belongs to a
    // different FaceData.
    EXPECT_EQ(copy->Kind(), StateTable()[1].pattern);
    EXPECT_EQ(Lines(*copy->Settings()), (std::vector<std::string>{"Style"}));

    struct Case
    {
        std::vector<std::int64_t> numbers;
        TKitControlState expected;
    };
    // A valid Hot list; the same list with two extra numbers that are skipped; patterns in no
    // entry, including a last value of 257 and a list of only six numbers, all reading as Normal;
    // and the Disabled pattern.
    const Case cases[] = {
        {{2, 1, 0, 0, 2, 2, 2}, StateTable()[4].pattern},
        {{2, 1, 0, 0, 2, 2, 2, 9, 9}, StateTable()[4].pattern},
        {{1, 1, 1, 1, 1, 1, 1}, NormalStateEntry().pattern},
        {{0, 0, 0, 0, 0, 0, 257}, NormalStateEntry().pattern},
        {{0, 0, 0, 0, 0, 0}, NormalStateEntry().pattern},
        {{0, 0, 0, 0, 0, 0, 1}, StateTable()[0].pattern},
    };
    for (const Case& c : cases)
    {
        KitFilerValues kind;
        KitWriter kind_writer(kind);
        kind_writer.WritePropName(QStringLiteral("Kind"));
        kind_writer.WriteListBegin();
        for (std::int64_t number : c.numbers)
            kind_writer.WriteInteger(number);
        kind_writer.WriteListEnd();
        // This end closes the object that ReadObject reads; every case reads into the same copy,
        // so each case overwrites its kind.
        kind_writer.WriteListEnd();
        KitReader kind_reader(kind);
        kind_reader.ReadObject(copy);
        // The message gives the list length so that failing cases can be told apart.
        EXPECT_EQ(copy->Kind(), c.expected) << c.numbers.size();
    }
}
