#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace state {

// The controls the windows build, made the same way everywhere: named as the design names them
// (name may be null for a control nobody reaches by name), placed at geometry when one is given
// (a control in a layout gets none), and with the settings the windows share: plain-text labels,
// buttons that Enter does not press.

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry = {});
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                  const QRect& geometry = {});
// A label in a sunken panel frame, for the values a page shows (file date, size).
QLabel* MakeSunkenPanel(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry = {});
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption, bool checked,
                     const QRect& geometry = {});
// The caption shows "&&" as one "&", as the design's captions expect.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry = {});
// A drop-down list that shows all of its items up to 10 at once without scrolling.
QComboBox* MakeComboBox(QWidget* parent, const char* name, const QStringList& items,
                        const QRect& geometry = {});
// Replaces the drop-down list's items, the first one chosen (none for no items), as clear() and
// addItems() do. The items are kept in a string list model that shares the list instead of making
// an item object of each string: the game lists take a pack's 1000 games at start-up.
void SetComboItems(QComboBox* combo, const QStringList& items);
QListWidget* MakeListBox(QWidget* parent, const char* name, const QStringList& rows,
                         const QRect& geometry = {});
// A read-only text of lines, which Tab leaves.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QStringList& lines,
                         const QRect& geometry = {});
// A page added to pages under caption.
QWidget* MakePage(QTabWidget* pages, const char* name, const QString& caption);

// Gives the button the style's standard icon the first time it is shown: looking an icon up reads
// the desktop's icon theme and loads the picture plugins, which a page or window that is never
// shown need not wait for.
void SetStandardIconWhenShown(QAbstractButton* button, QStyle::StandardPixmap icon);

} // namespace state
