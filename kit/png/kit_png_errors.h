/*
 * Declares the codec's exception classes, each built on KitException with a fixed message. The
 * format name macro is spliced into those messages by adjacent string-literal concatenation and is
 * undefined again after the list. Two helpers word zlib results and raise the zlib error. The
 * chunk code raises EKitPNGError without text when assigning mismatched chunks, and with
 * kitPNGNoSuchPaletteEntry when a palette index is out of range.
 */
#pragma once

#include "kit/core/kit_exception.h"

#include <string>

// The PNG codec's error classes, each with its fixed text. The quotation marks round the format's
// name belong to the texts.
#define KIT_PNG_NAME "\"Portable Network Graphics\""

// Each message is one literal built at compile time. "\r\n" pieces begin a second line, as in the
// IHDR-order message.
KIT_FIXED_ERROR(EKitPNGInvalidFileHeader, KitException,
                "The file being readed is not a valid " KIT_PNG_NAME
                " image because it contains an invalid header. This file may be corrupted, try "
                "obtaining it again.")
KIT_FIXED_ERROR(EKitPNGIHDRNotFirst, KitException,
                "This " KIT_PNG_NAME " image is not supported or it might be invalid.\r\n"
                "(IHDR chunk is not the first)")
KIT_FIXED_ERROR(EKitPNGUnexpectedEnd, KitException,
                "This " KIT_PNG_NAME
                " image is invalid because the decoder found an unexpected end of the file.")
KIT_FIXED_ERROR(EKitPNGNoImageData, KitException, "This " KIT_PNG_NAME " image contains no data.")
KIT_FIXED_ERROR(EKitPNGInvalidIHDR, KitException,
                "The " KIT_PNG_NAME " image could not be loaded because one of its main piece of "
                "data (ihdr) might be corrupted")
KIT_FIXED_ERROR(EKitPNGSizeExceeds, KitException,
                "This " KIT_PNG_NAME " image is not supported because either it's width or height "
                "exceeds the maximum size, which is 65535 pixels length.")
KIT_FIXED_ERROR(EKitPNGUnknownCompression, KitException,
                "This " KIT_PNG_NAME " image is encoded with an unknown compression scheme which "
                "could not be decoded.")
KIT_FIXED_ERROR(EKitPNGUnknownInterlace, KitException,
                "This " KIT_PNG_NAME " image uses an unknown interlace scheme which could not be "
                "decoded.")
KIT_FIXED_ERROR(EKitPNGInvalidPalette, KitException,
                "The " KIT_PNG_NAME " image contains an invalid palette.")
KIT_FIXED_ERROR(EKitPNGMissingMultipleIDAT, KitException,
                "This " KIT_PNG_NAME " image is invalid because it has missing image parts.")
KIT_FIXED_ERROR(EKitPNGZLIBError, KitException,
                "Could not decompress the image because it contains invalid compressed data.")
KIT_FIXED_ERROR(EKitPNGHeaderNotPresent, KitException,
                "This operation is not valid because the current image contains no valid header.")
KIT_FIXED_ERROR(EKitPNGInvalidNewSize, KitException,
                "The new size provided for image resizing is invalid.")
KIT_FIXED_ERROR(EKitPNGError, KitException, "The chunks must be compatible to be assigned.")
KIT_FIXED_ERROR(EKitPNGOutMemory, KitException,
                "Some operation could not be performed because the system is out of resources. "
                "Close some windows and try again.")

#undef KIT_PNG_NAME

// EKitPNGError's second text.
inline constexpr const char* kitPNGNoSuchPaletteEntry = "There is no such palette entry.";

// zlib's result as the codec words it ("data error (-3)"); zError() lacks the codes.
std::string KitPNGZlibResultText(int result);

// Raises EKitPNGZLIBError with the result text after the fixed text.
[[noreturn]] void RaiseKitPNGZlibError(int result);
