/*
 * Tests how the kit reads, checks, stores and plays RIFF wave data. A fixed small RIFF image and
 * files generated by sox go through TKitWave, the header check, the PCM finder, the list container
 * and the form filer, and each must come back byte for byte. A fake SoundOutput is registered
 * globally through SetKitSoundOutput so that playing and stopping can be counted. Each test that
 * installs the fake relies on FakeOutputScope to unregister it again, so later tests see no
 * output.
 */
#include "kit/core/kit_exception.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_stream.h"
#include "kit/core/kit_strings.h"
#include "kit/store/kit_sound_output.h"
#include "kit/store/kit_stream_payload.h"
#include "kit/store/kit_wave.h"
#include "kit/store/kit_wave_list.h"
#include "kit/store/kit_wave_pcm.h"
#include "tests/kit/store/kit_store_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using storetest::FromHex;

// Records what the kit asks of its sound output.
class FakeSoundOutput : public SoundOutput
{
public:
    bool has_device = true;
    std::vector<std::pair<QByteArray, Mode>> played;
    int stops = 0;

    bool HasDevice() const override { return has_device; }
    bool Play(const QByteArray& riff, Mode mode) override
    {
        played.emplace_back(riff, mode);
        return true;
    }
    void Stop() override { ++stops; }
};

// Installs a fake output for one test.
struct FakeOutputScope
{
    FakeSoundOutput output;
    FakeOutputScope() { SetKitSoundOutput(&output); }
    ~FakeOutputScope() { SetKitSoundOutput(nullptr); }
};

QByteArray SmallWave()
{
    return FromHex("52 49 46 46 28 00 00 00 57 41 56 45 66 6D 74 20 10 00 00 00 01 00 01 00 40 1F "
                   "00 00 40 1F 00 00 01 00 08 00 64 61 74 61 04 00 00 00 80 90 A0 B0");
}

// Feeds bytes to LoadFromStream through a KitStream that storetest::ReadAll builds around them, so
// tests can load images without touching files.
void Load(TKitWave& wave, const QByteArray& bytes)
{
    storetest::ReadAll(bytes, [&](KitStream& s) { wave.LoadFromStream(s); });
}

// One sox run: the output file name, sox's format options, and the channels, bits and PCM flag the
// kit must report for that file.
struct SoxCase
{
    const char* name;
    QStringList options;
    int channels;
    int bits;
    bool pcm;
};

// Real files made by Debian's sox load, keep every byte, and are found to be the PCM they are.
TEST(KitWave, LoadsWaveFilesMadeBySox)
{
    // This fails instead of skipping, so a machine without sox cannot pass the test silently.
    if (!storetest::HasTool(QStringLiteral("sox")))
        FAIL() << "sox is not installed: run scripts/install-deps.sh";
    testsupport::TempDir dir;
    const SoxCase cases[] = {
        {"m8.wav", {"-r", "8000", "-b", "8", "-c", "1"}, 1, 8, true},
        {"s8.wav", {"-r", "8000", "-b", "8", "-c", "2"}, 2, 8, true},
        {"m16.wav", {"-r", "22050", "-b", "16", "-c", "1"}, 1, 16, true},
        {"s16.wav", {"-r", "44100", "-b", "16", "-c", "2"}, 2, 16, true},
        {"ulaw.wav", {"-r", "8000", "-e", "u-law", "-c", "1"}, 1, 8, false},
    };
    for (const SoxCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString file = dir.Native(QLatin1String(c.name));
        storetest::RunTool(QStringLiteral("sox"),
                           QStringList{QStringLiteral("-n")} + c.options +
                               QStringList{file, QStringLiteral("synth"), QStringLiteral("0.1"),
                                           QStringLiteral("sine"), QStringLiteral("440")});
        const QByteArray bytes = dir.Read(QLatin1String(c.name));
        // A file that is not larger than 44 bytes would make the header and sample checks below
        // meaningless.
        ASSERT_GT(bytes.size(), 44);
        const std::unique_ptr<TKitWave> wave = TKitWave::CreateFromFile(file);
        // CreateFromFile must keep the whole file unchanged, chunks it does not parse included.
        EXPECT_EQ(wave->Data(), bytes);

        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        KitStream stream(buffer);
        TKitWaveCheck check;
        EXPECT_TRUE(WaveCheckHeader(stream, check));
        // WaveCheckHeader reads the header but must leave the stream where it started, so a caller
        // can still load the full image afterwards.
        EXPECT_EQ(stream.Position(), 0);
        EXPECT_EQ(check.channels, c.channels);
        EXPECT_EQ(check.pcm, c.pcm ? 1 : 0);
        // The RIFF size counts everything after the eight bytes of the "RIFF" tag and the size
        // field itself. For example, a 1000-byte file must report 992.
        EXPECT_EQ(check.riff_size, static_cast<std::uint32_t>(bytes.size() - 8));

        // For the u-law case pcm is false, so WaveFindPcm must return nothing. The ASSERT stops
        // this case if the finder disagrees.
        const std::optional<KitWavePcm> pcm = WaveFindPcm(bytes);
        ASSERT_EQ(pcm.has_value(), c.pcm);
        if (pcm)
        {
            EXPECT_EQ(pcm->channels, c.channels);
            EXPECT_EQ(pcm->bits_per_sample, c.bits);
            // The data chunk must end exactly at the end of the file, so offset plus size equals
            // the file length.
            EXPECT_EQ(pcm->data_offset + pcm->data_size, bytes.size());
        }
    }
}

