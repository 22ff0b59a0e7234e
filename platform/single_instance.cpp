#include "platform/single_instance.h"

#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

namespace {

QString RuntimeDir()
{
    // Qt checks that the folder belongs to the user and is private (0700), and falls back to a
    // private folder of its own in /tmp when $XDG_RUNTIME_DIR is not set.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

QString SafeFileName(const QString& name)
{
    QString safe = name.toUpper();
    for (QChar& c : safe)
    {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'_';
    }
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

} // namespace

SingleInstance::SingleInstance(const QString& name)
{
    const QString base =
        RuntimeDir() + u'/' + QStringLiteral("quorvid-instance-") + SafeFileName(name);
    m_lock_path = base + QStringLiteral(".lock");
    m_window_path = base + QStringLiteral(".window");
    m_lock = std::make_unique<QLockFile>(m_lock_path);
    // Never stale by age: a lock is stale only when its process is gone, which QLockFile checks.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
    {
        SetWindow(0);
        return;
    }
    m_already_running = m_lock->error() == QLockFile::LockFailedError;
    m_lock.reset();
    if (!m_already_running)
        return;
    QFile file(m_window_path);
    if (file.open(QIODevice::ReadOnly))
        m_previous_window = file.readAll().trimmed().toULongLong();
}

SingleInstance::~SingleInstance()
{
    if (m_lock)
    {
        QFile::remove(m_window_path);
        m_lock->unlock();
    }
}

void SingleInstance::SetWindow(std::uint64_t window_id)
{
    if (!m_lock)
        return;
    QSaveFile file(m_window_path);
    if (file.open(QIODevice::WriteOnly))
    {
        file.write(QByteArray::number(static_cast<qulonglong>(window_id)));
        // Without room the file keeps the id it had: a second start raises no window or an old one.
        fs::CommitWhole(file);
    }
}

} // namespace platform
