#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// The kit reports its failures by raising exceptions with fixed texts. Every kit error derives from
// KitException; the run-time library's classes the kit raises keep their names. Messages are the
// kit's exact texts (8-bit, Windows-1252), so what() is the text itself.
class KitException : public std::runtime_error
{
public:
    explicit KitException(const std::string& message) : std::runtime_error(message) {}
    QString Message() const { return QString::fromLatin1(what()); }
};

// Declares an error class whose every instance carries the same fixed text.
#define KIT_FIXED_ERROR(Name, Base, Text)                                                          \
    class Name : public Base                                                                       \
    {                                                                                              \
    public:                                                                                        \
        Name() : Base(Text) {}                                                                     \
        explicit Name(const std::string& message) : Base(message) {}                               \
    };

// The run-time library's stream error: a read that cannot deliver every byte asked for.
KIT_FIXED_ERROR(EReadError, KitException, "Stream read error")
// The run-time library's stream write error.
KIT_FIXED_ERROR(EWriteError, KitException, "Stream write error")
// The run-time library's out-of-resources error (the timer pool's "no timer left").
KIT_FIXED_ERROR(EOutOfResources, KitException, "Not enough timers available")
// The run-time library's list error: an index outside a list ("List index out of bounds (5)").
KIT_FIXED_ERROR(EListError, KitException, "List index out of bounds")
// The run-time library's conversion error, raised by Assign between unrelated classes
// ("Cannot assign a TKitGradient to a TKitBevel").
KIT_FIXED_ERROR(EConvertError, KitException, "Conversion error")
// The class registry's error for a name nobody registered ("Class TKitFoo not found").
KIT_FIXED_ERROR(EClassNotFound, KitException, "Class not found")
// The graphics library's error for picture data it cannot read ("Bitmap image is not valid").
KIT_FIXED_ERROR(EInvalidGraphic, KitException, "Bitmap image is not valid")
// The graphics library's error for an operation a picture cannot do ("Invalid image size").
KIT_FIXED_ERROR(EInvalidGraphicOperation, KitException, "Invalid graphic operation")
// The run-time library's file errors ("Cannot open file \"x\"", "Cannot create file \"x\"").
KIT_FIXED_ERROR(EFOpenError, KitException, "Cannot open file")
KIT_FIXED_ERROR(EFCreateError, KitException, "Cannot create file")
