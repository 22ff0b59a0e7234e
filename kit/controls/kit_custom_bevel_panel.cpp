#include "kit/controls/kit_custom_bevel_panel.h"

#include "kit/core/kit_message_event.h"
#include "kit/paint/kit_bevel.h"

#include <QApplication>

TKitCustomBevelPanel::TKitCustomBevelPanel(QWidget* parent) : TKitCustomPanel(parent)
{
    // Created in the first use of Bevel() would call a virtual from the constructor; descendants
    // that want another class replace it in their own constructor.
    m_bevel = CreateBevel();
    m_bevel->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
    AdjustClientRect();
}

TKitBevel* TKitCustomBevelPanel::CreateBevel()
{
    return new TKitBevel(this);
}

TKitBevel* TKitCustomBevelPanel::EffectiveBevel() const
{
    if (TKitBevel* face = TKitCustomPanel::EffectiveBevel())
        return face;
    return m_bevel;
}

void TKitCustomBevelPanel::AdjustClientRect()
{
    const int width = BorderWidth();
    setContentsMargins(width, width, width, width);
}

int TKitCustomBevelPanel::BorderWidth() const
{
    return EffectiveBevel()->ClientExtend();
}

void TKitCustomBevelPanel::SubObjectChanged(QObject* sender)
{
    if (sender == m_bevel && !IsLoading() && !IsDestroying())
    {
        AdjustClientRect();
        // Children that show the panel's colour repaint.
        for (QObject* child : children())
        {
            if (!child->isWidgetType())
                continue;
            KitMessageEvent message(KM_COLORCHANGED);
            QApplication::sendEvent(child, &message);
        }
    }
    TKitCustomPanel::SubObjectChanged(sender);
}

void TKitCustomBevelPanel::Loaded()
{
    TKitCustomPanel::Loaded();
    AdjustClientRect();
}
