#pragma once

#include <QString>

namespace platform::fs {

// A path as every message shows it: the native absolute path with one kind of separator, each
// existing component spelt as on disk ("/home/ada/pack/launcher/temp/index.html", never
// "/home/ada/pack\launcher\temp\index.html"), which is what the user finds in a file manager.
// Pack paths, folder roots and names joined with "\" all go through here before a message shows
// them.
QString DisplayPath(const QString& path);

// The message of a copy that failed, with the system's reason of the failure just before it
// (LastError(), fs.h): ""/a/x" could not be copied to "/b/y": No space left on device."
QString CopyFailedText(const QString& from, const QString& to);

} // namespace platform::fs
