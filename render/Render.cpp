/*
 * Draws the standings on a board and fills the plain results list. RenderResults shows and
 * measures the board, decides how many lines go on it, lets LayOutBoard place them, puts a fresh
 * BoardModel on the board and then adds the elements, heading first and four per line. The board,
 * the look, the layout and the element count are members shared with RenderLine, RenderLabel and
 * RenderImage, so those depend on RenderResults having set them. A false from one of these steps
 * stops its caller.
 */
#include "render/Render.h"

#include "render/BoardModel.h"
#include "render/BoardSurface.h"
#include "render/Contrast.h"
#include "render/RenderObject.h"
#include "render/ResultsSurface.h"
#include "support/Convert.h"
#include "support/Failure.h"

#include <QCoreApplication>

namespace rankery::render {

namespace {

constexpr const char *Component = "Render";

// The first three places have fixed greens; the rest alternate the schemes.
constexpr qint32 FirstPlaceColour = PlaceGreens[0];
constexpr qint32 SecondPlaceColour = PlaceGreens[1];
constexpr qint32 ThirdPlaceColour = PlaceGreens[2];

constexpr qint32 EveryPage = -1;

constexpr qint32 AlignLeft = 0;
constexpr qint32 AlignRight = 1;
constexpr qint32 AlignCentre = 2;

QString Decimal(qint32 value)
{
    return QString::number(value);
}

// A line's score as the board and the list show it ("7½" with half points),
// with a small "TB" before it when the tie-break set the line's place.
QString ScoreShown(const data::Summary &line, qint32 scale)
{
    // A text the line brings along is taken as it stands, with neither the scale nor the "TB"
    // applied.
    if (!line.ScoreShown.isEmpty())
        return line.ScoreShown;
    const QString score = support::ScoreText(line.Score, scale);
    return line.TieBroken ? QCoreApplication::translate("Render", "TB %1").arg(score) : score;
}

// A colour as the board paints it: red, green and blue, nothing above.
qint32 Rgb(qint32 colour)
{
    return colour & 0xFFFFFF;
}

// The caption and one row per line; raises on a line that is missing.
void FillList(ResultsSurface &results, const support::ObjectList<data::Summary> &lines,
              const QString &title, qint32 scale)
{
    results.SetCaption(title);
    // Count() is used as the index of the last line, not as the number of lines, hence <= here and
    // + 1 in LinesShown.
    for (qint32 i = 0; i <= lines.Count(); ++i) {
        const auto line = lines.Items(i);
        if (!line)
            support::raise(support::err::ObjectNotSet);
        results.AddRow(Decimal(line->Position), line->TeamName, ScoreShown(*line, scale),
                       line->Joker ? QCoreApplication::translate("Render", "Played") : QString());
    }
}

} // namespace

bool Render::ViewResults(ResultsSurface &results, const support::ObjectList<data::Summary> &lines,
                         const QString &title, qint32 scale)
{
    return support::trap({"ViewResults", Component}, false, [&] {
        // The list is filled first, so a missing line raises before ShowModal is reached.
        FillList(results, lines, title, scale);
        results.ShowModal();
        return true;
    });
}

bool Render::FillResults(ResultsSurface &results, const support::ObjectList<data::Summary> &lines,
                         const QString &title, qint32 scale)
{
    return support::trap({"FillResults", Component}, false, [&] {
        FillList(results, lines, title, scale);
        return true;
    });
}

namespace {

// How many lines, from the first, the board shows when the last hideLast are
// kept off it. A tie is never split, so a team tied with a hidden one is
// hidden too; places 1 to 3 always stay, for the reveal.
qint32 LinesShown(const support::ObjectList<data::Summary> &lines, qint32 hideLast)
{
    // Places 1, 2, 3, 4, 4, 6 with hideLast 2 start at 4 shown; that cut would split the tie for
    // 4th, so it moves back to 3. A hideLast that is negative or larger than the list is clamped.
    const qint32 count = lines.Count() + 1;
    qint32 shown = count - std::clamp(hideLast, 0, count);
    const auto position = [&](qint32 i) { return lines.Items(i)->Position; };
    while (shown > 0 && shown < count && position(shown) == position(shown - 1))
        --shown;
    // Runs after the tie loop, as that one can step back into places 1 to 3: places 1, 2, 3, 3, 5
    // with hideLast 2 go from 3 shown to 2 and then up to 4. This relies on the lines being sorted
    // by position.
    while (shown < count && position(shown) <= 3)
        ++shown;
    return shown;
}

} // namespace

bool Render::RenderResults(BoardSurface &board, const support::ObjectList<data::Summary> &lines,
                           const QString &title, qint32 firstVisiblePosition, const BoardLook &look)
{
    return support::trap({"RenderResults", Component}, false, [&] {
        m_boardForm = &board;
        m_look = &look;
        board.ShowBoard();
        board.PassEvents(); // the window reaches its final size before it is measured
        board.SetBackColor(look.background);

        // The board is already up in its background colour when unusable settings are reported
        // here.
        if (!look.problem.isEmpty())
            support::raise(look.problemNumber, look.problem);
        std::vector<BoardText> texts;
        // Checks the lines that hideLast keeps off as well, because LinesShown reads positions
        // without testing for null.
        for (qint32 i = 0; i <= lines.Count(); ++i) {
            if (!lines.Items(i))
                support::raise(support::err::ObjectNotSet);
        }
        const qint32 shown = LinesShown(lines, look.hideLast);
        texts.reserve(static_cast<std::size_t>(shown));
        // Keeps the order of lines, since the drawing loop further down pairs line i with
        // m_layout.lines[i].
        for (qint32 i = 0; i < shown; ++i) {
            const auto line = lines.Items(i);
            texts.push_back({Decimal(line->Position), line->TeamName,
                             ScoreShown(*line, look.scoreScale), line->Joker});
        }
        m_layout = LayOutBoard(board, board.OuterWidth(), board.OuterHeight(), board.ScreenWidth(),
                               title, texts, look.layout);
        // Starts the numbering of elements: the heading counts as 0, the first line's cells are
        // lblLabel1 to lblLabel4, the second's lblLabel5 to lblLabel8.
        m_labelCount = 0;
        board.ExpectElements(1 + 4 * static_cast<qint32>(texts.size())); // heading, 4 a line
        // The new model replaces the old one and with it the lines and reveal state of an earlier
        // drawing. It has to be in place before RenderLine adds lines to it.
        board.Model() = ModelOf(m_layout, title, look);

        RenderObject heading;
        heading.setName(QStringLiteral("lblHeading"));
        heading.setFontName(look.layout.fontName);
        heading.setAlign(AlignCentre);
        heading.setBackColor(look.background);
        heading.setForeColor(look.foreA);
        heading.setOHeight(m_layout.heading.height);
        heading.setOWidth(m_layout.heading.width);
        heading.setOLeft(m_layout.heading.left);
        heading.setOTop(m_layout.heading.top);
        heading.setText(title);
        heading.setFontBold(true);
        heading.setFontSize(m_layout.headingFontSize);
        if (!RenderLabel(heading, EveryPage))
            return false;
        board.SetPages(m_layout.pages, m_layout.pageMark, m_layout.pageMarkFontSize);

        for (qint32 i = 0; i < shown; ++i) {
            const auto line = lines.Items(i);
            // With firstVisiblePosition 4, places 1 to 3 are added but hidden, to wait for their
            // reveal; 0 shows each line at once.
            const bool visible
                = firstVisiblePosition == 0 || line->Position >= firstVisiblePosition;
            if (!RenderLine(*line, visible, m_layout.lines[static_cast<std::size_t>(i)]))
                return false;
        }

        board.ActivateBoard();
        return true;
    });
}

// Adds one line as position, team, Joker picture and score. BoardLine.element and the lblLabel
// numbers rest on this order and on there being four elements. If one cannot be added, the rest of
// the line is skipped.
bool Render::RenderLine(const data::Summary &line, bool visible, const LineLayout &place)
{
    return support::trap({"RenderLine", Component}, false, [&] {
        const QString position = Decimal(line.Position);

        RenderObject cell;
        cell.setName(QStringLiteral("lblLabel") + Decimal(m_labelCount));
        cell.setFontName(m_look->layout.fontName);
        cell.setForeColor(m_look->foreA);
        switch (line.Position) {
        case 1: cell.setBackColor(FirstPlaceColour); break;
        case 2: cell.setBackColor(SecondPlaceColour); break;
        case 3: cell.setBackColor(ThirdPlaceColour); break;
        default:
            // From 4th on the parity of the place, not of the row, picks the scheme, so tied teams
            // look alike: two teams on 5 both get backA, and 6 gets backB with foreB.
            if (line.Position % 2 != 0) {
                cell.setBackColor(m_look->backA);
            } else {
                cell.setBackColor(m_look->backB);
                cell.setForeColor(m_look->foreB);
            }
            break;
        }
        // The fixed greens of the first three places keep their text readable,
        // and in greyscale a bold number tells them apart where the greens do not.
        if (line.Position >= 1 && line.Position <= 3) {
            // Needs the background chosen above. Team and score copy the outcome from this cell,
            // so the whole line has one text colour.
            cell.setForeColor(ReadableTextColour(cell.ForeColor(), cell.BackColor()));
            cell.setFontBold(PlaceNumbersBold());
        }
        cell.setOLeft(place.position.left);
        cell.setOTop(place.position.top);
        cell.setOWidth(place.position.width);
        cell.setText(position);
        cell.setOHeight(place.position.height);
        cell.setFontSize(m_layout.fontSize);
        cell.setVisible(visible);
        cell.setTag(position);
        cell.setAlign(AlignCentre);
        // Comes after the cell has its colours and visibility, which ModelLine copies, and before
        // RenderLabel, which raises m_labelCount: the index stored is that of the position cell, 1
        // for the first line.
        m_boardForm->Model().AddLine(
            ModelLine(line, cell, place, m_labelCount, m_look->scoreScale));
        if (!RenderLabel(cell, place.page))
            return false;
        const RenderObject &positionCell = cell;

        RenderObject team;
        team.setName(QStringLiteral("lblLabel") + Decimal(m_labelCount));
        team.setFontName(m_look->layout.fontName);
        team.setOWidth(place.team.width);
        team.setOTop(place.team.top);
        team.setOLeft(place.team.left);
        team.setOHeight(place.team.height);
        // The layout's text, which may be shortened to fit the cell, rather than line.TeamName.
        team.setText(place.teamText);
        team.setFontSize(m_layout.fontSize);
        team.setBackColor(positionCell.BackColor());
        team.setForeColor(positionCell.ForeColor());
        team.setVisible(visible);
        team.setTag(position);
        team.setAlign(AlignLeft);
        if (!RenderLabel(team, place.page))
            return false;

        RenderObject joker;
        joker.setName(QStringLiteral("lblLabel") + Decimal(m_labelCount));
        // Without a Joker the picture element is still added, so each line keeps four elements and
        // the numbering stays regular.
        if (line.Joker)
            joker.setFileName(m_look->jokerPicture);
        joker.setOWidth(place.picture.width);
        joker.setOHeight(place.picture.height);
        joker.setOLeft(place.picture.left); // at the team cell's right end
        joker.setOTop(place.picture.top);
        joker.setVisible(visible);
        joker.setTag(position);
        if (!RenderImage(joker, place.page))
            return false;

        RenderObject score;
        score.setName(QStringLiteral("lblLabel") + Decimal(m_labelCount));
        score.setFontName(m_look->layout.fontName);
        score.setOWidth(place.score.width);
        score.setOTop(place.score.top);
        score.setOLeft(place.score.left);
        score.setOHeight(place.score.height);
        // Made by the same call and scale as the text given to LayOutBoard and the one in the
        // model, so the three agree.
        score.setText(ScoreShown(line, m_look->scoreScale));
        score.setFontSize(m_layout.fontSize);
        score.setBackColor(positionCell.BackColor());
        score.setForeColor(positionCell.ForeColor());
        score.setAlign(AlignRight);
        score.setVisible(visible);
        score.setTag(position);
        if (!RenderLabel(score, place.page))
            return false;
        return true;
    });
}

BoardModel Render::ModelOf(const BoardLayout &layout, const QString &title, const BoardLook &look)
{
    BoardModel model;
    model.heading = {layout.heading, title};
    model.headingColour = Rgb(look.foreA);
    model.headingFontSize = layout.headingFontSize;
    model.fontName = look.layout.fontName;
    model.fontSize = layout.fontSize;
    model.background = Rgb(look.background);
    model.pageMark = layout.pageMark;
    model.pageMarkFontSize = layout.pageMarkFontSize;
    // Page count and opening page are fixed here, before there are lines; AddLine does not change
    // them.
    model.SetPages(layout.pages, look.fromTheBottom);
    model.SetRules(look.standardRanking, look.spotlight);
    return model;
}

BoardLine Render::ModelLine(const data::Summary &line, const RenderObject &positionCell,
                            const LineLayout &place, qint32 element, qint32 scale)
{
    BoardLine model;
    model.position = line.Position;
    model.page = place.page;
    model.place = {place.position, positionCell.Text()};
    model.team = {place.team, place.teamText};
    model.picture = place.picture;
    model.score = {place.score, ScoreShown(line, scale)};
    model.joker = line.Joker;
    model.placeBold = positionCell.FontBold();
    model.back = Rgb(positionCell.BackColor());
    model.fore = Rgb(positionCell.ForeColor());
    // Taken from the cell's visibility, so the places hidden in the model are the ones whose
    // elements start invisible.
    model.hidden = !positionCell.Visible();
    model.element = element;
    return model;
}

bool Render::RenderLabel(const RenderObject &element, qint32 page)
{
    return support::trap({"RenderLabel", Component}, false, [&] {
        BoardLabel &label = m_boardForm->AddLabel(element.name());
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
        label.SetPage(page);
        // Goes up by one per element added. RenderLine builds the next name from it, and AddLabel
        // refuses a name already in use.
        ++m_labelCount;
        return true;
    });
}

bool Render::RenderImage(const RenderObject &element, qint32 page)
{
    return support::trap({"RenderImage", Component}, false, [&] {
        BoardPicture &picture = m_boardForm->AddPicture(element.name());
        // A missing or invalid file fails here, before the picture gets its place or is made
        // visible.
        picture.LoadPicture(element.FileName());
        picture.SetLeft(element.OLeft());
        picture.SetTop(element.OTop());
        picture.SetWidth(element.OWidth());
        picture.SetHeight(element.OHeight());
        picture.SetTag(element.Tag());
        picture.SetStretch(true);
        // The picture lies over the right end of the team cell, which paints its own background
        // and must not cover it.
        picture.BringToFront();
        picture.SetVisible(element.Visible());
        picture.SetPage(page);
        ++m_labelCount;
        return true;
    });
}

} // namespace rankery::render
