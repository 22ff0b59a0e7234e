#pragma once

#include "kit/core/kit_types.h"

#include <QObject>
#include <QPoint>

#include <optional>

class QPainter;
class QWidget;

// The contract of transparent kit controls: a control that does not erase its background asks
// the control beneath it, through this interface, to paint what lies under it. Kit windowed
// controls implement it; on a form a non-visual component may provide the form's background.
class IKitBackground
{
public:
    virtual ~IKitBackground() = default;

    // The object that finally paints the background under this one (itself when it paints its
    // own).
    virtual IKitBackground* BackProvider() = 0;
    // Whether this control shows its provider's background.
    virtual bool BackIsTransparent() = 0;
    // Paints the background of r, seen from point p of the provider, into canvas.
    virtual bool BackPaint(QPainter& canvas, const KitRect& r, QPoint p) = 0;
    // The control's own transparency setting.
    virtual bool IsTransparent() = 0;
    // Turns a point of a child into the provider's coordinates.
    virtual void BackOffset(QPoint p, QPoint& q) = 0;
    virtual void BackUpdateParent() = 0;
    // Repaints and tells the transparent members.
    virtual void BackUpdate() = 0;
    virtual QObject* BackMember(int index) = 0;
    virtual int BackMemberCount() = 0;
};

#define IKitBackground_iid "{CCC9F3C9-F3A8-470F-AED3-EB42A8D3FABA}"
Q_DECLARE_INTERFACE(IKitBackground, IKitBackground_iid)

// An object that hands out the background interface of another object (a delegate), which
// KitSupports asks before the object's own classes.
class IKitBackgroundSource
{
public:
    virtual ~IKitBackgroundSource() = default;
    virtual IKitBackground* QueryBackground() = 0;
};

// False for a missing object. Otherwise the interface the object hands out through
// IKitBackgroundSource, else the one it implements itself.
bool KitSupports(QObject* object, IKitBackground** intf = nullptr);
// The first component owned by the form (a child QObject that is not a widget) supporting the
// interface.
bool FindFormProvider(QWidget* form, IKitBackground** intf);
// A parent that is not a form: its BackProvider when it supports the interface. A form parent:
// the BackProvider of its provider component. Else none.
IKitBackground* GetBackgroundProvider(QWidget* control);
// Whether control shows a background its parent provides.
bool ParentIsBackgroundProvider(QWidget* control);
// p in the provider's coordinates.
QPoint GetBackgroundOffset(QWidget* control, QPoint p);
// What a control's BackProvider answers: the provider under it when it is transparent and has
// one, else the control itself (self).
IKitBackground* BackProviderFor(QWidget* control, bool transparent, IKitBackground* self);
// What a control's BackPaint does first: when it is transparent and has a provider, the provider
// paints r (seen from the control's point p) and its answer is returned; nullopt when the control
// paints its own background.
std::optional<bool> BackPaintThroughProvider(QWidget* control, bool transparent, QPainter& canvas,
                                             const KitRect& r, QPoint p);
// Asks the provider to repaint when control shows its background.
void QueryParentBackground(QWidget* control);
// Calls BackUpdate of every member of group (or of sender when group has no interface) that
// supports the interface, except sender itself.
void NotifyBackgroundMembers(QObject* sender, QObject* group);
void NotifyBackgroundMembers(QObject* sender);

// Which sizing border p lies on, as a platform::hit_test code (platform/hit_test.h): r shrunk by
// border (0-255) on every side is the inside (its right and bottom edge included, code 0);
// outside it the code names the side or corner.
int BorderHitTest(QPoint p, const KitRect& r, int border);