// soxi accepts what SaveToFile writes, and sox reads the same samples back.
TEST(KitWave, SoxAcceptsWhatSaveToFileWrites)
{
    if (!storetest::HasTool(QStringLiteral("sox")))
        FAIL() << "sox is not installed: run scripts/install-deps.sh";
    testsupport::TempDir dir;
    const QString made = dir.Native(QStringLiteral("made.wav"));
    storetest::RunTool(QStringLiteral("sox"), {"-n", "-r", "11025", "-b", "16", "-c", "2", made,
                                               "synth", "0.2", "sine", "300"});
    TKitWave wave;
    wave.LoadFromFile(made);
    // Through a container stream and back, compressed, before saving.
    TKitWaveList list;
    list.SetDefaultCompressed(true);
    // The wave goes through a list with compression on and comes back from its stream. The saved
    // file can only equal sox's own file if compression and decompression are lossless.
    list.Item(list.AddItem())->Wave()->Assign(&wave);
    const QByteArray stream =
        storetest::Written([&](KitStream& s) { list.SaveItemsToStream(s, true); });
    TKitWaveList back;
    storetest::ReadAll(stream, [&](KitStream& s) { back.LoadItemsFromStream(s, true); });
    const QString saved = dir.Native(QStringLiteral("saved.wav"));
    back.Item(0)->Wave()->SaveToFile(saved);
    EXPECT_EQ(dir.Read(QStringLiteral("saved.wav")), dir.Read(QStringLiteral("made.wav")));

    const std::optional<QByteArray> info =
        storetest::RunTool(QStringLiteral("soxi"), {QStringLiteral("-V1"), saved});
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->contains("Channels       : 2")) << info->constData();
    EXPECT_TRUE(info->contains("Sample Rate    : 11025")) << info->constData();
    const std::optional<QByteArray> samples_made =
        storetest::RunTool(QStringLiteral("soxi"), {QStringLiteral("-s"), made});
    const std::optional<QByteArray> samples_saved =
        storetest::RunTool(QStringLiteral("soxi"), {QStringLiteral("-s"), saved});
    // soxi -s prints the sample count, so equal output means sox reads as many samples from the
    // saved file as from the original.
    EXPECT_EQ(samples_made, samples_saved);
}

TEST(KitWave, RefusedDataKeepsTheOldWaveAndNamesTheFile)
{
    testsupport::TempDir dir;
    // A "LIST" chunk before "fmt ".
    const QByteArray list_first = FromHex(
        "52 49 46 46 34 00 00 00 57 41 56 45 4C 49 53 54 04 00 00 00 61 62 63 64 66 6D 74 20 10 "
        "00 00 00 01 00 01 00 40 1F 00 00 40 1F 00 00 01 00 08 00 64 61 74 61 00 00 00 00");
    dir.Write(QStringLiteral("list.wav"), list_first);
    TKitWave wave;
    // A good image is loaded first, so the test can tell whether the failed loads below left it in
    // place.
    Load(wave, SmallWave());
    const QString file = dir.Native(QStringLiteral("list.wav"));
    try
    {
        wave.LoadFromFile(file);
        FAIL();
    }
    catch (const EKitInvalidWave& error)
    {
        EXPECT_EQ(std::string(error.what()),
                  "TKitWave: Invalid wave data in " + file.toStdString());
    }
    EXPECT_EQ(wave.Data(), SmallWave());

    // The first 30 bytes of the small image cut it off inside its header. This is reported as a
    // check error, not as invalid data, and the message names GetWaveData and the file.
    dir.Write(QStringLiteral("short.wav"), SmallWave().left(30));
    const QString short_file = dir.Native(QStringLiteral("short.wav"));
    try
    {
        wave.LoadFromFile(short_file);
        FAIL();
    }
    catch (const EKitErrorCheckingWave& error)
    {
        EXPECT_EQ(std::string(error.what()),
                  "GetWaveData: Error reading the wave header of " + short_file.toStdString());
    }
    EXPECT_EQ(wave.Data(), SmallWave());

    // A changed RIFF tag and a changed WAVE tag are each refused. In-memory loads throw the same
    // exception type as file loads.
    for (const QByteArray& bad : {QByteArray("RIFX") + SmallWave().mid(4),
                                  SmallWave().left(8) + "WAVX" + SmallWave().mid(12)})
        EXPECT_THROW(Load(wave, bad), EKitInvalidWave);
    EXPECT_THROW(wave.LoadFromFile(dir.Native(QStringLiteral("missing.wav"))), EFOpenError);

    // The format tag does not matter: a non-PCM header is accepted.
    QByteArray other_tag = SmallWave();
    other_tag[20] = 0x11;
    Load(wave, other_tag);
    EXPECT_EQ(wave.Data(), other_tag);
}

