#pragma once

#include <QColor>

// Colours as the design writes them: $00BBGGRR values, and system colours as negative values
// ($FF0000xx, xx a Windows COLOR_ index: clBtnFace = -16777201).
namespace platform::colors {

constexpr int clBtnFace = -16777201;
constexpr int clWindow = -16777211;
constexpr int clWindowText = -16777208;
constexpr int clBtnText = -16777198;
constexpr int clHighlight = -16777203;
constexpr int clHighlightText = -16777202;
constexpr int clNone = 0x1FFFFFFF;
constexpr int clDefault = 0x20000000;

// The colour for a design value. System colours come from the application palette where it has
// a counterpart, else Windows' classic default; clNone is transparent; clDefault gives an invalid
// QColor (the control keeps its own colour).
QColor ColorFromDesign(int value);

// The design value ($00BBGGRR) of an opaque colour.
int ColorToDesign(const QColor& color);

} // namespace platform::colors
