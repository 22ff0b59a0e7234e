#pragma once

#include "kit/controls/kit_custom_control.h"

#include <QString>

// A kit control that holds other controls and paints their background: a transparent child asks
// it, through the background interface, for the part of its background under the child.
class TKitCustomPanel : public TKitCustomControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TKitCustomPanel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    // A new text refreshes the panel.
    void SetCaption(const QString& caption);

    // A child's point in the panel: its position, moved by half the difference between the
    // panel's outer and client size (the border).
    void BackOffset(QPoint p, QPoint& q) override;

protected:
    // The panel's border on each side; the client area lies inside it.
    virtual int BorderWidth() const { return 0; }

private:
    QString m_caption;
};
