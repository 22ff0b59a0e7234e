#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_notify.h"
#include "kit/core/kit_persistent.h"
#include "kit/core/kit_types.h"

#include <QBrush>
#include <QObject>

// The brush the kit's painters and fill objects hand around: a colour and a style, as the
// graphics library's brush has them. bsClear paints nothing.
class KitBrush : public QObject, public KitPersistent
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(Kit::TBrushStyle Style READ Style WRITE SetStyle)

public:
    explicit KitBrush(QObject* owner = nullptr);

    TKitNotifyEvent OnChange;

    KitColor Color() const { return m_color; }
    void SetColor(KitColor color);
    Kit::TBrushStyle Style() const { return m_style; }
    void SetStyle(Kit::TBrushStyle style);

    QBrush ToQBrush() const;

    void Assign(const QObject* source) override;

private:
    void Changed();

    KitColor m_color = 0xFFFFFF; // clWhite
    Kit::TBrushStyle m_style = Kit::bsSolid;
};
