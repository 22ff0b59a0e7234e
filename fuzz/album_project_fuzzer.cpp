// The album editor's project file (".album" in the launcher folder): read for the game of the
// editor, then, as the editor does with a project that reads, saved again and made into an album
// site (pages in the launcher folder's "temp\", the screenshots taken from the game's capture
// folder). A bad file must end in the reader's refusal with a message; a file that reads must come
// back the same after a save, and its album must write nothing outside the temp folder.
#include "captures/album_generator.h"
#include "captures/album_project.h"
#include "fuzz/program_files.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartScratchPack({"launcher/capture/alpha"});
    fuzz::WriteScratchFile("launcher/holiday.album", data, size);
    const state::SharedState& st = state::shared();
    const QString path = st.LauncherDir + "holiday.album";

    const captures::AlbumProjectRead read = captures::ReadAlbumProject(path, "alpha");
    switch (read.status)
    {
    case captures::AlbumProjectRead::Status::Missing:
        fuzz::Fault("a project file that exists was read as missing");
    case captures::AlbumProjectRead::Status::OtherGame:
        if (!read.album.Files.isEmpty() || !read.album.Description.isEmpty())
            fuzz::Fault("a project of another game gave an album");
        return 0;
    case captures::AlbumProjectRead::Status::Malformed:
        if (read.message.isEmpty())
            fuzz::Fault("a malformed project was refused without a message");
        return 0;
    case captures::AlbumProjectRead::Status::Ok:
        break;
    }

    // Save as the editor saves, and read it back.
    captures::WriteAlbumProject(path, read.album);
    const captures::AlbumProjectRead again = captures::ReadAlbumProject(path, "alpha");
    if (again.status != captures::AlbumProjectRead::Status::Ok ||
        again.album.GameFolder != read.album.GameFolder || again.album.Files != read.album.Files ||
        again.album.Title != read.album.Title || again.album.Description != read.album.Description)
        fuzz::Fault("a saved project does not read back as it was");

    // Generate: the album site of the project's screenshots.
    captures::AlbumRun run;
    run.work_dir = st.LauncherDir;
    run.capture_folder = st.PackDir + "launcher\\capture\\alpha\\";
    run.files = read.album.Files;
    run.title = read.album.Title;
    run.description = read.album.Description;
    run.not_found = "not found.";
    captures::AlbumGenerator generator(run);
    generator.SetThreads(1);
    try
    {
        generator.ClearTemp();
        generator.MakeThumbnails();
        generator.WriteIndexPages();
        generator.WritePhotoPages();
    }
    catch (const platform::EInOutError&)
    {
        // A page that cannot be written is reported to the user.
    }
    const std::vector<std::string> strays =
        fuzz::FilesOutside({"launcher/temp", "launcher/holiday.album"});
    if (!strays.empty())
        fuzz::Fault("the album wrote outside its temp folder: " +
                    QString::fromStdString(strays.front()));
    return 0;
}
