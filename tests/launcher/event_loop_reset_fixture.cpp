#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// QCoreApplication::exit() called while no event loop runs (a quit sequence or an accepted update
// in a test) leaves Qt's "quit now" flag set, and every later QEventLoop::exec(), a modal dialog's
// or a download's, would return at once. Only QCoreApplication::exec() clears the flag, so each
// test starts by running the application loop for one turn.
class ResetApplicationQuit : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (!QCoreApplication::instance())
            return;
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

const bool s_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetApplicationQuit);
    return true;
}();

}  // namespace
