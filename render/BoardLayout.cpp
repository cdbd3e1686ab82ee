#include "render/BoardLayout.h"

#include "render/BoardSurface.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rankery::render {

namespace {

// Far beyond any screen (about 70 m), and small enough that sums of a few
// of them stay far inside 64 bits and their results inside 32.
constexpr qint64 Limit = 100'000'000;

// A line is never shorter than this share of the screen: readable from the
// back of the room. Below it the board shows pages instead.
constexpr qint64 MinimumLinesPerScreen = 28;

// A name longer than this may end in "…" once the font is at its smallest.
constexpr qsizetype LongestWholeName = 30;

const QString Ellipsis = QStringLiteral("\u2026");

// Accents above capitals and descenders below: the tallest a line gets.
const QString Probe = QStringLiteral("\u00C5\u00C9\u00D1\u00D6gjpqy|");

qint64 clamp(qint64 value, qint64 low, qint64 high)
{
    return std::clamp(value, low, std::max(low, high));
}

qint32 narrow(qint64 value)
{
    return static_cast<qint32>(clamp(value, std::numeric_limits<qint32>::min() / 2,
                                     std::numeric_limits<qint32>::max() / 2));
}

// Halves to the even neighbour, as every conversion of the board.
qint64 rounded(double value)
{
    if (!std::isfinite(value))
        return value < 0 ? -Limit : Limit;
    return static_cast<qint64>(std::clamp(std::nearbyint(value), -4.0 * Limit, 4.0 * Limit));
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return b <= 0 ? a : (a + b - 1) / b;
}

BoardBox box(qint64 left, qint64 top, qint64 width, qint64 height)
{
    return {narrow(left), narrow(top), narrow(width), narrow(height)};
}

bool inside(const BoardBox &b, qint64 width, qint64 height)
{
    return b.left >= 0 && b.top >= 0 && b.right() <= width && b.bottom() <= height;
}

// The surface measures; its answers are kept within bounds so that a
// strange font cannot push the arithmetic out of range.
class Measure
{
public:
    Measure(const BoardSurface &surface, QString fontName)
        : m_surface(surface)
        , m_fontName(std::move(fontName))
    {
    }

    TextExtent operator()(qint64 points, bool bold, const QString &text) const
    {
        TextExtent e
            = m_surface.MeasureText(m_fontName, narrow(clamp(points, 1, 1000)), bold, text);
        e.width = narrow(clamp(e.width, 0, Limit));
        e.height = narrow(clamp(e.height, 0, Limit));
        return e;
    }

    // Whether the text's ink lies wholly inside a cell of that height.
    bool inkWhole(qint64 points, bool bold, const QString &text, qint64 cellHeight) const
    {
        const qint32 height = narrow(clamp(cellHeight, 0, Limit));
        const TextInk ink
            = m_surface.MeasureInk(m_fontName, narrow(clamp(points, 1, 1000)), bold, text, height);
        return ink.top >= 0 && ink.bottom <= height;
    }

