#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_object.h"
#include "kit/core/kit_types.h"

#include <cstdint>

class QPainter;

// The frame of a kit panel or scroll box: in custom mode an outer bevel, a border and an inner
// bevel (or a drop shadow), in the other modes a standard border style, a platform edge on chosen
// sides or the platform's client edge; an innermost border in every mode. It knows how wide the
// frame is and paints it. Owners paint the frame first and fill what PaintBevel returns.
class TKitBevel : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(int BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(int BorderInnerWidth READ BorderInnerWidth WRITE SetBorderInnerWidth)
    Q_PROPERTY(Kit::TKitFrameSides BorderSides READ BorderSides WRITE SetBorderSides)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(Kit::TKitEdgeStyle EdgeStyle READ EdgeStyle WRITE SetEdgeStyle)
    Q_PROPERTY(int LightColor READ LightColor WRITE SetLightColor)
    Q_PROPERTY(Kit::TKitBevelMode Mode READ Mode WRITE SetMode)
    Q_PROPERTY(int ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(Kit::TKitBorderStyle StandardStyle READ StandardStyle WRITE SetStandardStyle)
    Q_PROPERTY(Kit::TKitBevelStyle StyleInner READ StyleInner WRITE SetStyleInner)
    Q_PROPERTY(Kit::TKitBevelStyle StyleOuter READ StyleOuter WRITE SetStyleOuter)
    Q_PROPERTY(int WidthInner READ WidthInner WRITE SetWidthInner)
    Q_PROPERTY(int WidthOuter READ WidthOuter WRITE SetWidthOuter)

public:
    static constexpr int kMaxBevelWidth = 50;
    static constexpr int kMaxBorderWidth = 255;

    Q_INVOKABLE explicit TKitBevel(QObject* owner = nullptr);

    Kit::TKitBevelStyle StyleInner() const { return m_style_inner; }
    // bvShadow is set on both styles together; leaving it on one side clears the other.
    void SetStyleInner(Kit::TKitBevelStyle style);
    Kit::TKitBevelStyle StyleOuter() const { return m_style_outer; }
    void SetStyleOuter(Kit::TKitBevelStyle style);
    int WidthInner() const { return m_width_inner; }
    void SetWidthInner(int width);
    int WidthOuter() const { return m_width_outer; }
    void SetWidthOuter(int width);
    KitColor BorderColor() const { return m_colors[0]; }
    void SetBorderColor(KitColor color) { SetColor(0, color); }
    KitColor LightColor() const { return m_colors[1]; }
    void SetLightColor(KitColor color) { SetColor(1, color); }
    KitColor ShadowColor() const { return m_colors[2]; }
    void SetShadowColor(KitColor color) { SetColor(2, color); }
    // Index 0 border, 1 light, 2 shadow.
    void SetColor(int index, KitColor color);
    int BorderInnerWidth() const { return m_border_inner_width; }
    void SetBorderInnerWidth(int width);
    int BorderWidth() const { return m_border_width; }
    void SetBorderWidth(int width);
    Kit::TKitFrameSides BorderSides() const { return m_border_sides; }
    void SetBorderSides(Kit::TKitFrameSides sides);
    Kit::TKitEdgeStyle EdgeStyle() const { return m_edge_style; }
    void SetEdgeStyle(Kit::TKitEdgeStyle style);
    Kit::TKitBevelMode Mode() const { return m_mode; }
    void SetMode(Kit::TKitBevelMode mode);
    Kit::TKitBorderStyle StandardStyle() const { return m_standard_style; }
    // Notifies only in bmStandard, the one mode it shows in.
    void SetStandardStyle(Kit::TKitBorderStyle style);
    // Owners that draw the platform's client edge themselves set this: in bmWindows the frame
    // then takes no room. Stored as it is; the extends follow at the next Change.
    bool NonClientBorder() const { return m_non_client_border; }
    void SetNonClientBorder(bool value) { m_non_client_border = value; }
    // True only while the Change of a Mode assignment runs.
    bool ModeChanging() const { return m_mode_changing; }

    // The total frame width and the width used as the client offset, as of the last Change.
    int BevelExtend() const { return m_bevel_extend; }
    int ClientExtend() const { return m_client_extend; }
    int GetExtend() const;
    // Custom mode with an outer drop shadow.
    bool ShadowMode() const;
    // The rectangle inside the frame (the shadow lies right and below).
    KitRect BevelGetClientRect(const KitRect& rect) const;
    // Paints the frame into rect and returns the rectangle inside it; with transparent the
    // border lines and the edge mode's side bands are not filled.
    virtual KitRect PaintBevel(QPainter& canvas, const KitRect& rect, bool transparent);

    // Recomputes the extends, then notifies.
    void Change() override;
    void Assign(const QObject* source) override;
    // "{Custom}": the mode without its prefix.
    QString SummaryText() const override;

    // The platform edge of an edge style (etRaisedInner 4, etRaisedOuter 1, ... etSunken 10).
    static unsigned EdgeValue(Kit::TKitEdgeStyle style);

protected:
    // For the constructors of descendants: stored without notification.
    void InitMode(Kit::TKitBevelMode mode) { m_mode = mode; }

private:
    void DrawBorderLines(QPainter& canvas, KitRect& r, int width, bool transparent) const;

    Kit::TKitBevelStyle m_style_inner = Kit::bvNone;
    Kit::TKitBevelStyle m_style_outer = Kit::bvNone;
    std::uint8_t m_width_inner = 1;
    std::uint8_t m_width_outer = 1;
    // Border, light, shadow: clBtnFace, clBtnHighlight, clBtnShadow.
    KitColor m_colors[3] = {static_cast<KitColor>(0xFF00000F), static_cast<KitColor>(0xFF000014),
                            static_cast<KitColor>(0xFF000010)};
    std::uint8_t m_border_inner_width = 0;
    std::uint8_t m_border_width = 0;
    Kit::TKitFrameSides m_border_sides = Kit::fsBottom | Kit::fsLeft | Kit::fsRight | Kit::fsTop;
    Kit::TKitEdgeStyle m_edge_style = Kit::etEtched;
    int m_bevel_extend = 0;
    int m_client_extend = 0;
    Kit::TKitBevelMode m_mode = Kit::bmCustom;
    Kit::TKitBorderStyle m_standard_style = Kit::lsSingleLowered;
    bool m_non_client_border = false;
    bool m_mode_changing = false;
};

// The scroll box's frame: the platform's client edge, drawn by the scroll box itself.
class TKitScrollBoxBevel : public TKitBevel
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKitScrollBoxBevel(QObject* owner = nullptr);
};
