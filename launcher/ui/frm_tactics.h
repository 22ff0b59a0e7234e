#pragma once

#include "state/ui/activated_dialog.h"

class QLabel;
class QListWidget;

namespace launcher {

// The title of the second tactics set, shown in the VEZE dialog and over the viewer's right
// picture.
QString NewTacticsTitle();

// "Tactics View": the original computer tactics beside their counterparts in the new set, one
// picture each. Row k of one list is the counterpart of row k of the other.
class TfrmTactics : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmTactics(QWidget* parent = nullptr);

    QLabel* panNormal;
    QLabel* panNew;
    QLabel* imgNormal;
    QLabel* imgNew;
    QListWidget* lstNormal;
    QListWidget* lstNew;

    static const QStringList& NormalRows();
    static const QStringList& NewRows();

    // The picture of a row: LauncherDir + "tactics\screenshots\normal\" (or "new\") + NN + "-" +
    // the row's text + ".jpg", NN being row + 1 in two digits.
    static QString PicturePath(bool new_set, int row, const QString& row_text);

    // Selects row 0 in both lists without loading a picture (a click on it loads them); runs once
    // each time it is shown.
    void FormActivate() override;
    void lstNormalClick();
    void lstNewClick();
    // Load the picture of the selected row; a missing or broken picture shows nothing.
    void ShowNormalTactic();
    void ShowNewTactic();

protected:
    void BuildControls() override;
};

} // namespace launcher