    // How high the text's ink stands, centred in a cell of that height.
    qint64 inkHeight(qint64 points, bool bold, const QString &text, qint64 cellHeight) const
    {
        const qint32 height = narrow(clamp(cellHeight, 0, Limit));
        const TextInk ink
            = m_surface.MeasureInk(m_fontName, narrow(clamp(points, 1, 1000)), bold, text, height);
        return clamp(qint64(ink.bottom) - ink.top, 0, Limit);
    }

private:
    const BoardSurface &m_surface;
    QString m_fontName;
};

struct Inputs
{
    qint64 width;
    qint64 height;
    qint64 screenWidth;
    const QString &title;
    const std::vector<BoardText> &lines;
    const BoardSettings &settings;
    const Measure &measure;
};

bool headingFits(const Inputs &in, const BoardBox &heading, qint64 points, qint64 room)
{
    const TextExtent e = in.measure(points, true, in.title);
    return e.width <= std::min<qint64>(room, heading.width) && e.height <= heading.height;
}

// The position and score cells a LabelWidth-th of half the board (the
// RightMargin off), the same width in one column or two.
qint64 labelShare(qint64 width, const BoardSettings &s, qint64 rightMargin)
{
    return rounded(static_cast<double>(width) / (2.0 * s.labelWidth) - rightMargin);
}

// The geometry the board has always had, or nothing when it would cut a
// text's ink or put an element off the window. The ink counts, not the
// font's line: a line 1.1 times the font is a little shorter than the line
// of most faces, yet holds every glyph of most names.
bool standardLayout(const Inputs &in, BoardLayout &out)
{
    const BoardSettings &s = in.settings;
    const qint64 n = static_cast<qint64>(in.lines.size());
    const qint64 lineHeight = rounded(s.fontSize * 22); // 1.1 times the font; 20 twips a point
    const qint64 columns = in.height < n * lineHeight ? 2 : 1;
    const qint64 columnWidth
        = rounded(static_cast<double>(in.width) / static_cast<double>(columns));
    // Position and score cells keep one absolute width in both layouts.
    const qint64 cellWidth = labelShare(columnWidth * columns, s, s.rightMargin);
    const qint64 teamWidth = columnWidth - 2 * cellWidth - (qint64(s.leftMargin) + s.rightMargin);
    const qint64 firstTop = 2 * lineHeight;
    const qint64 rows = LinesPerColumn(firstTop, lineHeight, s.cellPadY, in.height, s.footer);
    const qint64 fontSize = rounded(s.fontSize);

    out = BoardLayout();
    out.standard = true;
    out.fontSize = narrow(fontSize);
    out.headingFontSize = narrow(rounded(s.fontSize * 1.5));
    out.lineHeight = narrow(lineHeight);
    out.columns = narrow(columns);
    out.rowsPerColumn = narrow(rows);
    out.heading = box(0, 0, in.screenWidth, rounded(static_cast<double>(lineHeight) * 1.5));
    if (!inside(out.heading, in.width, in.height) || out.heading.bottom() > firstTop)
        return false;
    // A title too wide for the window, or whose ink its cell would cut, takes
    // a smaller font in the same heading; the lines keep their geometry.
    qint64 points = out.headingFontSize;
    const auto titleWhole = [&](qint64 p) {
        return in.measure(p, true, in.title).width <= out.heading.width
               && in.measure.inkWhole(p, true, in.title, out.heading.height);
    };
    const qint64 wide = in.measure(points, true, in.title).width;
    if (wide > out.heading.width && wide > 0)
        points = std::max<qint64>(1, points * out.heading.width / wide);
    while (points > 1 && !titleWhole(points))
        --points;
    while (points < out.headingFontSize && titleWhole(points + 1))
        ++points;
    out.headingFontSize = narrow(points);
    if (n == 0)
        return true;
    if (cellWidth <= 0 || teamWidth < lineHeight || s.cellPadX < 0 || s.cellPadY < 0)
        return false;

    qint64 widestPosition = 0, widestScore = 0;
    out.lines.reserve(in.lines.size());
    for (qint64 i = 0; i < n; ++i) {
        const BoardText &text = in.lines[static_cast<std::size_t>(i)];
        const qint64 column = i / rows;
        const qint64 left = s.leftMargin + column * columnWidth;
        const qint64 top = firstTop + (i % rows) * (lineHeight + s.cellPadY);
        LineLayout line;
        line.column = narrow(column);
        line.position = box(left, top, cellWidth, lineHeight);
        line.team = box(left + s.cellPadX + cellWidth, top, teamWidth, lineHeight);
        line.picture = box(line.team.right() - lineHeight, top, lineHeight, lineHeight);
        line.score = box(line.team.right() + s.cellPadX, top, cellWidth, lineHeight);
        line.teamText = text.teamName;
        for (const BoardBox *b : {&line.position, &line.team, &line.score}) {
            if (!inside(*b, in.width, in.height))
                return false;
        }
        // The next column must start right of this line's score.
        if (column + 1 < ceilDiv(n, rows) && line.score.right() > left + columnWidth)
            return false;

        const qint64 inset = TextInset(out.lineHeight);
        const TextExtent team = in.measure(fontSize, false, text.teamName);
        if (inset + team.width > teamWidth - (text.joker ? lineHeight + inset : 0))
            return false; // the Joker picture would cover the name
        const TextExtent position = in.measure(fontSize, false, text.position);
        const TextExtent score = in.measure(fontSize, false, text.score);
        widestPosition = std::max<qint64>(widestPosition, position.width);
        widestScore = std::max<qint64>(widestScore, score.width + inset);
        for (const QString *shown : {&text.teamName, &text.position, &text.score}) {
            if (!in.measure.inkWhole(fontSize, false, *shown, lineHeight))
                return false;
        }
        out.lines.push_back(std::move(line));
    }
    return widestPosition <= cellWidth && widestScore <= cellWidth;
}

// The standard geometry at the largest font from the set one up that keeps it
// and its number of columns: the lines reach down to within one line of the
// footer, or the widest name fills its cell. A font whose glyphs a line cuts
// is passed over; the search ends where the lines no longer fit the columns.
void fillStandard(const Inputs &in, BoardLayout &out)
{
    BoardSettings larger = in.settings;
    const Inputs at{in.width, in.height, in.screenWidth, in.title, in.lines, larger, in.measure};
    const qint64 n = static_cast<qint64>(in.lines.size());
    for (qint64 f = rounded(in.settings.fontSize) + 1; f <= 1000; ++f) {
        const qint64 lineHeight = f * 22;
        const qint64 rows = LinesPerColumn(2 * lineHeight, lineHeight, in.settings.cellPadY,
                                           in.height, in.settings.footer);
        if (3 * lineHeight > in.height || rows * out.columns < n)
            return;
        larger.fontSize = static_cast<double>(f);
        BoardLayout candidate;
        if (standardLayout(at, candidate) && candidate.columns == out.columns)
            out = std::move(candidate);
    }
}

// One font size tried by the fitting layout.
struct Trial
{
    qint64 fontSize = 0;
    qint64 lineHeight = 0;
    qint64 padY = 0;
    qint64 firstTop = 0;
    qint64 rows = 0;
    qint64 textPad = 0; // inside the position and score cells, and before the picture
};

class Fitter
{
public:
    explicit Fitter(const Inputs &in)
        : m_in(in)
        , m_n(static_cast<qint64>(in.lines.size()))
        , m_footer(clamp(in.settings.footer, 0, in.height))
        , m_minimumLine(ceilDiv(in.height, MinimumLinesPerScreen))
        , m_largest(clamp(rounded(in.settings.fontSize), 1, 1000))
    {
        for (const BoardText &line : in.lines)
            m_anyJoker = m_anyJoker || line.joker;
        // The margins and the two gaps of a line are taken as set while
        // together they leave the lines at least half the board's width;
        // beyond that all of them shrink alike.
        qint64 left = clamp(in.settings.leftMargin, 0, in.width);
        qint64 right = clamp(in.settings.rightMargin, 0, in.width);
        qint64 pad = clamp(in.settings.cellPadX, 0, in.width);
        const qint64 taken = left + right + 2 * pad, most = in.width / 2;
        if (taken > most) {
            left = left * most / taken;
            right = right * most / taken;
            pad = pad * most / taken;
        }
        m_leftMargin = left;
        m_rightMargin = right;
        m_padX = pad;
        m_share = std::max<qint64>(0, labelShare(in.width, in.settings, m_rightMargin));
    }

