/*
 * Lets a transparent kit control find the object that paints what lies beneath it. KitSupports
 * resolves the interface, asking an object's delegate before the object itself.
 * GetBackgroundProvider looks one level up. A parent that is not a form must support the interface
 * itself, while a form is searched for a non-widget component that does. Either way, the answer is
 * that object's BackProvider, which may pass the job further down. GetBackgroundOffset translates
 * points into the provider's coordinates for BackPaint. NotifyBackgroundMembers fans BackUpdate
 * out to a group, and BorderHitTest maps a point onto a sizing border.
 */
#include "kit/paint/kit_background.h"

#include "platform/hit_test.h"

#include <QWidget>

#include <algorithm>

bool KitSupports(QObject* object, IKitBackground** intf)
{
    if (!object)
        return false;
    IKitBackground* found = nullptr;
    // The delegate's answer wins; the object's own implementation counts only when the delegate
    // yields null.
    if (auto* source = dynamic_cast<IKitBackgroundSource*>(object))
        found = source->QueryBackground();
    if (!found)
        found = dynamic_cast<IKitBackground*>(object);
    // The out parameter is written even on failure, with null, so a caller's earlier value does
    // not survive.
    if (intf)
        *intf = found;
    return found != nullptr;
}

bool FindFormProvider(QWidget* form, IKitBackground** intf)
{
    if (!form)
        return false;
    for (QObject* child : form->children())
    {
        // Child widgets are skipped, so a control placed on the form is never taken as the form's
        // provider; the first supporting component in children() order wins.
        if (!child->isWidgetType() && KitSupports(child, intf))
            return true;
    }
    return false;
}

IKitBackground* GetBackgroundProvider(QWidget* control)
{
    QWidget* parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return nullptr;
    IKitBackground* intf = nullptr;
    if (!parent->isWindow())
        return KitSupports(parent, &intf) ? intf->BackProvider() : nullptr;
    return FindFormProvider(parent, &intf) ? intf->BackProvider() : nullptr;
}

IKitBackground* BackProviderFor(QWidget* control, bool transparent, IKitBackground* self)
{
    if (transparent)
    {
        if (IKitBackground* provider = GetBackgroundProvider(control))
            return provider;
    }
    return self;
}

std::optional<bool> BackPaintThroughProvider(QWidget* control, bool transparent, QPainter& canvas,
                                             const KitRect& r, QPoint p)
{
    if (!transparent)
        return std::nullopt;
    IKitBackground* provider = GetBackgroundProvider(control);
    if (!provider)
        return std::nullopt;
    // The provider's own true or false is passed back; nullopt only means the control is opaque or
    // has no provider.
    return provider->BackPaint(canvas, r, GetBackgroundOffset(control, p));
}

bool ParentIsBackgroundProvider(QWidget* control)
{
    IKitBackground* own = nullptr;
    if (!KitSupports(control, &own))
        return false;
    QWidget* parent = control->parentWidget();
    if (!parent)
        return false;
    IKitBackground* intf = nullptr;
    // Inside a container, both the control's own setting and the parent's transparency must hold;
    // on a form, only the form provider's BackIsTransparent is checked.
    if (!parent->isWindow())
        return KitSupports(parent, &intf) && own->IsTransparent() && intf->BackIsTransparent();
    return FindFormProvider(parent, &intf) && intf->BackIsTransparent();
}

QPoint GetBackgroundOffset(QWidget* control, QPoint p)
{
    QWidget* parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return p;
    IKitBackground* intf = nullptr;
    if (!parent->isWindow())
    {
        if (!KitSupports(parent, &intf))
            return p;
        QPoint offset;
        // Inside a container, the provider computes the offset from the control's position, so
        // nested providers can add their own.
        intf->BackOffset(control->pos(), offset);
        return p + offset;
    }
    if (FindFormProvider(parent, &intf))
        return p + control->pos();
    return p;
}

void QueryParentBackground(QWidget* control)
{
    if (!ParentIsBackgroundProvider(control))
        return;
    if (IKitBackground* provider = GetBackgroundProvider(control))
        provider->BackUpdate();
}

void NotifyBackgroundMembers(QObject* sender, QObject* group)
{
    IKitBackground* intf = nullptr;
    // The group is tried first; when it lacks the interface, its failed call has left intf null
    // and the sender's call fills it.
    if (!KitSupports(group, &intf) && !KitSupports(sender, &intf))
        return;
    const int count = intf->BackMemberCount();
    for (int i = 0; i < count; ++i)
    {
        QObject* member = intf->BackMember(i);
        IKitBackground* member_intf = nullptr;
        // The sender is skipped so it is not told about its own change.
        if (member != sender && KitSupports(member, &member_intf))
            member_intf->BackUpdate();
    }
}

void NotifyBackgroundMembers(QObject* sender)
{
    NotifyBackgroundMembers(sender, sender);
}

int BorderHitTest(QPoint p, const KitRect& r, int border)
{
    namespace hit_test = platform::hit_test;
    border = std::clamp(border, 0, 255);
    const KitRect inner{r.left + border, r.top + border, r.right - border, r.bottom - border};
    const int x = p.x();
    const int y = p.y();
    // The comparisons are strict, so the inner rectangle's right and bottom edges count as inside.
    // With r = {0, 0, 100, 50} and border 4, the inner rectangle is {4, 4, 96, 46}: (96, 46) gives
    // Nowhere, while (97, 47) lands in column 2 below and gives BottomRight.
    const int column = x > inner.right ? 2 : x < inner.left ? 0 : 1;
    if (y > inner.bottom)
    {
        constexpr int codes[] = {hit_test::BottomLeft, hit_test::Bottom, hit_test::BottomRight};
        return codes[column];
    }
    if (y < inner.top)
    {
        constexpr int codes[] = {hit_test::TopLeft, hit_test::Top, hit_test::TopRight};
        return codes[column];
    }
    constexpr int codes[] = {hit_test::Left, hit_test::Nowhere, hit_test::Right};
    return codes[column];
}
