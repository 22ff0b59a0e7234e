/*
 * Builds the kit's list box and gradient title bar with the look the windows share, with a local
 * helper setting the common form font on each. Both call beginLoading() before any property is
 * set. The list is returned still loading, so its caller can attach handlers before calling
 * loaded(). The title bar needs no handlers, so it is finished and loaded here.
 */
#include "state/ui/kit_controls.h"

namespace state {

namespace {

constexpr KitColor kWindow = static_cast<KitColor>(0xFF000005);  // clWindow
constexpr KitColor kMenuBar = static_cast<KitColor>(0xFF00001E); // clMenuBar
constexpr KitColor kBlack = 0x000000;
constexpr KitColor kBlue = 0xFF0000;
constexpr KitColor kYellow = 0x00FFFF;
constexpr int kTitleBarHeight = 17;

void FormFont(KitFont* font)
{
    font->SetName(QStringLiteral("Tahoma"));
    font->SetHeight(-11);
}

} // namespace

TKitListBox* MakeKitListBox(QWidget* parent, const char* name,
                            const std::vector<ListColumn>& columns, Kit::TKitLBGridLines grid_lines,
                            bool plain_cursor, const QRect& geometry)
{
    auto* list = new TKitListBox(parent);
    list->beginLoading();
    if (name)
        list->setObjectName(name);
    // An invalid rectangle, such as the default empty one, leaves the geometry unset so that a
    // layout can place the list.
    if (geometry.isValid())
        list->setGeometry(geometry);
    for (const ListColumn& column : columns)
        list->HeaderSections()->Add(column.title, column.width, column.alignment);
    list->SetColor(kWindow);
    FormFont(list->Font());
    FormFont(list->HeaderFont());
    list->SetItemHeight(16);
    list->SetGridLines(grid_lines);
    // The horizontal grid colour is set only when some grid is drawn. With glNone it keeps the
    // kit's own value.
    if (grid_lines != Kit::glNone)
        list->SetGridHorzColor(kMenuBar);
    if (!plain_cursor)
        list->SetListCursor(Qt::PointingHandCursor);
    return list;
}

TKitPanelFill* MakeTitleBar(QWidget* parent, const char* name, const QString& caption,
                            const QRect& geometry)
{
    auto* bar = new TKitPanelFill(parent);
    bar->beginLoading();
    if (name)
        bar->setObjectName(name);
    if (geometry.isValid())
        bar->setGeometry(geometry);
    bar->setFixedHeight(kTitleBarHeight);
    bar->SetCaption(caption);
    FormFont(bar->Font());
    bar->Font()->SetColor(kYellow);
    bar->Bevel()->SetMode(Kit::bmCustom);
    TKitFillObject* fill = bar->FillObject();
    fill->SetStyle(Kit::sfGradient);
    fill->Gradient()->SetColor(kBlack);
    fill->Gradient()->SetEndColor(kBlue);
    fill->Gradient()->SetColorCount(64);
    fill->Gradient()->SetStyle(Kit::gstHorizontal);
    // Loading ends only after every fill and font setting is in place, so the bar applies them all
    // together.
    bar->loaded();
    return bar;
}

} // namespace state