// A stream the kit wrote reads back: an empty wave too, in every framing.
TEST(KitWave, EmptyWavesRoundTrip)
{
    TKitWave empty;
    // An empty wave written in the sized framing is just a zero size with no image behind it.
    const QByteArray sized = storetest::Written([&](KitStream& s) { empty.SaveToStreamSized(s); });
    EXPECT_EQ(storetest::Hex(sized), "00 00 00 00");
    TKitWave back;
    Load(back, SmallWave());
    // Reading that zero size into a wave that holds data must empty it, not leave the old image.
    storetest::ReadAll(sized, [&](KitStream& s) { back.LoadFromStreamSized(s); });
    EXPECT_TRUE(back.IsEmpty());

    for (bool compressed : {false, true})
    {
        Load(back, SmallWave());
        const QByteArray payload =
            storetest::Written([&](KitStream& s) { StreamWriteWavePayload(s, empty, compressed); });
        storetest::ReadAll(payload,
                           [&](KitStream& s) { StreamReadWavePayload(s, back, compressed); });
        EXPECT_TRUE(back.IsEmpty()) << compressed;
    }

    // An item without data is its header alone; reading it empties the item's wave.
    TKitWaveListItem item;
    item.SetIdent(4);
    // An item whose wave is empty writes its ident and nothing more. Reading that header back
    // clears a wave that was loaded beforehand.
    const QByteArray header = storetest::Written([&](KitStream& s) { item.SaveToStream(s); });
    EXPECT_EQ(storetest::Hex(header), "04 04 00 00 00");
    TKitWaveListItem full;
    Load(*full.Wave(), SmallWave());
    storetest::ReadAll(header, [&](KitStream& s) { full.LoadFromStream(s); });
    EXPECT_TRUE(full.Wave()->IsEmpty());

    // The "Data" form property: Int32 size and the RIFF image.
    TKitWave source;
    Load(source, SmallWave());
    KitFilerValues values;
    KitWriter writer(values);
    writer.WriteObject(&source);
    // The writer produces three values for the object. The second is the "Data" property, holding
    // a four-byte size prefix followed by the RIFF image.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[1].binary, QByteArray::fromHex("30000000") + SmallWave());
    TKitWave from_form;
    KitReader reader(values);
    reader.ReadObject(&from_form);
    EXPECT_EQ(from_form.Data(), SmallWave());
}

TEST(KitWave, SizesTheStreamDoesNotHoldAreReadErrors)
{
    TKitWave wave;
    // Each prefix is a size that the bytes after it cannot satisfy, so LoadFromStreamSized must
    // raise EReadError instead of reading past the stream.
    for (const char* bytes : {"FF FF FF FF", "31 00 00 00", "00 00 00 80"})
        EXPECT_THROW(storetest::ReadAll(FromHex(bytes) + SmallWave(),
                                        [&](KitStream& s) { wave.LoadFromStreamSized(s); }),
                     EReadError)
            << bytes;
    // After three failed sized loads the wave is still empty, so a refused size never leaves
    // partial data behind.
    EXPECT_TRUE(wave.IsEmpty());
}

