#include "tests/levels/certificate_fixture.h"

#include "tests/levels/hall_of_fame_fixture.h"
#include "tests/levels/pop_pack_fixture.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace poptest {

void WriteCertificateGames(const PopPack& pack)
{
    const struct
    {
        const char* folder;
        int runs;
        qint64 seconds;
        QByteArray hall_of_fame;
    } games[] = {
        {"p01_first", 3, 3725, HallOfFameBytes(2, {{"Prince", 60, 300}, {"Guard", 2, 13}})},
        {"p06_tourna", 12, 0, HallOfFameBytes(1, {{"Jaffar", 30, 120}})},
        {"p07_ara", 1, 100LL * 86400, {}},
        {"p40_rand", 0, 59, HallOfFameBytes(0, {{"Nobody", 1, 1}})},
        {"pxx_custom", 2, 86399, HallOfFameBytes(1, {{"Zara", 1, 11}})},
    };
    for (const auto& g : games)
    {
        const QString stat = QString("launcher\\stat\\") + g.folder;
        pack.Write(stat + ".run", QByteArray::number(g.runs) + "\r\n");
        pack.Write(stat + ".tim", QByteArray::number(g.seconds) + "\r\n");
        if (!g.hall_of_fame.isEmpty())
            pack.Write(QString("run\\") + g.folder + "\\prince.hof", g.hall_of_fame);
    }
}

QStringList WithoutTrailingBlanks(const QStringList& lines)
{
    QStringList trimmed;
    for (QString line : lines)
    {
        while (line.endsWith(u' '))
            line.chop(1);
        trimmed << line;
    }
    return trimmed;
}

QStringList PdfTextLines(const QString& path)
{
    // pdftotext's layout mode guesses the width of a blank and turns runs of blanks into fewer
    // (a hand-made Courier page fares no better); given the font's pitch (DejaVu Sans Mono's
    // advance of 1233/2048 em at 8 points) it puts every character at its column. The left
    // margin of 48 points comes back as ten leading columns.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", "-fixed", "4.8164", "-enc", "Latin1", path, "-"});
    pdftotext.waitForFinished(60000);
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().constData();
    QString text = QString::fromLatin1(pdftotext.readAllStandardOutput());
    text.remove(u'\f');
    QStringList lines = WithoutTrailingBlanks(text.split(u'\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString margin(10, u' ');
    for (QString& line : lines)
    {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.startsWith(margin)) << "inside the left margin: " << line.toStdString();
        line.remove(0, margin.size());
    }
    return lines;
}

void ExpectSameLines(const QStringList& actual, const QStringList& expected)
{
    EXPECT_EQ(actual.size(), expected.size());
    int shown = 0;
    for (qsizetype i = 0; i < qMin(actual.size(), expected.size()) && shown < 10; ++i)
    {
        if (actual[i] != expected[i])
        {
            ADD_FAILURE() << "line " << i + 1 << ":\n  actual   \"" << actual[i].toStdString()
                          << "\"\n  expected \"" << expected[i].toStdString() << "\"";
            ++shown;
        }
    }
}

} // namespace poptest
