#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class KitItemStore;
class TKitListItem;

// Container files: the 9-byte signature of their kind (a length byte 8 and eight characters),
// then the container stream with the offset table, so the offsets are file positions and one
// item can be read without the others.
enum KitContainerKind
{
    kckImageList = 0,   // "KITIML30", "iml"
    kckBitmap = 1,      // "KITBML30", "bmp"
    kckWave = 2,        // "KITWVL30", "wav"
    kckStringList = 3,  // "KITSLL30", "txt"
    kckGraphic = 4,     // "KITGLL50", "*"
    kckBitmapImage = 5, // "KITIML30" as kind 0, so a file is never detected as this kind
    kckUnknown = 6,
};

// The signature of a kind 0-5 (9 bytes); empty for any other.
QByteArray ContainerSignature(int kind);
// The default extension of a kind ("iml", with_dot: ".iml"); "" for kind 6 and any other.
QString ContainerKindFileExt(int kind, bool with_dot);

// The kind of a file by its first 9 bytes (table order, the first match wins; kckUnknown when
// none matches or the file is shorter) and, for a known kind, its item count and (when offsets
// is given) its offset table. The count must fit the file and the load limit: 0 <= count <=
// kKitMaxLoadItems and 13 + 4 x count <= size, else EReadError naming the file. A file that cannot
// be opened raises EFOpenError.
int ContainerDetectFile(const QString& file_name, int& count, std::vector<std::int32_t>* offsets);

// Loads item number index of the file into item. Without offsets the file is detected first and
// must be of expected_kind (else KitException "Cannot open file <name>"); with offsets (from an
// earlier ContainerDetectFile) the kind is not checked. An index outside the table raises
// EListError; an offset outside the file, or an item that does not read, the read error (with
// the file's name). True when the item was loaded.
bool ContainerLoadItemFromFile(const QString& file_name, int expected_kind,
                               const std::vector<std::int32_t>* offsets, TKitListItem* item,
                               int index);

// Writes the container file of a kind 0-5: the signature, then the items with the offset table.
// The file is written whole through a temporary file and a rename; EFCreateError when it cannot
// be.
void ContainerSaveToFile(const QString& file_name, int kind, KitItemStore& container);
