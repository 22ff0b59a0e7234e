/*
 * Tests the kit's theme services against Qt's style and against a fake engine that records what it
 * receives. The tests cover how a requested theme mode resolves, whether each draw call paints or
 * declines, how element kinds map to details, how a Qt theme change becomes one kit message per
 * form, and where a parent's background comes from. Tests switch theme availability through
 * ThemesScope. Its destructor restores availability, the use-themes flag, the native engine and
 * the SetToolbarTextFix setting on the shared services object, so each test starts from the same
 * state whatever order the tests run in.
 */
#include "kit/core/kit_application.h"
#include "kit/core/kit_message_event.h"
#include "kit/core/kit_theme_rule.h"
#include "kit/paint/kit_theme_services.h"
#include "platform/draw_edge.h"
#include "tests/kit/paint/kit_paint_fixture.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

using namespace painttest;

namespace {

// Switches platform themes on or off for one test.
class ThemesScope
{
public:
    // Forcing availability overrides the style-based rule that KitThemesAvailable otherwise
    // applies; passing std::nullopt in the destructor hands the decision back to that rule.
    explicit ThemesScope(bool available) { SetKitThemesAvailableForTests(available); }
    ~ThemesScope()
    {
        SetKitThemesAvailableForTests(std::nullopt);
        KitApplication()->SetUseThemes(true);
        // Dropping the engine matters because a usable native engine keeps ttmNative resolvable
        // even with themes off, which would carry over into later tests.
        KitThemeServices()->SetNativeEngine(nullptr);
        KitThemeServices()->SetToolbarTextFix(true);
    }
};

// Records what reaches it.
class FakeEngine : public IKitThemeEngine
{
public:
    // Usable() returns this flag, and ResolveThemeMode consults it when asked for ttmNative.
    bool usable = true;
    // Points at the test's own vector; DrawElement and DrawText push every details value they
    // receive, so it must be set before either is reached.
    std::vector<TThemedElementDetails>* seen = nullptr;
    bool Usable() const override { return usable; }
    void DrawElement(QPainter&, const TThemedElementDetails& details, const KitRect&,
                     const KitRect*) override
    {
        seen->push_back(details);
    }
    KitRect ContentRect(QPainter&, const TThemedElementDetails&, const KitRect& r) override
    {
        // Shrinks the rectangle by 3 on every side so a test can tell the engine's result from its
        // input: {0, 0, 9, 9} becomes {3, 3, 6, 6}.
        return {r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
    }
    void DrawParentBackground(QWidget*, QPainter&, const KitRect&) override {}
    void DrawText(QPainter&, const TThemedElementDetails& details, const QString&, unsigned,
                  unsigned, const KitRect&) override
    {
        seen->push_back(details);
    }
    bool DrawEdge(QPainter&, const TThemedElementDetails&, const KitRect&, unsigned, unsigned,
                  KitRect*) override
    {
        // Reports every edge as drawn, without painting and without touching the content
        // rectangle.
        return true;
    }
};

// A form that counts the kit's theme message and sees whether a change was under way.
class Form : public QWidget
{
public:
    int messages = 0;
    bool changing = false;

protected:
    // Counts only KitMessageEvent with KM_THEMECHANGED and samples Changing() during delivery, so
    // a test can check that the flag is up while forms are notified; every event still goes on to
    // QWidget.
    bool event(QEvent* event) override
    {
        if (event->type() == KitMessageEvent::EventType() &&
            static_cast<KitMessageEvent*>(event)->Message() == KM_THEMECHANGED)
        {
            ++messages;
            changing = KitThemeServices()->Changing();
        }
        return QWidget::event(event);
    }
};

bool Changed(const QImage& image, QRgb background)
{
    // True as soon as one pixel differs, that is unless CountOf reports all width times height
    // pixels as the background colour.
    return CountOf(image, background) != image.width() * image.height();
}

} // namespace

TEST(KitThemeServices, ModesResolveByTheRule)
{
    TKitThemeServices* services = KitThemeServices();
    {
        ThemesScope scope(false);
        // With themes unavailable and no native engine set, every requested mode, ttmNative
        // included, collapses to ttmNone.
        for (const auto mode : {Kit::ttmNone, Kit::ttmPlatform, Kit::ttmNative})
            EXPECT_EQ(services->ResolveThemeMode(mode), Kit::ttmNone);
    }
    {
        ThemesScope scope(true);
        EXPECT_EQ(services->ResolveThemeMode(Kit::ttmNone), Kit::ttmNone);
        EXPECT_EQ(services->ResolveThemeMode(Kit::ttmPlatform), Kit::ttmPlatform);
        // No native engine is installed here, so a ttmNative request falls back to the platform
        // theme.
        EXPECT_EQ(services->ResolveThemeMode(Kit::ttmNative), Kit::ttmPlatform);
        // Turning the application's use of themes off disables platform themes even though they
        // are available; the scope's destructor turns it back on.
        KitApplication()->SetUseThemes(false);
        EXPECT_EQ(services->ResolveThemeMode(Kit::ttmPlatform), Kit::ttmNone);
    }
    // The rule itself: any style but Qt's classic one.
    SetKitThemesAvailableForTests(std::nullopt);
    // Only the classic "windows" style, compared case-insensitively, makes themes unavailable.
    EXPECT_EQ(KitThemesAvailable(),
              QApplication::style()->name().compare("windows", Qt::CaseInsensitive) != 0);
}

TEST(KitThemeServices, WithoutThemesNothingIsDrawn)
{
    ThemesScope scope(false);
    TKitThemeServices* services = KitThemeServices();
    QImage image = Canvas(40, 20);
    QPainter painter(&image);
    const KitRect r{2, 2, 38, 18};
    const TThemedElementDetails header{teHeader, KitThemePart::HeaderItem, 1};
    EXPECT_FALSE(services->ThemeDrawElement(Kit::ttmPlatform, painter, header, r));
    EXPECT_FALSE(services->ThemeDrawElementKind(Kit::ttmPlatform, painter, teEdit, 1, 1, r));
    // Declining leaves the content rectangle equal to the input, so callers can use the result
    // either way.
    EXPECT_EQ(services->ThemeContentRect(Kit::ttmPlatform, painter, header, r), r);
    EXPECT_FALSE(services->ThemeDrawText(Kit::ttmPlatform, painter, header, "x", -1, 0, 0, r));
    // A sentinel value: a declined edge must leave the caller's content rectangle exactly as it
    // was.
    KitRect content{9, 9, 9, 9};
    EXPECT_FALSE(services->ThemeDrawEdge(Kit::ttmPlatform, painter, header, r,
                                         platform::edge::Sunken, platform::edge::flag::Rect,
                                         &content));
    EXPECT_EQ(content, (KitRect{9, 9, 9, 9}));
    QWidget parent;
    QWidget child(&parent);
    // The child has a real parent, so the call declines because themes are off and not for lack of
    // a parent.
    EXPECT_FALSE(services->ThemeDrawParentBackground(Kit::ttmPlatform, &child, painter, r));
    painter.end();
    // None of the declined calls may have painted a single pixel.
    EXPECT_FALSE(Changed(image, kBack));
}

TEST(KitThemeServices, ThemedElementsDrawThroughTheStyle)
{
    ThemesScope scope(true);
    TKitThemeServices* services = KitThemeServices();
    struct Case
    {
        TThemedElement element;
        int part;
        int state;
    };
    // Two header states plus one part from each other family the kit uses; each must paint inside
    // {5, 5, 55, 25} and leave the rest of the 60 x 30 canvas at kBack.
    const Case cases[] = {
        {teHeader, KitThemePart::HeaderItem, 1},       {teHeader, KitThemePart::HeaderItem, 3},
        {teButton, KitThemePart::ButtonPush, 2},       {teEdit, KitThemePart::EditText, 5},
        {teListView, KitThemePart::ListItem, 3},       {teToolBar, KitThemePart::ToolbarButton, 3},
        {teWindow, KitThemePart::WindowClientEdge, 1},
    };
    for (const Case& c : cases)
    {
        QImage image = Canvas(60, 30);
        {
            QPainter painter(&image);
            EXPECT_TRUE(services->ThemeDrawElement(Kit::ttmPlatform, painter,
                                                   {c.element, c.part, c.state}, {5, 5, 55, 25}))
                << c.element;
        }
        EXPECT_TRUE(Changed(image, kBack)) << c.element;
        EXPECT_TRUE(UntouchedOutside(image, {5, 5, 55, 25}, kBack)) << c.element;
    }
    // A family the kit has no use for draws nothing.
    QImage image = Canvas(20, 20);
    QPainter painter(&image);
    // teClock is not among the families the kit draws, so the call returns false.
    EXPECT_FALSE(
        services->ThemeDrawElement(Kit::ttmPlatform, painter, {teClock, 1, 1}, {0, 0, 20, 20}));
    // The content of a header item lies inside it.
    const KitRect content = services->ThemeContentRect(
        Kit::ttmPlatform, painter, {teHeader, KitThemePart::HeaderItem, 1}, {0, 0, 80, 18});
    EXPECT_GE(content.left, 0);
    EXPECT_LE(content.right, 80);
    EXPECT_FALSE(content.IsEmpty());
    // Themed edges are the platform's own.
    KitRect inside;
    EXPECT_TRUE(services->ThemeDrawEdge(Kit::ttmPlatform, painter, {teEdit, 1, 1}, {0, 0, 20, 20},
                                        platform::edge::Sunken, platform::edge::flag::Rect,
                                        &inside));
    // A sunken edge with the Rect flag takes two pixels from each side: {0, 0, 20, 20} yields {2,
    // 2, 18, 18}.
    EXPECT_EQ(inside, (KitRect{2, 2, 18, 18}));
    painter.end();
    // The top-left corner of the sunken edge is painted in kShadow.
    EXPECT_EQ(Rgb(image, 0, 0), kShadow);
}

TEST(KitThemeServices, ElementDetailsAndTheNativeEngine)
{
    ThemesScope scope(false);
    TThemedElementDetails details{teTab, 4, 2};
    // Elements 24 and -1 map to nothing and leave details untouched; 5 becomes a header item with
    // part 1, and the state 3 passes through.
    GetElementDetails(24, 1, 1, details);
    GetElementDetails(-1, 1, 1, details);
    EXPECT_EQ(details, (TThemedElementDetails{teTab, 4, 2}));
    GetElementDetails(5, 1, 3, details);
    EXPECT_EQ(details, (TThemedElementDetails{teHeader, 1, 3}));

    std::vector<TThemedElementDetails> seen;
    auto engine = std::make_unique<FakeEngine>();
    engine->seen = &seen;
    TKitThemeServices* services = KitThemeServices();
    // The services take ownership of the engine, so the seen pointer has to be set before the
    // move.
    services->SetNativeEngine(std::move(engine));
    // A usable native engine keeps ttmNative, themes or not.
    EXPECT_EQ(services->ResolveThemeMode(Kit::ttmNative), Kit::ttmNative);
    // The engine affects only ttmNative; ttmPlatform still follows availability, which is off in
    // this scope.
    EXPECT_EQ(services->ResolveThemeMode(Kit::ttmPlatform), Kit::ttmNone);
    QImage image = Canvas(10, 10);
    QPainter painter(&image);
    // Kind 6 reaches the engine as {teListView, 1, 2}, the first record; kind 24 maps to no
    // element, so the call returns false and records nothing.
    EXPECT_TRUE(services->ThemeDrawElementKind(Kit::ttmNative, painter, 6, 1, 2, {0, 0, 9, 9}));
    EXPECT_FALSE(services->ThemeDrawElementKind(Kit::ttmNative, painter, 24, 1, 2, {0, 0, 9, 9}));
    EXPECT_EQ(services->ThemeContentRect(Kit::ttmNative, painter, details, {0, 0, 9, 9}),
              (KitRect{3, 3, 6, 6}));
    // The disabled toolbar text is drawn as a button's while the fix is on.
    const TThemedElementDetails toolbar{teToolBar, 1, 4};
    services->ThemeDrawText(Kit::ttmNative, painter, toolbar, "x", -1, 0, 0, {0, 0, 9, 9});
    services->SetToolbarTextFix(false);
    services->ThemeDrawText(Kit::ttmNative, painter, toolbar, "x", -1, 0, 0, {0, 0, 9, 9});
    // Three records: one from ThemeDrawElementKind and one from each ThemeDrawText.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (TThemedElementDetails{teListView, 1, 2}));
    // While SetToolbarTextFix is on, teToolBar in state 4 reaches the engine as teButton part 1,
    // with the state kept.
    EXPECT_EQ(seen[1], (TThemedElementDetails{teButton, 1, 4}));
    EXPECT_EQ(seen[2], toolbar);
}

TEST(KitThemeServices, ThemeChangeReachesEveryFormOnce)
{
    // The services object is created before the form exists and before any ThemeChange is sent to
    // qApp.
    KitThemeServices();
    Form form;
    form.show();
    {
        ThemesScope scope(false);
        QEvent change(QEvent::ThemeChange);
        // The first change arrives while themes are forced off.
        QCoreApplication::sendEvent(qApp, &change);
        EXPECT_EQ(form.messages, 0); // without active themes nothing is broadcast
    }
    ThemesScope scope(true);
    QEvent change(QEvent::ThemeChange);
    // With themes available, the same event yields exactly one message to the form.
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(form.messages, 1);
    EXPECT_TRUE(form.changing);
    // Changing is cleared once the broadcast has finished.
    EXPECT_FALSE(KitThemeServices()->Changing());
}

TEST(KitThemeServices, ParentBackgroundComesFromTheParent)
{
    // A parent painting red on its left half and green on its right.
    class Parent : public QWidget
    {
    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.fillRect(0, 0, 20, height(), QColor(0xFF0000));
            // Everything from parent x 20 to the right edge is green.
            painter.fillRect(20, 0, width() - 20, height(), QColor(0x00FF00));
        }
    };
    ThemesScope scope(true);
    Parent parent;
    parent.resize(60, 30);
    QWidget child(&parent);
    // The child sits at (10, 5) in the parent, so child x 0 to 9 lies over red parent x 10 to 19,
    // and child x 10 to 19 lies over green parent x 20 to 29.
    child.setGeometry(10, 5, 30, 20);
    QImage image = Canvas(30, 20);
    {
        QPainter painter(&image);
        // The rectangle is in child coordinates, so image columns 0 to 9 should come out red and
        // columns 10 to 19 green.
        EXPECT_TRUE(KitThemeServices()->ThemeDrawParentBackground(Kit::ttmPlatform, &child, painter,
                                                                  {0, 0, 20, 10}));
    }
    EXPECT_EQ(Rgb(image, 0, 0), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 9, 9), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 10, 0), 0x00FF00u);
    EXPECT_EQ(Rgb(image, 19, 9), 0x00FF00u);
    // Nothing is drawn outside the requested rectangle.
    EXPECT_TRUE(UntouchedOutside(image, {0, 0, 20, 10}, kBack));
}
