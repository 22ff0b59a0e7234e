/*
 * Tests the background helpers: how a kit control finds what paints behind it, whether it shows
 * that background through, how paint offsets add up along the parent chain, the interface query,
 * member notification, and the border hit-test codes. The provider is either a non-visual provider
 * component of the form or a parent control. FakeControl, FormProvider and Delegate implement the
 * interfaces with plain flags and counters. Each test can flip transparency and read how often
 * BackUpdate ran. FakeControl's BackProvider, BackOffset and BackUpdateParent call back into the
 * helpers under test, so nested fakes exercise the helpers' walk up the parent chain.
 */
#include "kit/paint/kit_background.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A kit control as the background interface sees it: settable transparency, its own provider
// or its parent's, a border that shifts its children's offsets, and a count of repaints.
class FakeControl : public QWidget, public IKitBackground
{
public:
    explicit FakeControl(QWidget* parent = nullptr) : QWidget(parent) {}

    // transparent answers IsTransparent and back_transparent answers BackIsTransparent. Both start
    // true, so by default a child sees its parent's background and the parent offers it.
    bool transparent = true;
    bool back_transparent = true;
    // When set, the control provides its own background instead of passing its parent's provider
    // on to its children.
    bool paints_own = false;
    // Added to both coordinates of the offset handed to children; a child at (5, 6) in a panel
    // with border 2 gets (1, 1) mapped to (8, 9).
    int border = 0;
    int updates = 0;

    // Falls back to itself when the parent chain yields no provider, so a control that asks
    // through this one never gets null from here.
    IKitBackground* BackProvider() override
    {
        if (paints_own)
            return this;
        IKitBackground* provider = GetBackgroundProvider(this);
        return provider ? provider : this;
    }
    bool BackIsTransparent() override { return back_transparent; }
    bool BackPaint(QPainter&, const KitRect&, QPoint) override { return true; }
    bool IsTransparent() override { return transparent; }
    void BackOffset(QPoint p, QPoint& q) override
    {
        // The helper supplies the offset relative to this control's own provider. The border is
        // added on top, which is what makes ParentControlsProvide expect 1 + 5 + 2.
        q = GetBackgroundOffset(this, p) + QPoint(border, border);
    }
    // The tests show QueryParentBackground calling BackUpdate on the provider only when the parent
    // is a showing provider.
    void BackUpdateParent() override { QueryParentBackground(this); }
    void BackUpdate() override { ++updates; }
    // Index must lie in 0..BackMemberCount() - 1, since std::vector::operator[] does not check it.
    QObject* BackMember(int index) override { return Members()[static_cast<std::size_t>(index)]; }
    int BackMemberCount() override { return static_cast<int>(Members().size()); }

private:
    // Rebuilt on each call from children(), keeping only widgets in child order, so a plain
    // QObject child is never a member and the count and indices track the current children.
    std::vector<QObject*> Members() const
    {
        std::vector<QObject*> members;
        for (QObject* child : children())
            if (child->isWidgetType())
                members.push_back(child);
        return members;
    }
};

// A form's non-visual background component.
class FormProvider : public QObject, public IKitBackground
{
public:
    // Parented to its owner so it sits among the form's children, where FindFormProvider looks for
    // it.
    explicit FormProvider(QObject* owner) : QObject(owner) {}
    bool back_transparent = true;
    int updates = 0;
    // Always its own provider and never transparent itself; the offset passes through unchanged,
    // so a control's position is all that gets added above it.
    IKitBackground* BackProvider() override { return this; }
    bool BackIsTransparent() override { return back_transparent; }
    bool BackPaint(QPainter&, const KitRect&, QPoint) override { return true; }
    bool IsTransparent() override { return false; }
    void BackOffset(QPoint p, QPoint& q) override { q = p; }
    void BackUpdateParent() override {}
    void BackUpdate() override { ++updates; }
    QObject* BackMember(int) override { return nullptr; }
    int BackMemberCount() override { return 0; }
};

// Hands out another object's interface.
class Delegate : public QObject, public IKitBackgroundSource
{
public:
    // While null, QueryBackground yields nothing and KitSupports answers false for the delegate.
    IKitBackground* target = nullptr;
    IKitBackground* QueryBackground() override { return target; }
};

} // namespace

TEST(KitBackground, FormsWithAndWithoutAProviderComponent)
{
    QWidget form;
    FakeControl control(&form);
    control.move(7, 9);
    // A form with no provider component: no provider, no showing parent, and the offset comes back
    // unchanged.
    EXPECT_EQ(GetBackgroundProvider(&control), nullptr);
    EXPECT_FALSE(ParentIsBackgroundProvider(&control));
    EXPECT_EQ(GetBackgroundOffset(&control, {3, 4}), QPoint(3, 4));

    // A child widget supporting the interface is no component; the first component is.
    FakeControl decoy(&form);
    // The decoy and the plain QObject come before the first FormProvider and a second one follows
    // it, so the search must skip both kinds and stop at the first match.
    QObject plain(&form);
    FormProvider provider(&form);
    FormProvider second(&form);
    IKitBackground* found = nullptr;
    ASSERT_TRUE(FindFormProvider(&form, &found));
    EXPECT_EQ(found, static_cast<IKitBackground*>(&provider));
    EXPECT_EQ(GetBackgroundProvider(&control), static_cast<IKitBackground*>(&provider));
    EXPECT_TRUE(ParentIsBackgroundProvider(&control));
    // The control's position (7, 9) is added to (3, 4), giving (10, 13); the form provider adds
    // nothing.
    EXPECT_EQ(GetBackgroundOffset(&control, {3, 4}), QPoint(10, 13));
    // With the provider's background opaque, the control's parent no longer counts as a provider,
    // and QueryParentBackground calls no BackUpdate.
    provider.back_transparent = false;
    EXPECT_FALSE(ParentIsBackgroundProvider(&control));
    QueryParentBackground(&control);
    EXPECT_EQ(provider.updates, 0);
    provider.back_transparent = true;
    QueryParentBackground(&control);
    EXPECT_EQ(provider.updates, 1);
}

