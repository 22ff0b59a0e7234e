#pragma once

#include "kit/controls/kit_custom_list_box.h"
#include "kit/controls/kit_custom_scroll_box.h"
#include "kit/controls/kit_header_control.h"
#include "kit/controls/kit_line_list.h"
#include "kit/core/kit_ini_ctrl.h"

#include <QPointer>

#include <functional>

class TKitListBox;

// The inner list of TKitListBox: the owner-drawn list that also tells its list box where the
// mouse moves.
class TKitMyListBox : public TKitExtListBox
{
    Q_OBJECT

public:
    explicit TKitMyListBox(TKitListBox* list_box, QWidget* parent);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // A key the rows do not take goes on up through the list box: it is told so.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    TKitListBox* m_list_box;
};

using TSectionEvent = std::function<void(QObject* sender, int section, int width)>;
using TKitLBGetLineSettingsEvent = std::function<void(
    QObject* sender, int index, Kit::TOwnerDrawState state, KitColor& color, KitFont* font)>;
using TKitIniCtrlEvent =
    std::function<void(QObject* sender, TKitIniCtrl* ini, const QString& section)>;
using TKitLBCompareItemEvent =
    std::function<void(QObject* sender, const QString& s1, const QString& s2, int& result)>;

// The multi-column list the windows place: a scroll box holding a header, whose sections are the
// columns, above an owner-drawn list of rows. Each row is one text cut at the Delimiter; piece i
// is drawn in column i, aligned as section i says, with grid lines, selection and alternate-row
// colours. Its column widths can be kept in an ini file. Nearly every property is a facade over
// the header or the inner list.
//
// A window builds it between beginLoading() and loaded(): the handlers it assigns to the list
// box (OnClick, OnDblClick, OnKeyDown, ...) are copied to the inner list at loaded(), so they see
// the inner list as sender; handlers assigned later are not copied.
class TKitListBox : public TKitCustomScrollBox, public IKitLineList
{
    Q_OBJECT
    Q_INTERFACES(IKitLineList)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int HeaderHeight READ HeaderHeight WRITE SetHeaderHeight)
    Q_PROPERTY(bool HeaderVisible READ HeaderVisible WRITE SetHeaderVisible)
    Q_PROPERTY(Kit::TKitLBGridLines GridLines READ GridLines WRITE SetGridLines)
    Q_PROPERTY(int VirtualWidth READ VirtualWidth WRITE SetVirtualWidth)
    Q_PROPERTY(QString Section READ Section WRITE SetSection)
    Q_PROPERTY(QString IniKey READ IniKey WRITE SetIniKey)

