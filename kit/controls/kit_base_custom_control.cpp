/*
 * Implements the kit's base control: the hint doubles as the tool tip, BeginUpdate and EndUpdate
 * nest a counter so only the outermost EndUpdate may redraw, and Qt's enter and leave events reach
 * the optional mouse handlers after Qt's own handling.
 */
#include "kit/controls/kit_base_custom_control.h"

TKitBaseCustomControl::TKitBaseCustomControl(QWidget* parent) : QWidget(parent) {}

void TKitBaseCustomControl::SetHint(const QString& hint)
{
    m_hint = hint;
    setToolTip(hint);
}

void TKitBaseCustomControl::Redraw()
{
    if (m_redraw)
        update();
}

void TKitBaseCustomControl::DoMouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TKitBaseCustomControl::DoMouseExit()
{
    if (OnMouseExit)
        OnMouseExit(this);
}

void TKitBaseCustomControl::BeginUpdate()
{
    ++m_update_count;
}

void TKitBaseCustomControl::EndUpdate(bool repaint)
{
    // An extra EndUpdate keeps the unsigned count at 0 instead of wrapping it; after two
    // BeginUpdate calls, only the second EndUpdate can redraw.
    if (m_update_count > 0)
        --m_update_count;
    if (m_update_count == 0 && repaint)
        Redraw();
}

void TKitBaseCustomControl::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    DoMouseEnter();
}

void TKitBaseCustomControl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    DoMouseExit();
}
