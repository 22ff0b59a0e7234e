#pragma once

namespace captures {

// The album's reconstruction kernels, by the index the album settings and "/resampler N" use:
// 0 Box, 1 Linear, 2 Cosine, 3 Spline, 4 Cubic, 5 Mitchell, 6 Albrecht, 7 Lanczos, 8 Gaussian,
// 9 Blackman, 10 Hann, 11 Hamming, 12 Sinsh, 13 Hermite.
constexpr int kKernelCount = 14;
constexpr int kDefaultKernel = 6;

// k when it names a kernel, else the default (Albrecht).
int ValidKernelIndex(int k);

// The kernel's value at x (a distance in source pixels). k must be valid.
double KernelValue(int k, double x);

// The support radius from which the resampler chooses its taps.
double KernelWidth(int k);

// Kernels with negative lobes, whose results are clamped to 0..255.
bool KernelClamps(int k);

} // namespace captures
