/*
 * Supplies the two fixtures behind the writer tests: the shipped 83-line configuration and the
 * bytes of a small DOS program. The configuration is built from a sparse map of 1-based line
 * numbers, so every setting sits on the exact line the writers patch and the numbers left out
 * become blank lines. The program bytes are returned as they are, so a test can store them under
 * any game executable name.
 */
#include "tests/launcher/dosbox_config_fixture.h"

#include <map>

namespace testsupport {

QStringList ShippedDosBoxConfigLines()
{
    // Keyed by 1-based line number. The gaps (12, 18, 24 and so on) are blank lines in the result,
    // so changing a key moves that setting off the line the writers overwrite.
    static const std::map<int, const char*> kLines = {
        {1, "[sdl]"},
        {2, "fullscreen=false"},
        {3, "fulldouble=false"},
        {4, "fullresolution=original"},
        {5, "windowresolution=original"},
        {6, "output=surface"},
        {7, "autolock=true"},
        {8, "sensitivity=100"},
        {9, "waitonerror=true"},
        {10, "priority=higher,normal"},
        {11, "usescancodes=true"},
        {13, "[dosbox]"},
        {14, "language="},
        {15, "memsize=16"},
        {16, "machine=svga_s3"},
        {17, "captures=capture"},
        {19, "[render]"},
        {20, "# the launcher rewrites the lines below"},
        {21, "frameskip=0"},
        {22, "aspect=false"},
        {23, "scaler=normal2x"},
        {25, "[cpu]"},
        {26, "core=auto"},
        {27, "cycles=auto"},
        {28, "cycleup=10"},
        {29, "cycledown=20"},
        {31, "[mixer]"},
        {32, "nosound=false"},
        {33, "rate=44100"},
        {34, "blocksize=1024"},
        {35, "prebuffer=20"},
        {37, "[midi]"},
        {38, "mpu401=intelligent"},
        {39, "mididevice=default"},
        {41, "[sblaster]"},
        {42, "sbtype=sb16"},
        {43, "sbbase=220"},
        {44, "irq=7"},
        {45, "dma=1"},
        {46, "hdma=5"},
        {47, "oplmode=auto"},
        {49, "[gus]"},
        {50, "gus=false"},
        {52, "[speaker]"},
        {53, "pcspeaker=true"},
        {54, "tandy=auto"},
        {55, "disney=true"},
        {57, "[dos]"},
        {58, "xms=true"},
        {59, "ems=true"},
        {60, "umb=true"},
        {61, "keyboardlayout=auto"},
        {63, "[ipx]"},
        {64, "ipx=false"},
        {66, "[serial]"},
        {67, "serial1=dummy"},
        {68, "serial2=dummy"},
        {69, "serial3=disabled"},
        {70, "serial4=disabled"},
        {72, "[joystick]"},
        {73, "timed=true"},
        {74, "joysticktype=none"},
        {75, "autofire=false"},
        {76, "[autoexec]"},
        {77, "mount C ."},
        {78, "C:"},
        {79, "cd \\"},
        {80, "cd \\"},
        {81, "game.exe"},
        {82, ""},
        {83, "exit"},
    };
    QStringList lines;
    // The count is fixed at 83, so line number n lands at list index n - 1, and "exit" sits at
    // index 82, where Run expects it.
    for (int number = 1; number <= 83; ++number)
    {
        const auto it = kLines.find(number);
        // Numbers missing from the map become empty strings, which keeps every later line on its
        // number.
        lines << (it == kLines.end() ? QString() : QString(it->second));
    }
    return lines;
}

QByteArray ArgsRecorderExe()
{
    // 32-byte MZ header (one page, 2 header paragraphs, entry CS:IP 0:0, SS:SP 0:100h), then:
    //   push cs / pop ds / mov dx,name / xor cx,cx / mov ah,3Ch / int 21h     create ARGS.TXT
    //   mov bx,ax / push es / pop ds / mov cl,es:[80h] / xor ch,ch / mov dx,81h
    //   mov ah,40h / int 21h / mov ah,3Eh / int 21h / mov ax,4C00h / int 21h
    //   name: "ARGS.TXT", 0
    return QByteArray::fromHex("4d5a4f000100000002002000ffff000000010000000000001c0000000000"
                               "00000e1fba260031c9b43ccd2189c3061f268a0e800030edba8100b440cd"
                               "21b43ecd21b8004ccd21415247532e54585400");
}

} // namespace testsupport
