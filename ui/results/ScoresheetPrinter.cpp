/*
 * Prints a scoresheet as a grid of teams and rounds, over as many pages across and down as it
 * needs. Print first settles the layout: fittedGrid chooses orientation and type size and sets
 * them on the printer, Grid::bands splits the columns, and Sizes derives the heights from both.
 * From these follow the rows on a page and the page count, which must be known before the first
 * page is drawn because each page names it. SheetPainter then draws page by page, its methods
 * handing the vertical position down from heading to header to rows. Printer failures are raised
 * through printerFailed.
 */
#include "ui/results/ScoresheetPrinter.h"

#include "ui/results/PrintPage.h"
#include "ui/results/ScoresheetGrid.h"

#include "support/Convert.h"
#include "support/Failure.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rankery::ui {

namespace {

using scoresheet::Column;
using scoresheet::Grid;
using scoresheet::HeaderLines;
using scoresheet::PadXPoints;

// Sizes in points: the body is readable at arm's length, nothing is below 10.
// The grid is set in 11 pt, or in 10 pt when that keeps it on one page across.
constexpr double BodyPoints = 11;
constexpr double NarrowBodyPoints = 10;
constexpr double HeadingPoints = 16;
constexpr double NotePoints = 10;
constexpr double PadYPoints = 3; // above and below the text in a cell
constexpr double GapPoints = 8; // between the heading, the grid and the note

// Marks a round without a result, so that it is not read as a score of zero.
const QString NoResult = QStringLiteral("\u2013");

// Translates step here, at run time; callers wrap the text in QT_TRANSLATE_NOOP so that the
// translation tools find it under the same context.
[[noreturn]] void printerFailed(const char *step)
{
    support::raise(support::err::PrinterError,
                   QCoreApplication::translate("ScoresheetPrinter", step));
}

// Depends on the page layout set at the moment of the call, so it has to be read again after each
// SetSafePage.
QRect printableOf(QPrinter &printer)
{
    return printer.pageLayout().paintRectPixels(printer.resolution());
}

// Portrait unless the rounds need the width of landscape; in landscape a
// point smaller before the rounds go on over further pages.
Grid fittedGrid(QPrinter &printer, const data::Scoresheet &sheet, double px)
{
    SetSafePage(printer, QPageLayout::Portrait);
    Grid grid(sheet, &printer, px, BodyPoints);
    // The grid is measured by resolution, not by orientation, so the same one can be tested
    // against both. On A4 with 10 mm margins portrait offers 190 mm, about 539 points, and
    // landscape 277 mm, about 785: a grid of 600 points turns the page, and one of 800 is also set
    // again in 10 points. That smaller grid is kept even if it is still too wide, and bands then
    // splits it.
    if (grid.naturalWidth() > printableOf(printer).width()) {
        SetSafePage(printer, QPageLayout::Landscape);
        if (grid.naturalWidth() > printableOf(printer).width())
            grid = Grid(sheet, &printer, px, NarrowBodyPoints);
    }
    return grid;
}

using Band = std::vector<Column>;

// The fonts and the heights of the sheet's parts on the printer.
struct Sizes
{
    Sizes(const Grid &grid, QPrinter &printer, double pixelsPerPoint,
          const std::vector<Band> &bands)
        : heading(scoresheet::Sans(HeadingPoints, true, &printer))
        , note(scoresheet::Sans(NotePoints, false, &printer))
        , headingMetrics(heading, &printer)
        , bodyMetrics(grid.body(), &printer)
        , boldMetrics(grid.bold(), &printer)
        , noteMetrics(note, &printer)
        , px(pixelsPerPoint)
        , padX(PadXPoints * pixelsPerPoint)
        , padY(PadYPoints * pixelsPerPoint)
        , gap(GapPoints * pixelsPerPoint)
        , jokerWidth(boldMetrics.horizontalAdvance(QStringLiteral("J")))
    {
        // The header row is as tall as the longest round name needs.
        int headerLines = 1;
        for (const Band &band : bands) {
            for (const Column &column : band) {
                // Measured at the width that header draws in, so that the words wrap the same way
                // there.
                const QRectF needed = boldMetrics.boundingRect(
                    QRectF(0, 0, column.width - 2 * padX, 1e6), Qt::TextWordWrap, column.header);
                // The lower bound is the largest count so far, which makes this a running maximum,
                // capped at HeaderLines. Taking off 0.01 keeps rounding from adding a line: a
                // ratio of 3.005 gives 3, not 4.
                headerLines = std::clamp(
                    static_cast<int>(std::ceil(needed.height() / boldMetrics.lineSpacing() - 0.01)),
                    headerLines, HeaderLines);
            }
        }
        headingHeight = headingMetrics.lineSpacing() + bodyMetrics.lineSpacing() + gap;
        headerHeight = headerLines * boldMetrics.lineSpacing() + 2 * padY;
        rowHeight = bodyMetrics.lineSpacing() + 2 * padY;
        noteHeight = gap + noteMetrics.lineSpacing();
    }

