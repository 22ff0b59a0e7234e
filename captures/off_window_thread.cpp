#include "captures/off_window_thread.h"

#include <QEventLoop>
#include <QObject>

#include <exception>
#include <thread>

namespace captures {

platform::Result
RunOffWindowThread(const std::function<platform::Result(const ProgressReport&)>& work,
                   const ProgressReport& progress)
{
    QEventLoop loop;
    // Lives on the calling thread: the reports posted to it run there, in the order posted, and
    // all before the loop's quit, which is posted last.
    QObject receiver;
    platform::Result result;
    std::thread worker([&] {
        try
        {
            result = work([&](int percent) {
                QMetaObject::invokeMethod(
                    &receiver,
                    [&progress, percent] {
                        if (progress)
                            progress(percent);
                    },
                    Qt::QueuedConnection);
            });
        }
        catch (const std::exception& error)
        {
            result = platform::Result::Failure(QString::fromStdString(error.what()));
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}

} // namespace captures
