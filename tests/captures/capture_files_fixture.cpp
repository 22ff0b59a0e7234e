/*
 * Helpers for capture tests. ScreenshotPng paints a 320 x 200 palette picture and encodes it as
 * PNG in memory, and WriteScreenshot stores it and can date it. ReadOnlyFolder takes write
 * permission from a folder for its lifetime and restores it on destruction.
 */
#include "tests/captures/capture_files_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <unistd.h>

namespace capturetest {

QByteArray ScreenshotPng(int seed)
{
    QImage picture(320, 200, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i)
        palette.append(qRgb((i * 7 + seed * 31) & 0xff, (i * 3) & 0xff, (255 - i + seed) & 0xff));
    picture.setColorTable(palette);
    for (int y = 0; y < picture.height(); ++y)
    {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            line[x] = uchar((x / 8 + y / 8 + seed) & 0xff);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

void WriteScreenshot(const testsupport::TempDir& dir, const QString& rel, int seed,
                     const QString& date)
{
    dir.Write(rel, ScreenshotPng(seed));
    if (!date.isEmpty())
        testsupport::Touch(dir.Native(rel), date);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& root_dir, const QString& folder) : m_folder(folder)
{
    // A probe file is made while the folder is still writable; whether it can be unlinked
    // afterwards tells whether the lock holds.
    const QString probe = QDir(folder).filePath(".read_only_probe");
    QFile(probe).open(QIODevice::WriteOnly);
    if (::geteuid() == 0)
    {
        // "nobody" must pass through every folder from the test's root down to this one.
        for (QString dir = folder; dir.startsWith(root_dir); dir = QFileInfo(dir).absolutePath())
        {
            QFile::setPermissions(dir, QFile::permissions(dir) | QFile::ExeOther |
                                           QFile::ReadOther | QFile::ExeGroup | QFile::ReadGroup);
            if (dir == root_dir)
                break;
        }
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // Root is dropped to uid 65534 only after the permissions are set, since that user could not
    // change them.
    if (::geteuid() == 0)
        m_dropped_root = ::seteuid(65534) == 0;
    // The lock holds only when deleting the probe fails for the current effective user.
    m_holds = ::unlink(QFile::encodeName(probe).constData()) != 0;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Root is taken back first, so that the permissions can be restored and the probe deleted.
    if (m_dropped_root)
    {
        EXPECT_EQ(::seteuid(0), 0);
    }
    // The owner gets read, write and search again, so the probe can be removed and the temporary
    // folder deleted.
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(QDir(m_folder).filePath(".read_only_probe"));
}

} // namespace capturetest
