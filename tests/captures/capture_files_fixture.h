#pragma once

#include "tests/platform/qt_printers.h"
#include "tests/support/temp_dir.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace capturetest {

// A screenshot as DOSBox saves one: a 320 x 200 PNG with a 256-colour palette. seed varies the
// picture, so screenshots differ in content.
QByteArray ScreenshotPng(int seed);

// Writes a screenshot (ScreenshotPng) at rel in dir and dates it ("touch -d" format; empty keeps
// the time of writing).
void WriteScreenshot(const testsupport::TempDir& dir, const QString& rel, int seed,
                     const QString& date = {});

// Makes a folder read-only for the life of the object, so that deleting or renaming in it fails.
// Root ignores folder permissions: a test running as root takes the effective user "nobody"
// meanwhile, and the folders from root_dir down are opened for it to pass through. Holds() tells
// whether a deletion there really fails (a test skips otherwise).
class ReadOnlyFolder
{
public:
    ReadOnlyFolder(const QString& root_dir, const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Holds() const { return m_holds; }

private:
    QString m_folder;
    bool m_dropped_root = false;
    bool m_holds = false;
};

} // namespace capturetest
