#include "kit/controls/kit_scroll_bars.h"

#include "platform/system_colors.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

namespace {

// One style object for every kit scroll bar, living as long as the application object.
QStyle* PlatformScrollBarStyle()
{
    static QPointer<QStyle> style;
    if (!style)
    {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

void KitUsePlatformScrollBar(QScrollBar* bar)
{
    QStyle* style = PlatformScrollBarStyle();
    if (!style || bar->style() == style)
        return; // a Qt built without it keeps the application's scroll bars
    bar->setStyle(style);
    bar->setPalette(platform::SystemColorsPalette());
}

void KitUsePlatformScrollBars(QAbstractScrollArea* area)
{
    KitUsePlatformScrollBar(area->verticalScrollBar());
    KitUsePlatformScrollBar(area->horizontalScrollBar());
}
