/*
 * Declares TStyledPanel, a QWidget with published properties of several kinds plus two
 * sub-objects, and TStyledButton, a subclass that differs only in class name. Snapshot reads every
 * stored property through QMetaObject, recursing into sub-objects, so whole states can be compared
 * as maps. The tests drive TKitStyleManager through saving and reapplying a style, setting
 * properties from text, merging '|'-separated style chains, filtering state sections, resolving
 * names by class, and change notification. They also check that the manager starts empty
 * regardless of settings files, and that its serialised text parses the same way in Python's
 * configparser.
 */
#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_enums.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_style_manager.h"
#include "kit/store/kit_style_properties.h"
#include "platform/ini_file.h"
#include "platform/user_dirs.h"
#include "tests/kit/store/kit_store_fixture.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QWidget>

#include <gtest/gtest.h>

// A control with published properties of every kind a style sets.
class TStyledPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(Kit::TBrushStyle BrushStyle READ BrushStyle WRITE SetBrushStyle)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(double Strength READ Strength WRITE SetStrength)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(KitFont* Font READ Font)
    Q_PROPERTY(KitBitmap* Glyph READ Glyph)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    // Font and Glyph are created with the panel as parent and have no setters. Styles reach them
    // only through their own properties, as in "Font.Color".
    explicit TStyledPanel(QWidget* parent = nullptr)
        : QWidget(parent), m_font(new KitFont(this)), m_glyph(new KitBitmap(this))
    {
    }

    int Color() const { return m_color; }
    void SetColor(int color) { m_color = color; }
    Kit::TBrushStyle BrushStyle() const { return m_brush_style; }
    void SetBrushStyle(Kit::TBrushStyle style) { m_brush_style = style; }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    double Strength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    KitFont* Font() const { return m_font; }
    KitBitmap* Glyph() const { return m_glyph; }
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

private:
    int m_color = 0;
    Kit::TBrushStyle m_brush_style = Kit::bsSolid;
    bool m_transparent = false;
    double m_strength = 0.5;
    QString m_caption;
    KitFont* m_font;
    KitBitmap* m_glyph;
    int m_tag = 0;
};

// Adds no properties. It gives ResolveStyleName a second class name whose parent is TStyledPanel.
class TStyledButton : public TStyledPanel
{
    Q_OBJECT

public:
    using TStyledPanel::TStyledPanel;
};

namespace {

// Every stored published property, sub-objects as "Font.Color", read through QMetaObject.
QVariantMap Snapshot(const QObject* object, const QString& prefix = {})
{
    QVariantMap values;
    const QMetaObject* meta = object->metaObject();
    // Starting at propertyOffset limits the walk to the properties the object's own class
    // declares, not those inherited from QWidget.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
    {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored())
            continue;
        const QString name = prefix + QLatin1String(property.name());
        // A QObject-pointer property is replaced by its sub-object's properties under a "Name."
        // prefix. A null sub-object contributes nothing.
        if (property.metaType().flags() & QMetaType::PointerToQObject)
        {
            if (const QObject* child = property.read(object).value<QObject*>())
                values.insert(Snapshot(child, name + u'.'));
            continue;
        }
        // Plain values go into a QVariantMap, so two snapshots compare equal regardless of
        // property order.
        values.insert(name, property.read(object));
    }
    return values;
}

