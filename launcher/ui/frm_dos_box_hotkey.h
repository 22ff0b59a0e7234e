#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace launcher {

// "DOSBox Hotkeys": DOSBox's default keys as a two-column table, with notes below. Opened from the
// Setup page's "See all DOSBox Hotkeys".
class TfrmDOSBoxHotkey : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDOSBoxHotkey(QWidget* parent = nullptr);

    QLabel* lblSource;
    QTreeWidget* lstList; // columns "Hotkey" and "Description"
    QPlainTextEdit* Memo1;
    QPushButton* btnRun;

    // The rows as the list stores them: " HOTKEY; Description".
    static const QStringList& ListItems();
    static const QStringList& MemoLines();

private:
    void btnRunClick();
};

// Adds a stored row (" HOTKEY; Description", the text before the first ";" is column 0) to list.
void AddHotkeyListItem(QTreeWidget* list, const QString& stored);

} // namespace launcher
