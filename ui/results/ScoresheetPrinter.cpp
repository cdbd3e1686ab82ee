#include "ui/results/ScoresheetPrinter.h"

#include "ui/results/PrintPage.h"

#include "support/Convert.h"
#include "support/Failure.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace rankery::ui {

namespace {

// Sizes in points: the body is readable at arm's length, nothing is below 10.
// The grid is set in 11 pt, or in 10 pt when that keeps it on one page across.
constexpr double BodyPoints = 11;
constexpr double NarrowBodyPoints = 10;
constexpr double HeadingPoints = 16;
constexpr double NotePoints = 10;
constexpr double PadXPoints = 4; // blank beside the text in a cell
constexpr double PadYPoints = 3; // above and below it
constexpr double GapPoints = 8; // between the heading, the grid and the note
constexpr double WordCapPoints = 90; // a round's column grows no wider for a long word
constexpr double RoundMinPoints = 28;
constexpr int HeaderLines = 3; // a round's name wraps onto at most this many lines
constexpr double TeamShare = 0.4; // of the printable width, at most, for the team names
constexpr double TeamFloorShare = 0.25; // names cut to this share keep the total beside the rounds

const QString NoResult = QStringLiteral("\u2013");

QFont sans(double points, bool bold, QPaintDevice *device)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return QFont(font, device);
}

// A tie-break round's answers add to no total: its header says so.
QString headerOf(const data::Round &round)
{
    return round.TieBreak ? QCoreApplication::translate("ScoresheetPrinter", "%1 (tie-break)")
                                .arg(round.RoundName)
                          : round.RoundName;
}

struct Column
{
    enum Kind { Place, Team, Round, Total };
    Kind kind;
    int round = -1; // for Round: the index into the sheet's rounds
    QString header;
    double width = 0; // device pixels
    double content = 0; // for Round: the widest score with its "J", centred in the width
};

// The columns of the sheet and how they are split over page widths.
class Grid
{
public:
    Grid(const data::Scoresheet &sheet, QPaintDevice *device, double pixelsPerPoint, double points)
        : m_body(sans(points, false, device))
        , m_bold(sans(points, true, device))
        , m_px(pixelsPerPoint)
    {
        const QFontMetricsF body(m_body, device);
        const QFontMetricsF bold(m_bold, device);
        const double pad = 2 * PadXPoints * m_px;

        double placeWidth
            = bold.horizontalAdvance(QCoreApplication::translate("ScoresheetPrinter", "Place"));
        double teamWidth
            = bold.horizontalAdvance(QCoreApplication::translate("ScoresheetPrinter", "Team"));
        double totalWidth
            = bold.horizontalAdvance(QCoreApplication::translate("ScoresheetPrinter", "Total"));
        std::vector<double> roundWidths(sheet.Rounds.size(), RoundMinPoints * m_px - pad);
        std::vector<double> contents(sheet.Rounds.size(), 0.0);
        for (std::size_t r = 0; r < sheet.Rounds.size(); ++r) {
            const QString name = headerOf(sheet.Rounds[r]);
            double longestWord = 0;
            static const QRegularExpression blanks(QStringLiteral("\\s+"));
            for (const QString &word : name.split(blanks, Qt::SkipEmptyParts))
                longestWord = std::max(longestWord, bold.horizontalAdvance(word));
            roundWidths[r] = std::max({roundWidths[r], std::min(longestWord, WordCapPoints * m_px),
                                       bold.horizontalAdvance(name) / HeaderLines});
            // Words wrap unevenly: widen until the name takes no more lines
            // than the header holds, or a line above them would be cut off.
            const double whole = bold.horizontalAdvance(name);
            while (roundWidths[r] < whole
                   && bold.boundingRect(QRectF(0, 0, roundWidths[r], 1e6), Qt::TextWordWrap, name)
                              .height()
                          > HeaderLines * bold.lineSpacing() + 0.5)
                roundWidths[r] += bold.averageCharWidth();
        }
        for (const data::ScoresheetLine &line : sheet.Lines) {
            placeWidth
                = std::max(placeWidth, body.horizontalAdvance(QString::number(line.Position)));
            teamWidth = std::max(teamWidth, body.horizontalAdvance(line.TeamName));
            totalWidth = std::max(
                totalWidth, bold.horizontalAdvance(support::ScoreText(line.Total, sheet.Scale)));
            for (std::size_t r = 0; r < line.Cells.size() && r < contents.size(); ++r)
                contents[r] = std::max(
                    contents[r],
                    body.horizontalAdvance(support::ScoreText(line.Cells[r].Score, sheet.Scale))
                        + bold.horizontalAdvance(QStringLiteral("J")));
        }
        for (std::size_t r = 0; r < roundWidths.size(); ++r)
            roundWidths[r] = std::max(roundWidths[r], contents[r]);
        m_place = {Column::Place, -1, QCoreApplication::translate("ScoresheetPrinter", "Place"),
                   placeWidth + pad, 0};
        m_team = {Column::Team, -1, QCoreApplication::translate("ScoresheetPrinter", "Team"),
                  teamWidth + pad, 0};
        m_teamMinimum
            = bold.horizontalAdvance(QCoreApplication::translate("ScoresheetPrinter", "Team"))
              + pad;
        for (std::size_t r = 0; r < roundWidths.size(); ++r)
            m_scores.push_back({Column::Round, static_cast<int>(r), headerOf(sheet.Rounds[r]),
                                roundWidths[r] + pad, contents[r]});
        m_scores.push_back({Column::Total, -1,
                            QCoreApplication::translate("ScoresheetPrinter", "Total"),
                            totalWidth + pad, 0});
    }

