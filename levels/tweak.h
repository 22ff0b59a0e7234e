#pragma once

#include "levels/level_set_image.h"
#include "levels/tweak_setup.h"
#include "state/shared_state.h"

#include <QString>

namespace levels {

// The level disk image of the Mac version: sixteen records of 2308 bytes from this offset.
constexpr qint64 MacLevelsOffset = 8740705;
constexpr int MacLevelRecordSize = 2308;
constexpr int MacLevelsSize = LevelCount * MacLevelRecordSize; // 36928

// The level tweaker: turns a set's pristine level file into the file the game loads (mirrored,
// decorated, confused, randomised as the tweak options say), and copies DOS levels into the
// Mac disk image. Call Setup, then Apply. File failures raise platform::EInOutError with a
// message naming the file; the caller (Play) shows it and does not start the game.
class TTweak
{
public:
    TTweak();

    // Copies the record and computes Active, Source and Target. For a "NORMAL" set it first keeps
    // the pristine "levels.dat" as "levels.org" when there is none yet.
    void Setup(const TTweakSetup& setup);
    // Produces Target from Source; mirror_options are the per-level mirror choices of levels
    // 4, 8 and 12 ("mirror.ini"). Target gets Source's size when that is one of the two level-file
    // sizes; a Source of another size is read at the size Is4D names.
    void Apply(const state::TMirrorOptions& mirror_options);

    // The Mac transfer: the ten tables of the sixteen DOS levels go into the disk image's level
    // records, written in place; every other byte of the disk image stays. The image is never
    // created or extended: one too small to hold the records raises before anything is written.
    void CopyDosLevelsToMacImage(const QString& dos_level_file, const QString& disk_image_file);

    const TTweakSetup& SetupRecord() const { return m_setup; }
    const TLevelSetImage& WorkingImage() const { return m_working_image; }

    // The passes of Apply over one level, public for the tests of single levels: Setup (any
    // Kind but "NORMAL" touches no file), SetMirrorOptions and LoadImage first.
    void SetMirrorOptions(const state::TMirrorOptions& mirror_options)
    {
        m_mirror_options = mirror_options;
    }
    void LoadImage(const TLevelSetImage& image);
    void MirrorLevel(int level);
    void RandomiseLevel(int level);

private:
    void FixMirroredLevel4();
    void FixMirroredLevel8();
    void FixMirroredLevel12();
    void RepairRightEdges(int level);

    TTweakSetup m_setup;
    state::TMirrorOptions m_mirror_options;
    TLevelSetImage m_loaded_image;
    TLevelSetImage m_working_image;
};

} // namespace levels
