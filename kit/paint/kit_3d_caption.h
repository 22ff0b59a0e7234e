#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_object.h"
#include "kit/core/kit_types.h"

#include <cstdint>

// How a caption is drawn: its 3-D style with light and shadow colours and depths, the direction
// of an extrusion, the look when disabled and the extra space between characters. The text
// routines (DrawFxText, MeasureFxText) draw with it.
class TKit3DCaption : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(Kit::TKitThreeDStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int LightColor READ LightColor WRITE SetLightColor)
    Q_PROPERTY(int ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int LightDepth READ LightDepth WRITE SetLightDepth)
    Q_PROPERTY(int ShadowDepth READ ShadowDepth WRITE SetShadowDepth)
    Q_PROPERTY(Kit::TKitThreeDOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(Kit::TKitDisabledStyle DisabledStyle READ DisabledStyle WRITE SetDisabledStyle)
    Q_PROPERTY(int Tracing READ Tracing WRITE SetTracing)

public:
    static constexpr KitColor kDefaultLightColor =
        static_cast<KitColor>(0xFF000014); // clBtnHighlight
    static constexpr KitColor kDefaultShadowColor =
        static_cast<KitColor>(0xFF000010); // clBtnShadow

    Q_INVOKABLE explicit TKit3DCaption(QObject* owner = nullptr);

    Kit::TKitThreeDStyle Style() const { return m_style; }
    void SetStyle(Kit::TKitThreeDStyle style);
    KitColor LightColor() const { return m_colors[0]; }
    void SetLightColor(KitColor color) { SetColor(0, color); }
    KitColor ShadowColor() const { return m_colors[1]; }
    void SetShadowColor(KitColor color) { SetColor(1, color); }
    int LightDepth() const { return m_depths[0]; }
    void SetLightDepth(int depth) { SetDepth(0, depth); }
    int ShadowDepth() const { return m_depths[1]; }
    void SetShadowDepth(int depth) { SetDepth(1, depth); }
    Kit::TKitThreeDOrientation Orientation() const { return m_orientation; }
    void SetOrientation(Kit::TKitThreeDOrientation orientation);
    Kit::TKitDisabledStyle DisabledStyle() const { return m_disabled_style; }
    void SetDisabledStyle(Kit::TKitDisabledStyle style);
    int Tracing() const { return m_tracing; }
    void SetTracing(int tracing);

    // Index 0 is the light, 1 the shadow. Depths are bytes (0-255).
    void SetColor(int index, KitColor color);
    void SetDepth(int index, int depth);

    void Assign(const QObject* source) override;
    // "{Raised}": the style without its prefix.
    QString SummaryText() const override;

protected:
    // Copies the 3-D settings without notifying.
    void CopyFrom(const TKit3DCaption& other);

private:
    Kit::TKitThreeDStyle m_style = Kit::tdNone;
    KitColor m_colors[2] = {kDefaultLightColor, kDefaultShadowColor};
    std::uint8_t m_depths[2] = {1, 1};
    Kit::TKitThreeDOrientation m_orientation = Kit::toTopLeft;
    Kit::TKitDisabledStyle m_disabled_style = Kit::dsAuto;
    int m_tracing = 0;
};

// A caption that may also be turned (Angle in degrees, counter-clockwise) and remembers where its
// turned text starts inside its box (PosX, PosY, set by MeasureFxText).
class TKitFxCaption : public TKit3DCaption
{
    Q_OBJECT
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(int PosX READ PosX WRITE SetPosX)
    Q_PROPERTY(int PosY READ PosY WRITE SetPosY)

public:
    Q_INVOKABLE explicit TKitFxCaption(QObject* owner = nullptr);

    int Angle() const { return m_angle; }
    // 360 is stored as 0; other values are taken modulo 360.
    void SetAngle(int angle);
    int PosX() const { return m_pos_x; }
    void SetPosX(int x);
    int PosY() const { return m_pos_y; }
    void SetPosY(int y);
    // Sets both without notifying anyone.
    void SetPosition(int x, int y);

    void Assign(const QObject* source) override;
    // "{Raised, rot: 45}" when turned.
    QString SummaryText() const override;

private:
    int m_angle = 0;
    std::uint16_t m_pos_x = 0;
    std::uint16_t m_pos_y = 0;
};
