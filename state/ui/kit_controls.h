#pragma once

#include "kit/controls/kit_list_box.h"
#include "kit/controls/kit_panel_fill.h"

#include <QRect>
#include <QString>

#include <vector>

namespace state {

// A column of a multi-column list: its header text and width in pixels.
struct ListColumn
{
    QString title;
    int width;
    Kit::TAlignment alignment = Kit::taLeftJustify;
};

// The kit's multi-column list as the windows place it: Tahoma 11 pixels on the window colour,
// rows of 16 pixels, columns as given, the hand cursor over the rows unless plain_cursor. It is
// returned still loading: the window assigns its handlers (OnClick, OnDblClick, OnKeyDown), then
// calls loaded(), which hands them to the rows.
TKitListBox* MakeKitListBox(QWidget* parent, const char* name,
                            const std::vector<ListColumn>& columns,
                            Kit::TKitLBGridLines grid_lines = Kit::glNone,
                            bool plain_cursor = false, const QRect& geometry = {});

// The windows' gradient title bar: 17 pixels high, a horizontal gradient from black to blue in
// 64 colours, the caption centred in yellow Tahoma 11 pixels, no border.
TKitPanelFill* MakeTitleBar(QWidget* parent, const char* name, const QString& caption,
                            const QRect& geometry = {});

} // namespace state