    // Everything side by side, with the team names in full.
    double naturalWidth() const
    {
        double width = m_place.width + m_team.width;
        for (const Column &column : m_scores)
            width += column.width;
        return width;
    }

    // The columns of each page across for a printable width: place and team
    // on every one, the rounds in order, the total after the last round.
    std::vector<std::vector<Column>> bands(double width) const
    {
        // The names in full when everything fits; otherwise at most a share of
        // the width, and always room for the widest score column beside them.
        Column team = m_team;
        if (naturalWidth() > width) {
            double widest = 0;
            double scores = 0;
            for (const Column &column : m_scores) {
                widest = std::max(widest, column.width);
                scores += column.width;
            }
            // Shorter names rather than the totals on a page of their own.
            const double beside = width - m_place.width - scores;
            if (beside >= std::min(m_team.width, TeamFloorShare * width))
                team.width = std::min(m_team.width, std::floor(beside));
            else
                team.width
                    = std::min({m_team.width, TeamShare * width, width - m_place.width - widest});
            team.width = std::max(team.width, m_teamMinimum);
        }
        std::vector<std::vector<Column>> result;
        std::vector<Column> band{m_place, team};
        double used = m_place.width + team.width;
        for (const Column &column : m_scores) {
            if (band.size() > 2 && used + column.width > width) {
                result.push_back(band);
                band = {m_place, team};
                used = m_place.width + team.width;
            }
            band.push_back(column);
            used += column.width;
        }
        result.push_back(band);
        return result;
    }

    const QFont &body() const { return m_body; }
    const QFont &bold() const { return m_bold; }

private:
    QFont m_body;
    QFont m_bold;
    double m_px;
    Column m_place;
    Column m_team;
    double m_teamMinimum = 0;
    std::vector<Column> m_scores;
};

[[noreturn]] void printerFailed(const char *step)
{
    support::raise(support::err::PrinterError,
                   QCoreApplication::translate("ScoresheetPrinter", step));
}

} // namespace

