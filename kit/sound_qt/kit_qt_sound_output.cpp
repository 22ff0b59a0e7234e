/*
 * Plays a RIFF wave by finding its PCM data, building a matching QAudioFormat and feeding the data
 * bytes from a QBuffer to a QAudioSink on the default output. Every Play first calls Stop, so only
 * one sink and buffer exist at a time, and Stop disconnects and destroys both. A looped play
 * restarts on idle through a zero-delay timer. A synchronous play runs a local event loop until
 * the sink is idle, stopped or destroyed.
 */
#include "kit/sound_qt/kit_qt_sound_output.h"

#include "kit/store/kit_wave_pcm.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

KitQtSoundOutput::KitQtSoundOutput(QObject* parent) : SoundOutput(parent) {}

KitQtSoundOutput::~KitQtSoundOutput()
{
    // Disconnects and stops the sink before the members holding it are destroyed.
    Stop();
}

bool KitQtSoundOutput::HasDevice() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool KitQtSoundOutput::Play(const QByteArray& riff, Mode mode)
{
    Stop();
    const std::optional<KitWavePcm> pcm = WaveFindPcm(riff);
    if (!pcm)
        return false;
    QAudioFormat format;
    format.setSampleRate(pcm->sample_rate);
    format.setChannelCount(pcm->channels);
    switch (pcm->bits_per_sample)
    {
    case 8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case 16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case 32:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    default:
        return false;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format))
        return false;

    m_buffer = std::make_unique<QBuffer>();
    // The buffer holds only the data chunk, so the sink gets bare samples without the header.
    m_buffer->setData(riff.mid(pcm->data_offset, pcm->data_size));
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_looped = mode == Looped;
    QAudioSink* sink = m_sink.get();
    // sink is captured so that signals from a sink a later Play has replaced are ignored.
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        // Restarting from inside the sink's own signal is not safe: do it on the next turn.
        if (state == QAudio::IdleState && m_looped && m_sink.get() == sink)
            QTimer::singleShot(0, this, [this, sink] {
                if (m_sink.get() == sink)
                    Restart();
            });
    });
    sink->start(m_buffer.get());
    if (sink->error() != QAudio::NoError)
    {
        Stop();
        return false;
    }
    if (mode == Synchronous)
    {
        QEventLoop loop;
        // The local loop can run a nested Play or Stop that deletes the sink, so it is watched
        // through a QPointer.
        const QPointer<QAudioSink> watched(sink);
        connect(sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
            if (state == QAudio::IdleState || state == QAudio::StoppedState)
                loop.quit();
        });
        connect(sink, &QObject::destroyed, &loop, &QEventLoop::quit);
        // If the sink is already idle or stopped, no signal would quit the loop, so it is not
        // entered.
        if (watched && watched->state() == QAudio::ActiveState)
            loop.exec();
        // Stops only if no nested Play has installed another sink meanwhile.
        if (m_sink.get() == sink)
            Stop();
    }
    return true;
}

void KitQtSoundOutput::Restart()
{
    if (!m_sink || !m_buffer)
        return;
    // The buffer was read to its end, so it is rewound before restarting.
    m_buffer->seek(0);
    m_sink->start(m_buffer.get());
}

void KitQtSoundOutput::Stop()
{
    m_looped = false;
    if (m_sink)
    {
        // Disconnecting first keeps the stop's own state change from reaching the restart handler.
        m_sink->disconnect(this);
        m_sink->stop();
    }
    m_sink.reset();
    m_buffer.reset();
}
