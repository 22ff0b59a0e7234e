#pragma once

#include "kit/controls/kit_custom_panel_fill.h"

// The fill panel the windows place (their gradient title bars): opaque, painting its own
// background rather than its parent's.
class TKitPanelFill : public TKitCustomPanelFill
{
    Q_OBJECT

public:
    explicit TKitPanelFill(QWidget* parent = nullptr);
};
