#pragma once

#include "kit/controls/kit_control_events.h"
#include "kit/controls/kit_control_loading.h"
#include "kit/controls/kit_line_list.h"
#include "kit/controls/kit_list_box_strings.h"
#include "kit/core/kit_enums.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_notify.h"
#include "kit/core/kit_types.h"
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_background.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QPointer>

#include <vector>

class QLabel;
class QPainter;
class QPlainTextEdit;

// The kit's owner-drawn list box: it keeps its rows (TKitListBoxStrings) and its selection as
// the platform's list box does (ItemIndex, TopIndex, single, multiple or extended selection,
// arrows, Home/End, page keys, typing to search, click, double click, wheel), and draws every row
// itself: margin, selection and disabled colours, a horizontal grid line, a bevelled or dotted
// focus frame, word-wrapped or ellipsis text, horizontal scrolling for long text, a hint for
// truncated text. It paints its own border, can show its parent's background, measures row
// heights, and offers an in-place editor for inserting, editing and deleting rows.
//
// Handlers (OnClick, OnDrawItem, ...) are plain functions that receive the list as sender.
// OnClick follows every selection change by the user (mouse or keyboard), never one made in code.
class TKitCustomListBox : public QAbstractScrollArea,
                          public KitControlLoading,
                          public IKitBackground,
                          public IKitLineList
{
    Q_OBJECT
    Q_INTERFACES(IKitBackground IKitLineList)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int TopIndex READ TopIndex WRITE SetTopIndex)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)
    Q_PROPERTY(bool ExtendedSelect READ ExtendedSelect WRITE SetExtendedSelect)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(bool AutoComplete READ AutoComplete WRITE SetAutoComplete)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE SetMultiLine)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(Kit::TKitListBoxEditOptions EditOptions READ EditOptions WRITE SetEditOptions)
    Q_PROPERTY(bool VerticalScrollBar READ VerticalScrollBar WRITE SetVerticalScrollBar)
    Q_PROPERTY(bool HideFocus READ HideFocus WRITE SetHideFocus)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(bool HorzGridLine READ HorzGridLine WRITE SetHorzGridLine)
    Q_PROPERTY(int DisabledColor READ DisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(int SelectedColor READ SelectedColor WRITE SetSelectedColor)
    Q_PROPERTY(int SelectedFontColor READ SelectedFontColor WRITE SetSelectedFontColor)
    Q_PROPERTY(int HorzGridColor READ HorzGridColor WRITE SetHorzGridColor)
    Q_PROPERTY(Kit::TPenStyle HorzGridStyle READ HorzGridStyle WRITE SetHorzGridStyle)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(Kit::TKitListBoxLargeTextOptions LargeTextOptions READ LargeTextOptions WRITE
                   SetLargeTextOptions)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(Kit::TFontStyles SelectedFontStyle READ SelectedFontStyle WRITE SetSelectedFontStyle)
    Q_PROPERTY(bool VirtualMode READ VirtualMode WRITE SetVirtualMode)
    Q_PROPERTY(bool ItemAutoHeight READ ItemAutoHeight WRITE SetItemAutoHeight)
    Q_PROPERTY(bool BeveledFocus READ BeveledFocus WRITE SetBeveledFocus)
    Q_PROPERTY(int BevelFocusLightColor READ BevelFocusLightColor WRITE SetBevelFocusLightColor)
    Q_PROPERTY(int BevelFocusShadowColor READ BevelFocusShadowColor WRITE SetBevelFocusShadowColor)
    Q_PROPERTY(bool MeasureItemEvent READ MeasureItemEvent WRITE SetMeasureItemEvent)
    Q_PROPERTY(Kit::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
    Q_PROPERTY(Kit::TKitThemeMode ThemeMode READ ThemeMode WRITE SetThemeMode)
    Q_PROPERTY(bool ThemeGlobalMode READ ThemeGlobalMode WRITE SetThemeGlobalMode)

public:
    explicit TKitCustomListBox(QWidget* parent = nullptr);
    ~TKitCustomListBox() override;

    // The platform control's events.
    TKitNotifyEvent OnClick;
    TKitNotifyEvent OnDblClick;
    TKitNotifyEvent OnEnter;
    TKitNotifyEvent OnExit;
    TKitMouseEvent OnMouseDown;
    TKitMouseMoveEvent OnMouseMove;
    TKitMouseEvent OnMouseUp;
    TKitKeyEvent OnKeyDown;
    TKitKeyEvent OnKeyUp;
    TKitKeyPressEvent OnKeyPress;
    TKitDrawItemEvent OnDrawItem;
    TKitMeasureItemEvent OnMeasureItem;
    TKitLBGetDataEvent OnData;
    TKitLBFindDataEvent OnDataFind;
    // The kit's events.
    TKitNotifyEvent OnSelect;
    TKitListBoxEditShowEvent OnEditShow;
    TKitListBoxEditMeasureEvent OnEditMeasure;
    TKitListBoxEditChangeEvent OnEditChange;
    TKitNotifyEvent OnEditHide;

    TKitListBoxStrings* Items() const { return m_items; }
    // Rows in the list: the items, or in a virtual style the virtual count.
    int Count() const;
    // The row count of a virtual list (its rows come from OnData).
    void SetVirtualCount(int count);
    // The text of a row: the item, or in a virtual style what OnData gives.
    virtual QString ItemText(int index) const;
    void Clear();

    // The selected row (single selection) or the focused row (multiple selection); -1 for none.
    // A value outside the rows selects none.
    int ItemIndex() const { return m_item_index; }
    void SetItemIndex(int index);
    int TopIndex() const { return m_top_index; }
    void SetTopIndex(int index);
    int SelCount() const;
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int ItemHeight() const { return m_item_height; }
    void SetItemHeight(int height);
    // The row under a point of the client area; -1 where there is none.
    int ItemAtPos(QPoint p) const;
    // The row's rectangle in the client area (rows above TopIndex lie above it).
    KitRect ItemRect(int index) const;
    // How many rows the client area shows from the top row on, the last one maybe in part.
    int VisibleRows() const;

    KitColor Color() const { return m_color; }
    void SetColor(KitColor color);
    KitFont* Font() const { return m_font; }
    void SetFont(KitFont* font);
    bool MultiSelect() const { return m_multi_select; }
    void SetMultiSelect(bool multi);
    bool ExtendedSelect() const { return m_extended_select; }
    void SetExtendedSelect(bool extended);
    bool Sorted() const { return m_items->Sorted(); }
    void SetSorted(bool sorted) { m_items->SetSorted(sorted); }
    bool AutoComplete() const { return m_auto_complete; }
    void SetAutoComplete(bool value) { m_auto_complete = value; }
    Kit::TListBoxStyle Style() const { return m_style; }
    bool MultiLine() const { return m_multi_line; }
    // Switching it on resets LargeTextOptions.
    void SetMultiLine(bool multi);
    TKit3DCaption* Font3D() const { return m_font3d; }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    Kit::TKitListBoxEditOptions EditOptions() const { return m_edit_options; }
    void SetEditOptions(Kit::TKitListBoxEditOptions options) { m_edit_options = options; }
    bool VerticalScrollBar() const { return m_vertical_scroll_bar; }
    void SetVerticalScrollBar(bool show);
    bool HideFocus() const { return m_hide_focus; }
    void SetHideFocus(bool hide);
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);
    bool HorzGridLine() const { return m_horz_grid_line; }
    void SetHorzGridLine(bool line);
    KitColor DisabledColor() const { return m_disabled_color; }
    void SetDisabledColor(KitColor color);
    KitColor SelectedColor() const { return m_selected_color; }
    void SetSelectedColor(KitColor color);
    KitColor SelectedFontColor() const { return m_selected_font_color; }
    void SetSelectedFontColor(KitColor color);
    KitColor HorzGridColor() const { return m_horz_grid_color; }
    void SetHorzGridColor(KitColor color);
    Kit::TPenStyle HorzGridStyle() const { return m_horz_grid_style; }
    void SetHorzGridStyle(Kit::TPenStyle style);
    // Dropped while MultiSelect is on.
    bool HideSelection() const { return m_hide_selection && !m_multi_select; }
    void SetHideSelection(bool hide);
    Kit::TKitListBoxLargeTextOptions LargeTextOptions() const { return m_large_text; }
    // Any option but lbltNone switches MultiLine off.
    void SetLargeTextOptions(Kit::TKitListBoxLargeTextOptions options);
    int Margin() const { return m_margin; }
    void SetMargin(int margin);
    Kit::TFontStyles SelectedFontStyle() const { return m_selected_font_style; }
    void SetSelectedFontStyle(Kit::TFontStyles style);
    bool VirtualMode() const { return m_virtual_mode; }
    void SetVirtualMode(bool value);
    bool ItemAutoHeight() const { return m_item_auto_height; }
    void SetItemAutoHeight(bool value);
    bool BeveledFocus() const { return m_beveled_focus; }
    void SetBeveledFocus(bool value);
    KitColor BevelFocusLightColor() const { return m_bevel_focus_colors[0]; }
    void SetBevelFocusLightColor(KitColor color);
    KitColor BevelFocusShadowColor() const { return m_bevel_focus_colors[1]; }
    void SetBevelFocusShadowColor(KitColor color);
    bool MeasureItemEvent() const { return m_measure_item_event; }
    void SetMeasureItemEvent(bool value);
    Kit::TBorderStyle BorderStyle() const { return m_border_style; }
    void SetBorderStyle(Kit::TBorderStyle style);
    bool Ctl3D() const { return m_ctl3d; }
    void SetCtl3D(bool ctl3d);
    Kit::TKitThemeMode ThemeMode() const { return m_theme_mode; }
    void SetThemeMode(Kit::TKitThemeMode mode);
    bool ThemeGlobalMode() const { return m_theme_global_mode; }
    void SetThemeGlobalMode(bool global);
    bool Themed() const;
    // The widest row text in pixels (lbltHorzScrollBar).
    int HorizontalExtent() const { return m_horizontal_extent; }

    // A caption control kept beside the list ("SubLabel"), not owned.
    QWidget* BoundLabel() const { return m_bound_label; }
    void SetBoundLabel(QWidget* label);
    Kit::TKitLabelPosition BoundLabelPosition() const { return m_label_position; }
    void SetBoundLabelPosition(Kit::TKitLabelPosition position);
    int BoundLabelSpacing() const { return m_label_spacing; }
    void SetBoundLabelSpacing(int spacing);

    // The in-place editor. Insert puts an empty row at index (or appends one); otherwise the
    // ItemIndex row is edited.
    void ShowItemEditor(bool insert, int index);
    void HideItemEditor();
    QPlainTextEdit* Editor() const { return m_editor; }
    int EditIndex() const { return m_edit_index; }
    void DeleteSelected();
    void ClearSelection();
    // The window showing a truncated row in full (lbltShowHint); null until first needed.
    QLabel* HintWindow() const { return m_hint; }

    // While a row is being drawn: the painter and the canvas state the drawing steps hand on
    // (brush colour, kitClNone for a clear brush, and font).
    QPainter* Canvas() const { return m_canvas; }
    KitColor CanvasBrush() const { return m_canvas_brush; }
    void SetCanvasBrush(KitColor color) { m_canvas_brush = color; }
    KitFont* CanvasFont() const { return m_canvas_font; }

    // The width a row's text needs: measured with Font3D and expanded tabs, plus 4.
    virtual int ItemTextWidth(int index) const;
    // The sum of the row heights from the top row (from_top) or from row 0.
    int TotalItemsHeight(bool from_top) const;

    // Raises OnClick and OnSelect, as a click on a row does.
    void Click();
    // Raises OnDblClick.
    void DblClick();

    // IKitLineList.
    void AddLine(const QString& text) override;
    QString GetLastLine() const override;

    // IKitBackground: the list shows its provider's background when transparent.
    IKitBackground* BackProvider() override;
    bool BackIsTransparent() override { return m_transparent; }
    bool BackPaint(QPainter& canvas, const KitRect& r, QPoint p) override;
    bool IsTransparent() override { return m_transparent; }
    void BackOffset(QPoint p, QPoint& q) override { q = p; }
    void BackUpdateParent() override;
    void BackUpdate() override;
    QObject* BackMember(int) override { return nullptr; }
    int BackMemberCount() override { return 0; }

    QSize sizeHint() const override;

protected:
    // One row: the owner-draw steps (colours, background, text through DrawItem, grid line,
    // focus frame).
    virtual void DrawRow(QPainter& canvas, int index, KitRect rect, Kit::TOwnerDrawState state);
    // The row's text in the canvas font, or OnDrawItem with the text rectangle.
    virtual void DrawItem(int index, const KitRect& rect, Kit::TOwnerDrawState state);
    // OnMeasureItem, then the automatic height.
    virtual void MeasureItem(int index, int& height) const;
    // Raises OnSelect.
    virtual void Select();
    void Loaded() override;
    // The frame around the rows; 0 without a border.
    int BorderWidth() const;
    void ReconfigureFrame();

    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void RowsInserted(int index);
    void RowsDeleted(int index);
    void RowsCleared();
    void RowsChanged();
    void UpdateScrollBars();
    void RecomputeExtent();
    void MakeVisible(int index);
    // The user moved the caret to index: selection as the keys or the mouse say, then OnClick.
    void UserSelect(int index, Qt::KeyboardModifiers modifiers, bool toggle);
    void KeyboardSearch(const QString& text);
    bool EditorKey(QKeyEvent* event);
    void CommitEditor();
    void CancelEditor();
    void UpdateHint(QPoint pos);
    void HideHint();
    void PlaceBoundLabel();
    void PaintBorder(QPainter& painter);
    void DrawFocusRect(QPainter& canvas, const KitRect& r);
    void FillRowBackground(QPainter& canvas, const KitRect& r);
    int RowHeight(int index) const;
    void UpdateStyle();

    TKitListBoxStrings* m_items;
    int m_virtual_count = 0;
    int m_item_index = -1;
    int m_top_index = 0;
    int m_anchor = -1;
    std::vector<char> m_selected;
    int m_item_height = 16;
    KitColor m_color = static_cast<KitColor>(0xFF000005); // clWindow
    KitFont* m_font;
    bool m_multi_select = false;
    bool m_extended_select = true;
    bool m_auto_complete = true;
    QString m_search;
    QElapsedTimer m_search_clock;
    Kit::TListBoxStyle m_style = Kit::lbOwnerDrawFixed;
    bool m_multi_line = false;
    TKit3DCaption* m_font3d;
    bool m_transparent = false;
    Kit::TKitListBoxEditOptions m_edit_options;
    int m_edit_index = -1;
    bool m_edit_inserted = false;
    bool m_vertical_scroll_bar = true;
    bool m_hide_focus = false;
    bool m_flat = false;
    bool m_horz_grid_line = false;
    KitColor m_disabled_color = static_cast<KitColor>(0xFF000005);      // clWindow
    KitColor m_selected_color = static_cast<KitColor>(0xFF00000D);      // clHighlight
    KitColor m_selected_font_color = static_cast<KitColor>(0xFF00000E); // clHighlightText
    KitColor m_horz_grid_color = 0xC0C0C0;
    Kit::TPenStyle m_horz_grid_style = Kit::psSolid;
    int m_horizontal_extent = 0;
    bool m_hide_selection = false;
    QPlainTextEdit* m_editor = nullptr;
    Kit::TKitListBoxLargeTextOptions m_large_text = Kit::lbltNone;
    int m_margin = 1;
    Kit::TFontStyles m_selected_font_style;
    QLabel* m_hint = nullptr;
    bool m_virtual_mode = false;
    bool m_item_auto_height = false;
    bool m_beveled_focus = false;
    KitColor m_bevel_focus_colors[2] = {0xFFFFFF, 0x808080}; // light, shadow
    QPointer<QWidget> m_bound_label;
    Kit::TKitLabelPosition m_label_position = Kit::lpAbove;
    int m_label_spacing = 3;
    bool m_measure_item_event = false;
    Kit::TBorderStyle m_border_style = Kit::bsSingle;
    bool m_ctl3d = true;
    Kit::TKitThemeMode m_theme_mode = Kit::ttmPlatform;
    bool m_theme_global_mode = false;
    bool m_mouse_over = false;
    bool m_mouse_selecting = false;
    // Wheel turn not yet scrolled (angle units): small steps add up to rows.
    int m_wheel_rest = 0;
    QPainter* m_canvas = nullptr;
    KitColor m_canvas_brush = kitClNone;
    KitFont* m_canvas_font;
};

// The owner-drawn list box with everything published.
class TKitExtListBox : public TKitCustomListBox
{
    Q_OBJECT

public:
    using TKitCustomListBox::TKitCustomListBox;
};