TEST(KitStyleManager, SaveChangeAndRestoreComparedThroughQMetaObject)
{
    TKitStyleManager manager;
    TStyledPanel panel;
    panel.SetColor(0x123456);
    panel.SetBrushStyle(Kit::bsDiagCross);
    panel.SetTransparent(true);
    panel.SetStrength(0.625);
    panel.SetCaption(QStringLiteral("Hall of fame"));
    panel.Font()->SetColor(-16777201);
    panel.Font()->SetName(QStringLiteral("Tahoma"));
    panel.Font()->SetStyle(Kit::fsBold | Kit::fsUnderline);
    // The reference snapshot is taken before saving, so the comparison covers what SaveStyle
    // stored, not what it may alter.
    const QVariantMap saved = Snapshot(&panel);
    manager.SaveStyle(&panel, QStringLiteral("Saved"));
    EXPECT_TRUE(manager.StyleNames().contains(QStringLiteral("Saved")));

    panel.SetColor(1);
    panel.SetBrushStyle(Kit::bsClear);
    panel.SetTransparent(false);
    panel.SetStrength(0.1);
    panel.SetCaption(QString());
    panel.Font()->SetColor(0);
    panel.Font()->SetName(QStringLiteral("Arial"));
    panel.Font()->SetStyle({});
    // Guards the test itself: every later restore must actually change something back.
    ASSERT_NE(Snapshot(&panel), saved);

    // Applies only the "Saved" section, without merging.
    manager.ApplyStyle(&panel, QStringLiteral("Saved"), QString(), false);
    EXPECT_EQ(Snapshot(&panel), saved);
    // The same through a merged chain.
    panel.SetColor(1);
    // After changing a single value, the merged path must restore the whole snapshot as well.
    manager.ApplyStyle(&panel, QStringLiteral("Saved"), QString(), true);
    EXPECT_EQ(Snapshot(&panel), saved);
}

TEST(KitStyleManager, ValuesByTheKindOfTheProperty)
{
    TStyledPanel panel;
    struct Case
    {
        const char* path;
        const char* text;
        bool set;
    };
    // Each case names a property path, the text to set and whether the call should succeed. Failed
    // cases must leave the panel unchanged.
    const Case cases[] = {
        {"Color", "clBtnFace", true},
        {"color", "$00FF0000", true},
        {"BrushStyle", "BSCROSS", true},
        {"Transparent", "true", true},
        {"Strength", "0,75", true},
        {"Caption", "  spaced ", true},
        {"Font.Style", "[fsItalic,fsStrikeOut]", true},
        {"Font.Color", "clHighlight", true},
        {"Font.Nothing", "1", false},
        {"Nothing", "1", false},
        {"BrushStyle", "bsNothing", false},
        {"Transparent", "maybe", false},
        {"Tag", "twelve", false},
        {"Font", "x", false},
    };
    // Cases apply in order, so a later case on the same property decides the final value.
    for (const Case& c : cases)
        EXPECT_EQ(KitSetPropertyFromText(&panel, QLatin1String(c.path), QLatin1String(c.text)),
                  c.set)
            << c.path;
    // Lowercase "color" reached the same Color property after "clBtnFace", so the hexadecimal text
    // is the value that remains.
    EXPECT_EQ(panel.Color(), 0x00FF0000);
    EXPECT_EQ(panel.BrushStyle(), Kit::bsCross);
    EXPECT_TRUE(panel.Transparent());
    // The text "0,75" was accepted with a comma as the decimal separator.
    EXPECT_DOUBLE_EQ(panel.Strength(), 0.75);
    EXPECT_EQ(panel.Caption(), QStringLiteral("  spaced "));
    EXPECT_EQ(panel.Font()->Style(), Kit::fsItalic | Kit::fsStrikeOut);
    EXPECT_EQ(panel.Font()->Color(), -16777203);
    // An empty set clears every font style bit.
    EXPECT_TRUE(KitSetPropertyFromText(&panel, QStringLiteral("Font.Style"), QStringLiteral("[]")));
    EXPECT_EQ(panel.Font()->Style(), Kit::TFontStyles());

    // Pictures are named inside the program's folder or its resources only.
    testsupport::TempDir dir;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(picture.save(dir.Native(QStringLiteral("glyph.bmp")), "BMP"));
    // A picture outside the program's folder is refused even when given as a full path, and so is
    // a relative path that climbs out with "..".
    EXPECT_FALSE(KitSetPropertyFromText(&panel, QStringLiteral("Glyph"),
                                        dir.Native(QStringLiteral("glyph.bmp"))));
    EXPECT_FALSE(KitSetPropertyFromText(&panel, QStringLiteral("Glyph"),
                                        QStringLiteral("../../etc/glyph.bmp")));
    EXPECT_TRUE(panel.Glyph()->Empty());
    // A file written into the application directory can be named by its bare file name. It is
    // removed before the width check so it is not left behind.
    const QString beside = QCoreApplication::applicationDirPath() + "/kit_style_test_glyph.bmp";
    ASSERT_TRUE(picture.save(beside, "BMP"));
    EXPECT_TRUE(KitSetPropertyFromText(&panel, QStringLiteral("Glyph"),
                                       QStringLiteral("kit_style_test_glyph.bmp")));
    QFile::remove(beside);
    EXPECT_EQ(panel.Glyph()->Width(), 3);
}

