// Turns a COM image (make_dos_program's output) into a DOS program padded to a minimum size, so the
// VEZE tactics patch finds its offset in every demo game's program.
//
// Usage: make_padded_exe INPUT OUTPUT MIN_SIZE   (INPUT and OUTPUT may be the same file)
#include "packs/demo/tools/padded_exe.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: make_padded_exe INPUT OUTPUT MIN_SIZE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> com((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
    {
        std::fprintf(stderr, "make_padded_exe: cannot read %s\n", argv[1]);
        return 1;
    }
    // A COM image starting with "MZ" would already be a program of its own kind.
    if (com.empty() || com.size() > 0xFE00 || (com.size() >= 2 && com[0] == 'M' && com[1] == 'Z'))
    {
        std::fprintf(stderr, "make_padded_exe: %s is no COM image\n", argv[1]);
        return 1;
    }
    const std::vector<unsigned char> exe =
        demo::MakePaddedExe(com, static_cast<std::size_t>(std::strtoull(argv[3], nullptr, 10)));
    in.close();
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(exe.data()), static_cast<std::streamsize>(exe.size()));
    if (!out)
    {
        std::fprintf(stderr, "make_padded_exe: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
