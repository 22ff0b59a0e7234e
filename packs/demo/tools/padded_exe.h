#pragma once

// Wraps a COM image into a DOS "MZ" program. DOS loads only the image the header declares and
// ignores what follows it (the overlay), so the file can be made as large as a patch at a fixed
// offset needs while the program stays a few bytes of code: WritePaddedExe extends the file with
// a hole, which takes no room on disk.
//
// The header starts the image with CS = SS = the PSP segment and IP = 100h (initial CS and SS of
// FFF0h, relative to the load segment that follows the 100h-byte PSP), so COM code built for
// origin 100h runs unchanged.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace demo {

inline std::vector<unsigned char> MakeExe(const std::vector<unsigned char>& com_image)
{
    const std::size_t header_size = 32; // two paragraphs
    const std::size_t load_size = header_size + com_image.size();
    const std::size_t image_paragraphs = (com_image.size() + 15) / 16;
    // 64 KB from the PSP, as a COM program expects: the PSP's 10h paragraphs, the image, the rest.
    const std::size_t min_alloc = 0x1000 - 0x10 - image_paragraphs;

    auto word = [](std::vector<unsigned char>& out, std::size_t value) {
        out.push_back(static_cast<unsigned char>(value & 0xFF));
        out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
    };
    std::vector<unsigned char> file = {'M', 'Z'};
    word(file, load_size % 512);         // bytes on the last page
    word(file, (load_size + 511) / 512); // pages of the load module
    word(file, 0);                       // relocations
    word(file, header_size / 16);        // header paragraphs
    word(file, min_alloc);               // extra paragraphs needed
    word(file, 0xFFFF);                  // extra paragraphs wanted
    word(file, 0xFFF0);                  // initial SS, relative: the PSP
    word(file, 0xFFFE);                  // initial SP
    word(file, 0);                       // checksum
    word(file, 0x0100);                  // initial IP
    word(file, 0xFFF0);                  // initial CS, relative: the PSP
    word(file, 0x1C);                    // relocation table offset
    word(file, 0);                       // overlay number
    file.resize(header_size, 0);
    file.insert(file.end(), com_image.begin(), com_image.end());
    return file;
}

// Writes the program of com_image to path, extended with zero bytes (a hole in the file) up to
// size; false when it cannot be written.
inline bool WritePaddedExe(const std::filesystem::path& path,
                           const std::vector<unsigned char>& com_image, std::size_t size)
{
    const std::vector<unsigned char> exe = MakeExe(com_image);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(exe.data()),
                  static_cast<std::streamsize>(exe.size()));
        if (!out)
            return false;
    }
    std::error_code error;
    if (exe.size() < size)
        std::filesystem::resize_file(path, size, error);
    return !error;
}

} // namespace demo