// Three levels apply "(Default)", then each level, later keys winning; "_StyleKind:integer" is
// never applied.
TEST(KitStyleManager, ChainsApplyFromTheRootDown)
{
    TKitStyleManager manager;
    // Four nested sections. "(Default)" sets Tag, Color and Caption, and each deeper level
    // overrides some of them.
    manager.SetStyleText({"[(Default)]", "Tag:integer=1", "Color:integer=1", "Caption:string=root",
                          "[A]", "Tag:integer=2", "Color:integer=2", "[A|B]", "Tag:integer=3",
                          "_StyleKind:integer=9", "[A|B|C]", "Transparent:boolean=True"});
    TStyledPanel panel;
    // A merged A|B|C applies (Default), A, A|B and A|B|C in turn: Tag ends at 3 from A|B, Color at
    // 2 from A, and Caption stays "root".
    manager.ApplyStyle(&panel, QStringLiteral("A|B|C"), QString(), true);
    EXPECT_EQ(panel.Tag(), 3);
    EXPECT_EQ(panel.Color(), 2);
    EXPECT_EQ(panel.Caption(), QStringLiteral("root"));
    EXPECT_TRUE(panel.Transparent());
    // The working section is gone afterwards.
    EXPECT_FALSE(manager.Ini()->SectionExists(QStringLiteral("...Temp")));

    // Writes the merged result of (Default), A and A|B into a section named "Merged".
    manager.ApplyStyleChain(QStringLiteral("A|B"), QStringLiteral("Merged"));
    // Keys keep the order of their first appearance while taking their latest values; "_StyleKind"
    // is still stored here even though applying skips it.
    EXPECT_EQ(manager.Ini()->ReadSectionValues(QStringLiteral("Merged")),
              (QStringList{"Tag:integer=3", "Color:integer=2", "Caption:string=root",
                           "_StyleKind:integer=9"}));

    // Without merging only the named section.
    TStyledPanel plain;
    // Unmerged, only the A|B|C section applies: Transparent is set, while Tag keeps the panel's
    // default 0.
    manager.ApplyStyle(&plain, QStringLiteral("A|B|C"), QString(), false);
    EXPECT_EQ(plain.Tag(), 0);
    EXPECT_TRUE(plain.Transparent());
}

TEST(KitStyleManager, StyleNamesLeaveStateSectionsOut)
{
    TKitStyleManager manager;
    // Mixes plain names with sections whose suffix after a dot is a state word in several letter
    // cases, plus a '|' chain and "Panel.Hotel".
    manager.SetStyleText({"[panel]", "[Panel.Hot]", "[B|x.FOCUSED]", "[Panel.Hotel]", "[a]",
                          "[C.disabled]", "[Btn]", "[x.readonly]", "[x.wrongdata]", "[x.modified]",
                          "[x.pressed]"});
    // Only three plain names remain, listed in case-insensitive order; "Panel.Hotel" is left out
    // as well.
    EXPECT_EQ(manager.StyleNames(), (QStringList{"a", "Btn", "panel"}));
    // State detection ignores letter case.
    EXPECT_TRUE(TKitStyleManager::IsStateSection(QStringLiteral("Panel.HOT")));
    EXPECT_FALSE(TKitStyleManager::IsStateSection(QStringLiteral("Panel")));
}

