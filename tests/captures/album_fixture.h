#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace albumtest {

// A 320 x 200 paletted screenshot as DOSBox writes one: bands, shapes and a gradient of up to 256
// colours, different for each seed.
QImage Screenshot(int seed, int width = 320, int height = 200);
// Writes it as a PNG file (folders are made).
void WriteScreenshot(const QString& path, int seed, int width = 320, int height = 200);

// Mean absolute difference per channel (R, G, B) of two pictures of the same size.
double MeanAbsoluteDifference(const QImage& a, const QImage& b);

// Path of a Debian tool, or empty when it is not installed.
QString Tool(const QString& name);

// Runs a program and returns its standard output; fails the test when it does not exit with 0.
QByteArray RunTool(const QString& program, const QStringList& args);

} // namespace albumtest
