/*
 * Renders lines of text into a PDF with QPdfWriter and QPainter. It writes through a QSaveFile, so
 * the target is replaced only when CommitWhole runs after painting has ended. PageFont asks for a
 * named monospaced font at 8 points, and the fixed-pitch style hint picks another monospaced font
 * when that one is missing.
 */
#include "levels/text_page_pdf.h"

#include "platform/fs.h"
#include "platform/save_file.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace levels {

namespace {

// DejaVu Sans Mono (Debian's fonts-dejavu-core) by name, so the page looks the same whatever
// font the system's "monospace" names; any other monospaced font when it is missing.
QFont PageFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(8);
    return font;
}

} // namespace

bool WriteTextPagePdf(const QStringList& lines, const QString& pdf_path)
{
    QSaveFile file(platform::fs::Resolve(pdf_path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Quorvid"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(48, 32, 32, 32), QPageLayout::Point));
        QPainter painter;
        // Returning here drops the QSaveFile without committing it, so no partial file replaces
        // the target.
        if (!painter.begin(&writer))
            return false;
        const QFont font = PageFont();
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(font, &writer);
        const qreal page_height = writer.height();
        qreal baseline = metrics.ascent();
        for (const QString& line : lines)
        {
            // A new page starts when the next line's descent would pass the bottom of the page
            // area. Each page starts with its first baseline one ascent below the top.
            if (baseline + metrics.descent() > page_height)
            {
                writer.newPage();
                baseline = metrics.ascent();
            }
            painter.drawText(QPointF(0, baseline), line);
            baseline += metrics.lineSpacing();
        }
        if (!painter.end())
            return false;
    }
    return platform::fs::CommitWhole(file);
}

} // namespace levels
