#pragma once

#include "data/ScoresheetDAO.h"

#include <QFont>
#include <QString>

#include <vector>

class QPaintDevice;

// The scoresheet's columns: their widths for the sheet's names and scores,
// and how they are split over pages across.
namespace rankery::ui::scoresheet {

constexpr double PadXPoints = 4; // blank beside the text in a cell
constexpr int HeaderLines = 3; // a round's name wraps onto at most this many lines

// The sheet's type at points on device.
QFont Sans(double points, bool bold, QPaintDevice *device);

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
    // Set in points; widths in device pixels, pixelsPerPoint of them a point.
    Grid(const data::Scoresheet &sheet, QPaintDevice *device, double pixelsPerPoint, double points);

    // Everything side by side, with the team names in full.
    double naturalWidth() const;

    // The columns of each page across for a printable width: place and team
    // on every one, the rounds in order, the total after the last round.
    std::vector<std::vector<Column>> bands(double width) const;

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

} // namespace rankery::ui::scoresheet
