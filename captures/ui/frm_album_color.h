#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace captures {

// "Album Setup": the colour style, picture size, scaling quality, slide transition and picture
// format of one album generation. Made anew for each generation, so it always opens with its
// defaults. Answers through DialogResult ("OK" / "CANCEL"), DialogIndex (style) and DialogValue2
// (size in percent), DialogValue3 (kernel), DialogValue4 (transition), DialogValue5 (format).
class TfrmAlbumColor : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAlbumColor(QWidget* parent = nullptr);

    QListWidget* lstColor;
    QLabel* imgPreview;
    QComboBox* cmbSize;
    QComboBox* cmbQuality;
    QComboBox* cmbTransition;
    QComboBox* cmbFormat;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void lstColorClick();
    void btnOkClick();
    void btnCancelClick();

    // The quality labels as the dialog lists them, and the kernel each selects.
    static const QStringList& QualityLabels();
    static int QualityKernel(int label_index);

    // Closing by the frame or Esc is Cancel.
    void reject() override;
};

} // namespace captures