TEST(KitBackground, ParentControlsProvide)
{
    QWidget form;
    FakeControl panel(&form);
    panel.paints_own = true;
    panel.border = 2;
    FakeControl child(&panel);
    child.move(5, 6);
    EXPECT_EQ(GetBackgroundProvider(&child), static_cast<IKitBackground*>(&panel));
    EXPECT_TRUE(ParentIsBackgroundProvider(&child));
    EXPECT_EQ(GetBackgroundOffset(&child, {1, 1}), QPoint(1 + 5 + 2, 1 + 6 + 2));

    // Both the child's own transparency and the parent's are needed.
    child.transparent = false;
    EXPECT_FALSE(ParentIsBackgroundProvider(&child));
    child.transparent = true;
    panel.back_transparent = false;
    EXPECT_FALSE(ParentIsBackgroundProvider(&child));
    panel.back_transparent = true;
    // The panel is a showing provider again, so exactly one BackUpdate reaches it.
    QueryParentBackground(&child);
    EXPECT_EQ(panel.updates, 1);

    // A grandchild of a panel that shows its own parent's background finds the panel's
    // provider through the chain.
    FakeControl inner(&child);
    EXPECT_EQ(GetBackgroundProvider(&inner), static_cast<IKitBackground*>(&panel));

    // A plain parent provides nothing; a plain control shows nothing through.
    QWidget plain_parent(&form);
    FakeControl orphan(&plain_parent);
    // The orphan's parent lacks the interface, so the helper returns null even though the orphan's
    // own BackProvider would fall back to itself.
    EXPECT_EQ(GetBackgroundProvider(&orphan), nullptr);
    EXPECT_FALSE(ParentIsBackgroundProvider(&orphan));
    EXPECT_EQ(GetBackgroundOffset(&orphan, {4, 4}), QPoint(4, 4));
    QWidget plain_child(&panel);
    // plain_child lacks the interface itself, so it shows nothing through even inside a providing
    // panel.
    EXPECT_FALSE(ParentIsBackgroundProvider(&plain_child));
}

TEST(KitBackground, SupportsAndMemberNotification)
{
    // KitSupports answers false for null and for objects with neither interface. It answers true
    // for a direct implementer, handing back that object's own interface. A background source
    // counts only while QueryBackground returns non-null, and the interface handed back is then
    // the one it returns.
    EXPECT_FALSE(KitSupports(nullptr));
    QObject plain;
    EXPECT_FALSE(KitSupports(&plain));
    FakeControl control;
    IKitBackground* intf = nullptr;
    EXPECT_TRUE(KitSupports(&control, &intf));
    EXPECT_EQ(intf, static_cast<IKitBackground*>(&control));
    Delegate delegate;
    EXPECT_FALSE(KitSupports(&delegate));
    delegate.target = &control;
    EXPECT_TRUE(KitSupports(&delegate, &intf));
    EXPECT_EQ(intf, static_cast<IKitBackground*>(&control));

    FakeControl group;
    FakeControl a(&group);
    FakeControl b(&group);
    QWidget not_a_member(&group);
    // Each member of the group except the sender gets one BackUpdate; not_a_member lacks the
    // interface and is passed over.
    NotifyBackgroundMembers(&a, &group);
    EXPECT_EQ(a.updates, 0); // never the sender
    EXPECT_EQ(b.updates, 1);
    NotifyBackgroundMembers(&group); // the one-argument form: the control's own members
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 2);
    // plain lacks the interface, so the sender's own members, a and b, are notified instead; the
    // group itself is never updated.
    NotifyBackgroundMembers(&group, &plain); // a group without the interface: the sender's
    EXPECT_EQ(b.updates, 3);
    NotifyBackgroundMembers(&plain, &plain); // neither: nothing
    EXPECT_EQ(b.updates, 3);
    EXPECT_EQ(group.updates, 0);
}

TEST(KitBackground, BorderHitTest)
{
    // With width 5 the inner rectangle is 5..95 by 5..45. The cases give 0 inside, 10 left, 11
    // right, 12 top, 13 top-left, 14 top-right, 15 bottom, 16 bottom-left and 17 bottom-right.
    const KitRect r{0, 0, 100, 50};
    struct Case
    {
        QPoint p;
        int code;
    };
    // The inner rectangle's right and bottom edge (95, 45) count as inside.
    const Case cases[] = {
        {{50, 25}, 0}, {{4, 25}, 10},  {{96, 25}, 11}, {{50, 4}, 12},  {{4, 4}, 13},
        {{96, 4}, 14}, {{50, 46}, 15}, {{4, 46}, 16},  {{96, 46}, 17}, {{5, 5}, 0},
        {{95, 45}, 0}, {{96, 45}, 11}, {{95, 46}, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BorderHitTest(c.p, r, 5), c.code) << c.p.x() << "," << c.p.y();
    // With width 0 the inner rectangle is the whole rectangle, edges included, so even its corners
    // count as inside.
    for (const QPoint p : {QPoint(0, 0), QPoint(100, 50), QPoint(100, 0), QPoint(0, 50)})
        EXPECT_EQ(BorderHitTest(p, r, 0), 0);
    // A point beyond the right edge still gets the right-side code rather than 0.
    EXPECT_EQ(BorderHitTest({101, 25}, r, 0), 11);
    // Widths above 255 act as 255.
    EXPECT_EQ(BorderHitTest({50, 25}, r, 300), BorderHitTest({50, 25}, r, 255));
}