public:
    explicit TKitListBox(QWidget* parent = nullptr);
    ~TKitListBox() override;

    // The list box's own handlers, copied to the inner list at loaded().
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

    TSectionEvent OnHeaderSized;
    TSectionNotifyEvent OnHeaderSectionResize;
    // Full owner drawing (a style other than lbStandard): the list box draws nothing itself.
    TKitDrawItemEvent OnDrawItem;
    TKitDrawItemEvent OnPrepareDrawItem;
    TKitLBGetLineSettingsEvent OnGetLineSettings;
    TKitIniCtrlEvent OnIniReadData;
    TKitIniCtrlEvent OnIniWriteData;
    // Published for the forms; nothing raises it.
    TKitLBCompareItemEvent OnSSCompareItem;

    TKitHeaderControl* Header() const { return m_header; }
    TKitMyListBox* List() const { return m_list; }

    TKitListBoxStrings* Items() const;
    void SetItems(const KitStrings* items);
    void Clear();
    KitColor Color() const;
    void SetColor(KitColor color);
    KitFont* Font() const;
    void SetFont(KitFont* font);
    KitFont* HeaderFont() const;
    void SetHeaderFont(KitFont* font);
    THeaderSections* HeaderSections() const;
    void SetHeaderSections(const THeaderSections* sections);
    bool HeaderVisible() const;
    void SetHeaderVisible(bool visible);
    bool AllowResize() const;
    void SetAllowResize(bool allow);
    bool HeaderHotTrack() const;
    void SetHeaderHotTrack(bool hot);
    bool HeaderFlat() const;
    void SetHeaderFlat(bool flat);
    bool ListEnabled() const;
    // Enables or disables the inner list, the header and the list box itself.
    void SetListEnabled(bool enabled);
    bool ExtendedSelect() const;
    void SetExtendedSelect(bool value);
    bool MultiSelect() const;
    void SetMultiSelect(bool value);
    bool Sorted() const;
    void SetSorted(bool value);
    bool TabStop() const;
    void SetTabStop(bool value);
    bool ItemAutoHeight() const;
    void SetItemAutoHeight(bool value);
    bool BeveledFocus() const;
    void SetBeveledFocus(bool value);
    KitColor BevelFocusShadowColor() const;
    void SetBevelFocusShadowColor(KitColor color);
    KitColor BevelFocusLightColor() const;
    void SetBevelFocusLightColor(KitColor color);
    // The hint and its display, set on the inner list and the header.
    QString Hint() const;
    void SetHint(const QString& hint);
    bool ShowHint() const { return m_show_hint; }
    void SetShowHint(bool show);
    // The mouse cursor over the rows.
    void SetListCursor(Qt::CursorShape shape);
    Qt::CursorShape ListCursor() const;
    // Always false: the list box scrolls only horizontally, and by VirtualWidth.
    bool AutoScroll() const { return false; }

    Kit::TListBoxStyle Style() const { return m_style; }
    // Also decides the inner list's measuring and virtual mode.
    void SetStyle(Kit::TListBoxStyle style);
    char Delimiter() const { return m_delimiter; }
    void SetDelimiter(char delimiter);
    Kit::TKitLBGridLines GridLines() const { return m_grid_lines; }
    void SetGridLines(Kit::TKitLBGridLines lines);
    KitColor SelectedFontColor() const { return m_selected_font_color; }
    void SetSelectedFontColor(KitColor color);
    KitColor GridHorzColor() const { return m_grid_horz_color; }
    void SetGridHorzColor(KitColor color);
    KitColor GridVertColor() const { return m_grid_vert_color; }
    void SetGridVertColor(KitColor color);
    KitColor SelectedColor() const { return m_selected_color; }
    void SetSelectedColor(KitColor color);
    Kit::TFontStyles SelectedFontStyle() const { return m_selected_font_style; }
    void SetSelectedFontStyle(Kit::TFontStyles style);
    Kit::TPenStyle GridHorzStyle() const { return m_grid_horz_style; }
    void SetGridHorzStyle(Kit::TPenStyle style);
    Kit::TPenStyle GridVertStyle() const { return m_grid_vert_style; }
    void SetGridVertStyle(Kit::TPenStyle style);
    Kit::TKitLabelOptions ColumnOptions() const { return m_column_options; }
    void SetColumnOptions(Kit::TKitLabelOptions options);
    bool AlternateColors() const { return m_alternate_colors; }
    void SetAlternateColors(bool alternate);
    KitColor AltLineColor() const { return m_alt_line_color; }
    void SetAltLineColor(KitColor color);
    KitColor AltFontColor() const { return m_alt_font_color; }
    void SetAltFontColor(KitColor color);
    int VirtualWidth() const { return m_virtual_width; }
    // Ignored when negative or unchanged.
    void SetVirtualWidth(int width);
    bool VirtualAutoWidth() const { return m_virtual_auto_width; }
    void SetVirtualAutoWidth(bool value);
    void UpdateVirtualAutoWidth();

    TKitIniCtrl* IniLink() const { return m_ini_link; }
    void SetIniLink(TKitIniCtrl* link);
    Kit::TKitIniUse IniUse() const { return m_ini_use; }
    void SetIniUse(Kit::TKitIniUse use) { m_ini_use = use; }
    QString Section() const { return m_section; }
    void SetSection(const QString& section) { m_section = section; }
    QString IniKey() const { return m_ini_key; }
    void SetIniKey(const QString& key) { m_ini_key = key; }
    // Whether the form stores Section and IniKey (they differ from their defaults).
    bool StoredSection() const { return m_section != QLatin1String("Common"); }
    bool StoredIniKey() const { return m_ini_key != QLatin1String("ListBoxData"); }
    // The ini control IniUse chooses; null for none.
    TKitIniCtrl* ChosenIniCtrl() const;
    // The column widths from the ini value, and back.
    void ReadIniData();
    void WriteIniData();
    // "38,481,60": the section widths joined by commas.
    QString WidthsText() const;

    // The indexed Integer properties: 0 HeaderHeight, 1 ItemIndex, 2 TopIndex, 3 SelCount,
    // 4 ItemHeight, 5 ColumnCount; other indexes read 0 and write nothing.
    int GetIntProp(int index) const;
    void SetIntProp(int index, int value);
    int HeaderHeight() const { return GetIntProp(0); }
    void SetHeaderHeight(int height) { SetIntProp(0, height); }
    int ItemIndex() const { return GetIntProp(1); }
    void SetItemIndex(int index) { SetIntProp(1, index); }
    int TopIndex() const { return GetIntProp(2); }
    void SetTopIndex(int index) { SetIntProp(2, index); }
    int SelCount() const { return GetIntProp(3); }
    int ItemHeight() const { return GetIntProp(4); }
    void SetItemHeight(int height) { SetIntProp(4, height); }
    int ColumnCount() const { return GetIntProp(5); }

    // Focuses the inner list.
    void SetFocus();
    // The list box counts as focused when it or its inner list is.
    bool Focused() const;

    // IKitLineList.
    void AddLine(const QString& text) override;
    QString GetLastLine() const override;

    // Where the mouse moves over the rows (empty here).
    virtual void ListMouseMove(Qt::KeyboardModifiers shift, int x, int y);