    BoardLayout layout()
    {
        measureAtLargest();
        if (m_in.settings.fit) {
            BoardLayout filled;
            if (fill(filled))
                return filled;
        }
        // From the largest font down to the one whose line is the shortest
        // allowed; the last of them shows pages when the lines still do not fit.
        qint64 smallest = m_largest;
        while (smallest > 1 && trial(smallest).lineHeight > m_minimumLine)
            --smallest;
        for (qint64 f = m_largest; f > smallest; --f) {
            const Trial t = trial(f);
            if (t.rows < 1 || t.firstTop + t.lineHeight > m_in.height)
                continue;
            // Estimated from the widths at the largest font; taken only once
            // the real widths at this font agree.
            const qint64 columns = ceilDiv(m_n, t.rows);
            if (columns > std::max<qint64>(m_n, 1)
                || nameRoom(t, columns, scaled(m_widestPosition, f), scaled(m_widestScore, f))
                       < scaled(m_widestName, f))
                continue;
            BoardLayout out;
            if (place(t, false, out))
                return out;
        }
        BoardLayout out;
        place(trial(smallest), true, out);
        return out;
    }

private:
    // Up from the set font while the lines stay whole without pages and
    // need no more columns than at the set font: the largest such font.
    bool fill(BoardLayout &out) const
    {
        qint64 columns = 0;
        for (qint64 f = m_largest; f <= 1000; ++f) {
            const Trial t = trial(f);
            if (t.rows < 1 || t.firstTop + t.lineHeight > m_in.height)
                break;
            BoardLayout candidate;
            if (!place(t, false, candidate) || (columns > 0 && candidate.columns > columns))
                break;
            columns = candidate.columns;
            out = std::move(candidate);
        }
        return columns > 0;
    }

