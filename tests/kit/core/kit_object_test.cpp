/*
 * Tests the base classes that kit option objects and components derive from: change notification
 * through OnChange, bracketing with BeginUpdate and EndUpdate, Assign between classes, and the
 * class registry that finds and creates classes by name. Two small Q_OBJECT classes defined here
 * supply an option with one property and an owner that holds such an option as a child.
 * Table-driven cases replay a sequence of update operations, then compare the notification count
 * and the final locked or updating state.
 */
#include "kit/core/kit_class_registry.h"
#include "kit/core/kit_custom_component.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// An option object with one property, as every kit option class writes its setters.
class TKitTestOption : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)

public:
    Q_INVOKABLE explicit TKitTestOption(QObject* owner = nullptr) : TKitObject(owner) {}
    int Color() const { return m_color; }
    // SetProperty stores the value and notifies only when it differs, as the second test checks
    // with a repeated 5.
    void SetColor(int color) { SetProperty(m_color, color); }
    // Copies the colour into another option of this class; any other target goes to the base,
    // which raises EConvertError, as the third test shows.
    void AssignTo(QObject* dest) const override
    {
        if (auto* other = qobject_cast<TKitTestOption*>(dest))
            other->SetColor(m_color);
        else
            TKitObject::AssignTo(dest);
    }

private:
    int m_color = 0;
};

class TKitTestOptionOwner : public TKitObject
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKitTestOptionOwner(QObject* owner = nullptr)
        : TKitObject(owner), Child(new TKitTestOption(this))
    {
        // Changes of the child are routed to the owner's SubObjectChanged, and the owner's
        // OnChange then reports the owner as sender.
        Child->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
    }
    TKitTestOption* Child;
};

