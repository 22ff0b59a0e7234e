#include "levels/tweak.h"

#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"

#include <QByteArray>
#include <QFile>

#include <cstring>

namespace levels {
namespace {

struct TMacTable
{
    int DosOffset;
    int MacOffset;
    int Length;
};

// Where the ten tables of a DOS level body lie in a Mac level record.
constexpr TMacTable MacTables[] = {
    {Foretable, 0, 720},       {Backtable, 720, 720},      {DoorLinks1, 1440, 256},
    {DoorLinks2, 1696, 256},   {RoomLinks, 1952, 96},      {StartPosition, 2112, 3},
    {GuardLocation, 2136, 24}, {GuardDirection, 2160, 24}, {GuardSkill, 2232, 24},
    {GuardColour, 2280, 24},
};

QString DiskImageError(const QString& path)
{
    return QStringLiteral("The disk image \"%1\" cannot be read or written.")
        .arg(platform::fs::DisplayPath(path));
}

} // namespace

// The sixteen records are patched in place: the disk image is large, the change small, and a
// rewrite through a temporary file would need room for a second copy and break hard links.
void TTweak::CopyDosLevelsToMacImage(const QString& dos_level_file, const QString& disk_image_file)
{
    TLevelSetImage dos_image;
    QString error;
    if (!dos_image.Load(dos_level_file, LevelFileSize, &error))
        throw platform::EInOutError(error);

    // Never created, never extended: the image must already hold the whole level area.
    if (!platform::fs::FileExists(disk_image_file))
        throw platform::EInOutError(DiskImageError(disk_image_file));
    QFile disk(platform::fs::Resolve(disk_image_file));
    if (!disk.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        throw platform::EInOutError(
            platform::fs::WithReason(DiskImageError(disk_image_file), disk.errorString()));
    if (disk.size() < MacLevelsOffset + MacLevelsSize)
        throw platform::EInOutError(
            QStringLiteral("The disk image \"%1\" is too small to hold the levels: %2 bytes.")
                .arg(platform::fs::DisplayPath(disk_image_file))
                .arg(disk.size()));
    if (!disk.seek(MacLevelsOffset))
        throw platform::EInOutError(DiskImageError(disk_image_file));
    QByteArray records = disk.read(MacLevelsSize);
    if (records.size() != MacLevelsSize)
        throw platform::EInOutError(DiskImageError(disk_image_file));

    for (int level = 0; level < LevelCount; ++level)
    {
        const std::uint8_t* body = dos_image.Data() + TLevelSetImage::BodyOffset(level);
        char* record = records.data() + level * MacLevelRecordSize;
        for (const TMacTable& table : MacTables)
            std::memcpy(record + table.MacOffset, body + table.DosOffset,
                        static_cast<size_t>(table.Length));
    }

    if (!disk.seek(MacLevelsOffset) || disk.write(records) != MacLevelsSize || !disk.flush())
        throw platform::EInOutError(
            platform::fs::WithReason(DiskImageError(disk_image_file), disk.errorString()));
    disk.close();
    if (disk.error() != QFileDevice::NoError)
        throw platform::EInOutError(
            platform::fs::WithReason(DiskImageError(disk_image_file), disk.errorString()));
}

} // namespace levels
