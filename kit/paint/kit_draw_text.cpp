/*
 * Lays out and draws text in a kit rectangle. Layout splits the text into paragraphs, takes out
 * "&" prefixes, wraps and shortens lines, and measures them with Qt font metrics. Run then either
 * reports the size (CalcRect), or places each line by the alignment flags and sends its glyphs and
 * underline bar to a painter or to a path. The public calls differ only in output: the painter
 * with its own font and pen, a measuring pass, or a path. Every line takes exactly the font's
 * height.
 */
#include "kit/paint/kit_draw_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace {

// One line ready to draw: its characters after prefix processing and the one to underline.
struct Line
{
    // Index into text of the marked character, or -1 for none.
    QString text;
    int underline = -1;
};

class Layout
{
public:
    // Metrics come from the font given here, so every measurement in one Run uses the same font.
    Layout(const QFont& font, unsigned flags) : m_metrics(font), m_flags(flags) {}

    const QFontMetrics& Metrics() const { return m_metrics; }
    int LineHeight() const { return m_metrics.height(); }

    // The x offset of each character boundary up to position, tabs expanded when asked for.
    int Advance(const QString& text, qsizetype length) const
    {
        const QStringView view = QStringView(text).left(length);
        // Without ExpandTabs a tab is measured as the font measures it.
        if (!(m_flags & KitText::ExpandTabs) || !view.contains(u'\t'))
            return m_metrics.horizontalAdvance(view.toString());
        const int tab = TabWidth();
        int x = 0;
        qsizetype start = 0;
        // Each tab moves x to the next multiple of tab. Example: tab 64 and "ab\tc" with "ab" 14
        // wide sets x to 64, then adds c's width. A tab already on a stop still moves a full tab.
        for (qsizetype i = 0; i <= view.size(); ++i)
        {
            if (i < view.size() && view[i] != u'\t')
                continue;
            x += m_metrics.horizontalAdvance(view.mid(start, i - start).toString());
            if (i < view.size())
                x = (x / tab + 1) * tab;
            start = i + 1;
        }
        return x;
    }
    int Width(const QString& text) const { return Advance(text, text.size()); }

    // The text split into lines: at line ends unless single-line, wrapped within width with
    // word break, prefixes taken out, ellipses added where asked for.
    std::vector<Line> Lines(const QString& text, int width) const
    {
        std::vector<Line> lines;
        QStringList paragraphs;
        // SingleLine deletes line breaks rather than turning them into blanks, so "a\nb" reads
        // "ab".
        if (m_flags & KitText::SingleLine)
        {
            QString one = text;
            one.remove(u'\r');
            one.remove(u'\n');
            paragraphs << one;
        }
        else
        {
            // CRLF goes first, then a lone CR, so every break style becomes one split point and
            // CRLF yields no empty line between.
            QString normal = text;
            normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            normal.replace(u'\r', u'\n');
            paragraphs = normal.split(u'\n');
        }
        for (const QString& paragraph : paragraphs)
        {
            const Line whole = TakePrefixes(paragraph);
            // Wrapping needs WordBreak and is off with SingleLine. Otherwise a line wider than r
            // stays whole.
            if ((m_flags & KitText::WordBreak) && !(m_flags & KitText::SingleLine))
                Wrap(whole, width, lines);
            else
                lines.push_back(whole);
        }
        // Shortening runs after wrapping, on each line by itself.
        if (m_flags & (KitText::EndEllipsis | KitText::PathEllipsis | KitText::WordEllipsis))
        {
            for (Line& line : lines)
                Shorten(line, width);
        }
        return lines;
    }

private:
    // Eight average character widths, at least 1 so the division in Advance never sees zero.
    int TabWidth() const { return qMax(1, 8 * m_metrics.averageCharWidth()); }

    Line TakePrefixes(const QString& text) const
    {
        if (m_flags & KitText::NoPrefix)
            return {text, -1};
        Line line;
        // "&&" gives one "&" and no underline. "&x" underlines x, and only the first such marker
        // counts. Example: "Save &As &&" becomes "Save As &" with underline 5.
        for (qsizetype i = 0; i < text.size(); ++i)
        {
            if (text[i] == u'&' && i + 1 < text.size())
            {
                ++i;
                if (text[i] != u'&' && line.underline < 0)
                    line.underline = static_cast<int>(line.text.size());
            }
            else if (text[i] == u'&')
            {
                continue; // a lone "&" at the end shows nothing
            }
            line.text += text[i];
        }
        return line;
    }