namespace {

enum class Op
{
    Begin,
    End,         // EndUpdate(true)
    EndNoChange, // EndUpdate(false)
    Change,
};

struct UpdateCase
{
    const char* name;
    std::vector<Op> ops;
    int notifications;
    bool still_updating;
};

// Replays the operations and checks the count; the member pointer selects the state query, because
// option objects expose Locked and components IsUpdating.
template <typename T>
void RunUpdateCase(T& object, const UpdateCase& c, bool (T::*updating)() const)
{
    int notifications = 0;
    object.OnChange = [&](QObject* sender) {
        // Every notification must name the object itself.
        EXPECT_EQ(sender, &object);
        ++notifications;
    };
    for (Op op : c.ops)
    {
        switch (op)
        {
        case Op::Begin:
            object.BeginUpdate();
            break;
        case Op::End:
            object.EndUpdate(true);
            break;
        case Op::EndNoChange:
            object.EndUpdate(false);
            break;
        case Op::Change:
            object.Change();
            break;
        }
    }
    EXPECT_EQ(notifications, c.notifications) << c.name;
    EXPECT_EQ((object.*updating)(), c.still_updating) << c.name;
}

TEST(KitBaseObjects, OptionObjectsLockWithAFlagAndComponentsCountUpdates)
{
    // Option objects lock with a flag, not a counter: a second Begin changes nothing, one End
    // unlocks, and an End without a Begin still notifies.
    const UpdateCase option_cases[] = {
        {"end without change is silent", {Op::Begin, Op::EndNoChange}, 0, false},
        {"end with change notifies once", {Op::Begin, Op::End}, 1, false},
        {"two begins, one end unlocks", {Op::Begin, Op::Begin, Op::End}, 1, false},
        {"two begins, one end, then change", {Op::Begin, Op::Begin, Op::End, Op::Change}, 2, false},
        {"change while locked is silent", {Op::Begin, Op::Change}, 0, true},
        {"end without begin still notifies", {Op::End}, 1, false},
    };
    for (const UpdateCase& c : option_cases)
    {
        TKitObject object;
        RunUpdateCase(object, c, &TKitObject::Locked);
    }

    // Components count nesting: each Begin needs its own End, and only the outermost End notifies.
    // An End at zero keeps the count at zero. In the last case the inner End(false) only
    // decrements, and the outer End(true) notifies once.
    const UpdateCase component_cases[] = {
        {"end without change is silent", {Op::Begin, Op::EndNoChange}, 0, false},
        {"two begins need two ends", {Op::Begin, Op::Begin, Op::End}, 0, true},
        {"only the second end notifies", {Op::Begin, Op::Begin, Op::End, Op::End}, 1, false},
        {"end at zero stays zero and notifies", {Op::End, Op::End}, 2, false},
        {"change while updating is silent", {Op::Begin, Op::Change}, 0, true},
        {"inner end without change, outer with",
         {Op::Begin, Op::Begin, Op::EndNoChange, Op::End},
         1,
         false},
    };
    for (const UpdateCase& c : component_cases)
    {
        TKitCustomComponent component;
        RunUpdateCase(component, c, &TKitCustomComponent::IsUpdating);
    }
    TKitCustomComponent component;
    // An End at zero does not drive the counter below zero.
    component.EndUpdate(false);
    EXPECT_EQ(component.UpdateCount(), 0);
}

TEST(KitBaseObjects, SettersNotifyOnlyOnChangeAndChangesClimbTheTree)
{
    TKitTestOptionOwner owner;
    std::vector<QObject*> senders;
    owner.OnChange = [&](QObject* sender) { senders.push_back(sender); };
    owner.Child->SetColor(5);
    owner.Child->SetColor(5); // the stored value: nothing
    owner.Child->SetColor(6);
    // Three calls give two notifications because the repeated value is skipped; both report the
    // owner, not the child.
    EXPECT_EQ(senders, (std::vector<QObject*>{&owner, &owner}));
    EXPECT_EQ(owner.Child->Owner(), &owner);

    senders.clear();
    owner.BeginUpdate();
    owner.Child->SetColor(7);
    // A change arriving from the child is held back while the owner is locked, and ending with a
    // change reports it once.
    EXPECT_TRUE(senders.empty()); // the top object is locked
    owner.EndUpdate(true);
    EXPECT_EQ(senders.size(), 1u);
}

TEST(KitBaseObjects, AssignCopiesBetweenKnownClassesAndRefusesOthers)
{
    TKitTestOption source;
    source.SetColor(42);
    TKitTestOption target;
    target.Assign(&source);
    EXPECT_EQ(target.Color(), 42);

    TKitObject plain;
    try
    {
        // A plain TKitObject knows no option class; the message names the source class first, then
        // the target.
        plain.Assign(&source);
        FAIL() << "no error";
    }
    catch (const EConvertError& e)
    {
        EXPECT_STREQ(e.what(), "Cannot assign a TKitTestOption to a TKitObject");
    }
    try
    {
        // A null source is reported as "nil".
        target.Assign(nullptr);
        FAIL() << "no error";
    }
    catch (const EConvertError& e)
    {
        EXPECT_STREQ(e.what(), "Cannot assign a nil to a TKitTestOption");
    }
}

TEST(KitClassRegistry, FindsClassesByNameIgnoringCaseAndCreatesThemForAnOwner)
{
    // Registration is by the class's meta-object name, and later lookups ignore case.
    RegisterClass<TKitTestOption>();
    TKitObject owner;
    for (const char* name : {"TKitTestOption", "tkittestoption", "TKITTESTOPTION"})
    {
        const TKitClass found = FindClass(QString::fromLatin1(name));
        ASSERT_TRUE(found) << name;
        std::unique_ptr<QObject> object(found.create(&owner));
        // Detached from the owner so that the unique_ptr alone owns and deletes it.
        object->setParent(nullptr);
        EXPECT_STREQ(object->metaObject()->className(), "TKitTestOption");
        EXPECT_EQ(found.Name(), QStringLiteral("TKitTestOption"));
    }
    // The QMetaObject is a class reference too: the invokable constructor takes the owner.
    std::unique_ptr<QObject> made(
        TKitTestOption::staticMetaObject.newInstance(Q_ARG(QObject*, &owner)));
    // newInstance calls the Q_INVOKABLE constructor, which parents the object to the owner it is
    // given.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parent(), &owner);
    made->setParent(nullptr);

    // GetClass gives an empty result for an unknown name, where FindClass throws.
    EXPECT_FALSE(GetClass(QStringLiteral("TKitNoSuchClass")));
    try
    {
        FindClass(QStringLiteral("TKitNoSuchClass"));
        FAIL() << "no error";
    }
    catch (const EClassNotFound& e)
    {
        EXPECT_STREQ(e.what(), "Class TKitNoSuchClass not found");
    }
    // Unregistering ignores case as well.
    UnRegisterClass(QStringLiteral("tkittestoption"));
    EXPECT_FALSE(GetClass(QStringLiteral("TKitTestOption")));
}

} // namespace

#include "kit_object_test.moc"
