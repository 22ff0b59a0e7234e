#ifdef QUORVID_TEST_WIDGETS
#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <QTimer>

#include <gtest/gtest.h>

namespace {

#ifdef QUORVID_TEST_WIDGETS
using TestApplication = QApplication;
#else
using TestApplication = QGuiApplication;
#endif

// QCoreApplication::exit() called while no event loop runs (a quit sequence or an accepted update
// in a test) leaves Qt's "quit now" flag set, and every later QEventLoop::exec(), a modal dialog's
// or a download's, would return at once. Only QCoreApplication::exec() clears the flag, so each
// test starts by running the application loop for one turn.
class ResetApplicationQuit : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

} // namespace

// Every test program starts its application object first: windows need a QApplication (the
// window tests are built with QUORVID_TEST_WIDGETS), pictures, colours and the desktop opener a
// QGuiApplication. Tests run on Qt's offscreen platform.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetApplicationQuit);
    return RUN_ALL_TESTS();
}