    // Members are initialised in the order declared here, so each font must stand before its
    // metrics, and boldMetrics before jokerWidth.
    QFont heading;
    QFont note;
    QFontMetricsF headingMetrics;
    QFontMetricsF bodyMetrics;
    QFontMetricsF boldMetrics;
    QFontMetricsF noteMetrics;
    double px; // device pixels a point
    double padX;
    double padY;
    double gap;
    double jokerWidth;
    double headingHeight = 0;
    double headerHeight = 0;
    double rowHeight = 0;
    double noteHeight = 0;
};

// What every page says besides its grid.
struct PageTexts
{
    QString title;
    QString date;
    QString note; // below the grid: what "J" means, and the tie-break's rule
    qsizetype pages = 1;
};

PageTexts pageTexts(const data::Scoresheet &sheet, const QString &title, const QDate &date)
{
    // The page count stays at 1 here; Print fills it in once the split is known.
    PageTexts texts;
    texts.title = title.trimmed().isEmpty()
                      ? QCoreApplication::translate("ScoresheetPrinter", "Rankery Results")
                      : title.trimmed();
    texts.date = QLocale().toString(date, QLocale::LongFormat);
    texts.note = QCoreApplication::translate(
        "ScoresheetPrinter", "J: the Joker was played in that round, and its score counts twice.");
    if (std::any_of(sheet.Rounds.begin(), sheet.Rounds.end(),
                    [](const data::Round &round) { return round.TieBreak; }))
        texts.note += QCoreApplication::translate("ScoresheetPrinter",
                                                  " Tie-break answers count in no total.");
    return texts;
}

// Draws one page of the sheet after another, top to bottom.
class SheetPainter
{
public:
    // Keeps references to all but the page rectangle, so the painter, sheet, grid, sizes and texts
    // must outlive this object.
    SheetPainter(QPainter &painter, const data::Scoresheet &sheet, const Grid &grid,
                 const Sizes &sizes, const PageTexts &texts, const QRect &page)
        : m_painter(painter)
        , m_sheet(sheet)
        , m_grid(grid)
        , m_sizes(sizes)
        , m_texts(texts)
        , m_page(page)
    {
    }

