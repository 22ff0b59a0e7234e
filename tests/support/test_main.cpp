#ifdef QUORVID_TEST_WIDGETS
#include <QApplication>
#else
#include <QGuiApplication>
#endif
#include <QCursor>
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

// The mouse pointer belongs to the platform and outlives a test. QTest::mouseMove on a widget
// moves it with QCursor::setPos, which sends nothing when the pointer is already there: a test
// whose first move goes where an earlier test left the pointer would get no move at all (the
// list box's hint test, run twice). Each test starts with the pointer away from every window.
class ParkMousePointer : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { QCursor::setPos(-10000, -10000); }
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
    // The pointer is parked first; the application loop's turn then delivers what that sent.
    ::testing::UnitTest::GetInstance()->listeners().Append(new ParkMousePointer);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetApplicationQuit);
    return RUN_ALL_TESTS();
}
