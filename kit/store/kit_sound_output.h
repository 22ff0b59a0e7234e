#pragma once

#include <QByteArray>
#include <QObject>

// Where the kit's waves are played. The program hands one output to the kit at start
// (SetKitSoundOutput); without one, or when it reports no device, playing does nothing and
// TKitWave::Play answers false. One sound plays at a time: a new Play stops the old one.
class SoundOutput : public QObject
{
    Q_OBJECT

public:
    enum Mode
    {
        Synchronous = 0,  // returns when the sound has ended
        Asynchronous = 1, // returns at once
        Looped = 2,       // returns at once; the sound repeats until stopped
    };

    using QObject::QObject;

    virtual bool HasDevice() const = 0;
    // riff is a complete RIFF WAVE image. False when it cannot be played (no device, a format
    // the output does not play).
    virtual bool Play(const QByteArray& riff, Mode mode) = 0;
    virtual void Stop() = 0;
};

// The output the kit plays through; it is forgotten when it is destroyed.
void SetKitSoundOutput(SoundOutput* output);
SoundOutput* KitSoundOutput();
// Stops whatever the output is playing.
void KitStopSound();