void ScoresheetPrinter::Print(QPrinter &printer, const data::Scoresheet &sheet,
                              const QString &title, const QDate &date)
{
    const double px = printer.resolution() / 72.0;

    // Portrait unless the rounds need the width of landscape; in landscape
    // a point smaller before the rounds go on over further pages.
    const auto printable
        = [&] { return printer.pageLayout().paintRectPixels(printer.resolution()); };
    SetSafePage(printer, QPageLayout::Portrait);
    std::optional<Grid> fitted(std::in_place, sheet, &printer, px, BodyPoints);
    if (fitted->naturalWidth() > printable().width()) {
        SetSafePage(printer, QPageLayout::Landscape);
        if (fitted->naturalWidth() > printable().width())
            fitted.emplace(sheet, &printer, px, NarrowBodyPoints);
    }
    const Grid &grid = *fitted;
    const QRect page(QPoint(0, 0), printable().size());
    const auto bands = grid.bands(page.width());

    const QFont heading = sans(HeadingPoints, true, &printer);
    const QFont note = sans(NotePoints, false, &printer);
    const QFontMetricsF headingMetrics(heading, &printer);
    const QFontMetricsF bodyMetrics(grid.body(), &printer);
    const QFontMetricsF boldMetrics(grid.bold(), &printer);
    const QFontMetricsF noteMetrics(note, &printer);
    const double padX = PadXPoints * px;
    const double jokerWidth = boldMetrics.horizontalAdvance(QStringLiteral("J"));
    const double padY = PadYPoints * px;
    const double gap = GapPoints * px;

    // The header row is as tall as the longest round name needs.
    int headerLines = 1;
    for (const auto &band : bands) {
        for (const Column &column : band) {
            const QRectF needed = boldMetrics.boundingRect(
                QRectF(0, 0, column.width - 2 * padX, 1e6), Qt::TextWordWrap, column.header);
            headerLines = std::clamp(
                static_cast<int>(std::ceil(needed.height() / boldMetrics.lineSpacing() - 0.01)),
                headerLines, HeaderLines);
        }
    }
    const double headingHeight = headingMetrics.lineSpacing() + bodyMetrics.lineSpacing() + gap;
    const double headerHeight = headerLines * boldMetrics.lineSpacing() + 2 * padY;
    const double rowHeight = bodyMetrics.lineSpacing() + 2 * padY;
    const double noteHeight = gap + noteMetrics.lineSpacing();
    const auto rowsPerPage = std::max<qsizetype>(
        1, static_cast<qsizetype>((page.height() - headingHeight - headerHeight - noteHeight)
                                  / rowHeight));
    const auto lineCount = static_cast<qsizetype>(sheet.Lines.size());
    const qsizetype chunks = std::max<qsizetype>(1, (lineCount + rowsPerPage - 1) / rowsPerPage);
    // The rows spread evenly over the pages down, the first pages one row
    // longer where they cannot all be equal, so that no team stands alone on
    // the last one.
    const auto firstRowOf
        = [&](qsizetype chunk) { return (chunk * lineCount + chunks - 1) / chunks; };
    const qsizetype pages = chunks * static_cast<qsizetype>(bands.size());

    const QString shownTitle
        = title.trimmed().isEmpty()
              ? QCoreApplication::translate("ScoresheetPrinter", "Rankery Results")
              : title.trimmed();
    const QString shownDate = QLocale().toString(date, QLocale::LongFormat);
    QString jokerNote = QCoreApplication::translate(
        "ScoresheetPrinter", "J: the Joker was played in that round, and its score counts twice.");
    if (std::any_of(sheet.Rounds.begin(), sheet.Rounds.end(),
                    [](const data::Round &round) { return round.TieBreak; }))
        jokerNote += QCoreApplication::translate("ScoresheetPrinter",
                                                 " Tie-break answers count in no total.");
    const QColor rule(120, 120, 120);
    const QColor shade(235, 235, 235);

    QPainter painter;
    if (!painter.begin(&printer))
        printerFailed(
            QT_TRANSLATE_NOOP("ScoresheetPrinter", "The printer could not start the scoresheet"));
    qsizetype pageNumber = 0;
    for (qsizetype chunk = 0; chunk < chunks; ++chunk) {
        for (const auto &band : bands) {
            if (pageNumber > 0 && !printer.newPage())
                printerFailed(QT_TRANSLATE_NOOP(
                    "ScoresheetPrinter", "The printer refused a new page of the scoresheet"));
            ++pageNumber;

            // The heading: the quiz title, the date and the page.
            double y = 0;
            painter.setPen(Qt::black);
            painter.setFont(heading);
            painter.drawText(QRectF(0, y, page.width(), headingMetrics.lineSpacing()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             headingMetrics.elidedText(shownTitle, Qt::ElideRight, page.width()));
            y += headingMetrics.lineSpacing();
            painter.setFont(grid.body());
            const QRectF dateLine(0, y, page.width(), bodyMetrics.lineSpacing());
            painter.drawText(dateLine, Qt::AlignLeft | Qt::AlignVCenter, shownDate);
            if (pages > 1)
                painter.drawText(dateLine, Qt::AlignRight | Qt::AlignVCenter,
                                 QCoreApplication::translate("ScoresheetPrinter", "Page %1 of %2")
                                     .arg(pageNumber)
                                     .arg(pages));
            y += bodyMetrics.lineSpacing() + gap;

            // The column headers, on every page.
            double width = 0;
            for (const Column &column : band)
                width += column.width;
            painter.fillRect(QRectF(0, y, width, headerHeight), shade);
            painter.setFont(grid.bold());
            double x = 0;
            for (const Column &column : band) {
                const QRectF text(x + padX, y + padY, column.width - 2 * padX,
                                  headerHeight - 2 * padY);
                const Qt::Alignment align
                    = column.kind == Column::Team ? Qt::AlignLeft : Qt::AlignHCenter;
                painter.drawText(text, align | Qt::AlignBottom | Qt::TextWordWrap, column.header);
                x += column.width;
            }
            const double gridTop = y;
            y += headerHeight;

            // A line per team.
            const qsizetype first = firstRowOf(chunk);
            const qsizetype last = firstRowOf(chunk + 1);
            for (qsizetype i = first; i < last; ++i) {
                const data::ScoresheetLine &line = sheet.Lines[static_cast<std::size_t>(i)];
                if ((i - first) % 2 == 1)
                    painter.fillRect(QRectF(0, y, width, rowHeight), QColor(246, 246, 246));
                x = 0;
                for (const Column &column : band) {
                    const QRectF text(x + padX, y, column.width - 2 * padX, rowHeight);
                    QString cell;
                    Qt::Alignment align = Qt::AlignRight;
                    painter.setFont(grid.body());
                    switch (column.kind) {
                    case Column::Place: cell = QString::number(line.Position); break;
                    case Column::Team:
                        cell = bodyMetrics.elidedText(line.TeamName, Qt::ElideRight, text.width());
                        align = Qt::AlignLeft;
                        break;
                    case Column::Round: {
                        // The numbers line up, centred under the header; a
                        // Joker's "J" sits after its number.
                        const data::ScoresheetCell &score
                            = line.Cells.at(static_cast<std::size_t>(column.round));
                        const double spare = std::max(0.0, (text.width() - column.content) / 2);
                        const QRectF block = text.adjusted(spare, 0, -spare, 0);
                        const QRectF number = block.adjusted(0, 0, -jokerWidth, 0);
                        if (!score.HasResult) {
                            painter.drawText(number, Qt::AlignRight | Qt::AlignVCenter, NoResult);
                        } else {
                            painter.drawText(number, Qt::AlignRight | Qt::AlignVCenter,
                                             support::ScoreText(score.Score, sheet.Scale));
                        }
                        if (score.HasResult && score.Joker) {
                            painter.setFont(grid.bold());
                            painter.drawText(block, Qt::AlignRight | Qt::AlignVCenter,
                                             QStringLiteral("J"));
                        }
                        x += column.width;
                        continue;
                    }
                    case Column::Total:
                        cell = support::ScoreText(line.Total, sheet.Scale);
                        painter.setFont(grid.bold());
                        break;
                    }
                    painter.drawText(text, align | Qt::AlignVCenter | Qt::TextSingleLine, cell);
                    x += column.width;
                }
                y += rowHeight;
            }

            // The rules of the grid.
            painter.setPen(QPen(rule, 0.5 * px));
            painter.drawRect(QRectF(0, gridTop, width, y - gridTop));
            painter.drawLine(QPointF(0, gridTop + headerHeight),
                             QPointF(width, gridTop + headerHeight));
            x = 0;
            for (std::size_t c = 0; c + 1 < band.size(); ++c) {
                x += band[c].width;
                painter.drawLine(QPointF(x, gridTop), QPointF(x, y));
            }

            painter.setPen(Qt::black);
            painter.setFont(note);
            painter.drawText(QRectF(0, y + gap, page.width(), noteMetrics.lineSpacing()),
                             Qt::AlignLeft | Qt::AlignVCenter, jokerNote);
        }
    }
    if (!painter.end())
        printerFailed(
            QT_TRANSLATE_NOOP("ScoresheetPrinter", "The printer could not finish the scoresheet"));
}

} // namespace rankery::ui
