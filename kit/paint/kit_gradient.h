#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_object.h"
#include "kit/core/kit_types.h"
#include "kit/paint/kit_color_ramp.h"

// A colour gradient and, at all times, the ramp of colours it is painted from: Color to EndColor
// in ColorCount steps, or the stops of ColorList, where kitClNone is a hard step rather than a
// colour. Every change rebuilds the ramp, also while the owner holds the update lock.
class TKitGradient : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int ColorCount READ ColorCount WRITE SetColorCount)
    Q_PROPERTY(Kit::TKitGradientStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int EndColor READ EndColor WRITE SetEndColor)
    Q_PROPERTY(bool PaletteRealize READ PaletteRealize WRITE SetPaletteRealize)
    Q_PROPERTY(bool TwoColors READ TwoColors WRITE SetTwoColors)

public:
    static constexpr int kMinColorCount = 2;
    static constexpr int kMaxColorCount = 65535;

    Q_INVOKABLE explicit TKitGradient(QObject* owner = nullptr);

    KitColor Color() const { return m_color; }
    void SetColor(KitColor color);
    int ColorCount() const { return m_color_count; }
    // Values outside 2..65535 are brought into that range.
    void SetColorCount(int count);
    Kit::TKitGradientStyle Style() const { return m_style; }
    void SetStyle(Kit::TKitGradientStyle style);
    KitColor EndColor() const { return m_end_color; }
    void SetEndColor(KitColor color);
    bool PaletteRealize() const { return m_palette_realize; }
    void SetPaletteRealize(bool realize);
    bool TwoColors() const { return m_two_colors; }
    void SetTwoColors(bool two_colors);

    // The stops of the colour-list mode. Change it through SetColorList (or call Change after
    // editing it in place) so the ramp follows.
    const KitColorList& ColorList() const { return m_color_list; }
    KitColorList& ColorList() { return m_color_list; }
    void SetColorList(const KitColorList& list);

    // The ramp, rebuilt by CalcColors.
    const KitColorList& Colors() const { return m_colors; }
    // The palette made from the ramp when PaletteRealize is set, else none.
    KitPalette GetPalette() const { return m_palette; }

    void CalcColors();
    void Change() override;
    void Assign(const QObject* source) override;
    void DefineProperties(KitFiler& filer) override;
    // "Horizontal, Col: 64, 2 col mode" or ", mult. col mode".
    QString SummaryText() const override;

private:
    int m_color_count = 16;
    KitColor m_color = 0xFF0000; // clBlue
    KitColorList m_colors;
    KitColor m_end_color = 0; // clBlack
    bool m_palette_realize = false;
    KitPalette m_palette;
    Kit::TKitGradientStyle m_style = Kit::gstVertical;
    KitColorList m_color_list;
    bool m_two_colors = true;
};
