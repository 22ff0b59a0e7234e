// Writes a tiny DOS program that prints one line of text and exits (see dos_program.h).
//
// Usage: make_dos_program OUTPUT TEXT
#include "packs/demo/tools/dos_program.h"

#include <cstdio>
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
    if (!demo::PrintableText(text))
    {
        std::fprintf(stderr, "make_dos_program: the text must be printable ASCII without '$'\n");
        return 2;
    }
    const std::vector<unsigned char> image = demo::PrintingComImage(text);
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
