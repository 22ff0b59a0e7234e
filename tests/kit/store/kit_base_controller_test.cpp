/*
 * Tests how TKitBaseController sends changes to its own OnChange and to registered TKitChangeLink
 * objects. The tests cover the order of delivery and the sender passed, silence during updates and
 * loading, and lifetimes between links and controllers. Recorder tags each call with a letter so
 * one vector shows both order and sender. The later tests destroy links or controllers in every
 * order, some from inside a handler, and rely on the sanitizers to catch any use of freed memory.
 */
#include "kit/store/kit_base_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records the senders its links and OnChange saw, in order.
struct Recorder
{
    // Tag of the handler that ran and the sender it got, in call order.
    std::vector<std::pair<char, QObject*>> calls;

    // Replaces the link's handler, so the tag lands in calls on each notification.
    void Watch(TKitChangeLink& link, char name)
    {
        link.OnChange = [this, name](QObject* sender) { calls.emplace_back(name, sender); };
    }
};

// The controller's own handler runs first, then the links in registration order, each with the
// controller as sender; a null registration adds no entry, so LinkCount is 2.
TEST(KitBaseController, ChangeReachesOnChangeThenLinksInOrderWithTheControllerAsSender)
{
    TKitBaseController controller;
    Recorder recorder;
    controller.OnChange = [&](QObject* sender) { recorder.calls.emplace_back('c', sender); };
    TKitChangeLink first;
    TKitChangeLink second;
    recorder.Watch(first, '1');
    recorder.Watch(second, '2');
    controller.RegisterChangeLink(&first);
    controller.RegisterChangeLink(&second);
    controller.RegisterChangeLink(nullptr);

    controller.Change();

    const std::vector<std::pair<char, QObject*>> expected = {
        {'c', &controller}, {'1', &controller}, {'2', &controller}};
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_EQ(first.Controller(), &controller);
    EXPECT_EQ(controller.LinkCount(), 2);
}

// Both the update and the loading states hold changes back; only the handler calls are counted.
TEST(KitBaseController, NothingGoesOutWhileUpdatingOrLoading)
{
    TKitBaseController controller;
    int calls = 0;
    TKitChangeLink link;
    link.OnChange = [&](QObject*) { ++calls; };
    controller.OnChange = [&](QObject*) { ++calls; };
    controller.RegisterChangeLink(&link);

    controller.BeginUpdate();
    controller.Change();
    EXPECT_EQ(calls, 0);
    // The change held during the update goes out at EndUpdate(true), one call to the controller's
    // handler and one to the link, giving 2.
    controller.EndUpdate(true);
    EXPECT_EQ(calls, 2);

    controller.beginLoading();
    controller.Change();
    EXPECT_EQ(calls, 2);
    controller.loaded();
    controller.Change();
    // The Change after loaded reaches both handlers again, giving 4.
    EXPECT_EQ(calls, 4);
}

// Removing a link that was never added, or null, leaves the list and the registered link's
// controller alone.
TEST(KitBaseController, UnregisteringALinkThatIsNotThereChangesNothing)
{
    TKitBaseController controller;
    TKitChangeLink registered;
    TKitChangeLink stranger;
    controller.RegisterChangeLink(&registered);
    controller.UnregisterChangeLink(&stranger);
    controller.UnregisterChangeLink(nullptr);
    EXPECT_EQ(controller.LinkCount(), 1);
    EXPECT_EQ(registered.Controller(), &controller);
    EXPECT_EQ(stranger.Controller(), nullptr);
}

// Registering twice, or with a second controller, must leave no second entry behind that would
// outlive the link.
TEST(KitBaseController, ALinkIsInOneListOnceSoNothingDanglesWhenItGoes)
{
    // A repeated registration leaves one entry, and moving the link to b takes it out of a, so
    // only b notifies it.
    TKitBaseController a;
    TKitBaseController b;
    int calls = 0;
    {
        TKitChangeLink link;
        link.OnChange = [&](QObject*) { ++calls; };
        a.RegisterChangeLink(&link);
        a.RegisterChangeLink(&link);
        EXPECT_EQ(a.LinkCount(), 1);
        b.RegisterChangeLink(&link);
        EXPECT_EQ(a.LinkCount(), 0);
        EXPECT_EQ(b.LinkCount(), 1);
        EXPECT_EQ(link.Controller(), &b);
        a.Change();
        EXPECT_EQ(calls, 0);
        b.Change();
        EXPECT_EQ(calls, 1);
    }
    // The link's destructor took it out of b's list, so the Change calls below have no link to
    // reach.
    EXPECT_EQ(b.LinkCount(), 0);
    a.Change();
    b.Change(); // the sanitizers see any use of the freed link
    EXPECT_EQ(calls, 1);
}

// Destroying the controller first clears the link's Controller; destroying the link first takes it
// out of the list.
TEST(KitBaseController, EitherSideMayGoFirst)
{
    auto link = std::make_unique<TKitChangeLink>();
    {
        TKitBaseController controller;
        controller.RegisterChangeLink(link.get());
    }
    EXPECT_EQ(link->Controller(), nullptr);
    link.reset(); // must not touch the freed controller

    TKitBaseController controller;
    {
        TKitChangeLink short_lived;
        controller.RegisterChangeLink(&short_lived);
    }
    EXPECT_EQ(controller.LinkCount(), 0);
    // With the list empty, Change must not reach the destroyed link.
    controller.Change();
}

// first's handler frees second during the notification loop, yet third is still called once; the
// loop must survive removal while it runs.
TEST(KitBaseController, AHandlerMayRemoveLinksOrDestroyTheController)
{
    auto controller = std::make_unique<TKitBaseController>();
    TKitChangeLink first;
    auto second = std::make_unique<TKitChangeLink>();
    TKitChangeLink third;
    int third_calls = 0;
    first.OnChange = [&](QObject*) { second.reset(); };
    third.OnChange = [&](QObject*) { ++third_calls; };
    controller->RegisterChangeLink(&first);
    controller->RegisterChangeLink(second.get());
    controller->RegisterChangeLink(&third);
    controller->Change();
    EXPECT_EQ(third_calls, 1);

    first.OnChange = [&](QObject*) { controller.reset(); };
    // The handler will reset controller, so the call is made through a copy of the pointer.
    TKitBaseController* raw = controller.get();
    raw->Change();
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(first.Controller(), nullptr);
    EXPECT_EQ(third.Controller(), nullptr);
    // With the controller destroyed mid-notification, third is not called again and every link's
    // Controller is null.
    EXPECT_EQ(third_calls, 1);
}

} // namespace