    // The lines first to last (past the end) of the sheet, in the columns of band.
    void Page(const Band &band, qsizetype pageNumber, qsizetype first, qsizetype last)
    {
        double width = 0;
        for (const Column &column : band)
            width += column.width;
        double y = heading(pageNumber);
        const double gridTop = y;
        y = header(band, y, width);
        for (qsizetype i = first; i < last; ++i) {
            // Counted from the first row of the page, so every page begins with an unshaded row.
            if ((i - first) % 2 == 1)
                m_painter.fillRect(QRectF(0, y, width, m_sizes.rowHeight), QColor(246, 246, 246));
            row(band, m_sheet.Lines[static_cast<std::size_t>(i)], y);
            y += m_sizes.rowHeight;
        }
        // Drawn after the fills of the header and the rows, which would otherwise cover the lines.
        rules(band, gridTop, y, width);

        // The rules leave a thin grey pen behind, so the note sets its own.
        m_painter.setPen(Qt::black);
        m_painter.setFont(m_sizes.note);
        m_painter.drawText(
            QRectF(0, y + m_sizes.gap, m_page.width(), m_sizes.noteMetrics.lineSpacing()),
            Qt::AlignLeft | Qt::AlignVCenter, m_texts.note);
    }

private:
    // The quiz title, the date and the page; where the grid starts below them.
    double heading(qsizetype pageNumber)
    {
        // The painter's origin is the corner of the printable area, so positions start at zero
        // without adding the margins.
        double y = 0;
        m_painter.setPen(Qt::black);
        m_painter.setFont(m_sizes.heading);
        // Sizes allows the title a single line, so a longer one is cut with an ellipsis rather
        // than wrapped into the date.
        m_painter.drawText(
            QRectF(0, y, m_page.width(), m_sizes.headingMetrics.lineSpacing()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            m_sizes.headingMetrics.elidedText(m_texts.title, Qt::ElideRight, m_page.width()));
        y += m_sizes.headingMetrics.lineSpacing();
        m_painter.setFont(m_grid.body());
        const QRectF dateLine(0, y, m_page.width(), m_sizes.bodyMetrics.lineSpacing());
        m_painter.drawText(dateLine, Qt::AlignLeft | Qt::AlignVCenter, m_texts.date);
        if (m_texts.pages > 1)
            m_painter.drawText(dateLine, Qt::AlignRight | Qt::AlignVCenter,
                               QCoreApplication::translate("ScoresheetPrinter", "Page %1 of %2")
                                   .arg(pageNumber)
                                   .arg(m_texts.pages));
        return y + m_sizes.bodyMetrics.lineSpacing() + m_sizes.gap;
    }

    // The column headers, on every page; where the first line goes.
    double header(const Band &band, double y, double width)
    {
        m_painter.fillRect(QRectF(0, y, width, m_sizes.headerHeight), QColor(235, 235, 235));
        m_painter.setFont(m_grid.bold());
        double x = 0;
        for (const Column &column : band) {
            const QRectF text(x + m_sizes.padX, y + m_sizes.padY, column.width - 2 * m_sizes.padX,
                              m_sizes.headerHeight - 2 * m_sizes.padY);
            const Qt::Alignment align
                = column.kind == Column::Team ? Qt::AlignLeft : Qt::AlignHCenter;
            // Set at the bottom, so that a short header stands directly above its column when
            // another one wraps onto more lines.
            m_painter.drawText(text, align | Qt::AlignBottom | Qt::TextWordWrap, column.header);
            x += column.width;
        }
        return y + m_sizes.headerHeight;
    }

    // A team's line.
    void row(const Band &band, const data::ScoresheetLine &line, double y)
    {
        double x = 0;
        for (const Column &column : band) {
            const QRectF text(x + m_sizes.padX, y, column.width - 2 * m_sizes.padX,
                              m_sizes.rowHeight);
            x += column.width;
            // Set again for each column, because a Joker or the total leaves the bold font on the
            // painter.
            m_painter.setFont(m_grid.body());
            switch (column.kind) {
            case Column::Place:
                m_painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                                   QString::number(line.Position));
                break;
            case Column::Team:
                // The column can be narrower than the name, as bands shortens it to save pages.
                m_painter.drawText(
                    text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    m_sizes.bodyMetrics.elidedText(line.TeamName, Qt::ElideRight, text.width()));
                break;
            case Column::Round:
                // Each line needs a cell for every round of the sheet: at() throws on a shorter
                // one.
                score(line.Cells.at(static_cast<std::size_t>(column.round)), column, text);
                break;
            case Column::Total:
                m_painter.setFont(m_grid.bold());
                m_painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                                   support::ScoreText(line.Total, m_sheet.Scale));
                break;
            }
        }
    }

    // The numbers line up, centred under the header; a Joker's "J" sits
    // after its number.
    void score(const data::ScoresheetCell &cell, const Column &column, const QRectF &text)
    {
        // In a text width of 60 with content of 30, spare is 15 on each side. With a "J" 8 wide,
        // the number then ends 22 into the block and the "J" takes the last 8. Every row uses the
        // same column content, so the digits end at the same place with or without a Joker.
        const double spare = std::max(0.0, (text.width() - column.content) / 2);
        const QRectF block = text.adjusted(spare, 0, -spare, 0);
        const QRectF number = block.adjusted(0, 0, -m_sizes.jokerWidth, 0);
        m_painter.drawText(number, Qt::AlignRight | Qt::AlignVCenter,
                           cell.HasResult ? support::ScoreText(cell.Score, m_sheet.Scale)
                                          : NoResult);
        if (cell.HasResult && cell.Joker) {
            m_painter.setFont(m_grid.bold());
            m_painter.drawText(block, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("J"));
        }
    }

