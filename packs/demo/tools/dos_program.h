#pragma once

// A tiny DOS program: a COM image that prints one line of text and exits. DOS (and DOSBox) runs a
// file named .EXE that has no "MZ" header as a COM image, so the demo packs' games are made by the
// build without any outside program.

#include <string>
#include <vector>

namespace demo {

// Whether text can be printed by the program: printable ASCII without "$", which ends the text
// for the DOS call that prints it.
inline bool PrintableText(const std::string& text)
{
    for (const unsigned char c : text)
    {
        if (c < 0x20 || c > 0x7e || c == '$')
            return false;
    }
    return true;
}

// The COM image that prints text and a line end, then ends with exit code 0.
inline std::vector<unsigned char> PrintingComImage(const std::string& text)
{
    // A COM image is loaded at offset 100h of its segment; the message follows the 12 code bytes.
    const unsigned message = 0x100 + 12;
    const unsigned char low = message & 0xFF;
    const unsigned char high = message >> 8;
    std::vector<unsigned char> image;
    image.insert(image.end(), {0xBA, low, high});  // mov dx, message
    image.insert(image.end(), {0xB4, 0x09});       // mov ah, 09h: print the string at DS:DX
    image.insert(image.end(), {0xCD, 0x21});       // int 21h
    image.insert(image.end(), {0xB8, 0x00, 0x4C}); // mov ax, 4C00h: end with exit code 0
    image.insert(image.end(), {0xCD, 0x21});       // int 21h
    image.insert(image.end(), text.begin(), text.end());
    image.insert(image.end(), {0x0D, 0x0A, '$'});
    return image;
}

} // namespace demo
