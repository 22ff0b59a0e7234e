#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class QLockFile;

// Tells whether another instance of the same program runs for the same user. The first instance
// holds a lock file in the user's runtime folder ($XDG_RUNTIME_DIR, mode 0700), named after the
// upper-cased executable file name, so no other user's process can take the name, and a lock left
// by a crashed instance is found stale (its process is gone) instead of reporting "running".
// Beside the lock, the first instance keeps a small file with its window id for later starts.
namespace platform {

class SingleInstance
{
public:
    // Probes under name (the executable's file name, upper-cased by the probe).
    explicit SingleInstance(const QString& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool AlreadyRunning() const { return m_already_running; }
    // The first instance's window id as it recorded it; 0 when none (or in the first instance).
    std::uint64_t PreviousWindow() const { return m_previous_window; }
    // The first instance records its window id (0 until it has one).
    void SetWindow(std::uint64_t window_id);

    QString LockPath() const { return m_lock_path; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_lock_path;
    QString m_window_path;
    bool m_already_running = false;
    std::uint64_t m_previous_window = 0;
};

} // namespace platform
