/*
 * Holds a sound as its whole RIFF WAVE image in memory. Loading goes through WaveLoadSized, which
 * checks the header with WaveCheckHeader on a copy of the bytes before ReplaceData swaps them in;
 * saving writes the image with or without an Int32 size prefix. ReplaceData stops the kit's
 * playing sound before changing data and then announces the change, and playback hands the bytes
 * to the kit's sound output.
 */
#include "kit/store/kit_wave.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_sound_output.h"
#include "platform/fs.h"

#include <QBuffer>
#include <QFile>

namespace {

// Gives " of name" (or " in name") for error texts, and nothing when there is no file name.
std::string InFile(const QString& file_name, const char* preposition)
{
    return file_name.isEmpty() ? std::string()
                               : std::string(" ") + preposition + " " + KitQStringToAnsi(file_name);
}

} // namespace

bool WaveCheckHeader(KitStream& stream, TKitWaveCheck& record, const QString& file_name)
{
    if (stream.Size() == 0)
        return false;
    bool accepted = false;
    try
    {
        stream.Seek(0);
        // A wrong tag ends the lambda early with false; the stream is still rewound below.
        accepted = [&] {
            if (stream.ReadBytes(4) != "RIFF")
                return false;
            record.riff_size = static_cast<std::uint32_t>(stream.ReadInt32());
            if (stream.ReadBytes(4) != "WAVE")
                return false;
            if (stream.ReadBytes(4) != "fmt ")
                return false;
            stream.ReadInt32(); // the chunk size is not used
            const std::uint16_t format_tag = stream.ReadUInt16();
            const std::uint16_t channels = stream.ReadUInt16();
            record.sample_rate = static_cast<std::uint32_t>(stream.ReadInt32());
            stream.ReadInt32(); // bytes per second
            record.block_align = stream.ReadUInt16();
            record.channels =
                channels == 1 || channels == 2 ? static_cast<std::uint8_t>(channels) : 0;
            record.pcm = format_tag == 1 ? 1 : 0;
            return true;
        }();
    }
    catch (const EReadError&)
    {
        // Reads past the end raise EReadError; the stream is rewound before that becomes
        // EKitErrorCheckingWave.
        stream.Seek(0);
        throw EKitErrorCheckingWave("GetWaveData: Error reading the wave header" +
                                    InFile(file_name, "of"));
    }
    stream.Seek(0);
    return accepted;
}

TKitCustomWave::TKitCustomWave(QObject* owner) : TKitObject(owner) {}

TKitCustomWave::~TKitCustomWave() = default;

void TKitCustomWave::ReplaceData(const QByteArray& data)
{
    // The sound is stopped only when there was or will be data; Change is announced either way.
    if (!m_data.isEmpty() || !data.isEmpty())
        KitStopSound();
    m_data = data;
    Change();
}

TKitWave::TKitWave(QObject* owner) : TKitCustomWave(owner) {}

TKitWave::~TKitWave()
{
    if (!m_data.isEmpty())
        KitStopSound();
}

std::unique_ptr<TKitWave> TKitWave::CreateFromFile(const QString& file_name, QObject* owner)
{
    auto wave = std::make_unique<TKitWave>(owner);
    wave->LoadFromFile(file_name);
    return wave;
}

bool TKitWave::Play(int mode)
{
    if (m_data.isEmpty())
        return false;
    SoundOutput* output = KitSoundOutput();
    if (!output || !output->HasDevice())
        return false;
    const auto play_mode = mode == 1   ? SoundOutput::Asynchronous
                           : mode == 2 ? SoundOutput::Looped
                                       : SoundOutput::Synchronous;
    return output->Play(m_data, play_mode);
}

void TKitWave::Stop()
{
    KitStopSound();
}

void TKitWave::WaveLoadSized(KitStream& stream, qint64 count, const QString& file_name)
{
    // count may not exceed what lies after the stream's position, and a negative count, such as a
    // damaged Int32 prefix, is refused the same way.
    if (count < 0 || count > stream.Remaining())
        throw EReadError();
    if (count == 0 || stream.Size() == 0)
    {
        Clear();
        return;
    }
    // The bytes are checked in their own buffer, so the outer stream has moved on by count
    // whatever the check says, and the wave's data changes only after the check passes.
    QBuffer buffer;
    buffer.setData(stream.ReadBytes(count));
    buffer.open(QIODevice::ReadOnly);
    KitStream data(buffer);
    TKitWaveCheck record;
    if (!WaveCheckHeader(data, record, file_name))
        throw EKitInvalidWave(std::string(metaObject()->className()) + ": Invalid wave data" +
                              InFile(file_name, "in"));
    ReplaceData(buffer.data());
}

void TKitWave::WaveSave(KitStream& stream, bool with_prefix) const
{
    if (with_prefix)
        stream.WriteInt32(static_cast<std::int32_t>(m_data.size()));
    stream.WriteBytes(m_data);
}

void TKitWave::LoadFromStreamSized(KitStream& stream)
{
    WaveLoadSized(stream, stream.ReadInt32());
}

void TKitWave::SaveToStreamSized(KitStream& stream) const
{
    WaveSave(stream, true);
}

void TKitWave::LoadFromStream(KitStream& stream)
{
    WaveLoadSized(stream, stream.Remaining());
}

void TKitWave::SaveToStream(KitStream& stream) const
{
    WaveSave(stream, false);
}

void TKitWave::LoadFromFile(const QString& file_name)
{
    QFile file(platform::fs::Resolve(file_name));
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError("Cannot open file \"" + KitQStringToAnsi(file_name) +
                          "\": " + KitQStringToAnsi(file.errorString()));
    KitStream stream(file);
    // A freshly opened file is at position 0, so its size is the whole file.
    WaveLoadSized(stream, stream.Size(), file_name);
}

void TKitWave::SaveToFile(const QString& file_name) const
{
    if (!platform::fs::WriteFileAtomically(file_name, m_data))
        throw EFCreateError("Cannot create file \"" + KitQStringToAnsi(file_name) + "\"");
}

void TKitWave::Clear()
{
    // An empty wave stays as it is without announcing a change.
    if (m_data.isEmpty())
        return;
    ReplaceData(QByteArray());
}

void TKitWave::Assign(const QObject* source)
{
    // A null source empties the wave, a source that is no TKitWave goes to the base class, and
    // assigning a wave to itself does nothing.
    if (!source)
    {
        Clear();
        return;
    }
    const auto* other = qobject_cast<const TKitWave*>(source);
    if (!other)
    {
        TKitCustomWave::Assign(source);
        return;
    }
    if (other != this)
        ReplaceData(other->m_data);
}

void TKitWave::DefineProperties(KitFiler& filer)
{
    // Whether the wave holds data is passed as the last argument; reading and writing use the
    // size-prefixed form.
    filer.DefineBinaryProperty(
        QStringLiteral("Data"), [this](KitStream& stream) { LoadFromStreamSized(stream); },
        [this](KitStream& stream) { SaveToStreamSized(stream); }, !m_data.isEmpty());
}
