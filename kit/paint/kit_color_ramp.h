#pragma once

#include "kit/core/kit_types.h"

#include <QRgb>

#include <cstdint>
#include <memory>
#include <vector>

// Colour ramps and the logical palettes made from them. Ramp entries are plain RGB colour values
// (0x00BBGGRR, system colours resolved).
using KitColorList = std::vector<KitColor>;

// The platform's colour-to-RGB step: system colours from the fixed table, any other value by its
// low three bytes (so the no-colour value counts as white).
KitColor ColorToRGB(KitColor color);

// Appends count colours from color1 to color2 to list; with clear the list is emptied first and
// the ramp starts with color1, otherwise the first step is left out so a ramp appended to another
// does not repeat the joining colour. Step i of n = count - 1 has, per channel,
// c1 + MulDiv(i, c2 - c1, n), taken modulo 256. Nothing for a missing list or count 0. A ramp of
// one step (n = 0) is its start colour alone, where the platform's MulDiv would answer -1.
void BuildColorRamp(KitColor color1, KitColor color2, int count, bool clear, KitColorList* list);

// A logical palette: version 0x300, one entry per colour.
struct KitPaletteEntry
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
    friend bool operator==(const KitPaletteEntry&, const KitPaletteEntry&) = default;
};
struct KitLogPalette
{
    std::uint16_t version = 0x300;
    std::vector<KitPaletteEntry> entries;
};
using KitPalette = std::shared_ptr<const KitLogPalette>;
constexpr std::uint8_t kPaletteNoCollapse = 4;

// One entry per colour of the list (flags: no-collapse); none for a missing or empty list. The
// kit keeps palettes for their values only: Qt draws in true colour.
KitPalette MakeRampPalette(const KitColorList* list);

// Per channel c1 + (c2 - c1) * step / steps, rounded half to even; c1 for steps 0.
KitColor ColorBetween(KitColor c1, KitColor c2, int step, int steps);
