/*
 * Prepares and runs the level tweak. Setup fixes the source and target level files, LoadImage
 * seeds both images for single-level passes, and Apply produces the target. When no tweak option
 * is active, Apply copies Source to Target unchanged. Otherwise it loads Source, runs MirrorLevel
 * and RandomiseLevel on levels 1 to 15 of a working copy, and saves that copy. A failed copy, load
 * or save throws platform::EInOutError.
 */
#include "levels/tweak.h"

#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"

namespace levels {
namespace {

// Throws with both paths in the message, and the file system's reason added by WithReason.
void CopyLevelFile(const QString& from, const QString& to)
{
    if (!platform::fs::CopyFile(from, to))
        throw platform::EInOutError(platform::fs::WithReason(
            QStringLiteral("The level file \"%1\" cannot be copied to \"%2\".")
                .arg(platform::fs::DisplayPath(from), platform::fs::DisplayPath(to))));
}

} // namespace

TTweak::TTweak() = default;

void TTweak::Setup(const TTweakSetup& setup)
{
    m_setup = setup;
    const bool any = m_setup.Deco == 1 || m_setup.Confuser == 1 || m_setup.Mirroring == 1 ||
                     m_setup.Kid == 1 || m_setup.Guard == 1 || m_setup.Potion == 1;
    // Active is 1 only when at least one of the six option flags is exactly 1.
    m_setup.Active = any ? 1 : 0;
    if (m_setup.Kind != QLatin1String("NORMAL"))
    {
        // The name comes from a folder listing; joined to the custom folder it must stay there.
        const QString& name = m_setup.CustomFile;
        // Rejects empty names, dot names and anything with a path separator, so the joined path
        // cannot leave CustomDir.
        if (name.isEmpty() || name.contains(u'\\') || name.contains(u'/') ||
            name == QLatin1String("..") || name == QLatin1String("."))
            throw platform::EInOutError(
                QStringLiteral("\"%1\" is not the name of a custom level file.").arg(name));
        m_setup.Source = m_setup.CustomDir + name;
        m_setup.Target = m_setup.SetDir + "levels.dat";
        return;
    }
    const QString pristine = m_setup.SetDir + "levels.org";
    const QString current = m_setup.SetDir + "levels.dat";
    // levels.org is made once from the current levels.dat and is used as Source from then on. Each
    // run therefore tweaks the untouched file rather than the previous run's output.
    if (!platform::fs::FileExists(pristine))
        CopyLevelFile(current, pristine);
    m_setup.Source = pristine;
    m_setup.Target = current;
}

void TTweak::LoadImage(const TLevelSetImage& image)
{
    m_loaded_image = image;
    m_working_image = image;
}

void TTweak::Apply(const state::TMirrorOptions& mirror_options)
{
    m_mirror_options = mirror_options;
    // A level file keeps its own size; the folder's rule decides only for a file of another size.
    const qint64 source_size = platform::fs::FileSize(m_setup.Source);
    // A Source of LevelFileSize4D bytes is read at that size even when Is4D is 0; only a file of
    // some other size falls back to Is4D.
    const int size = source_size == LevelFileSize || source_size == LevelFileSize4D
                         ? static_cast<int>(source_size)
                         : (m_setup.Is4D != 0 ? LevelFileSize4D : LevelFileSize);
    // With no option active, the file is copied byte for byte and no image is loaded.
    if (m_setup.Active != 1)
    {
        CopyLevelFile(m_setup.Source, m_setup.Target);
        return;
    }
    QString error;
    if (!m_loaded_image.Load(m_setup.Source, size, &error))
        throw platform::EInOutError(error);
    // The working image restarts from the freshly loaded one, so passes never build on an earlier
    // Apply.
    m_working_image = m_loaded_image;
    for (int level = 1; level <= 15; ++level)
    {
        MirrorLevel(level);
        RandomiseLevel(level);
    }
    if (!m_working_image.Save(m_setup.Target, &error))
        throw platform::EInOutError(error);
}

} // namespace levels