TEST(KitStyleManager, StyleNamesResolveByClass)
{
    TKitStyleManager manager;
    // Sections exist in both "Style|Class" and "Class|Style" forms, plus a state section; no "Red"
    // or "Green" section exists on its own.
    manager.SetStyleText({"[Blue]", "[Blue|TStyledPanel]", "[Blue|TStyledButton]", "[Blue|x.y]",
                          "[TStyledPanel]", "[TStyledPanel|Red]", "[TStyledPanel|Red.x]",
                          "[Blue|TStyledPanel|hot]", "Tag:integer=7"});
    TStyledPanel panel;
    TStyledButton button;
    QWidget widget;
    struct Case
    {
        QObject* component;
        const char* name;
        const char* resolved;
    };
    // Each case gives a component and a requested name, and the full section name the manager
    // should choose.
    const Case cases[] = {
        {&button, "Blue", "Blue|TStyledButton"},
        {&panel, "Blue", "Blue|TStyledPanel"},
        {&widget, "Blue", "Blue"},
        {&panel, "Red", "TStyledPanel|Red"},
        {&button, "Red", "TStyledPanel|Red"},
        {&panel, "", "TStyledPanel"},
        {&widget, "Red", "Red"},
        {&panel, "Green", "Green"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager.ResolveStyleName(c.component, QLatin1String(c.name)),
                  QLatin1String(c.resolved))
            << c.name;

    // Without its own style a button takes the last style of an ancestor.
    manager.SetStyleText({"[Blue]", "[Blue|TStyledPanel]", "[Blue|QWidgetLike]"});
    // "QWidgetLike" matches no class in the button's ancestry, so only the TStyledPanel section
    // qualifies.
    EXPECT_EQ(manager.ResolveStyleName(&button, QStringLiteral("Blue")),
              QStringLiteral("Blue|TStyledPanel"));

    // A state style follows the resolved name.
    manager.SetStyleText({"[Blue|TStyledPanel]", "Tag:integer=1", "[Blue|TStyledPanel|hot]",
                          "Color:integer=5", "[Blue]"});
    // Applying "Blue" with state "hot" resolves to Blue|TStyledPanel, then applies that section
    // and its "|hot" section on top.
    manager.ApplyStyle(&panel, QStringLiteral("Blue"), QStringLiteral("hot"), true);
    EXPECT_EQ(panel.Tag(), 1);
    EXPECT_EQ(panel.Color(), 5);
}

TEST(KitStyleManager, AssignAndChangesSeeTheNewNames)
{
    TKitStyleManager source;
    source.SetStyleText({"[One]", "Tag:integer=1", "[Two]"});
    TKitStyleManager target;
    TKitChangeLink link;
    QStringList seen;
    // The link reads the target's names while it is being notified, which shows they were already
    // updated by then.
    link.OnChange = [&](QObject*) { seen = target.StyleNames(); };
    target.RegisterChangeLink(&link);
    // Assign copies the source's style text, so both managers end up with the same text and names.
    target.Assign(&source);
    EXPECT_EQ(seen, (QStringList{"One", "Two"}));
    EXPECT_EQ(target.StyleText(), source.StyleText());

    // Updates nest; loading holds the refresh back until loaded.
    int changes = 0;
    target.OnChange = [&](QObject*) { ++changes; };
    // Inside BeginUpdate no change event fires; EndUpdate delivers exactly one.
    target.BeginUpdate();
    target.SetStyleText({"[Three]"});
    EXPECT_EQ(changes, 0);
    target.EndUpdate();
    EXPECT_EQ(changes, 1);
    // While loading, the new text is held back: the style names still show "Three" until loaded()
    // is called.
    target.beginLoading();
    target.SetStyleText({"[Four]"});
    EXPECT_EQ(target.StyleNames(), (QStringList{"Three"}));
    target.loaded();
    EXPECT_EQ(target.StyleNames(), (QStringList{"Four"}));
}

// An ini file that happens to lie where the memory ini would load from gives no styles.
TEST(KitStyleManager, StartsEmptyWhateverLiesInTheSettingsFolder)
{
    testsupport::TempDir dir;
    // The override points the user settings folder at the temporary directory. An ini file named
    // after the executable is written where the manager would look for one.
    platform::SetUserConfigDirOverride(dir.Native(QStringLiteral("config")));
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    dir.WriteLines(QStringLiteral("config/windows/") + exe + QStringLiteral(".INI"),
                   {"[Stray]", "Tag:integer=1"});
    TKitStyleManager manager;
    // The override is cleared right after construction, so later tests use the normal settings
    // folder again.
    platform::SetUserConfigDirOverride(QString());
    EXPECT_TRUE(manager.StyleText().isEmpty());
    // Even an explicit refresh finds no styles from the stray file.
    manager.UpdateStyles();
    EXPECT_TRUE(manager.StyleNames().isEmpty());
}

// The "Style" property holds the text with CR LF line ends; Python's configparser splits it into
// the same sections and keys as the manager does.
TEST(KitStyleManager, StyleTextAsConfigparserReadsIt)
{
    TKitStyleManager manager;
    TStyledPanel panel;
    panel.Font()->SetStyle(Kit::fsBold);
    // A caption containing " = " checks that both parsers split each line at its first '=' only.
    panel.SetCaption(QStringLiteral("a = b"));
    manager.SaveStyle(&panel, QStringLiteral("Panel|TStyledPanel"));
    // Appends a state section and a "(Default)" section after the saved style, so the text holds
    // several section kinds.
    manager.SetStyleText(manager.StyleText() + QStringList{"[Panel.hot]", "Color:integer=clRed",
                                                           "[(Default)]", "Tag:integer=4"});
    KitFilerValues values;
    KitWriter writer(values);
    // Streams the manager through the kit's filer. Three values come out, and the second one holds
    // the style text as bytes.
    writer.WriteObject(&manager);
    ASSERT_EQ(values.size(), 3u);
    const QByteArray text = values[1].binary;
    EXPECT_TRUE(text.endsWith("\r\n"));

    TKitStyleManager back;
    // Reading the same values into a fresh manager must reproduce the text exactly.
    KitReader reader(values);
    reader.ReadObject(&back);
    EXPECT_EQ(back.StyleText(), manager.StyleText());

    // The parser splits only on '=', keeps the key case, turns off interpolation and allows
    // duplicates. It decodes the bytes as cp1252 and prints each section's keys as JSON.
    const char* script = R"(
import configparser, json, sys
parser = configparser.ConfigParser(delimiters=("=",), interpolation=None, strict=False)
parser.optionxform = str
parser.read_string(sys.stdin.buffer.read().decode("cp1252"))
print(json.dumps({s: dict(parser.items(s)) for s in parser.sections()}))
)";
    const std::optional<QByteArray> out =
        storetest::RunTool(QStringLiteral("python3"), {QStringLiteral("-c"), script}, text);
    // Without python3 the comparison is skipped rather than failed.
    if (!out)
        GTEST_SKIP() << "python3 is not installed";
    const QJsonObject parsed = QJsonDocument::fromJson(*out).object();
    const QStringList sections = back.Ini()->ReadSections();
    EXPECT_EQ(parsed.keys().size(), sections.size());
    for (const QString& section : sections)
    {
        const QJsonObject keys = parsed.value(section).toObject();
        const QStringList lines = back.Ini()->ReadSectionValues(section);
        EXPECT_EQ(keys.size(), lines.size()) << section.toStdString();
        for (const QString& line : lines)
        {
            // Splits each stored line at its first '=' into key and value, matching the
            // configparser settings above.
            const qsizetype equals = line.indexOf(u'=');
            EXPECT_EQ(keys.value(line.left(equals)).toString(), line.mid(equals + 1))
                << line.toStdString();
        }
    }
}

} // namespace

#include "kit_style_manager_test.moc"
