#pragma once

#include "kit/store/kit_custom_container.h"
#include "kit/store/kit_list_item.h"
#include "kit/store/kit_wave.h"

// A wave in a wave list. Its payload (header bit 3) is there only when the wave holds data.
class TKitWaveListItem : public TKitListItem
{
    Q_OBJECT
    Q_PROPERTY(TKitWave* Wave READ Wave)

public:
    Q_INVOKABLE explicit TKitWaveListItem(QObject* owner = nullptr);
    ~TKitWaveListItem() override;

    TKitWave* Wave() const { return m_wave; }

    bool IsEmpty() const override;
    void LoadFromStream(KitStream& stream) override;
    void SaveToStream(KitStream& stream) override;
    std::uint8_t StoredFields() const override;
    void ClearData() override;
    void Assign(const QObject* source) override;

private:
    TKitWave* m_wave;
};

// A container of waves, kind 2 ("KITWVL30").
class TKitWaveList : public TKitCustomContainer
{
    Q_OBJECT
    Q_PROPERTY(bool DefaultCompressed READ DefaultCompressed WRITE SetDefaultCompressed)

public:
    Q_INVOKABLE explicit TKitWaveList(QObject* owner = nullptr);
    ~TKitWaveList() override;

    TKitWaveListItem* Item(int index) const;
};
