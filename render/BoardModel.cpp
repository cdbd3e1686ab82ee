/*
 * Keeps the board's lines together with the state the keys step through: the page shown, the
 * hidden places, the spotlight and the corner's words. SetPages, SetRules and AddLine fill it, and
 * Drawn then works out the key hint from the finished lines. Reveal updates the hidden flags,
 * note, hint and page in one step and reports what changed. Snapshot copies the result out with
 * hidden lines still in it, marked as such.
 */
#include "render/BoardModel.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace rankery::render {

void BoardModel::SetPages(qint32 pages, bool fromTheBottom)
{
    m_pages = std::max(1, pages);
    m_fromTheBottom = fromTheBottom;
    // FirstPage reads both members set above, so it comes last: 3 pages from the bottom open on
    // page 2, from the top on page 0.
    m_page = FirstPage();
}

BoardLine &BoardModel::AddLine(BoardLine line)
{
    // The reference points into the vector and may dangle after the next AddLine, which can move
    // the lines.
    return m_lines.emplace_back(std::move(line));
}

bool BoardModel::ShowPage(qint32 page)
{
    // With 3 pages a request for 7 ends on 2 and one for -1 on 0, so stepping past an end gives
    // false.
    page = std::clamp(page, 0, m_pages - 1);
    if (page == m_page)
        return false;
    m_page = page;
    return true;
}

QString BoardModel::PageMark() const
{
    return m_pages > 1 ? PageMarkText(m_page + 1, m_pages) : QString();
}

void BoardModel::SetRules(bool standardRanking, bool spotlight)
{
    m_standardRanking = standardRanking;
    m_spotlightWanted = spotlight;
}

RevealStep BoardModel::Reveal(qint32 position)
{
    RevealStep step;
    step.position = position;
    bool held = false; // some team holds the place, shown already or not
    bool onThisPage = false;
    qint32 page = std::numeric_limits<qint32>::max(); // the first that holds it
    // Goes through the whole list, since a tie puts several lines on one place and can run over
    // two pages. If one of them is on the page shown the board stays there, else it turns to the
    // lowest page among them.
    for (BoardLine &line : m_lines) {
        if (line.position != position)
            continue;
        held = true;
        onThisPage = onThisPage || Shown(line);
        if (line.page >= 0)
            page = std::min(page, line.page);
        step.revealed = step.revealed || line.hidden;
        line.hidden = false;
    }
    // Under dense ranking no place is skipped.
    static const char *const missing[] = {QT_TRANSLATE_NOOP("BoardModel", "No 1st place"),
                                          QT_TRANSLATE_NOOP("BoardModel", "No 2nd place"),
                                          QT_TRANSLATE_NOOP("BoardModel", "No 3rd place")};
    const QString note = held || position < 1 || position > 3 || !m_standardRanking
                             ? QString()
                             : QCoreApplication::translate("BoardModel", missing[position - 1]);
    // Worked out before m_note and m_hint are overwritten below. A hint about to be cleared counts
    // as a change of the corner too.
    step.noted = note != m_note || (step.revealed && !m_hint.isEmpty());
    m_note = note;
    if (step.revealed)
        m_hint.clear(); // a place is shown: the host has found the keys
    // The room sees the place it was shown, on whichever page it is.
    if (step.revealed && !onThisPage && page != std::numeric_limits<qint32>::max()
        && ShowPage(page))
        step.page = page;
    return step;
}

bool BoardModel::StartSpotlight(qint32 position)
{
    // Collected aside first, so a place with nothing hidden leaves a running spotlight untouched.
    // The lines themselves stay hidden until EndSpotlight.
    QList<BoardSnapshotLine> lines;
    for (const BoardLine &line : m_lines) {
        if (line.position != position || !line.hidden)
            continue;
        BoardSnapshotLine &shown = lines.emplace_back();
        shown.Position = position;
        shown.Place = line.place.text;
        shown.TeamName = line.team.text;
        shown.Total = line.score.text;
        shown.BackColour = line.back;
        shown.ForeColour = line.fore;
    }
    if (lines.isEmpty()) // shown already, or nobody holds the place
        return false;
    m_spotlight = position;
    m_spotlightLines = std::move(lines);
    return true;
}

RevealStep BoardModel::EndSpotlight()
{
    // Copied first, because DropSpotlight sets m_spotlight to 0.
    const qint32 position = m_spotlight;
    DropSpotlight();
    return Reveal(position);
}

void BoardModel::DropSpotlight()
{
    m_spotlight = 0;
    m_spotlightLines.clear();
}

void BoardModel::Drawn()
{
    m_hint = revealHint();
}

QString BoardModel::revealHint() const
{
    // Indexed by place, slot 0 unused. Two hidden lines tied at 1 and one at 3 give "3 · 1".
    bool hidden[4] = {false, false, false, false}; // places 1 to 3 that a key reveals
    for (const BoardLine &line : m_lines) {
        if (!line.hidden)
            return {}; // something is shown
        if (line.position >= 1 && line.position <= 3)
            hidden[line.position] = true;
    }
    QStringList keys;
    for (qint32 position = 3; position >= 1; --position) {
        if (hidden[position])
            keys << QString::number(position);
    }
    return keys.join(QStringLiteral(" \u00b7 "));
}

QString BoardModel::CornerText() const
{
    if (m_note.isEmpty() || m_hint.isEmpty())
        return m_note + m_hint;
    return m_note + QStringLiteral("   ") + m_hint;
}

BoardSnapshotLine BoardModel::SnapshotLine(const BoardLine &line)
{
    BoardSnapshotLine shown;
    shown.Position = line.position;
    shown.Place = line.place.text;
    shown.TeamName = line.team.text;
    shown.Total = line.score.text;
    shown.Joker = line.joker;
    shown.Page = line.page;
    shown.BackColour = line.back;
    shown.ForeColour = line.fore;
    shown.Hidden = line.hidden;
    return shown;
}

BoardSnapshot BoardModel::Snapshot() const
{
    BoardSnapshot snapshot;
    snapshot.BoardState = BoardSnapshot::State::Open;
    snapshot.BackColour = background;
    snapshot.PageMark = PageMark();
    snapshot.Note = m_note;
    snapshot.Spotlight = m_spotlightLines;
    snapshot.Heading = heading.text;
    snapshot.HeadingColour = headingColour;
    snapshot.FontName = fontName;
    for (const BoardLine &line : m_lines) {
        BoardSnapshotLine shown = SnapshotLine(line);
        if (Shown(line)) {
            // A line with a negative page counts as shown on whichever page is up, so it is given
            // the current page number.
            shown.Page = m_page;
            snapshot.Lines.append(std::move(shown));
        } else {
            snapshot.OtherPages.append(std::move(shown));
        }
    }
    return snapshot;
}

} // namespace rankery::render