    // The rules of the grid.
    void rules(const Band &band, double top, double bottom, double width)
    {
        m_painter.setPen(QPen(QColor(120, 120, 120), 0.5 * m_sizes.px));
        m_painter.drawRect(QRectF(0, top, width, bottom - top));
        m_painter.drawLine(QPointF(0, top + m_sizes.headerHeight),
                           QPointF(width, top + m_sizes.headerHeight));
        double x = 0;
        // The last column gets no line of its own, since the outline already closes the grid
        // there.
        for (std::size_t c = 0; c + 1 < band.size(); ++c) {
            x += band[c].width;
            m_painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        }
    }

    QPainter &m_painter;
    const data::Scoresheet &m_sheet;
    const Grid &m_grid;
    const Sizes &m_sizes;
    const PageTexts &m_texts;
    QRect m_page;
};

} // namespace

void ScoresheetPrinter::Print(QPrinter &printer, const data::Scoresheet &sheet,
                              const QString &title, const QDate &date)
{
    // A point is 1/72 inch: at 600 dots an inch it is about 8.33 device pixels.
    const double px = printer.resolution() / 72.0;
    // This must come before the page is read, since it sets the orientation and margins that
    // decide the page's size.
    const Grid grid = fittedGrid(printer, sheet, px);
    const QRect page(QPoint(0, 0), printableOf(printer).size());
    const std::vector<Band> bands = grid.bands(page.width());
    const Sizes sizes(grid, printer, px, bands);

    // With 3000 pixels of height, 450 of them for heading, header and note, and rows of 60, 42
    // whole rows fit. The minimum of 1 keeps the division below from dividing by zero on a very
    // low page.
    const auto rowsPerPage
        = std::max<qsizetype>(1, static_cast<qsizetype>((page.height() - sizes.headingHeight
                                                         - sizes.headerHeight - sizes.noteHeight)
                                                        / sizes.rowHeight));
    const auto lineCount = static_cast<qsizetype>(sheet.Lines.size());
    // Rounded up, and at least 1, so a sheet without lines still prints a page with its headers.
    const qsizetype chunks = std::max<qsizetype>(1, (lineCount + rowsPerPage - 1) / rowsPerPage);
    // The rows spread evenly over the pages down, the first pages one row
    // longer where they cannot all be equal, so that no team stands alone on
    // the last one.
    const auto firstRowOf
        = [&](qsizetype chunk) { return (chunk * lineCount + chunks - 1) / chunks; };
    PageTexts texts = pageTexts(sheet, title, date);
    // Each chunk of rows is printed once for every band: 2 chunks over 3 bands make 6 pages.
    texts.pages = chunks * static_cast<qsizetype>(bands.size());

    QPainter painter;
    if (!painter.begin(&printer))
        printerFailed(
            QT_TRANSLATE_NOOP("ScoresheetPrinter", "The printer could not start the scoresheet"));
    SheetPainter pages(painter, sheet, grid, sizes, texts, page);
    qsizetype pageNumber = 0;
    // Bands run inside chunks, so the pages that belong side by side for the same teams come out
    // one after the other.
    for (qsizetype chunk = 0; chunk < chunks; ++chunk) {
        for (const Band &band : bands) {
            // Beginning the painter has already opened the first page; asking for another there
            // would leave a blank one in front.
            if (pageNumber > 0 && !printer.newPage())
                printerFailed(QT_TRANSLATE_NOOP(
                    "ScoresheetPrinter", "The printer refused a new page of the scoresheet"));
            ++pageNumber;
            pages.Page(band, pageNumber, firstRowOf(chunk), firstRowOf(chunk + 1));
        }
    }
    // Ended by hand, because the painter's destructor would end it without reporting a failure.
    if (!painter.end())
        printerFailed(
            QT_TRANSLATE_NOOP("ScoresheetPrinter", "The printer could not finish the scoresheet"));
}

} // namespace rankery::ui
