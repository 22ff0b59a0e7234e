/*
 * Builds album palettes. An octree quantizer counts the picture's colours into leaves and merges
 * nodes whenever the leaf count passes its limit. WindowsOptimalPalette then places the leaves'
 * average colours between the twenty static Windows colours. Nodes live in one vector addressed by
 * index; merged children's slots go to a free list that NewNode reuses. m_reducible holds, per
 * level, the inner nodes in creation order, and Reduce takes them from the back.
 */
#include "captures/octree_quantizer.h"

namespace captures {

namespace {

constexpr int kDepth = 8;
constexpr int kStaticCount = 10; // at each end of the palette
// 256 - 2 * 10 = 236 entries left for the picture's own colours.
constexpr int kOptimalColours = 256 - 2 * kStaticCount;

} // namespace

const std::array<uint32_t, 20>& WindowsStaticColours()
{
    static const std::array<uint32_t, 20> colours = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
        0xC0C0C0, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000,
        0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return colours;
}

OctreeQuantizer::OctreeQuantizer(int max_colours) : m_max_colours(max_colours)
{
    m_nodes.reserve(1024);
    // Node 0 is the root; it sits at level 0, so it is an inner node registered as reducible.
    NewNode(0);
}

int OctreeQuantizer::NewNode(int level)
{
    int index;
    if (!m_free.empty())
    {
        index = m_free.back();
        m_free.pop_back();
        // A reused slot still holds a freed node's sums and children, so it is reset before use.
        m_nodes[index] = Node{};
    }
    else
    {
        index = static_cast<int>(m_nodes.size());
        m_nodes.emplace_back();
    }
    // Only nodes at depth 8 are leaves; every shallower node is recorded as reducible at its
    // level.
    if (level == kDepth)
    {
        m_nodes[index].leaf = true;
        ++m_leaf_count;
    }
    else
    {
        m_reducible[level].push_back(index);
    }
    return index;
}

void OctreeQuantizer::Add(uint32_t rgb)
{
    // RGB32 pixels carry 0xFF in the top byte; masking it off lets equal colours compare equal.
    rgb &= 0xFFFFFF;
    // A colour repeating the previous one starts at its leaf, and the loop condition then skips
    // the whole descent. With m_last_leaf at -1 the descent starts at the root.
    int node = (m_last_leaf >= 0 && rgb == m_last_colour) ? m_last_leaf : 0;
    for (int level = 0; node != m_last_leaf && !m_nodes[node].leaf; ++level)
    {
        const int shift = 7 - level;
        // The child is picked by bit (7 - level) of red, green and blue: at level 0, 0xFF0000 goes
        // to child 4.
        const int child = (((rgb >> (16 + shift)) & 1) << 2) | (((rgb >> (8 + shift)) & 1) << 1) |
                          ((rgb >> shift) & 1);
        int next = m_nodes[node].children[child];
        if (next < 0)
        {
            next = NewNode(level + 1);
            m_nodes[node].children[child] = next;
        }
        node = next;
    }
    Node& leaf = m_nodes[node];
    leaf.red += (rgb >> 16) & 0xFF;
    leaf.green += (rgb >> 8) & 0xFF;
    leaf.blue += rgb & 0xFF;
    ++leaf.pixels;
    m_last_colour = rgb;
    m_last_leaf = node;
    if (m_leaf_count > m_max_colours)
    {
        while (m_leaf_count > m_max_colours)
            Reduce();
        // Reduction may have freed or merged the cached leaf, so the shortcut is dropped.
        m_last_leaf = -1;
    }
}

void OctreeQuantizer::Reduce()
{
    int level = kDepth - 1;
    // Takes the deepest level that still has a reducible node.
    while (level > 0 && m_reducible[level].empty())
        --level;
    const int index = m_reducible[level].back();
    m_reducible[level].pop_back();
    Node& node = m_nodes[index];
    int children = 0;
    // No deeper level has reducible nodes left, so every child here is already a leaf. Its sums
    // move into this node and its slot goes to the free list.
    for (int32_t& child : node.children)
    {
        if (child < 0)
            continue;
        const Node& c = m_nodes[child];
        node.red += c.red;
        node.green += c.green;
        node.blue += c.blue;
        node.pixels += c.pixels;
        m_free.push_back(child);
        child = -1;
        ++children;
    }
    node.leaf = true;
    // Merging 3 children removes 3 leaves and adds this one, so the count drops by 2.
    m_leaf_count -= children - 1;
}

void OctreeQuantizer::Collect(int index, std::vector<uint32_t>& colours) const
{
    const Node& node = m_nodes[index];
    if (node.leaf)
    {
        // A leaf without pixels adds no colour to the list.
        if (node.pixels == 0)
            return;
        // Rounds the average: a red sum of 10 over 4 pixels gives (10 + 2) / 4 = 3.
        const uint64_t half = node.pixels / 2;
        const auto r = static_cast<uint32_t>((node.red + half) / node.pixels);
        const auto g = static_cast<uint32_t>((node.green + half) / node.pixels);
        const auto b = static_cast<uint32_t>((node.blue + half) / node.pixels);
        colours.push_back((r << 16) | (g << 8) | b);
        return;
    }
    for (const int32_t child : node.children)
    {
        if (child >= 0)
            Collect(child, colours);
    }
}

std::vector<uint32_t> OctreeQuantizer::Colours() const
{
    std::vector<uint32_t> colours;
    colours.reserve(static_cast<size_t>(m_leaf_count));
    Collect(0, colours);
    return colours;
}

Palette WindowsOptimalPalette(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    OctreeQuantizer quantizer(kOptimalColours);
    for (int y = 0; y < rgb.height(); ++y)
    {
        const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            quantizer.Add(line[x]);
    }
    Palette palette{};
    const std::array<uint32_t, 20>& fixed = WindowsStaticColours();
    for (int i = 0; i < kStaticCount; ++i)
    {
        palette[i] = fixed[i];
        palette[256 - kStaticCount + i] = fixed[kStaticCount + i];
    }
    const std::vector<uint32_t> colours = quantizer.Colours();
    // Entries not filled here stay black from the zero initialisation above.
    for (size_t i = 0; i < colours.size() && i < kOptimalColours; ++i)
        palette[kStaticCount + i] = colours[i];
    return palette;
}

} // namespace captures
