#pragma once

#include "kit/core/kit_exception.h"
#include "kit/core/kit_object.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class KitStream;

// The wave's errors: data that is no RIFF WAVE image, and a header that cannot be read.
class EKitInvalidWave : public KitException
{
public:
    using KitException::KitException;
};

class EKitErrorCheckingWave : public KitException
{
public:
    using KitException::KitException;
};

// What WaveCheckHeader reads from a wave's header; only used to accept or refuse it.
struct TKitWaveCheck
{
    std::uint32_t riff_size = 0;
    std::uint32_t sample_rate = 0;
    std::uint8_t channels = 0; // 1 mono, 2 stereo, 0 other
    std::uint8_t pcm = 0;      // 1 when the format tag is PCM
    std::uint16_t block_align = 0;
};

// Checks the header at the start of stream: "RIFF", the RIFF size, "WAVE", "fmt " as the first
// chunk, its size, then format tag, channels, sample rate, bytes per second and block alignment.
// The format itself does not matter. Returns false for an empty stream or a wrong tag; a header
// cut short raises EKitErrorCheckingWave (naming file_name when there is one). The stream is
// rewound to 0 either way.
bool WaveCheckHeader(KitStream& stream, TKitWaveCheck& record, const QString& file_name = {});

// A sound held in memory as its complete RIFF WAVE image.
class TKitCustomWave : public TKitObject
{
    Q_OBJECT

public:
    explicit TKitCustomWave(QObject* owner = nullptr);
    ~TKitCustomWave() override;

    // Plays in mode 0 (synchronous), 1 (asynchronous) or 2 (looped; any other number is 0);
    // false when the wave is empty, no sound output is set or it has no device.
    virtual bool Play(int mode) = 0;

    const QByteArray& Data() const { return m_data; }
    bool IsEmpty() const { return m_data.isEmpty(); }

protected:
    // Replaces the data (stopping the playing sound first) and announces the change.
    void ReplaceData(const QByteArray& data);

    QByteArray m_data;
};

// A RIFF WAVE sound: loaded from streams and files (checked first), saved, played through the
// kit's sound output. Destroying or clearing a wave that holds data stops the playing sound.
// The form property "Data" is an Int32 size followed by the RIFF image.
class TKitWave : public TKitCustomWave
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKitWave(QObject* owner = nullptr);
    ~TKitWave() override;
    // A new wave loaded from file_name; raises what LoadFromFile raises.
    static std::unique_ptr<TKitWave> CreateFromFile(const QString& file_name,
                                                    QObject* owner = nullptr);

    bool Play(int mode) override;
    // Stops the sound the kit's output is playing, whichever wave it came from.
    static void Stop();

    // Int32 count, then WaveLoadSized with it.
    void LoadFromStreamSized(KitStream& stream);
    // WaveSave with the Int32 size first.
    void SaveToStreamSized(KitStream& stream) const;
    // The bytes from the stream's position to its end.
    void LoadFromStream(KitStream& stream);
    void SaveToStream(KitStream& stream) const;
    void LoadFromFile(const QString& file_name);
    // Written whole through a temporary file and a rename; EFCreateError when it cannot be.
    void SaveToFile(const QString& file_name) const;

    // count bytes of stream: none empty the wave; otherwise they are checked and replace the
    // wave's data, or raise EKitInvalidWave and leave the wave as it was. A count the stream
    // does not hold raises EReadError.
    void WaveLoadSized(KitStream& stream, qint64 count, const QString& file_name = {});
    void WaveSave(KitStream& stream, bool with_prefix) const;

    void Clear();

    void Assign(const QObject* source) override;
    void DefineProperties(KitFiler& filer) override;
};
