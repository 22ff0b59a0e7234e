#pragma once

#include "levels/level_set_image.h"

// The mirroring steps that the level tweaker and the random tournament share. Each reads the
// level as it was ("from") where the step says so and writes the mirrored level ("to"); call them
// in the order declared here.
namespace levels {

// The mirror of a tile inside its row: 9 - t, 29 - t or 49 - t. A value outside 0..29 is
// returned unchanged.
int MirrorTile(int tile);
// 0 (facing right) turns into 255, every other value into 0.
int FlipDirection(int direction);

// Both tile tables of every room mirrored, left and right room links exchanged, the start tile
// mirrored (when 0..29) and its direction flipped; the start room stays.
void MirrorTilesAndStart(const TLevelSetImage& from, TLevelSetImage& to, int level);
// In each room every level-door right part, then every balcony right part, then every lattice
// right part, which mirroring put on the left, becomes the left part with the right part after
// it. A pair is only changed when both tiles lie in the same row.
void FixTwoPartObjects(TLevelSetImage& to, int level);
// Door-link tile bits mirrored; entries naming no tile keep their bits. Then entries naming a
// level door's right part are moved onto its left part.
void MirrorDoorLinks(const TLevelSetImage& from, TLevelSetImage& to, int level);
// Each guard's tile mirrored (when 0..29) and its direction flipped; rooms without a guard keep
// theirs.
void MirrorGuards(const TLevelSetImage& from, TLevelSetImage& to, int level);
// A torch (19, 30) outside the right column whose right neighbour is solid turns into debris.
void FixTorches(TLevelSetImage& to, int level);

} // namespace levels
