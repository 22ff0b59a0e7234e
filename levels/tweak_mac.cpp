#include "levels/tweak.h"

#include "platform/errors.h"
#include "platform/fs.h"

#include <QByteArray>

#include <cstring>
#include <optional>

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
        .arg(platform::fs::Resolve(path));
}

} // namespace

void TTweak::CopyDosLevelsToMacImage(const QString& dos_level_file, const QString& disk_image_file)
{
    TLevelSetImage dos_image;
    QString error;
    if (!dos_image.Load(dos_level_file, LevelFileSize, &error))
        throw platform::EInOutError(error);

    // The disk image is never created and keeps its size; the patched image is written whole
    // through a temporary file, so a failure leaves the old image as it was.
    if (!platform::fs::FileExists(disk_image_file))
        throw platform::EInOutError(DiskImageError(disk_image_file));
    std::optional<QByteArray> disk = platform::fs::ReadFile(disk_image_file);
    if (!disk || disk->size() < MacLevelsOffset + MacLevelsSize)
        throw platform::EInOutError(DiskImageError(disk_image_file));

    for (int level = 0; level < LevelCount; ++level)
    {
        const std::uint8_t* body = dos_image.Data() + TLevelSetImage::BodyOffset(level);
        char* record = disk->data() + MacLevelsOffset + level * MacLevelRecordSize;
        for (const TMacTable& table : MacTables)
            std::memcpy(record + table.MacOffset, body + table.DosOffset,
                        static_cast<size_t>(table.Length));
    }

    if (!platform::fs::WriteFileAtomically(disk_image_file, *disk))
        throw platform::EInOutError(DiskImageError(disk_image_file));
}

} // namespace levels
