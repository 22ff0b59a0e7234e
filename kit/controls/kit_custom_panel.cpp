#include "kit/controls/kit_custom_panel.h"

TKitCustomPanel::TKitCustomPanel(QWidget* parent) : TKitCustomControl(parent) {}

void TKitCustomPanel::SetCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    if (!IsLoading())
        update();
}

void TKitCustomPanel::BackOffset(QPoint p, QPoint& q)
{
    // Children are placed in the panel's own coordinates already; the border lies inside.
    q = p;
}
