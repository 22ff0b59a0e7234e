// Writes a tiny DOS program: a COM image that prints one line of text and exits. DOS (and DOSBox)
// runs a file named .EXE that has no "MZ" header as a COM image, so the demo pack's games can be
// made here without any outside program.
//
// Usage: make_dos_program OUTPUT TEXT
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: make_dos_program OUTPUT TEXT\n");
        return 2;
    }
    const std::string text = argv[2];
    for (const unsigned char c : text)
    {
        // INT 21h AH=09h prints up to the first '$'.
        if (c < 0x20 || c > 0x7e || c == '$')
        {
            std::fprintf(stderr,
                         "make_dos_program: the text must be printable ASCII without '$'\n");
            return 2;
        }
    }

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

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    if (!out)
    {
        std::fprintf(stderr, "make_dos_program: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
