/*
 * Measures a sheet's names and scores with the device's own font metrics, turns them into column
 * widths, and splits the columns over pages across. The constructor does all the measuring;
 * naturalWidth then tells a caller whether everything fits side by side, and bands cuts the
 * columns for a given width. A grid is tied to its point size, so another size needs a new Grid.
 * Column widths are in device pixels and include the cell padding.
 */
#include "ui/results/ScoresheetGrid.h"

#include "support/Convert.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QRectF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace rankery::ui::scoresheet {

namespace {

constexpr double WordCapPoints = 90; // a round's column grows no wider for a long word
constexpr double RoundMinPoints = 28;
constexpr double TeamShare = 0.4; // of the printable width, at most, for the team names
constexpr double TeamFloorShare = 0.25; // names cut to this share keep the total beside the rounds

// A tie-break round's answers add to no total: its header says so.
QString headerOf(const data::Round &round)
{
    return round.TieBreak ? QCoreApplication::translate("ScoresheetPrinter", "%1 (tie-break)")
                                .arg(round.RoundName)
                          : round.RoundName;
}

} // namespace

QFont Sans(double points, bool bold, QPaintDevice *device)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Bound to the device, so that the point size is resolved at its resolution and not at the
    // screen's.
    return QFont(font, device);
}

Grid::Grid(const data::Scoresheet &sheet, QPaintDevice *device, double pixelsPerPoint,
           double points)
    : m_body(Sans(points, false, device))
    , m_bold(Sans(points, true, device))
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
    // These are widths of the text alone; pad is added when the columns are built. The least
    // column of 28 points less 8 points of padding leaves 20 points of text to start from.
    std::vector<double> roundWidths(sheet.Rounds.size(), RoundMinPoints * m_px - pad);
    std::vector<double> contents(sheet.Rounds.size(), 0.0);
    for (std::size_t r = 0; r < sheet.Rounds.size(); ++r) {
        const QString name = headerOf(sheet.Rounds[r]);
        double longestWord = 0;
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString &word : name.split(blanks, Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, bold.horizontalAdvance(word));
        // A third of the whole name is the least that three lines could hold. A word longer than
        // 90 points counts as 90 here.
        roundWidths[r] = std::max({roundWidths[r], std::min(longestWord, WordCapPoints * m_px),
                                   bold.horizontalAdvance(name) / HeaderLines});
        // Words wrap unevenly: widen until the name takes no more lines
        // than the header holds, or a line above them would be cut off.
        const double whole = bold.horizontalAdvance(name);
        // Reaching the width of the whole name ends the loop, since the name then needs one line.
        // The half pixel absorbs rounding in the measured height.
        while (
            roundWidths[r] < whole
            && bold.boundingRect(QRectF(0, 0, roundWidths[r], 1e6), Qt::TextWordWrap, name).height()
                   > HeaderLines * bold.lineSpacing() + 0.5)
            roundWidths[r] += bold.averageCharWidth();
    }
    for (const data::ScoresheetLine &line : sheet.Lines) {
        placeWidth = std::max(placeWidth, body.horizontalAdvance(QString::number(line.Position)));
        teamWidth = std::max(teamWidth, body.horizontalAdvance(line.TeamName));
        totalWidth = std::max(totalWidth,
                              bold.horizontalAdvance(support::ScoreText(line.Total, sheet.Scale)));
        // Room for the "J" is kept beside every score, played or not, so that the numbers of a
        // column can share one right edge.
        for (std::size_t r = 0; r < line.Cells.size() && r < contents.size(); ++r)
            contents[r] = std::max(contents[r], body.horizontalAdvance(support::ScoreText(
                                                    line.Cells[r].Score, sheet.Scale))
                                                    + bold.horizontalAdvance(QStringLiteral("J")));
    }
    // Scores are not shortened when drawn, so the widest one overrules the header's width.
    for (std::size_t r = 0; r < roundWidths.size(); ++r)
        roundWidths[r] = std::max(roundWidths[r], contents[r]);
    m_place = {Column::Place, -1, QCoreApplication::translate("ScoresheetPrinter", "Place"),
               placeWidth + pad, 0};
    m_team = {Column::Team, -1, QCoreApplication::translate("ScoresheetPrinter", "Team"),
              teamWidth + pad, 0};
    m_teamMinimum
        = bold.horizontalAdvance(QCoreApplication::translate("ScoresheetPrinter", "Team")) + pad;
    for (std::size_t r = 0; r < roundWidths.size(); ++r)
        m_scores.push_back({Column::Round, static_cast<int>(r), headerOf(sheet.Rounds[r]),
                            roundWidths[r] + pad, contents[r]});
    // The total goes in last, which is what puts it after the last round in bands.
    m_scores.push_back({Column::Total, -1,
                        QCoreApplication::translate("ScoresheetPrinter", "Total"), totalWidth + pad,
                        0});
}

double Grid::naturalWidth() const
{
    double width = m_place.width + m_team.width;
    for (const Column &column : m_scores)
        width += column.width;
    return width;
}

std::vector<std::vector<Column>> Grid::bands(double width) const
{
    // The names in full when everything fits; otherwise at most a share of
    // the width, and always room for the widest score column beside them.
    Column team = m_team;
    // Example with width 1000, place 50, team 400 and score columns of 70: ten of them leave 250
    // beside them, which meets the floor of 0.25 * 1000, so the team column shrinks to 250 and one
    // page does. Eleven leave only 180, so the team column keeps 400, seven score columns fit on
    // the first page (940) and four go on to the second.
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
        // The "Team" header stays whole: this minimum wins over the limits above.
        team.width = std::max(team.width, m_teamMinimum);
    }
    std::vector<std::vector<Column>> result;
    std::vector<Column> band{m_place, team};
    double used = m_place.width + team.width;
    for (const Column &column : m_scores) {
        // A band already holds place and team, so a size above 2 means it has a score column.
        // Without that test a column too wide for the page would leave a band with no scores
        // before it.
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

} // namespace rankery::ui::scoresheet
