#include "launcher/ui/user_bar.h"

#include "launcher/info_documents.h"
#include "launcher/ui/timer_switch.h"
#include "platform/fs.h"
#include "platform/picture.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/shared_state.h"
#include "state/ui/hand_cursor.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>

namespace launcher {

TUserBar::TUserBar(QWidget* parent) : QLabel(parent)
{
    setObjectName("imgUserBar");
    setAlignment(Qt::AlignCenter);
    state::MarkHandPointCursor(this);
    hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(2500);
    connect(Timer1, &QTimer::timeout, this, platform::GuardedSlot(this, &TUserBar::Timer1Timer));
}

void TUserBar::SetUp(bool shown)
{
    if (!shown)
    {
        hide();
        Timer1->stop();
        return;
    }
    m_pictures = platform::fs::ListFiles(state::shared().LauncherDir + "user_bar_1\\", "*.jpg");
    show();
    SetCycling(true);
}

void TUserBar::SetCycling(bool cycling)
{
    SetTimerEnabled(Timer1, cycling);
}

void TUserBar::Timer1Timer()
{
    if (m_pictures.isEmpty())
        return;
    // A generator of its own: drawing from the program's generator here would change the level
    // set a fixed seed must reproduce whenever this timer fires during the preparation.
    const int k = static_cast<int>(QRandomGenerator::global()->bounded(m_pictures.size()));
    const QImage picture =
        platform::picture::Read(state::shared().LauncherDir + "user_bar_1\\" + m_pictures[k]);
    if (!picture.isNull())
        setPixmap(QPixmap::fromImage(picture));
}

void TUserBar::mouseReleaseEvent(QMouseEvent* event)
{
    // A click: the left button released over the bar (imgUserBarClick).
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    {
        platform::Guarded([] {
            QString message;
            if (OpenWebShortcut(state::shared().LauncherDir + "zarvel.url", &message) !=
                OpenOutcome::Opened)
            {
                platform::dialogs::ShowMessage(message);
            }
        });
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace launcher
