#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace state {

// What the buttons of a window act on (the chosen rows of a list, the game they belong to), as the
// screen showed it when the user pressed one of them.
//
// The main window fills its capture lists anew on every activation (ResetTabSelections), and an
// activation can come between the press of a button and the handler of its click: a press on the
// main window while another window of ours has the focus asks for the activation, which arrives
// before the release. It can also come just before the press, when the window manager hands the
// focus back from a closing box while the user is already clicking: the list is then filled anew
// but not yet drawn. Either way the handler acts on the choice the user saw, never on the list as
// the activation left it.
//
// The window makes one per list (read gives the choice as the window shows it now) and watches
// the buttons whose handlers act on it; it calls Replacing() before it changes the choice on its
// own; each handler calls Take() before anything that can run the event loop.
template <typename Choice> class ChoiceAtPress : public QObject
{
public:
    // shows: the widget that draws the choice (a list's viewport); it owns this object.
    ChoiceAtPress(QWidget* shows, std::function<Choice()> read)
        : QObject(shows), m_shows(shows), m_read(std::move(read))
    {
        shows->installEventFilter(this);
    }

    void Watch(QAbstractButton* button)
    {
        // The choice is read as the press event arrives: a button repaints its window before it
        // tells of the press, and that would draw a replaced choice the user never saw.
        button->installEventFilter(this);
        connect(button, &QAbstractButton::pressed, this, [this] {
            m_pressed = m_at_press ? std::move(*m_at_press) : Shown();
            m_at_press.reset();
        });
        // A press that ends without a click (released beside the button) is forgotten once its
        // release has been handled; a click's handler has taken it by then.
        connect(button, &QAbstractButton::released, this,
                [this] { QTimer::singleShot(0, this, [this] { m_pressed.reset(); }); });
    }

    // The window is about to replace the choice on its own: until the new one is drawn, the
    // screen still shows this one.
    void Replacing()
    {
        if (!m_replaced)
            m_replaced = m_read();
    }

    // The choice of the press that led to this click; the one shown now for a handler that runs
    // without a press.
    Choice Take()
    {
        std::optional<Choice> pressed = std::exchange(m_pressed, std::nullopt);
        return pressed ? std::move(*pressed) : Shown();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Paint:
            if (watched == m_shows)
                m_replaced.reset();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            if (watched != m_shows)
            {
                // Taken by the button's pressed() during this event, else dropped after it.
                m_at_press = Shown();
                QTimer::singleShot(0, this, [this] { m_at_press.reset(); });
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Choice Shown() const { return m_replaced ? *m_replaced : m_read(); }

    QWidget* m_shows;
    std::function<Choice()> m_read;
    std::optional<Choice> m_at_press; // read as a press event reached a button
    std::optional<Choice> m_pressed;  // the press being handled, until its click takes it
    std::optional<Choice> m_replaced; // the choice the screen shows until it is drawn anew
};

} // namespace state
