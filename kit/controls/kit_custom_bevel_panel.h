#pragma once

#include "kit/controls/kit_custom_panel.h"
#include "kit/paint/kit_bevel.h"

// A panel with a kit bevel as its frame. The bevel's width narrows the area its children are
// laid out in.
class TKitCustomBevelPanel : public TKitCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(TKitBevel* Bevel READ Bevel)
    Q_PROPERTY(bool NoHandleUpdate READ NoHandleUpdate WRITE SetNoHandleUpdate)

public:
    explicit TKitCustomBevelPanel(QWidget* parent = nullptr);

    TKitBevel* Bevel() const { return m_bevel; }
    bool NoHandleUpdate() const { return m_no_handle_update; }
    void SetNoHandleUpdate(bool value) { m_no_handle_update = value; }

    TKitBevel* EffectiveBevel() const override;

protected:
    // Makes the frame; descendants may give another bevel class.
    virtual TKitBevel* CreateBevel();
    // The client area shrinks by the bevel's width (AdjustClientRect).
    void AdjustClientRect();
    int BorderWidth() const override;
    void SubObjectChanged(QObject* sender) override;
    void Loaded() override;

private:
    TKitBevel* m_bevel = nullptr;
    bool m_no_handle_update = false;
};
