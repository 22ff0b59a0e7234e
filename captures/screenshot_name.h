#pragma once

#include <QString>

namespace captures {

// The name a screenshot's companion files ("_small.png", ".txt") and its album pages are built on:
// the file name with ASCII letters lower-cased (other letters stay as they are) and its final
// ".png", in any case, removed. "Prince_007.PNG" gives "prince_007"; "x.png.png" gives "x.png", so
// the companions of one screenshot never name another's. A name without ".png" is only lower-cased.
QString ScreenshotBaseName(const QString& file_name);

} // namespace captures
