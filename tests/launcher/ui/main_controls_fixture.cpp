/*
 * Collects the main window's controls for the tests. The constructor fetches each one from the
 * window through testsupport::Named, using its object name and the type the test needs, and keeps
 * it as a typed pointer. A Controls value holds nothing but these pointers. Tests therefore build
 * a new one from the window wherever they need it, even for a single call, and nothing has to be
 * kept or refreshed between uses.
 */
#include "tests/launcher/ui/main_controls_fixture.h"

#include "launcher/ui/tray_icon_component.h"
#include "launcher/ui/user_bar.h"
#include "tests/support/ui/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace mainwindowtest {

// The members are initialised in the order the header declares them, because C++ runs member
// initialisers in that order whatever order this list names them; keeping the two lists in step
// keeps the order of lookups plain to read. Only the quoted string is looked up, and the member
// name merely mirrors it, so a control renamed in the window needs only its string changed here.
// The timers and the user bar are fetched the same way as the widgets. The window is only read and
// is not kept.
Controls::Controls(const QWidget* window)
    : PageControl1(testsupport::Named<QTabWidget>(window, "PageControl1")),
      TabSheet1(testsupport::Named<QWidget>(window, "TabSheet1")),
      tabScreenshot(testsupport::Named<QWidget>(window, "tabScreenshot")),
      tabMovie(testsupport::Named<QWidget>(window, "tabMovie")),
      TabSheet7(testsupport::Named<QWidget>(window, "TabSheet7")),
      tabVideo(testsupport::Named<QWidget>(window, "tabVideo")),
      TabSheet9(testsupport::Named<QWidget>(window, "TabSheet9")),
      tabAbout(testsupport::Named<QWidget>(window, "tabAbout")),
      cmbName(testsupport::Named<QComboBox>(window, "cmbName")),
      cmbName2(testsupport::Named<QComboBox>(window, "cmbName2")),
      cmbName3(testsupport::Named<QComboBox>(window, "cmbName3")),
      cmbName4(testsupport::Named<QComboBox>(window, "cmbName4")),
      grpScreen(testsupport::Named<QGroupBox>(window, "grpScreen")),
      panSize(testsupport::Named<QLabel>(window, "panSize")),
      cmbSSize(testsupport::Named<QComboBox>(window, "cmbSSize")),
      chkWideScreen(testsupport::Named<QCheckBox>(window, "chkWideScreen")),
      panEnhan(testsupport::Named<QLabel>(window, "panEnhan")),
      cmbEffect(testsupport::Named<QComboBox>(window, "cmbEffect")),
      cmbGCard(testsupport::Named<QComboBox>(window, "cmbGCard")),
      grpSpeed(testsupport::Named<QGroupBox>(window, "grpSpeed")),
      panCPU(testsupport::Named<QLabel>(window, "panCPU")),
      cmbCycle(testsupport::Named<QComboBox>(window, "cmbCycle")),
      panSound(testsupport::Named<QLabel>(window, "panSound")),
      cmbSound(testsupport::Named<QComboBox>(window, "cmbSound")),
      panFrameskip(testsupport::Named<QLabel>(window, "panFrameskip")),
      cmbFrameskip(testsupport::Named<QComboBox>(window, "cmbFrameskip")),
      chkDSound(testsupport::Named<QCheckBox>(window, "chkDSound")),
      chkDIntro(testsupport::Named<QCheckBox>(window, "chkDIntro")),
      grpDOSBox(testsupport::Named<QGroupBox>(window, "grpDOSBox")),
      btnDOSBoxHotkey(testsupport::Named<QPushButton>(window, "btnDOSBoxHotkey")),
      chkStatus(testsupport::Named<QCheckBox>(window, "chkStatus")),
      panCF5(testsupport::Named<QLabel>(window, "panCF5")),
      panCAF5(testsupport::Named<QLabel>(window, "panCAF5")),
      cmbOS(testsupport::Named<QComboBox>(window, "cmbOS")),
      panLang(testsupport::Named<QLabel>(window, "panLang")),
      btnDefault(testsupport::Named<QPushButton>(window, "btnDefault")),
      btnStat(testsupport::Named<QPushButton>(window, "btnStat")),
      btnHome(testsupport::Named<QPushButton>(window, "btnHome")),
      btnYoutube(testsupport::Named<QPushButton>(window, "btnYoutube")),
      btnRun(testsupport::Named<QPushButton>(window, "btnRun")),
      btnQuit(testsupport::Named<QPushButton>(window, "btnQuit")),
      Timer2(testsupport::Named<QTimer>(window, "Timer2")),
      fileManual(testsupport::Named<QListWidget>(window, "fileManual")),
      fileReview(testsupport::Named<QListWidget>(window, "fileReview")),
      fileEtc(testsupport::Named<QListWidget>(window, "fileEtc")),
      btnManualView(testsupport::Named<QPushButton>(window, "btnManualView")),
      btnReviewView(testsupport::Named<QPushButton>(window, "btnReviewView")),
      btnEtcView(testsupport::Named<QPushButton>(window, "btnEtcView")),
      imgUserBar(testsupport::Named<launcher::TUserBar>(window, "imgUserBar")),
      Timer1(testsupport::Named<QTimer>(window, "Timer1")),
      TrayIcon1(testsupport::Named<launcher::TTrayIconComponent>(window, "TrayIcon1"))
{
}

} // namespace mainwindowtest
