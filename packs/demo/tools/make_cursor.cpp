// Writes the demo pack's hand cursor: a 32 x 32 Windows cursor file (.cur, 32-bit pixels with an
// AND mask) showing a pointing hand, with its hotspot at the tip of the finger.
//
// Usage: make_cursor OUTPUT
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int kSize = 32;
constexpr int kHotspotX = 11;
constexpr int kHotspotY = 1;

void Put16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((value >> (8 * i)) & 0xFF);
}

// The hand: a raised finger above a palm with three bent fingers.
bool Inside(int x, int y)
{
    const bool finger = x >= 9 && x <= 13 && y >= 1 && y <= 16;
    const bool knuckles = x >= 14 && x <= 23 && y >= 10 && y <= 16;
    const bool palm = x >= 6 && x <= 23 && y >= 14 && y <= 26;
    const bool thumb = x >= 4 && x <= 8 && y >= 15 && y <= 21;
    return finger || knuckles || palm || thumb;
}

bool Edge(int x, int y)
{
    return Inside(x, y) &&
           (!Inside(x - 1, y) || !Inside(x + 1, y) || !Inside(x, y - 1) || !Inside(x, y + 1));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: make_cursor OUTPUT\n");
        return 2;
    }
    std::vector<unsigned char> pixels; // bottom-up BGRA rows
    std::vector<unsigned char> mask;   // bottom-up, 1 bit a pixel, rows padded to 32 bits
    for (int y = kSize - 1; y >= 0; --y)
    {
        std::uint32_t row_mask = 0;
        for (int x = 0; x < kSize; ++x)
        {
            const bool inside = Inside(x, y);
            const unsigned char level = Edge(x, y) ? 0x00 : 0xFF;
            pixels.insert(pixels.end(),
                          {level, level, level, static_cast<unsigned char>(inside ? 0xFF : 0x00)});
            if (!inside)
                row_mask |= 0x80000000u >> x;
        }
        for (int i = 3; i >= 0; --i)
            mask.push_back((row_mask >> (8 * i)) & 0xFF);
    }

    std::vector<unsigned char> image;
    Put32(image, 40);        // BITMAPINFOHEADER size
    Put32(image, kSize);     // width
    Put32(image, kSize * 2); // height of the pixels and the mask together
    Put16(image, 1);         // planes
    Put16(image, 32);        // bits a pixel
    Put32(image, 0);         // no compression
    Put32(image, static_cast<std::uint32_t>(pixels.size() + mask.size()));
    Put32(image, 0);
    Put32(image, 0);
    Put32(image, 0);
    Put32(image, 0);
    image.insert(image.end(), pixels.begin(), pixels.end());
    image.insert(image.end(), mask.begin(), mask.end());

    std::vector<unsigned char> file;
    Put16(file, 0); // reserved
    Put16(file, 2); // type: cursor
    Put16(file, 1); // one image
    file.push_back(kSize);
    file.push_back(kSize);
    file.push_back(0); // no palette
    file.push_back(0);
    Put16(file, kHotspotX);
    Put16(file, kHotspotY);
    Put32(file, static_cast<std::uint32_t>(image.size()));
    Put32(file, 6 + 16); // the image follows the directory
    file.insert(file.end(), image.begin(), image.end());

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out)
    {
        std::fprintf(stderr, "make_cursor: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
