#pragma once

#include <QLabel>
#include <QStringList>

class QTimer;

namespace launcher {

// The user bar below the pages (imgUserBar): a strip of the pack's pictures ("user_bar_1\*.jpg"),
// a new one at random every 2500 ms (Timer1); a click opens the pack's web shortcut "zarvel.url".
class TUserBar : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kHeight = 40;

    explicit TUserBar(QWidget* parent = nullptr);

    // Shown with the folder's pictures re-read and cycling, or hidden and still (SetUpUserBar).
    void SetUp(bool shown);
    // Timer1 on or off; a bar that is cycling already goes on without restarting.
    void SetCycling(bool cycling);
    // The picture files found by the last SetUp(true), sorted as the folder lists them.
    const QStringList& Pictures() const { return m_pictures; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Timer1Timer();

    QTimer* Timer1 = nullptr;
    QStringList m_pictures;
};

} // namespace launcher
