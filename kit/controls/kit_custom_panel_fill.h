#pragma once

#include "kit/controls/kit_custom_parent_panel.h"
#include "kit/core/kit_enums.h"
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_fill_object.h"

// A panel painted in layers: its fill (kept in the cached background, a gradient repainted at
// every request, other fills only when the size changed), the bitmap effect over it, the bevel,
// and the caption with its effects placed by a nine-way alignment. The program's title bars are
// such panels: a black-to-blue gradient under a centred yellow caption.
class TKitCustomPanelFill : public TKitCustomParentPanel
{
    Q_OBJECT
    Q_PROPERTY(Kit::TKitAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TKitFxCaption* FontFX READ FontFX)
    Q_PROPERTY(TKitFillObject* FillObject READ FillObject)
    Q_PROPERTY(bool TransparentBorder READ TransparentBorder WRITE SetTransparentBorder)

public:
    explicit TKitCustomPanelFill(QWidget* parent = nullptr);
    ~TKitCustomPanelFill() override;

    Kit::TKitAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Kit::TKitAlignment alignment);
    TKitFxCaption* FontFX() const { return m_font_fx; }
    TKitFillObject* FillObject() const { return m_fill_object; }
    bool TransparentBorder() const { return m_transparent_border; }
    void SetTransparentBorder(bool transparent);

    TKit3DCaption* EffectiveFontFX() const override;
    TKitFillObject* EffectiveFillObject() const override;
    // No border, no picture, no caption and an sfNone fill.
    bool NothingToPaint() const override;

    void PaintBackground(bool rebuild) override;

    // The text flags each alignment adds (besides expand tabs, no prefix and single line).
    static unsigned AlignmentFlags(Kit::TKitAlignment alignment);

protected:
    void Paint(QPainter& canvas) override;
    // Draws the caption into rect with the effective font and caption effect.
    virtual void PaintCaption(QPainter& canvas, const KitRect& rect, Kit::TKitAlignment alignment);
    void SubObjectChanged(QObject* sender) override;
    void ImageListChanged() override;
    void Loaded() override;

private:
    Kit::TKitAlignment m_alignment = Kit::agCenter;
    TKitFxCaption* m_font_fx;
    TKitFillObject* m_fill_object;
    bool m_transparent_border = false;
};
