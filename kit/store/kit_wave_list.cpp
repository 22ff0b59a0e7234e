/*
 * Wave list items and their container. Each item owns a TKitWave created as its child, forwards
 * the wave's changes as its own, and streams its item header followed, when the payload bit is
 * set, by the wave's payload. The list builds its items through a factory lambda and registers the
 * item class.
 */
#include "kit/store/kit_wave_list.h"

#include "kit/core/kit_class_registry.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_container_file.h"
#include "kit/store/kit_stream_payload.h"

TKitWaveListItem::TKitWaveListItem(QObject* owner) : TKitListItem(owner), m_wave(new TKitWave(this))
{
    m_wave->OnChange = [this](QObject*) { Change(); };
}

TKitWaveListItem::~TKitWaveListItem()
{
    MarkDestroying();
}

bool TKitWaveListItem::IsEmpty() const
{
    return m_wave->IsEmpty();
}

std::uint8_t TKitWaveListItem::StoredFields() const
{
    // The payload bit is set only for a wave with data, matching what SaveToStream writes after
    // the header.
    return TKitListItem::StoredFields() | (m_wave->IsEmpty() ? 0 : kItemPayload);
}

void TKitWaveListItem::SaveToStream(KitStream& stream)
{
    WriteItemHeader(stream, *this);
    if (!m_wave->IsEmpty())
        StreamWriteWavePayload(stream, *m_wave, Compressed());
}

void TKitWaveListItem::LoadFromStream(KitStream& stream)
{
    // Without a payload the wave is cleared, so data from before the load does not survive it.
    if (ReadItemHeader(stream, *this) & kItemPayload)
        StreamReadWavePayload(stream, *m_wave, Compressed());
    else
        m_wave->Clear();
}

void TKitWaveListItem::ClearData()
{
    m_wave->Clear();
}

void TKitWaveListItem::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitWaveListItem*>(source);
    if (!other)
    {
        TKitListItem::Assign(source);
        return;
    }
    if (other == this)
        return;
    AssignListItem(*other);
    m_wave->Assign(other->m_wave);
}

TKitWaveList::TKitWaveList(QObject* owner)
    : TKitCustomContainer(owner, [](QObject* o) { return new TKitWaveListItem(o); })
{
    // The item class is registered once, when the first list is constructed, through a
    // function-local static.
    static const bool s_registered = [] {
        RegisterClass<TKitWaveListItem>();
        return true;
    }();
    Q_UNUSED(s_registered);
}

TKitWaveList::~TKitWaveList()
{
    MarkDestroying();
}

TKitWaveListItem* TKitWaveList::Item(int index) const
{
    return static_cast<TKitWaveListItem*>(GetItem(index));
}
