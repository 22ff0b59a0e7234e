/*
 * Reads and writes container files: a 9-byte kind signature, then an item count and an offset
 * table of file positions, then the items. ContainerDetectFile finds the kind from the signature
 * and checks the count against the file size. ContainerLoadItemFromFile takes that offset table,
 * or detects it itself, and seeks to one item so it can load that item alone. ContainerSaveToFile
 * writes the signature followed by the container's own stream. The kKinds table, indexed by
 * KitContainerKind, supplies both the signature texts and the default extensions.
 */
#include "kit/store/kit_container_file.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_file_errors.h"
#include "kit/store/kit_item_list.h"
#include "kit/store/kit_list_item.h"
#include "platform/fs.h"

#include <QBuffer>
#include <QFile>

namespace {

// One row of the kind table: the eight signature characters and the default file extension.
struct KindEntry
{
    const char* text;
    const char* ext;
};

constexpr KindEntry kKinds[] = {
    {"KITIML30", "iml"}, {"KITBML30", "bmp"}, {"KITWVL30", "wav"},
    {"KITSLL30", "txt"}, {"KITGLL50", "*"},   {"KITIML30", "bmp"},
};
// This must equal the number of kKinds rows. It also equals kckUnknown, the value returned when no
// row matches.
constexpr int kKindCount = 6;
// One length byte plus eight characters. With the 4-byte count the header is 13 bytes, which is
// the smallest offset an item can have.
constexpr qint64 kSignatureSize = 9;
// Signature and count.
constexpr qint64 kFileHeaderSize = kSignatureSize + 4;

std::string Quoted(const QString& file_name)
{
    // The ANSI form of the name, in double quotes, for error messages.
    return "\"" + KitQStringToAnsi(file_name) + "\"";
}

// Opens the file for reading; the run-time library's open error when it cannot.
void OpenForReading(QFile& file, const QString& file_name)
{
    file.setFileName(platform::fs::Resolve(file_name));
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError("Cannot open file " + Quoted(file_name) + ": " +
                          KitQStringToAnsi(file.errorString()));
}

} // namespace

QByteArray ContainerSignature(int kind)
{
    if (kind < 0 || kind >= kKindCount)
        return {};
    // A leading byte 8, then the text. For example, kind 2 gives 9 bytes: 0x08 followed by
    // KITWVL30.
    return QByteArray(1, '\x08') + kKinds[kind].text;
}

QString ContainerKindFileExt(int kind, bool with_dot)
{
    if (kind < 0 || kind >= kKindCount)
        return QString();
    const QString ext = QString::fromLatin1(kKinds[kind].ext);
    return with_dot ? u'.' + ext : ext;
}

int ContainerDetectFile(const QString& file_name, int& count, std::vector<std::int32_t>* offsets)
{
    // The count is set before anything can fail, so the caller sees -1 for an unknown kind or a
    // failed read.
    count = -1;
    QFile file;
    OpenForReading(file, file_name);
    KitStream stream(file);
    // A file shorter than the signature is reported as unknown, not as a read error.
    if (stream.Size() < kSignatureSize)
        return kckUnknown;
    const QByteArray signature = stream.ReadBytes(kSignatureSize);
    int kind = kckUnknown;
    for (int i = 0; i < kKindCount && kind == kckUnknown; ++i)
    {
        if (signature == ContainerSignature(i))
            kind = i;
    }
    if (kind == kckUnknown)
        return kind;
    return KitWithFileName(file_name, [&] {
        const std::int32_t items = stream.ReadInt32();
        // 4LL keeps the product in 64 bits. For example, 3 items need at least 13 + 12 = 25 bytes,
        // so a 20-byte file raises EReadError.
        if (items < 0 || items > kKitMaxLoadItems || kFileHeaderSize + 4LL * items > stream.Size())
            throw EReadError();
        if (offsets)
        {
            offsets->clear();
            offsets->reserve(static_cast<std::size_t>(items));
            for (std::int32_t i = 0; i < items; ++i)
                offsets->push_back(stream.ReadInt32());
        }
        count = items;
        return kind;
    });
}

bool ContainerLoadItemFromFile(const QString& file_name, int expected_kind,
                               const std::vector<std::int32_t>* offsets, TKitListItem* item,
                               int index)
{
    // Holds the table detected here when the caller passes none; offsets then points at it for the
    // rest of the call.
    std::vector<std::int32_t> detected;
    if (!offsets)
    {
        int count = 0;
        if (ContainerDetectFile(file_name, count, &detected) != expected_kind)
            throw KitException("Cannot open file " + KitQStringToAnsi(file_name));
        offsets = &detected;
    }
    // The index is checked before item, so a bad index raises an error even when item is null.
    if (index < 0 || index >= static_cast<int>(offsets->size()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    if (!item)
        return false;
    QFile file;
    // The file is opened again here, separately from the detection above, which opened and closed
    // its own QFile.
    OpenForReading(file, file_name);
    KitStream stream(file);
    KitWithFileName(file_name, [&] {
        const qint64 offset = (*offsets)[static_cast<std::size_t>(index)];
        // The offset must lie past the 13-byte header and inside the file. The item's own reading
        // checks the rest.
        if (offset < kFileHeaderSize || offset >= stream.Size())
            throw EReadError();
        stream.Seek(offset);
        item->LoadFromStream(stream);
    });
    return true;
}

void ContainerSaveToFile(const QString& file_name, int kind, KitItemStore& container)
{
    const QByteArray signature = ContainerSignature(kind);
    if (signature.isEmpty())
        throw EFCreateError("Cannot create file " + Quoted(file_name) + ": no container kind " +
                            std::to_string(kind));
    // The whole file is built in memory first, so a failure inside SaveItemsToStream throws before
    // anything is written to disk.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    KitStream stream(buffer);
    stream.WriteBytes(signature);
    container.SaveItemsToStream(stream, true);
    if (!platform::fs::WriteFileAtomically(file_name, buffer.data()))
        throw EFCreateError("Cannot create file " + Quoted(file_name));
}
