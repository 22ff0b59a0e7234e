#pragma once

#include "kit/core/kit_stream.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TKitPNGObject;

// One chunk of a PNG stream, and the class of every chunk type the kit has no class for: it keeps
// the type and the data and writes them back unchanged. The typed chunks derive from it.
class TKitPNGChunk
{
public:
    explicit TKitPNGChunk(TKitPNGObject* owner);
    virtual ~TKitPNGChunk() = default;
    TKitPNGChunk(const TKitPNGChunk&) = delete;
    TKitPNGChunk& operator=(const TKitPNGChunk&) = delete;

    // The chunk type a class stands for; empty for the plain chunk.
    virtual QByteArray ChunkTypeName() const { return {}; }
    // Copies the type and the data; typed chunks also copy their fields and accept only a source
    // of their own class.
    virtual void Assign(const TKitPNGChunk& source);
    // Reads size data bytes and the CRC, which is not compared. The stream stands at the data.
    virtual bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size);
    // Writes length, type, data and the CRC-32 over type and data.
    virtual bool SaveChunk(KitStream& stream);

    TKitPNGObject* Owner() const { return m_owner; }
    const QByteArray& ChunkType() const { return m_type; }
    void SetChunkType(const QByteArray& type) { m_type = type; }
    const QByteArray& Data() const { return m_data; }
    QByteArray& Data() { return m_data; }
    std::uint32_t DataSize() const { return static_cast<std::uint32_t>(m_data.size()); }
    const std::uint8_t* Bytes() const
    {
        return reinterpret_cast<const std::uint8_t*>(m_data.constData());
    }

    // Writes one chunk; the IDAT encoder writes its pieces through this too.
    static void WriteChunk(KitStream& stream, const char* type, const std::uint8_t* data,
                           std::uint32_t size);
    // The 4-byte CRC after a chunk's data: read and ignored; a stream that ends first raises
    // EKitPNGUnexpectedEnd.
    static void SkipCrc(KitStream& stream);

protected:
    // Called by the typed chunks' constructors: the type is the class's own.
    void InitType() { m_type = ChunkTypeName(); }

private:
    TKitPNGObject* m_owner;
    QByteArray m_type;
    QByteArray m_data;
};

// A chunk object for a type read from a stream: the first registered class whose type name is the
// type (case matters), else a plain chunk. Its type is the type read.
std::unique_ptr<TKitPNGChunk> CreateKitPNGChunk(TKitPNGObject* owner, const QByteArray& type);
// The registered chunk classes' type names, in registry order.
std::vector<QByteArray> KitPNGChunkClassNames();
// A new chunk of the same class as source (the plain class for an unknown one).
std::unique_ptr<TKitPNGChunk> CreateKitPNGChunkLike(TKitPNGObject* owner,
                                                    const TKitPNGChunk& source);
