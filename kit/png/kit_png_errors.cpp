/*
 * Turns a zlib result code into a short text and raises the zlib error with that text appended.
 */
#include "kit/png/kit_png_errors.h"

std::string KitPNGZlibResultText(int result)
{
    const char* name = "";
    switch (result)
    {
    case -6:
        name = "incompatible version ";
        break;
    case -5:
        name = "buffer error ";
        break;
    case -4:
        name = "insufficient memory ";
        break;
    case -3:
        name = "data error ";
        break;
    case -2:
        name = "stream error ";
        break;
    case -1:
        name = "file error ";
        break;
    case 1:
        name = "stream end ";
        break;
    case 2:
        name = "need dictionary ";
        break;
    default:
        break;
    }
    std::string text(name);
    // For example, -3 gives "data error (-3)", and an unlisted code such as 7 gives just "(7)".
    text.append(1, '(').append(std::to_string(result)).append(1, ')');
    return text;
}

void RaiseKitPNGZlibError(int result)
{
    // The exception carries its own fixed text followed by a CRLF line and the description.
    throw EKitPNGZLIBError(std::string(EKitPNGZLIBError().what()) +
                           "\r\n Description: " + KitPNGZlibResultText(result));
}
