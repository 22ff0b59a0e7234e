#pragma once

#include <QRect>

#include <cmath>
#include <cstdint>

// Values the kit hands around, kept in the form the kit's routines count in; converted to Qt's only
// at a QPainter call.

// A rectangle with exclusive right and bottom edges: width = right - left. QRect::right() is
// inclusive, so convert with ToQRect() and never by hand.
struct KitRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    static KitRect FromQRect(const QRect& r)
    {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    friend bool operator==(const KitRect&, const KitRect&) = default;
};

// A colour as the kit stores it: 0x00BBGGRR; system colours are negative (0xFF0000nn, nn the
// system colour index); kitClNone means "no colour". platform::colors converts to QColor.
using KitColor = std::int32_t;
constexpr KitColor kitClNone = 0x1FFFFFFF;
constexpr KitColor kitClDefault = 0x20000000;

// The kit's three roundings, kept apart on purpose.
// Round: half to even.
inline int KitRound(double value)
{
    return static_cast<int>(std::nearbyint(value));
}
// MulDiv: a * b / c with a 64-bit intermediate, halves away from zero; -1 on a zero divisor or a
// result outside 32 bits.
inline int KitMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    long long quotient = product / c;
    const long long remainder = product % c;
    // Round half away from zero: compare twice the remainder with the divisor.
    if (2 * (remainder < 0 ? -remainder : remainder) >= (c < 0 ? -static_cast<long long>(c) : c))
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    if (quotient > INT32_MAX || quotient < INT32_MIN)
        return -1;
    return static_cast<int>(quotient);
}
// div truncates toward zero: the language's own integer division.