    qint64 scaled(qint64 widthAtLargest, qint64 points) const
    {
        return ceilDiv(widthAtLargest * points, m_largest);
    }

    void measureAtLargest()
    {
        for (const BoardText &line : m_in.lines) {
            const TextExtent name = m_in.measure(m_largest, false, line.teamName);
            const TextExtent position = m_in.measure(m_largest, false, line.position);
            const TextExtent score = m_in.measure(m_largest, false, line.score);
            m_widestName = std::max<qint64>(m_widestName, name.width);
            m_widestPosition = std::max<qint64>(m_widestPosition, position.width);
            m_widestScore = std::max<qint64>(m_widestScore, score.width);
            m_tallest = std::max<qint64>({m_tallest, name.height, position.height, score.height});
        }
    }

    Trial trial(qint64 points) const
    {
        Trial t;
        t.fontSize = points;
        const qint64 text = std::max<qint64>(m_in.measure(points, false, Probe).height,
                                             scaled(m_tallest, points));
        // Room above and below the glyphs, and never shorter than the minimum.
        t.lineHeight = std::max(m_minimumLine, text + ceilDiv(text, 8));
        t.padY = clamp(m_in.settings.cellPadY, 0, m_in.height);
        t.firstTop = 2 * t.lineHeight;
        t.textPad = TextInset(narrow(t.lineHeight));
        t.rows = LinesPerColumn(t.firstTop, t.lineHeight, t.padY, m_in.height, m_footer);
        return t;
    }

    qint64 pictureWidth(const Trial &t) const { return m_anyJoker ? t.lineHeight : 0; }
    qint64 columnGap(const Trial &t) const { return m_padX + t.lineHeight / 4; }
    qint64 columnWidth(const Trial &t, qint64 columns) const
    {
        const qint64 usable = m_in.width - m_leftMargin - m_rightMargin;
        return (usable - (columns - 1) * columnGap(t)) / std::max<qint64>(columns, 1);
    }
    qint64 cellWidth(const Trial &t, qint64 widestText) const { return widestText + 2 * t.textPad; }
    qint64 teamWidth(const Trial &t, qint64 columns, qint64 positionText, qint64 scoreText) const
    {
        return columnWidth(t, columns) - cellWidth(t, positionText) - cellWidth(t, scoreText)
               - 2 * m_padX;
    }
    // What the name text may take of the team cell: it starts inset, and the
    // picture sits beside it.
    qint64 nameRoom(const Trial &t, qint64 columns, qint64 positionText, qint64 scoreText) const
    {
        return teamWidth(t, columns, positionText, scoreText) - pictureWidth(t) - 2 * t.textPad;
    }