protected:
    virtual TKitHeaderControl* CreateHeader();
    virtual TKitMyListBox* CreateList();
    // Draws one row: colours, cells split at the Delimiter, grid lines.
    virtual void DrawColumnItem(QObject* control, int index, const KitRect& rect,
                                Kit::TOwnerDrawState state);
    void AlignControls() override;
    void ThemeChanged() override;
    // The stored sections replace the default one.
    void ReadState() override;
    void Loaded() override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    // The rows take the keys: the list box never has the focus itself (its proxy is the list).
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void HeaderSectionResized(TKitHeaderControl* header, THeaderSection* section);
    void RepaintList();
    void ForwardKey(QKeyEvent* event);
    void PrepareRowColors(int index, Kit::TOwnerDrawState state);

    TKitHeaderControl* m_header = nullptr;
    TKitMyListBox* m_list = nullptr;
    char m_delimiter = ';';
    Kit::TKitLBGridLines m_grid_lines = Kit::glNone;
    Kit::TListBoxStyle m_style = Kit::lbStandard;
    KitColor m_selected_font_color = static_cast<KitColor>(0xFF00000E); // clHighlightText
    KitColor m_grid_horz_color = 0xC0C0C0;
    KitColor m_grid_vert_color = 0xC0C0C0;
    KitColor m_selected_color = static_cast<KitColor>(0xFF00000D); // clHighlight
    Kit::TFontStyles m_selected_font_style;
    int m_virtual_width = 0;
    QPointer<TKitIniCtrl> m_ini_link;
    Kit::TKitIniUse m_ini_use = Kit::ioNone;
    QString m_section = QStringLiteral("Common");
    QString m_ini_key = QStringLiteral("ListBoxData");
    Kit::TKitLabelOptions m_column_options;
    Kit::TPenStyle m_grid_horz_style = Kit::psSolid;
    Kit::TPenStyle m_grid_vert_style = Kit::psSolid;
    bool m_virtual_auto_width = false;
    bool m_alternate_colors = false;
    KitColor m_alt_line_color = 0xC0C0C0;
    KitColor m_alt_font_color = static_cast<KitColor>(0xFF000008); // clWindowText
    bool m_show_hint = false;
    bool m_aligning = false;
    bool m_forwarding_key = false;
    // The key event the rows had and passed on: on its way up to the form it passes the list
    // box, which must not hand it to the rows again.
    const QKeyEvent* m_key_from_rows = nullptr;
    friend class TKitMyListBox;
};
