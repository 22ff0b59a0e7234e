#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// Sets an environment variable for the life of the object (a program started meanwhile inherits
// it) and restores the old value, or its absence, when the object goes.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Lets Debian's dosbox, started by the code under test, run without a screen or sound card: SDL's
// dummy video and audio drivers, and HOME in the test's own folder (created here) so DOSBox writes
// its settings file there and not into the user's home. All three are restored when it goes.
class HeadlessDosBox
{
public:
    explicit HeadlessDosBox(const QString& home);

private:
    ScopedEnv m_video;
    ScopedEnv m_audio;
    ScopedEnv m_home;
};

// Starts program (Debian's dosbox or a pack's script that runs it) with args in working_dir, in
// the headless environment of HeadlessDosBox with HOME at home, and waits up to a minute for it; a
// run that does not end is killed and fails the test. Returns DOSBox's console output.
QString RunHeadlessDosBox(const QString& program, const QStringList& args,
                          const QString& working_dir, const QString& home);

// A DOS program (a COM image, which DOS also loads under an ".EXE" name) that sets VGA mode 13h,
// fills the screen with a pattern of all 256 colours and loops until DOSBox is ended: a game that
// keeps running whatever keys it gets.
QByteArray EndlessPatternProgram();

} // namespace testsupport
