/*
 * Checks KernelValue, the weight of each resampling kernel chosen by index, against values worked
 * out by hand. It also checks the eleven-term Albrecht window, symmetry, the mapping of
 * out-of-range indices to kernel 6, and KernelWidth and KernelClamps for a few indices.
 */
#include "captures/resample_kernels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using captures::KernelValue;

// Sample points worked out by hand from each kernel's definition.
TEST(ResampleKernels, MatchTheirFormulasAtSamplePoints)
{
    struct Case
    {
        // k is the kernel index, x the distance from the sample point and value the expected
        // weight.
        int k;
        double x;
        double value;
    };
    const double pi = 3.14159265358979323846;
    const double sinc_half = 2.0 / pi;            // sinc(0.5)
    const double sinc_one_half = -2.0 / (3 * pi); // sinc(1.5)
    // Worked values: kernel 1 at 0.25 is 1 - 0.25 = 0.75. Kernel 3 at 1.5 is (2 - 1.5)^3 / 6 =
    // 1/48. Kernel 4 at 0.5 is 1.5 * 0.125 - 2.5 * 0.25 + 1 = 0.5625. Kernel 7 at 0.5 is sinc(0.5)
    // times sinc(0.5 / 3).
    const Case cases[] = {
        {0, 0.0, 1.0},
        {0, 0.5, 1.0},
        {0, -0.5, 1.0},
        {0, 0.51, 0.0},
        {1, 0.25, 0.75},
        {1, -0.5, 0.5},
        {1, 1.0, 0.0},
        {2, 0.5, 0.5},
        {2, 0.0, 1.0},
        {2, 0.25, (std::cos(pi / 4) + 1) / 2},
        {3, 0.0, 2.0 / 3},
        {3, 1.0, 1.0 / 6},
        {3, 1.5, 1.0 / 48},
        {3, 2.0, 0.0},
        {4, 0.0, 1.0},
        {4, 0.5, 0.5625},
        {4, 1.5, -0.0625},
        {4, 1.0, 0.0},
        {5, 0.0, 16.0 / 18},
        {5, 1.0, 1.0 / 18},
        {5, 0.5, (21 * 0.125 - 36 * 0.25 + 16) / 18},
        {6, 0.0, 1.0},
        {6, 1.0, 0.0},
        {6, 3.0, 0.0},
        {7, 0.5, sinc_half * std::sin(pi / 6) / (pi / 6)},
        {7, 1.0, 0.0},
        {7, 3.5, 0.0},
        {8, 0.5, sinc_half * std::pow(2.0, -0.25 / 1.33)},
        {8, 1.5, sinc_one_half * std::pow(2.0, -2.25 / 1.33)},
        {9, 0.5, sinc_half * (0.42 + 0.5 * std::cos(pi / 6) + 0.08 * std::cos(pi / 3))},
        {10, 1.5, sinc_one_half * (0.5 + 0.5 * std::cos(pi / 2))},
        {11, 0.5, sinc_half * (0.54 + 0.46 * std::cos(pi / 6))},
        {12, 0.0, 1.0},
        {12, 0.5, 0.5 / std::sinh(pi / 4)},
        {12, 3.5, 0.5 * -1.0 / std::sinh(pi * 1.75)}, // not cut off at its width
        {13, 0.5, 0.5625},
        {13, -1.5, -0.0625},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(KernelValue(c.k, c.x), c.value, 2e-5) << "k=" << c.k << " x=" << c.x;
}

// The Albrecht window of 11 terms is 0.629, 0.012 and 0.0002 at 0.5, 1.5 and 2 (7 terms would
// give other values): the kernel is sinc times the window.
TEST(ResampleKernels, AlbrechtUsesTheElevenTermWindow)
{
    const double pi = 3.14159265358979323846;
    const auto sinc = [pi](double x) { return std::sin(pi * x) / (pi * x); };
    // Dividing by sinc leaves the window factor alone.
    EXPECT_NEAR(KernelValue(6, 0.5) / sinc(0.5), 0.629, 5e-4);
    EXPECT_NEAR(KernelValue(6, 1.5) / sinc(1.5), 0.012, 5e-4);
    // By 2.5 the window has fallen to zero within 1e-4.
    EXPECT_NEAR(KernelValue(6, 2.5) / sinc(2.5), 0.0, 1e-4);
    EXPECT_NEAR(KernelValue(6, 0.25) / sinc(0.25), 0.891, 1e-3);
}

TEST(ResampleKernels, HermiteWithDefaultsIsTheCubicAndKernelsAreSymmetric)
{
    // x runs from -2.5 to 2.5 in steps of 1/16, giving 81 points. The step is exact in binary, so
    // 0.5 and 2.5 are hit exactly.
    for (double x = -2.5; x <= 2.5; x += 0.0625)
    {
        // Kernel 13 with its defaults must equal kernel 4 to 1e-12 at every point.
        EXPECT_NEAR(KernelValue(13, x), KernelValue(4, x), 1e-12) << x;
        for (int k = 0; k < captures::kKernelCount; ++k)
        {
            // For the box, its value exactly at its edges ±0.5 is left out of the symmetry check.
            if (k == 0 && std::abs(std::abs(x) - 0.5) < 1e-9)
                continue;
            EXPECT_NEAR(KernelValue(k, x), KernelValue(k, -x), 1e-12) << "k=" << k << " x=" << x;
        }
    }
}

TEST(ResampleKernels, AnIndexOutsideTheListIsTheAlbrechtKernel)
{
    for (int k : {-1, 14, 1000})
    {
        // Any index outside the list, negative or too large, maps to 6 and evaluates the same as
        // 6.
        EXPECT_EQ(captures::ValidKernelIndex(k), 6) << k;
        EXPECT_EQ(KernelValue(k, 0.5), KernelValue(6, 0.5)) << k;
    }
    EXPECT_EQ(captures::ValidKernelIndex(13), 13);
    // Kernel 12 is given width 3, although the table above evaluates it as nonzero at 3.5.
    EXPECT_EQ(captures::KernelWidth(0), 1);
    EXPECT_EQ(captures::KernelWidth(5), 2);
    EXPECT_EQ(captures::KernelWidth(12), 3);
    EXPECT_FALSE(captures::KernelClamps(2));
    EXPECT_TRUE(captures::KernelClamps(3));
}

} // namespace
