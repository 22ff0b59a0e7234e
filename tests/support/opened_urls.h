#pragma once

#include "tests/support/dosbox_runner.h"
#include "tests/support/temp_dir.h"

#include <QList>
#include <QUrl>

// Records what the desktop's opener would have opened (web addresses and local files) instead of
// starting a browser or another program, for as long as it lives: a stand-in "xdg-open" first on
// the PATH notes each argument and ends at once.
class OpenedUrls
{
public:
    OpenedUrls();

    // What was opened, in order: local files as file URLs.
    QList<QUrl> urls() const;
    void clear() const;

private:
    testsupport::TempDir m_dir;
    testsupport::ScopedEnv m_path;
};
