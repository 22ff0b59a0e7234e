#pragma once

#include <cstddef>
#include <cstdint>

// The five PNG row filters. bpp is the bytes of one complete pixel (1 below 8 bits per pixel).

// Undoes a filter in place; prior is the previous unfiltered row (zeros for the first). Type 0
// and unknown types leave the row as it is.
void KitPNGUnfilterRow(int filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t size,
                       int bpp);
// Writes the row filtered with one filter (0..4) to out.
void KitPNGFilterRow(int filter, const std::uint8_t* row, const std::uint8_t* prior,
                     std::uint8_t* out, std::size_t size, int bpp);
// How well a filtered row will compress: the positions 2 .. size - 1 of the filtered bytes (the
// filter-type byte not counted) whose byte equals one of the two before it.
int KitPNGFilterScore(const std::uint8_t* filtered, std::size_t size);
