#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace captures {

// A 256-entry palette (0x00RRGGBB values).
using Palette = std::array<uint32_t, 256>;

// The palette a GIF of the album gets: entries 0-9 and 246-255 are the twenty static colours of
// the Windows default palette, entries 10-245 the colours an octree quantizer
// (Gervautz-Purgathofer, 8 levels, at most 236 leaves) finds in picture; unused entries are black.
Palette WindowsOptimalPalette(const QImage& picture);

// The twenty static colours, entries 0-9 then 246-255.
const std::array<uint32_t, 20>& WindowsStaticColours();

// Builds the octree one colour at a time. When it holds more leaves than allowed, the deepest
// reducible node (of those, the one added last) is merged into its parent.
class OctreeQuantizer
{
public:
    explicit OctreeQuantizer(int max_colours);

    void Add(uint32_t rgb);
    // The average colour of each leaf, in the tree's order.
    std::vector<uint32_t> Colours() const;
    int LeafCount() const { return m_leaf_count; }

private:
    struct Node
    {
        uint64_t red = 0;
        uint64_t green = 0;
        uint64_t blue = 0;
        uint64_t pixels = 0;
        std::array<int32_t, 8> children{-1, -1, -1, -1, -1, -1, -1, -1};
        bool leaf = false;
    };

    int NewNode(int level);
    void Reduce();
    void Collect(int node, std::vector<uint32_t>& colours) const;

    int m_max_colours;
    int m_leaf_count = 0;
    std::vector<Node> m_nodes;
    std::vector<int> m_free;
    std::array<std::vector<int>, 8> m_reducible; // per level, last added at the back
    uint32_t m_last_colour = 0;
    int m_last_leaf = -1; // the leaf of m_last_colour while no reduction has merged it
};

} // namespace captures