    // Greedy breaking at blanks; a word wider than the line stands alone on its line.
    void Wrap(const Line& whole, int width, std::vector<Line>& lines) const
    {
        const QString& text = whole.text;
        qsizetype start = 0;
        // As a do-while loop, an empty paragraph still adds one empty line, so blank lines
        // survive.
        do
        {
            qsizetype end = text.size();
            // The whole rest fits, so it becomes the last line.
            if (Width(text.mid(start)) > width)
            {
                qsizetype fit = -1;
                // Scans blanks and the text end, keeping the last break whose prefix fits. The
                // scan stops at the first blank that no longer fits once a fit has been found.
                for (qsizetype i = start + 1; i <= text.size(); ++i)
                {
                    if ((i == text.size() || text[i] == u' ') &&
                        Width(text.mid(start, i - start)) <= width)
                        fit = i;
                    else if (i < text.size() && text[i] == u' ' && fit >= 0)
                        break;
                }
                if (fit < 0) // the first word alone
                {
                    fit = text.indexOf(u' ', start + 1);
                    if (fit < 0)
                        fit = text.size();
                }
                end = fit;
            }
            Line line{text.mid(start, end - start), -1};
            // The underline follows its line, re-indexed from the line's start. A marker on a
            // blank dropped at a break goes to no line.
            if (whole.underline >= start && whole.underline < end)
                line.underline = static_cast<int>(whole.underline - start);
            lines.push_back(line);
            start = end;
            // Blanks at the break are dropped, so the next line starts at its first non-blank
            // character.
            while (start < text.size() && text[start] == u' ')
                ++start;
        } while (start < text.size());
    }

    void Shorten(Line& line, int width) const
    {
        if (Width(line.text) <= width)
            return;
        const QString dots = QStringLiteral("...");
        QString head = line.text;
        QString tail;
        if (m_flags & KitText::PathEllipsis)
        {
            // PathEllipsis keeps everything from the last slash or backslash on and shortens only
            // what comes before it. The other ellipsis flags cut at the end.
            const qsizetype slash = qMax(head.lastIndexOf(u'\\'), head.lastIndexOf(u'/'));
            if (slash >= 0)
            {
                tail = head.mid(slash);
                head = head.left(slash);
            }
        }
        // One character comes off the head each pass until the line fits or the head is empty. The
        // result can stay wider than width when the tail alone is too wide.
        while (!head.isEmpty() && Width(head + dots + tail) > width)
            head.chop(1);
        line.text = head + dots + tail;
        // An underline that now falls on the dots or the tail is dropped.
        if (line.underline >= head.size())
            line.underline = -1;
    }

    QFontMetrics m_metrics;
    unsigned m_flags;
};

// The widest line, as CalcRect reports it.
int Measure(const Layout& layout, const std::vector<Line>& lines)
{
    int width = 0;
    for (const Line& line : lines)
        width = qMax(width, layout.Width(line.text));
    return width;
}

