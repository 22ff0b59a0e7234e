#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QElapsedTimer>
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
// before the release. It also comes as the window manager hands the focus back from a closing box
// while the user is already clicking Delete: the list is filled anew a moment before the press,
// too late for anyone to see it. Either way the handler acts on the choice the user saw, never on
// the list as the activation left it. A choice the window replaced on its own counts as seen once
// it has been drawn and shown for kNoticeMs, or once the user works the list.
//
// The window makes one per list (read gives the choice as the window shows it now) and watches
// the buttons whose handlers act on it; it calls Replacing() before it changes the choice on its
// own; each handler calls Take() before anything that can run the event loop.
template <typename Choice> class ChoiceAtPress : public QObject
{
public:
    // The least time in which a person sees a change on the screen and reacts to it.
    static constexpr qint64 kNoticeMs = 250;

    // list: the control that shows the choice; it owns this object.
    ChoiceAtPress(QWidget* list, std::function<Choice()> read)
        : QObject(list), m_list(list), m_read(std::move(read))
    {
        list->installEventFilter(this);
        m_drawn_in = list;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(list))
            m_drawn_in = area->viewport();
        if (m_drawn_in != list)
            m_drawn_in->installEventFilter(this);
    }

    void Watch(QAbstractButton* button)
    {
        // The choice is read as the press event arrives: a button repaints its window before it
        // tells of the press.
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

    // The window is about to replace the choice on its own: until the new one has been seen, the
    // user still acts on this one.
    void Replacing()
    {
        if (!m_replaced)
            m_replaced = m_read();
        m_drawn.invalidate();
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
        const QEvent::Type type = event->type();
        if (watched == m_drawn_in && type == QEvent::Paint)
        {
            if (m_replaced && !m_drawn.isValid())
                m_drawn.start();
        }
        else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                 type == QEvent::KeyPress)
        {
            if (watched == m_list || watched == m_drawn_in)
            {
                m_replaced.reset(); // the user works the list: what it shows is their choice
            }
            else
            {
                // A press on a watched button, taken by its pressed() during this event.
                m_at_press = Shown();
                QTimer::singleShot(0, this, [this] { m_at_press.reset(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Choice Shown()
    {
        if (m_replaced && m_drawn.isValid() && m_drawn.elapsed() >= kNoticeMs)
            m_replaced.reset();
        return m_replaced ? *m_replaced : m_read();
    }

    QWidget* m_list;
    QWidget* m_drawn_in = nullptr; // where the list draws its rows
    std::function<Choice()> m_read;
    std::optional<Choice> m_at_press; // read as a press event reached a button
    std::optional<Choice> m_pressed;  // the press being handled, until its click takes it
    std::optional<Choice> m_replaced; // what the user saw before the window replaced it
    QElapsedTimer m_drawn;            // since the replacement was first drawn
};

} // namespace state
