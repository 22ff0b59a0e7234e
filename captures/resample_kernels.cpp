#include "captures/resample_kernels.h"

#include <cmath>
#include <numbers>

namespace captures {

namespace {

constexpr double kPi = std::numbers::pi;

double Sinc(double x)
{
    if (x == 0.0)
        return 1.0;
    const double px = kPi * x;
    return std::sin(px) / px;
}

double Box(double x)
{
    return (x >= -0.5 && x <= 0.5) ? 1.0 : 0.0;
}

double Linear(double x)
{
    x = std::abs(x);
    return x < 1.0 ? 1.0 - x : 0.0;
}

double Cosine(double x)
{
    return std::abs(x) < 1.0 ? (std::cos(kPi * x) + 1.0) / 2.0 : 0.0;
}

double Spline(double x)
{
    x = std::abs(x);
    if (x < 1.0)
        return 0.5 * x * x * x - x * x + 2.0 / 3.0;
    if (x < 2.0)
    {
        const double t = 2.0 - x;
        return t * t * t / 6.0;
    }
    return 0.0;
}

// Keys' cubic with a = -0.5 (Catmull-Rom).
double Cubic(double x)
{
    constexpr double a = -0.5;
    x = std::abs(x);
    if (x < 1.0)
        return (a + 2.0) * x * x * x - (a + 3.0) * x * x + 1.0;
    if (x < 2.0)
        return a * (x * x * x - 5.0 * x * x + 8.0 * x - 4.0);
    return 0.0;
}

// Mitchell-Netravali with B = C = 1/3.
double Mitchell(double x)
{
    x = std::abs(x);
    if (x < 1.0)
        return (21.0 * x * x * x - 36.0 * x * x + 16.0) / 18.0;
    if (x < 2.0)
        return (-7.0 * x * x * x + 36.0 * x * x - 60.0 * x + 32.0) / 18.0;
    return 0.0;
}

// The window is a polynomial in cos(pi x / 3), evaluated by Horner; these are the 11 terms of the
// kernel as the album has always used it (later versions of the kernel cut it to 7).
double Albrecht(double x)
{
    if (std::abs(x) >= 3.0)
        return 0.0;
    static constexpr double kTerms[11] = {
        1.18717127796602e-2, 7.19533651951142e-2, 1.87887160922585e-1, 2.75808174097291e-1,
        2.48904243244464e-1, 1.41729867200712e-1, 5.02002976228256e-2, 1.04589649084984e-2,
        1.13615112741660e-3, 4.96285981703436e-5, 4.34303262685720e-7,
    };
    const double c = std::cos(kPi * x / 3.0);
    double window = kTerms[10];
    for (int i = 9; i >= 0; --i)
        window = window * c + kTerms[i];
    return Sinc(x) * window;
}

double Lanczos(double x)
{
    return std::abs(x) < 3.0 ? Sinc(x) * Sinc(x / 3.0) : 0.0;
}

// A sinc under a Gaussian window, not a plain Gaussian.
double Gaussian(double x)
{
    return std::abs(x) < 3.0 ? Sinc(x) * std::exp2(-x * x / 1.33) : 0.0;
}

double Blackman(double x)
{
    if (std::abs(x) >= 3.0)
        return 0.0;
    const double c = std::cos(kPi * x / 3.0);
    return Sinc(x) * (0.34 + 0.5 * c + 0.16 * c * c);
}

double Hann(double x)
{
    return std::abs(x) < 3.0 ? Sinc(x) * (0.5 + 0.5 * std::cos(kPi * x / 3.0)) : 0.0;
}

double Hamming(double x)
{
    return std::abs(x) < 3.0 ? Sinc(x) * (0.54 + 0.46 * std::cos(kPi * x / 3.0)) : 0.0;
}

// Not cut off at its width: taps a little beyond it still get small weights.
double Sinsh(double x)
{
    constexpr double c = 0.5;
    if (x == 0.0)
        return 1.0;
    return c * std::sin(kPi * x) / std::sinh(kPi * c * x);
}

// The Hermite spline through four samples, with bias and tension 0: the weight the sample at
// distance x gets. (With these settings it is the same curve as the cubic above.)
double Hermite(double x)
{
    constexpr double bias = 0.0;
    constexpr double tension = 0.0;
    constexpr double a = (1.0 + bias) * (1.0 - tension) / 2.0;
    constexpr double b = (1.0 - bias) * (1.0 - tension) / 2.0;
    const auto basis = [](double t, double& h00, double& h10, double& h01, double& h11) {
        const double t2 = t * t;
        const double t3 = t2 * t;
        h00 = 2.0 * t3 - 3.0 * t2 + 1.0;
        h10 = t3 - 2.0 * t2 + t;
        h01 = -2.0 * t3 + 3.0 * t2;
        h11 = t3 - t2;
    };
    double h00, h10, h01, h11;
    const int segment = static_cast<int>(std::floor(x));
    switch (segment)
    {
    case 0: // the sample just before the point
        basis(x, h00, h10, h01, h11);
        return h00 + (a - b) * h10 - a * h11;
    case 1: // two before
        basis(x - 1.0, h00, h10, h01, h11);
        return -a * h10;
    case -1: // just after
        basis(x + 1.0, h00, h10, h01, h11);
        return h01 + b * h10 + (a - b) * h11;
    case -2: // two after
        basis(x + 2.0, h00, h10, h01, h11);
        return b * h11;
    default:
        return 0.0;
    }
}

using KernelFunction = double (*)(double);

constexpr KernelFunction kFunctions[kKernelCount] = {
    Box,     Linear,   Cosine,   Spline, Cubic,   Mitchell, Albrecht,
    Lanczos, Gaussian, Blackman, Hann,   Hamming, Sinsh,    Hermite,
};

constexpr double kWidths[kKernelCount] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 2};

} // namespace

int ValidKernelIndex(int k)
{
    return (k >= 0 && k < kKernelCount) ? k : kDefaultKernel;
}

double KernelValue(int k, double x)
{
    return kFunctions[ValidKernelIndex(k)](x);
}

double KernelWidth(int k)
{
    return kWidths[ValidKernelIndex(k)];
}

bool KernelClamps(int k)
{
    return ValidKernelIndex(k) >= 3;
}

} // namespace captures
