#pragma once

#include <QString>

namespace platform::fs {

// A path as every message shows it: the native absolute path with one kind of separator, each
// existing component spelt as on disk ("/home/ada/pack/launcher/temp/index.html", never
// "/home/ada/pack\launcher\temp\index.html"), which is what the user finds in a file manager.
// Pack paths, folder roots and names joined with "\" all go through here before a message shows
// them.
QString DisplayPath(const QString& path);

} // namespace platform::fs
