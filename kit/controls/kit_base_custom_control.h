#pragma once

#include "kit/controls/kit_control_loading.h"
#include "kit/core/kit_notify.h"

#include <QString>
#include <QWidget>

#include <cstdint>

// The common base of the kit's windowed controls: a hint of its own, an update counter that
// defers the redraw, and mouse-enter and mouse-exit events.
class TKitBaseCustomControl : public QWidget, public KitControlLoading
{
    Q_OBJECT
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    explicit TKitBaseCustomControl(QWidget* parent = nullptr);

    TKitNotifyEvent OnMouseEnter;
    TKitNotifyEvent OnMouseExit;

    QString Hint() const { return m_hint; }
    // Also the widget's tool tip.
    void SetHint(const QString& hint);

    // Schedules a repaint when the redraw flag is set.
    virtual void Redraw();
    virtual void DoMouseEnter();
    virtual void DoMouseExit();
    void BeginUpdate();
    // Counts down when above 0; redraws when the count is then 0 and repaint is set.
    virtual void EndUpdate(bool repaint);
    bool IsUpdating() const { return m_update_count > 0; }
    std::uint16_t UpdateCount() const { return m_update_count; }
    bool RedrawFlag() const { return m_redraw; }
    void SetRedrawFlag(bool redraw) { m_redraw = redraw; }

protected:
    // The inherited handling first, then the kit's events.
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_hint;
    bool m_redraw = true;
    std::uint16_t m_update_count = 0;
};
