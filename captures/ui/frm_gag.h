#pragma once

#include "captures/album_project.h"
#include "state/ui/activated_dialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace captures {

class TfrmOpenProject;

// "Album Generator": picks screenshots of one game for an album, keeps a description per
// screenshot and for the album, keeps the selection in a project file in the launcher folder, and
// generates the HTML album and its self-extracting export. Open it with OpenAlbumEditor
// (captures/ui/album_editor.h). It initialises once each time it is shown, on a new project of
// the game Game names (GameIndex when Game is -1); its own message boxes and dialogs do not start
// it again.
class TfrmGag : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmGag(QWidget* parent = nullptr);

    QLabel* lblAll;
    QListWidget* lstAll;
    QLabel* lblSelected;
    QListWidget* lstSelected;
    QLabel* imgView;
    QPlainTextEdit* memDesc;
    QLineEdit* edtTitle;
    QPlainTextEdit* memAlbumDesc;
    QProgressBar* prgPercen;
    QPushButton* btnNew;
    QPushButton* btnOpen;
    QPushButton* btnSave;
    QPushButton* btnSaveAs;
    QPushButton* btnAdd;
    QPushButton* btnDelete;
    QPushButton* btnClear;
    QPushButton* btnSelectAllAll;
    QPushButton* btnUnselectAllAll;
    QPushButton* btnSelectAllSelected;
    QPushButton* btnUnselectAllSelected;
    QPushButton* btnGenerate;
    QPushButton* btnExport;
    QPushButton* btnSaveDesc; // hidden: stores the description like leaving the memo

    int Game = -1; // the game to show on the next showing; -1: GameIndex
    QString AlbumWorkDir;
    QString ScreenshotGameFolder;
    QString ProjectName;
    TAlbum Album;
    int AlbumSaved = 0;
    QString CurrentShot; // the shot whose preview shows and whose description the memo holds

    void FormActivate() override { InitEditor(); }
    void InitEditor();
    QString CaptureFolder() const;

    // The project.
    void NewProject();
    void LoadProject();
    void WriteProject();
    void SaveAlbum();
    void SaveAlbumAs();
    void OpenAlbum();
    void ShowProject();
    void UpdateAlbumCaption();
    void UpdateCounters();
    void LoadScreenshotList();
    void LoadScreenshotDesc();
    void SaveScreenshotDesc();
    void ClearAlbumTemp();

    // The buttons and lists.
    void btnNewClick();
    void btnOpenClick() { OpenAlbum(); }
    void btnSaveClick();
    void btnSaveAsClick() { SaveAlbumAs(); }
    void btnAddClick();
    void btnDeleteClick();
    void btnClearClick();
    void lstAllClick();
    void lstSelectedClick();
    void btnGenerateClick() { GenerateAndView(); }
    void btnExportClick() { ExportAlbum(); }

    // The album (frm_gag_album.cpp).
    void GenerateAndView();
    void ViewAlbum();
    void ExportAlbum();
    void BuildSelfExtractingAlbum(const QString& target);

    // Stores the description being edited and empties the album's temp folder.
    void done(int result) override;

protected:
    void BuildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Stores the memo's edit for the shot it was typed for, then shows name (none when empty) with
    // its description.
    void ShowShot(const QString& name);
    // The click of a list: shows its shown row's shot; when the list whose row was shown shows
    // none, no shot.
    void FollowList(QListWidget* list);
    int m_game = -1;                     // the game of this showing
    QListWidget* m_shown_list = nullptr; // the list whose shown row the preview shows
    // The description as it was read for CurrentShot, or last written: the memo is written only
    // when its text differs.
    QString m_loaded_desc;
    bool m_lost_edit_told = false; // the memo's edit could not be written, and that was told
    void SetProgress(int percent);
};

} // namespace captures
