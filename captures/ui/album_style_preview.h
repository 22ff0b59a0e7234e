#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace captures {

// The album's nine colour styles, in the order of their style sheets TEMP_main_1.css ..
// TEMP_main_9.css.
const QStringList& AlbumStyleNames();

// A small picture of an album page in style index (0..8): the settings dialog's preview. Drawn
// from the colours of the style sheets the demo pack ships; a null pixmap for another index.
QPixmap AlbumStylePreview(int index);

} // namespace captures
