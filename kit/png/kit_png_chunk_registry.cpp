/*
 * Maps four-character chunk type names to the classes that handle them. A table built once holds
 * each class's name, a factory and its runtime type. Chunks can be created by name, with unknown
 * names getting the generic class, or by the dynamic class of an existing chunk. The table also
 * lists the known names.
 */
#include "kit/png/kit_png_chunk.h"

#include "kit/png/kit_png_chunk_gama.h"
#include "kit/png/kit_png_chunk_idat.h"
#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_chunk_plte.h"
#include "kit/png/kit_png_chunk_text.h"
#include "kit/png/kit_png_chunk_trns.h"
#include "kit/png/kit_png_info_chunks.h"

#include <typeinfo>

namespace {

struct ChunkClass
{
    QByteArray name;
    std::unique_ptr<TKitPNGChunk> (*create)(TKitPNGObject*);
    const std::type_info& type;
};

template <class T> ChunkClass Entry()
{
    // The name is read from a temporary built with a null owner, so each listed class's
    // constructor and ChunkTypeName run without one.
    return {T(nullptr).ChunkTypeName(),
            [](TKitPNGObject* owner) -> std::unique_ptr<TKitPNGChunk> {
                return std::make_unique<T>(owner);
            },
            typeid(T)};
}

// Walked in this order; the first class whose type name matches takes the chunk.
const std::vector<ChunkClass>& ChunkClassRegistry()
{
    // A function-local static is built on first use, after every chunk class can be constructed.
    static const std::vector<ChunkClass> s_registry = {
        Entry<TKitPNGChunkIEND>(), Entry<TKitPNGChunkIHDR>(), Entry<TKitPNGChunkIDAT>(),
        Entry<TKitPNGChunkPLTE>(), Entry<TKitPNGChunkgAMA>(), Entry<TKitPNGChunktRNS>(),
        Entry<TKitPNGChunkpHYs>(), Entry<TKitPNGChunktIME>(), Entry<TKitPNGChunkTEXT>(),
        Entry<TKitPNGChunkzTXT>()};
    return s_registry;
}

} // namespace

std::unique_ptr<TKitPNGChunk> CreateKitPNGChunk(TKitPNGObject* owner, const QByteArray& type)
{
    std::unique_ptr<TKitPNGChunk> chunk;
    for (const ChunkClass& c : ChunkClassRegistry())
    {
        if (c.name == type)
        {
            chunk = c.create(owner);
            break;
        }
    }
    if (!chunk)
        chunk = std::make_unique<TKitPNGChunk>(owner);
    // The type is set in every case, so a chunk of unknown type keeps its own name under the
    // generic class.
    chunk->SetChunkType(type);
    return chunk;
}

std::unique_ptr<TKitPNGChunk> CreateKitPNGChunkLike(TKitPNGObject* owner,
                                                    const TKitPNGChunk& source)
{
    for (const ChunkClass& c : ChunkClassRegistry())
    {
        // typeid of the reference gives the dynamic class, compared exactly. A zTXt source
        // therefore matches the zTXt entry and not tEXt.
        if (c.type == typeid(source))
            return c.create(owner);
    }
    // Only the class is matched, and no data is copied from the source here.
    return std::make_unique<TKitPNGChunk>(owner);
}

std::vector<QByteArray> KitPNGChunkClassNames()
{
    std::vector<QByteArray> names;
    for (const ChunkClass& c : ChunkClassRegistry())
        names.push_back(c.name);
    return names;
}