TEST(KitWave, PlaysThroughTheKitsSoundOutput)
{
    TKitWave wave;
    Load(wave, SmallWave());
    // With no output registered, Play returns false and does nothing else.
    EXPECT_FALSE(wave.Play(0)); // no output set
    FakeOutputScope scope;
    scope.output.has_device = false;
    EXPECT_FALSE(wave.Play(1));
    scope.output.has_device = true;
    // Modes 0, 1 and 2 map to synchronous, asynchronous and looped. Mode 7 is outside them and is
    // played synchronously, as the fourth expected entry shows.
    for (int mode : {0, 1, 2, 7})
        EXPECT_TRUE(wave.Play(mode));
    const std::vector<SoundOutput::Mode> expected = {SoundOutput::Synchronous,
                                                     SoundOutput::Asynchronous, SoundOutput::Looped,
                                                     SoundOutput::Synchronous};
    ASSERT_EQ(scope.output.played.size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(scope.output.played[i].second, expected[i]);
        EXPECT_EQ(scope.output.played[i].first, SmallWave());
    }
    TKitWave empty;
    // An empty wave refuses to play, and the fake records nothing new.
    EXPECT_FALSE(empty.Play(0));
    EXPECT_EQ(scope.output.played.size(), 4u);
}

// Clearing, replacing and destroying a wave that holds data stop the playing sound.
TEST(KitWave, ChangesOfASoundingWaveStopIt)
{
    FakeOutputScope scope;
    {
        TKitWave wave;
        Load(wave, SmallWave());
        int stops = scope.output.stops;
        Load(wave, SmallWave());
        // Loading over a wave that holds data stops the output once.
        EXPECT_EQ(scope.output.stops, ++stops);
        wave.Clear();
        EXPECT_EQ(scope.output.stops, ++stops);
        wave.Clear(); // nothing to stop
        EXPECT_EQ(scope.output.stops, stops);
        // The wave is emptied without any check here, so Load below starts from an empty wave. The
        // stop count is then taken again before the static Stop.
        wave.Assign(nullptr);
        Load(wave, SmallWave());
        stops = scope.output.stops;
        // Stop is static and reaches the output whether or not this wave is playing.
        TKitWave::Stop();
        EXPECT_EQ(scope.output.stops, ++stops);
    }
    const int before = scope.output.stops;
    {
        TKitWave silent;
    }
    EXPECT_EQ(scope.output.stops, before);
    {
        TKitWave sounding;
        Load(sounding, SmallWave());
    }
    // Loading into the new empty wave stops once and destroying it stops once more. That is two
    // stops, while the wave that never held data stopped nothing when destroyed.
    EXPECT_EQ(scope.output.stops, before + 2); // loading, then going
}

TEST(KitWave, AssignAndTheOutputsLifetime)
{
    TKitWave a;
    TKitWave b;
    Load(a, SmallWave());
    int changes = 0;
    b.OnChange = [&](QObject*) { ++changes; };
    // Assign copies the source's image and fires OnChange exactly once.
    b.Assign(&a);
    EXPECT_EQ(b.Data(), SmallWave());
    EXPECT_EQ(changes, 1);
    b.Assign(nullptr);
    EXPECT_TRUE(b.IsEmpty());
    KitStrings strings;
    // Assigning from an object that is not a wave raises EConvertError.
    EXPECT_THROW(b.Assign(&strings), EConvertError);

    auto output = std::make_unique<FakeSoundOutput>();
    SetKitSoundOutput(output.get());
    EXPECT_EQ(KitSoundOutput(), output.get());
    // No SetKitSoundOutput(nullptr) is called: destroying the registered output alone must clear
    // the kit's pointer, so Play afterwards finds no output.
    output.reset();
    EXPECT_EQ(KitSoundOutput(), nullptr);
    EXPECT_FALSE(a.Play(0));
}

TEST(KitWave, FindsThePcmSamplesOfDamagedImagesSafely)
{
    // A data chunk that claims more than there is is cut; chunks are walked with padding.
    QByteArray padded = FromHex("52 49 46 46 00 00 00 00 57 41 56 45 66 6D 74 20 10 00 00 00 01 "
                                "00 02 00 44 AC 00 00 10 B1 02 00 04 00 10 00 "
                                "4A 55 4E 4B 03 00 00 00 01 02 03 00 64 61 74 61 FF FF 00 00 "
                                "01 02 03 04");
    const std::optional<KitWavePcm> pcm = WaveFindPcm(padded);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->sample_rate, 44100);
    EXPECT_EQ(pcm->data_size, 4);
    EXPECT_EQ(pcm->data_offset, padded.size() - 4);
    // Nothing is asserted inside this loop. Every prefix length of the image is tried, and the
    // test passes only if no cut makes WaveFindPcm crash or read out of bounds.
    for (int cut = 0; cut < padded.size(); ++cut)
        WaveFindPcm(padded.left(cut)); // never reads past the end
    EXPECT_FALSE(WaveFindPcm(padded.left(40)));
    EXPECT_FALSE(WaveFindPcm(QByteArray("RIFF")));
}

} // namespace
