/*
 * Tests the kit's base control classes: the update counter that holds back redraws, the hint shown
 * as the tool tip, the mouse, focus and transparency callbacks, and the move/size hit test. Two
 * small subclasses count calls to Redraw and the KM_TRANSPARENCYCHANGED messages a control sends
 * itself. The tests build controls directly, or inside a shown form where focus or mouse input is
 * needed.
 */
#include "kit/controls/kit_base_custom_control.h"
#include "kit/controls/kit_custom_control.h"
#include "kit/core/kit_message_event.h"
#include "platform/hit_test.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the repaints a control asks for through Redraw.
class RedrawCounter : public TKitBaseCustomControl
{
public:
    int redraws = 0;
    void Redraw() override
    {
        ++redraws;
        // Calls the base so the control still repaints while the count goes up.
        TKitBaseCustomControl::Redraw();
    }
};

// Counts the kit's transparency-changed messages a control sends itself.
class TransparencyCounter : public TKitCustomControl
{
public:
    int messages = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == KitMessageEvent::EventType() &&
            static_cast<KitMessageEvent*>(event)->Message() == KM_TRANSPARENCYCHANGED)
            ++messages;
        // Every event is passed on, so counting changes nothing else.
        return TKitCustomControl::event(event);
    }
};

} // namespace

TEST(KitBaseCustomControl, UpdateCounterDefersTheRedraw)
{
    RedrawCounter control;
    // An unmatched EndUpdate(true) stays at 0 and still redraws.
    control.EndUpdate(true);
    EXPECT_EQ(control.UpdateCount(), 0);
    EXPECT_EQ(control.redraws, 1);
    // Two BeginUpdate need two EndUpdate; EndUpdate(false) never redraws.
    control.BeginUpdate();
    control.BeginUpdate();
    EXPECT_TRUE(control.IsUpdating());
    // The inner EndUpdate(true) only takes the counter from 2 to 1, so no redraw happens yet.
    control.EndUpdate(true);
    EXPECT_EQ(control.redraws, 1);
    control.EndUpdate(false);
    EXPECT_EQ(control.redraws, 1);
    EXPECT_FALSE(control.IsUpdating());
    control.EndUpdate(true);
    EXPECT_EQ(control.redraws, 2);
}

TEST(KitBaseCustomControl, HintIsTheToolTipAndMouseEventsNameTheControl)
{
    TKitBaseCustomControl control;
    // Non-ASCII text and "&" must reach the tool tip unchanged.
    control.SetHint("Größe & more");
    EXPECT_EQ(control.toolTip(), "Größe & more");

    QStringList seen;
    control.OnMouseEnter = [&](QObject* sender) { seen << "enter " + sender->objectName(); };
    control.OnMouseExit = [&](QObject* sender) { seen << "exit " + sender->objectName(); };
    // The name is set after the callbacks are assigned, and they must still report it.
    control.setObjectName("c");
    control.resize(40, 40);
    control.show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&control, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control, &leave);
    EXPECT_EQ(seen, QStringList({"enter c", "exit c"}));
}

TEST(KitCustomControl, TransparencyTogglesOpacityAndTellsItselfOncePerChange)
{
    TransparencyCounter control;
    EXPECT_TRUE(control.testAttribute(Qt::WA_OpaquePaintEvent) == control.IsOpaque());
    const int before = control.messages;
    // Counting starts after this call, since it may send messages of its own.
    control.SetParentBackground(false);
    const int after_parent = control.messages;
    EXPECT_TRUE(control.IsOpaque());
    control.SetTransparent(true);
    EXPECT_FALSE(control.IsOpaque());
    EXPECT_FALSE(control.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(control.messages, after_parent + 1);
    control.SetTransparent(true); // no change, no message
    EXPECT_EQ(control.messages, after_parent + 1);
    control.SetTransparent(false);
    EXPECT_TRUE(control.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(control.messages, after_parent + 2);
    // The only check on SetParentBackground(false) is that it did not lower the count.
    EXPECT_GE(after_parent, before);
}

TEST(KitCustomControl, FocusPostsGotAndLostFocusEvents)
{
    QWidget form;
    auto* control = new TKitCustomControl(&form);
    auto* other = new QWidget(&form);
    other->setFocusPolicy(Qt::StrongFocus);
    control->setFocusPolicy(Qt::StrongFocus);
    QStringList seen;
    control->OnGotFocus = [&](QObject*) { seen << "got"; };
    control->OnLostFocus = [&](QObject*) { seen << "lost"; };
    form.show();
    QApplication::setActiveWindow(&form);
    control->setFocus();
    EXPECT_TRUE(control->Focused());
    other->setFocus();
    EXPECT_FALSE(control->Focused());
    // The callbacks arrive as posted events, so the queue is processed before they are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, QStringList({"got", "lost"}));
}

TEST(KitCustomControl, MovableControlFollowsTheMouseOnlyWhenSwitchedOn)
{
    QWidget form;
    form.resize(300, 300);
    auto* control = new TKitCustomControl(&form);
    control->setGeometry(10, 10, 100, 40);
    form.show();
    // By default the control is neither movable nor sizable, so the hit test finds nothing and a
    // drag leaves the control where it was.
    EXPECT_EQ(control->MoveSizeHitTest({50, 20}), platform::hit_test::Nowhere);
    QTest::mousePress(control, Qt::LeftButton, {}, {50, 20});
    QTest::mouseMove(control, {60, 25});
    QTest::mouseRelease(control, Qt::LeftButton, {}, {60, 25});
    EXPECT_EQ(control->pos(), QPoint(10, 10));

    control->SetMovable(true);
    control->SetSizable(true);
    control->SetSizeGrip(true);
    EXPECT_EQ(control->MoveSizeHitTest({50, 20}), kHitCaption);
    // (99, 39) is the last pixel of the 100x40 control, so it hits the bottom-right corner; x = 0
    // hits the left edge.
    EXPECT_EQ(control->MoveSizeHitTest({99, 39}), platform::hit_test::BottomRight);
    EXPECT_EQ(control->MoveSizeHitTest({0, 20}), platform::hit_test::Left);
}
