#include "render/Render.h"

#include "render/BoardSurface.h"
#include "render/RenderObject.h"
#include "render/ResultsSurface.h"
#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Globals.h"

namespace rankery::render {

namespace {

constexpr const char *Component = "Render";

// The first three places have fixed greens; the rest alternate the schemes.
constexpr qint32 FirstPlaceColour = 65280;
constexpr qint32 SecondPlaceColour = 32768;
constexpr qint32 ThirdPlaceColour = 16384;

constexpr qint32 AlignLeft = 0;
constexpr qint32 AlignRight = 1;
constexpr qint32 AlignCentre = 2;

QString Decimal(qint32 value)
{
    return QString::number(value);
}

} // namespace

bool Render::ViewResults(ResultsSurface &results, const support::ObjectList<data::Summary> &lines,
                         const QString &title)
{
    return support::trap({"ViewResults", Component}, false, [&] {
        results.SetCaption(title);
        for (qint32 i = 0; i <= lines.Count(); ++i) {
            const auto line = lines.Items(i);
            if (!line)
                support::raise(support::err::ObjectNotSet);
            results.AddRow(Decimal(line->Position), line->TeamName, Decimal(line->Score),
                           line->Joker ? QStringLiteral("Played") : QString());
        }
        results.ShowModal();
        return true;
    });
}

// How many columns the lines take when each column is filled down to the
// footer, the way RenderResults fills them. A line that would reach past the
// bottom edge starts the next column instead, unless it is a column's first.
qint32 Render::ColumnsNeeded(qint32 lineCount, qint32 windowHeight) const
{
    const qint32 firstTop = 2 * m_LineHeight;
    qint32 columns = lineCount > 0 ? 1 : 0;
    qint32 top = firstTop;
    for (qint32 i = 0; i < lineCount; ++i) {
        if (top > firstTop && top + m_LineHeight > windowHeight) {
            ++columns;
            top = firstTop;
        }
        top += m_LineHeight + CellPadY;
        if (windowHeight - Footer < top && i + 1 < lineCount) {
            ++columns;
            top = firstTop;
        }
    }
    return columns;
}

bool Render::RenderResults(BoardSurface &board, const support::ObjectList<data::Summary> &lines,
                           const QString &title, qint32 firstVisiblePosition)
{
    return support::trap({"RenderResults", Component}, false, [&] {
        m_BoardForm = &board;
        board.ShowBoard();
        board.PassEvents(); // the window reaches its final size before it is measured
        board.SetBackColor(BackGround);

        const double fontSize = support::ToDouble(FontSize);
        m_LineHeight
            = support::ToLong(fontSize * 22); // a line is 1.1 times the font (20 twips a point)

        // Two columns when the lines are taller than the window; more when the
        // columns filled down to the footer still leave lines off the window.
        const qint32 lineCount = lines.Count() + 1;
        const qint32 outerHeight = board.OuterHeight();
        m_ColumnCount = (outerHeight < static_cast<double>(lineCount) * m_LineHeight) ? 2 : 1;
        m_ColumnCount = std::max(m_ColumnCount, ColumnsNeeded(lineCount, outerHeight));
        m_ColumnWidth = support::ToLong(static_cast<double>(board.OuterWidth()) / m_ColumnCount);

        m_CurrentLeft = 0;
        m_CurrentTop = 0;
        m_LabelCount = 0;

        RenderObject heading;
        heading.setName(QStringLiteral("lblHeading"));
        heading.setAlign(AlignCentre);
        heading.setBackColor(BackGround);
        heading.setForeColor(FColorA);
        heading.setOHeight(support::ToLong(m_LineHeight * 1.5));
        heading.setOWidth(support::ToLong(static_cast<double>(board.ScreenWidth())));
        heading.setOLeft(0);
        heading.setOTop(0);
        heading.setText(title);
        heading.setFontBold(true);
        heading.setFontSize(support::ToLong(fontSize * 1.5));
        if (!RenderLabel(heading))
            return false;

        const qint32 firstTop = 2 * m_LineHeight;
        m_CurrentTop = firstTop;
        m_CurrentLeft = LeftMargin;

        for (qint32 i = 0; i <= lines.Count(); ++i) {
            const auto line = lines.Items(i);
            if (!line)
                support::raise(support::err::ObjectNotSet);
            const bool visible
                = firstVisiblePosition == 0 || line->Position >= firstVisiblePosition;

            // A line that would reach past the bottom edge (a footer lower than
            // a line) goes to the next column, so no team is cut off.
            if (m_CurrentTop > firstTop && m_CurrentTop + m_LineHeight > board.OuterHeight()) {
                m_CurrentLeft += m_ColumnWidth;
                m_CurrentTop = firstTop;
            }
            if (!RenderLine(*line, visible))
                return false;
            if (board.OuterHeight() - Footer < m_CurrentTop) {
                m_CurrentLeft += m_ColumnWidth;
                m_CurrentTop = firstTop;
            }
        }

        board.ActivateBoard();
        return true;
    });
}

bool Render::RenderLine(const data::Summary &line, bool visible)
{
    return support::trap({"RenderLine", Component}, false, [&] {
        const QString position = Decimal(line.Position);

        RenderObject cell;
        cell.setName(QStringLiteral("lblLabel") + Decimal(m_LabelCount));
        cell.setForeColor(FColorA);
        switch (line.Position) {
        case 1: cell.setBackColor(FirstPlaceColour); break;
        case 2: cell.setBackColor(SecondPlaceColour); break;
        case 3: cell.setBackColor(ThirdPlaceColour); break;
        default:
            if (line.Position % 2 > 0) {
                cell.setBackColor(BColorA);
            } else {
                cell.setBackColor(BColorB);
                cell.setForeColor(FColorB);
            }
            break;
        }
        cell.setOLeft(m_CurrentLeft);
        cell.setOTop(m_CurrentTop);
        // The position and score cells keep one absolute width in every layout:
        // a window width divided by twice LabelWidth.
        if (LabelWidth == 0)
            support::raise(support::err::DivisionByZero);
        const double cellWidth
            = static_cast<double>(m_ColumnWidth) * m_ColumnCount / (2.0 * LabelWidth);
        cell.setOWidth(support::ToLong(cellWidth - RightMargin));
        cell.setText(position);
        cell.setOHeight(m_LineHeight);
        cell.setVisible(visible);
        cell.setTag(position);
        cell.setAlign(AlignCentre);
        if (!RenderLabel(cell))
            return false;
        const RenderObject &positionCell = cell;

        RenderObject team;
        team.setName(QStringLiteral("lblLabel") + Decimal(m_LabelCount));
        team.setOWidth(m_ColumnWidth - 2 * positionCell.OWidth() - (LeftMargin + RightMargin));
        team.setOTop(m_CurrentTop);
        team.setOLeft(positionCell.OLeft() + CellPadX + positionCell.OWidth());
        team.setOHeight(m_LineHeight);
        team.setText(line.TeamName);
        team.setBackColor(positionCell.BackColor());
        team.setForeColor(positionCell.ForeColor());
        team.setVisible(visible);
        team.setTag(position);
        team.setAlign(AlignLeft);
        if (!RenderLabel(team))
            return false;

        RenderObject joker;
        joker.setName(QStringLiteral("lblLabel") + Decimal(m_LabelCount));
        if (line.Joker)
            joker.setFileName(AppPath + QStringLiteral("JOKER.BMP"));
        joker.setOWidth(m_LineHeight);
        joker.setOHeight(m_LineHeight);
        joker.setOLeft(team.OLeft() + team.OWidth()
                       - joker.OWidth()); // over the team cell's right end
        joker.setOTop(team.OTop());
        joker.setVisible(visible);
        joker.setTag(position);
        if (!RenderImage(joker))
            return false;

        RenderObject score;
        score.setName(QStringLiteral("lblLabel") + Decimal(m_LabelCount));
        score.setOWidth(positionCell.OWidth());
        score.setOTop(m_CurrentTop);
        score.setOLeft(team.OLeft() + CellPadX + team.OWidth());
        score.setOHeight(m_LineHeight);
        score.setText(Decimal(line.Score));
        score.setBackColor(positionCell.BackColor());
        score.setForeColor(positionCell.ForeColor());
        score.setAlign(AlignRight);
        score.setVisible(visible);
        score.setTag(position);
        if (!RenderLabel(score))
            return false;

        m_CurrentTop = m_CurrentTop + m_LineHeight + CellPadY;
        return true;
    });
}

bool Render::RenderLabel(const RenderObject &element)
{
    return support::trap({"RenderLabel", Component}, false, [&] {
        BoardLabel &label = m_BoardForm->AddLabel(element.name());
        label.SetLeft(element.OLeft());
        label.SetTop(element.OTop());
        label.SetFontName(element.FontName());
        label.SetFontSize(element.FontSize());
        label.SetFontBold(element.FontBold());
        label.SetWidth(element.OWidth());
        label.SetHeight(element.OHeight());
        label.SetCaption(element.Text());
        label.SetVisible(element.Visible());
        label.SetBackColor(element.BackColor());
        label.SetForeColor(element.ForeColor());
        label.SetAlignment(element.Align());
        label.SetTag(element.Tag());
        ++m_LabelCount;
        return true;
    });
}

bool Render::RenderImage(const RenderObject &element)
{
    return support::trap({"RenderImage", Component}, false, [&] {
        BoardPicture &picture = m_BoardForm->AddPicture(element.name());
        picture.LoadPicture(element.FileName());
        picture.SetLeft(element.OLeft());
        picture.SetTop(element.OTop());
        picture.SetWidth(element.OWidth());
        picture.SetHeight(element.OHeight());
        picture.SetTag(element.Tag());
        picture.SetStretch(true);
        picture.BringToFront();
        picture.SetVisible(element.Visible());
        ++m_LabelCount;
        return true;
    });
}

} // namespace rankery::render