    // The name cut to room: whole when it fits, else ended in "…".
    QString fitted(const QString &name, qint64 points, qint64 room) const
    {
        if (m_in.measure(points, false, name).width <= room)
            return name;
        qsizetype low = 0, high = std::min(name.size(), LongestWholeName);
        const auto fits = [&](qsizetype length) {
            return m_in.measure(points, false, name.left(length) + Ellipsis).width <= room;
        };
        if (fits(high))
            return name.left(high) + Ellipsis;
        while (low < high) { // the longest start that fits
            const qsizetype middle = (low + high + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        return low > 0 ? name.left(low) + Ellipsis : Ellipsis;
    }

    // Lays the lines out at one font with the real widths. Without pages it
    // fails unless every name fits whole; with pages it always succeeds.
    bool place(const Trial &t, bool pagesAllowed, BoardLayout &out) const
    {
        const qint64 f = t.fontSize;
        qint64 widestPosition = 0, widestScore = 0, widestName = 0;
        for (const BoardText &line : m_in.lines) {
            widestPosition
                = std::max<qint64>(widestPosition, m_in.measure(f, false, line.position).width);
            widestScore = std::max<qint64>(widestScore, m_in.measure(f, false, line.score).width);
            widestName = std::max<qint64>(widestName, m_in.measure(f, false, line.teamName).width);
        }
        const qint64 rows = std::max<qint64>(t.rows, 1);
        const qint64 needed = std::max<qint64>(ceilDiv(m_n, rows), 1);
        qint64 columns = needed;
        qint64 pages = 1;
        if (nameRoom(t, columns, widestPosition, widestScore) < widestName) {
            if (!pagesAllowed)
                return false;
            // As many columns as hold the names (cut after 30 characters), then pages.
            const qint64 widestCut = widestCutName(f);
            columns = 1;
            for (qint64 c = needed; c > 1; --c) {
                if (nameRoom(t, c, widestPosition, widestScore) >= widestCut) {
                    columns = c;
                    break;
                }
            }
            // A board without lines still has its one page, for the heading.
            pages = std::max<qint64>(ceilDiv(m_n, columns * rows), 1);
        }

        out = BoardLayout();
        out.standard = false;
        out.fontSize = narrow(f);
        out.lineHeight = narrow(t.lineHeight);
        out.columns = narrow(columns);
        out.rowsPerColumn = narrow(std::min(rows, std::max<qint64>(m_n, 1)));
        out.pages = narrow(pages);
        placeHeading(t, out);

        // The number cells take their LabelWidth share where it holds their
        // texts and leaves every name whole; where a name is cut they give
        // it all the room they can.
        const qint64 spare
            = std::max<qint64>(0, nameRoom(t, columns, widestPosition, widestScore) - widestName);
        qint64 position = cellWidth(t, widestPosition);
        qint64 score = cellWidth(t, widestScore);
        const qint64 wantPosition = std::max<qint64>(0, m_share - position);
        const qint64 wantScore = std::max<qint64>(0, m_share - score);
        const qint64 growPosition = std::min(wantPosition, std::max(spare / 2, spare - wantScore));
        position += growPosition;
        score += std::min(wantScore, spare - growPosition);
        // Numbers too wide to leave the picture its room in the column give
        // up width in proportion and are clipped: the line keeps to its column.
        const qint64 column = columnWidth(t, columns);
        const qint64 numbers = std::max<qint64>(0, column - 2 * m_padX - pictureWidth(t));
        if (position + score > numbers) {
            const qint64 both = position + score;
            position = position * numbers / both;
            score = numbers - position;
        }
        const qint64 team = std::max<qint64>(0, column - position - score - 2 * m_padX);
        const qint64 picture = std::min(pictureWidth(t), team);
        const qint64 room = team - picture - 2 * t.textPad;
        const qint64 perPage = columns * rows;
        out.lines.reserve(m_in.lines.size());
        for (qint64 page = 0; page < pages; ++page) {
            const qint64 first = page * perPage;
            const qint64 count = std::min(perPage, m_n - first);
            // Spread evenly: the first (count mod columns) columns take one more.
            const qint64 base = count / columns, extra = count % columns;
            qint64 index = first;
            for (qint64 c = 0; c < columns && index < first + count; ++c) {
                const qint64 left = m_leftMargin + c * (columnWidth(t, columns) + columnGap(t));
                const qint64 inColumn = base + (c < extra ? 1 : 0);
                for (qint64 r = 0; r < inColumn; ++r, ++index) {
                    const qint64 top = t.firstTop + r * (t.lineHeight + t.padY);
                    const BoardText &text = m_in.lines[static_cast<std::size_t>(index)];
                    LineLayout line;
                    line.page = narrow(page);
                    line.column = narrow(c);
                    line.position = box(left, top, position, t.lineHeight);
                    line.team = box(left + position + m_padX, top, team, t.lineHeight);
                    line.picture = box(line.team.right() - picture, top, picture, t.lineHeight);
                    line.score = box(line.team.right() + m_padX, top, score, t.lineHeight);
                    line.teamText = fitted(text.teamName, f, room);
                    out.lines.push_back(std::move(line));
                }
            }
        }
        return true;
    }

    // The widest name once cut after 30 characters.
    qint64 widestCutName(qint64 points) const
    {
        qint64 widest = 0;
        for (const BoardText &line : m_in.lines) {
            const QString &name = line.teamName;
            widest
                = std::max<qint64>(widest, m_in.measure(points, false,
                                                        name.size() > LongestWholeName
                                                            ? name.left(LongestWholeName) + Ellipsis
                                                            : name)
                                               .width);
        }
        return widest;
    }

    void placeHeading(const Trial &t, BoardLayout &out) const
    {
        const qint64 height = rounded(static_cast<double>(t.lineHeight) * 1.5);
        out.heading = box(0, 0, m_in.width, height);
        qint64 room = m_in.width;
        if (out.pages > 1) {
            // Read from the back of the room: its digits stand at least half
            // as high as a line, as far as the heading holds them.
            const QString widest = PageMarkText(out.pages, out.pages);
            qint64 points = std::max<qint64>(1, rounded(t.fontSize * 0.8));
            while (points < 1000
                   && 2 * m_in.measure.inkHeight(points, false, widest, height) < t.lineHeight
                   && m_in.measure.inkWhole(points + 1, false, widest, height))
                ++points;
            out.pageMarkFontSize = narrow(points);
            const qint64 mark
                = m_in.measure(out.pageMarkFontSize, false, PageMarkText(out.pages, out.pages))
                      .width
                  + 2 * t.textPad;
            out.pageMark = box(m_in.width - mark - t.textPad, 0, mark, height);
            room = m_in.width - 2 * (mark + t.textPad); // the title stays centred
        }
        // Half again the line's font, smaller where the title is too wide.
        qint64 points = std::max<qint64>(1, rounded(static_cast<double>(t.fontSize) * 1.5));
        const TextExtent first = m_in.measure(points, true, m_in.title);
        if (first.width > room && first.width > 0)
            points = std::max<qint64>(1, points * std::max<qint64>(room, 0) / first.width);
        while (points > 1 && !headingFits(m_in, out.heading, points, room))
            --points;
        out.headingFontSize = narrow(points);
    }

    const Inputs &m_in;
    qint64 m_n;
    qint64 m_leftMargin = 0;
    qint64 m_rightMargin = 0;
    qint64 m_padX = 0;
    qint64 m_share = 0; // the number cells' LabelWidth share
    qint64 m_footer;
    qint64 m_minimumLine;
    qint64 m_largest;
    bool m_anyJoker = false;
    qint64 m_widestName = 0;
    qint64 m_widestPosition = 0;
    qint64 m_widestScore = 0;
    qint64 m_tallest = 0;
};

} // namespace

qint32 LinesPerColumn(qint64 firstTop, qint64 lineHeight, qint64 padY, qint64 height, qint64 footer)
{
    const qint64 step = lineHeight + padY;
    const qint64 lowest = std::min(height - footer, height - lineHeight); // the lowest top allowed
    if (lowest < firstTop)
        return 1;
    if (step <= 0)
        return std::numeric_limits<qint32>::max();
    return narrow(1 + (lowest - firstTop) / step);
}

BoardLayout LayOutBoard(const BoardSurface &surface, qint32 width, qint32 height,
                        qint32 screenWidth, const QString &title,
                        const std::vector<BoardText> &lines, const BoardSettings &settings)
{
    const Measure measure(surface, settings.fontName);
    const Inputs in{clamp(width, 1, Limit),
                    clamp(height, 1, Limit),
                    clamp(screenWidth, 1, Limit),
                    title,
                    lines,
                    settings,
                    measure};
    BoardLayout out;
    if (standardLayout(in, out)) {
        if (settings.fit)
            fillStandard(in, out);
        return out;
    }
    return Fitter(in).layout();
}

QString PageMarkText(qint32 page, qint32 pages)
{
    return QCoreApplication::translate("BoardLayout", "%1/%2").arg(page).arg(pages);
}

} // namespace rankery::render