// Shared by the three public calls. path, when given, takes glyphs and underline bars in place of
// the painter, and canvas may be null when only measuring. Returns a height in pixels.
int Run(QPainter* canvas, const QFont& font, const QString& text, KitRect& r, unsigned flags,
        QPainterPath* path = nullptr)
{
    const Layout layout(font, flags);
    const int line_height = layout.LineHeight();
    // Empty text: with CalcRect, r collapses to zero width and to one line's height for
    // SingleLine, or zero height otherwise. The return is one line height either way.
    if (text.isEmpty())
    {
        if (flags & KitText::CalcRect)
        {
            r.right = r.left;
            r.bottom = r.top + ((flags & KitText::SingleLine) ? line_height : 0);
        }
        return line_height;
    }
    // The wrap and ellipsis width is r's current width, so measuring with word break needs r's
    // width set first.
    const std::vector<Line> lines = layout.Lines(text, r.Width());
    const int total = line_height * static_cast<int>(lines.size());
    if (flags & KitText::CalcRect)
    {
        r.right = r.left + Measure(layout, lines);
        r.bottom = r.top + total;
        return total;
    }
    if (!canvas && !path)
        return total;
    // Glyphs go to the painter, or to the path instead.
    const auto text_out = [&](QPoint at, const QString& part) {
        if (path)
            path->addText(at, font, part);
        else
            canvas->drawText(at, part);
    };

    // Vertical alignment applies only with SingleLine; multi-line text starts at r's top. Example:
    // height 20 and line height 14 give y = top + 3 with VCenter.
    int y = r.top;
    if (flags & KitText::SingleLine)
    {
        if (flags & KitText::VCenter)
            y = r.top + (r.Height() - line_height) / 2;
        else if (flags & KitText::Bottom)
            y = r.bottom - line_height;
    }
    if (canvas)
    {
        canvas->save();
        // Clips to r unless NoClip, intersecting any clip already set. Path output is not clipped.
        if (!(flags & KitText::NoClip))
            canvas->setClipRect(r.ToQRect(),
                                canvas->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    const QFontMetrics& metrics = layout.Metrics();
    // Underline bars on a painter take the pen colour, as the text does.
    const QColor color = canvas ? canvas->pen().color() : QColor();
    for (const Line& line : lines)
    {
        const int width = layout.Width(line.text);
        int x = r.left;
        // Alignment is worked out per line, and an odd leftover truncates when halved.
        if (flags & KitText::Center)
            x = r.left + (r.Width() - width) / 2;
        else if (flags & KitText::Right)
            x = r.right - width;
        // Text is placed by its baseline, so the ascent moves from the line's top down to it.
        const int baseline = y + metrics.ascent();
        // Each tab-free run is placed at the offset Advance gives, so the runs land on the same
        // tab stops used for measuring.
        if ((flags & KitText::ExpandTabs) && line.text.contains(u'\t'))
        {
            qsizetype start = 0;
            for (qsizetype i = 0; i <= line.text.size(); ++i)
            {
                if (i < line.text.size() && line.text[i] != u'\t')
                    continue;
                text_out(QPoint(x + layout.Advance(line.text, start), baseline),
                         line.text.mid(start, i - start));
                start = i + 1;
            }
        }
        else
        {
            text_out(QPoint(x, baseline), line.text);
        }
        if (line.underline >= 0 && line.underline < line.text.size())
        {
            // The bar spans the marked character from its left boundary to the next. It sits at
            // the font's underline position below the baseline and is at least one pixel thick.
            const int from = x + layout.Advance(line.text, line.underline);
            const int to = x + layout.Advance(line.text, line.underline + 1);
            const QRect bar(from, baseline + metrics.underlinePos(), to - from,
                            qMax(1, metrics.lineWidth()));
            if (path)
                path->addRect(bar);
            else
                canvas->fillRect(bar, color);
        }
        y += line_height;
    }
    if (canvas)
        canvas->restore();
    // Because & binds tighter than &&, this tests SingleLine together with either vertical flag.
    // The return is then the distance from r's top to the line's bottom: 3 + 14 = 17 in the
    // example above.
    if (flags & KitText::SingleLine && flags & (KitText::VCenter | KitText::Bottom))
        return y - r.top;
    return total;
}

} // namespace

int KitDrawText(QPainter& canvas, const QString& text, KitRect& r, unsigned flags)
{
    // Uses the painter's font; the pen supplies the underline colour inside Run.
    return Run(&canvas, canvas.font(), text, r, flags);
}

int KitDrawTextCalc(const QFont& font, const QString& text, KitRect& r, unsigned flags)
{
    // CalcRect is forced, so r is only measured: right and bottom are set, while left and top
    // stay.
    return Run(nullptr, font, text, r, flags | KitText::CalcRect);
}

void KitDrawTextPath(const QFont& font, const QString& text, const KitRect& r, unsigned flags,
                     QPainterPath& path)
{
    // A copy leaves r unchanged, and clearing CalcRect makes sure the path is filled.
    KitRect box = r;
    Run(nullptr, font, text, box, flags & ~KitText::CalcRect, &path);
}

// One line's extent: the width comes from horizontalAdvance with no tab or prefix handling, and
// the height is the font's line height whatever the text.
QSize TextExtentW(const QPainter& canvas, const QString& text)
{
    const QFontMetrics metrics(canvas.font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int TextWidthW(const QPainter& canvas, const QString& text)
{
    return TextExtentW(canvas, text).width();
}

int TextHeightW(const QPainter& canvas, const QString& text)
{
    return TextExtentW(canvas, text).height();
}
