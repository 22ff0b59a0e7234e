#pragma once

#include "kit/store/kit_sound_output.h"

#include <memory>

class QAudioSink;
class QBuffer;

// Plays waves through Qt Multimedia's default audio output. PCM waves of 8, 16 or 32 bits play;
// other formats answer false. A synchronous play waits in a local event loop until the sound
// has played; a looped one starts again whenever the output runs dry.
class KitQtSoundOutput : public SoundOutput
{
    Q_OBJECT

public:
    explicit KitQtSoundOutput(QObject* parent = nullptr);
    ~KitQtSoundOutput() override;

    bool HasDevice() const override;
    bool Play(const QByteArray& riff, Mode mode) override;
    void Stop() override;

private:
    void Restart();

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
    bool m_looped = false;
};
