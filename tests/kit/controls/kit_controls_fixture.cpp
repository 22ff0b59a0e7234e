#include "tests/kit/controls/kit_controls_fixture.h"

#include <QDir>
#include <QWidget>

#include <ostream>

namespace controlstest {

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb Rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

QString SaveForLooking(const QImage& image, const QString& name)
{
    // In the build folder wherever the program is started from, never in the source tree.
    const QString folder = QStringLiteral(QUORVID_BINARY_DIR "/tests/kit/controls/gallery");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

} // namespace controlstest

void PrintTo(const KitRect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
