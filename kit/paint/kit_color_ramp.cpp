#include "kit/paint/kit_color_ramp.h"

#include "kit/core/kit_color.h"

namespace {

struct Channels
{
    int r;
    int g;
    int b;
};

// The platform's colour-to-RGB step: system colours from the table, anything else by its low
// three bytes, so the no-colour value (a gradient's step marker) counts as white.
Channels Split(KitColor color)
{
    if (color < 0)
    {
        const QRgb rgb = KitColorToRgb(color);
        return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
    }
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

KitColor Join(int r, int g, int b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

} // namespace

KitColor ColorToRGB(KitColor color)
{
    const Channels c = Split(color);
    return Join(c.r, c.g, c.b);
}

void BuildColorRamp(KitColor color1, KitColor color2, int count, bool clear, KitColorList* list)
{
    if (!list || count <= 0)
        return;
    if (clear)
        list->clear();
    const Channels c1 = Split(color1);
    const Channels c2 = Split(color2);
    const int n = count - 1;
    // With n = 0 the only step is the start colour; MulDiv's -1 for a zero divisor would make
    // it one less than the start in every channel.
    const auto step = [n](int i, int delta) { return n == 0 ? 0 : KitMulDiv(i, delta, n); };
    for (int i = clear ? 0 : 1; i <= n; ++i)
    {
        list->push_back(Join(c1.r + step(i, c2.r - c1.r), c1.g + step(i, c2.g - c1.g),
                             c1.b + step(i, c2.b - c1.b)));
    }
}

KitPalette MakeRampPalette(const KitColorList* list)
{
    if (!list || list->empty())
        return nullptr;
    auto palette = std::make_shared<KitLogPalette>();
    palette->entries.reserve(list->size());
    for (KitColor color : *list)
    {
        palette->entries.push_back({static_cast<std::uint8_t>(color & 0xFF),
                                    static_cast<std::uint8_t>((color >> 8) & 0xFF),
                                    static_cast<std::uint8_t>((color >> 16) & 0xFF),
                                    kPaletteNoCollapse});
    }
    return palette;
}

KitColor ColorBetween(KitColor c1, KitColor c2, int step, int steps)
{
    const Channels a = Split(c1);
    if (steps == 0)
        return Join(a.r, a.g, a.b);
    const Channels b = Split(c2);
    const auto mix = [&](int x, int y) {
        return KitRound(x + static_cast<double>(y - x) * step / steps);
    };
    return Join(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}
