/*
 * Makes the fill panel opaque by not painting its parent's background.
 */
#include "kit/controls/kit_panel_fill.h"

TKitPanelFill::TKitPanelFill(QWidget* parent) : TKitCustomPanelFill(parent)
{
    SetParentBackground(false);
}
