#pragma once

#include "state/ui/activated_dialog.h"
#include "state/ui/choice_at_press.h"

#include <QString>

class QListWidget;
class QPushButton;

namespace captures {

// "Open Album File": the album projects in the album's work folder. OK (or a double click) on a
// project answers OpenProjectResult "OK" and its ProjectName; Cancel answers "Cancel"; Delete
// removes a project after asking. The caller presets OpenProjectResult to "Cancel", so closing by
// the frame opens nothing.
class TfrmOpenProject : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmOpenProject(QWidget* parent = nullptr);

    QListWidget* fileAlbums;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnDelete;

    QString AlbumWorkDir; // the folder listed, ending in "\"
    QString ProjectName;
    QString OpenProjectResult;

    void FormActivate() override;
    void btnOkClick();
    void btnCancelClick();
    void btnDeleteClick();

private:
    // The project Delete acts on, as the user saw it when pressing it.
    state::ChoiceAtPress<QString>* m_chosen = nullptr;
};

} // namespace captures
