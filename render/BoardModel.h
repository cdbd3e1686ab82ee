#pragma once

#include "render/BoardLayout.h"
#include "render/BoardSnapshot.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

// The board as the renderer laid it out, and what the keys step through: its
// lines, their places, cells and pages, which places are still hidden, the
// page shown and the words in the heading's corner. The board window paints
// it and turns keys into its steps; the live snapshot, the settings window's
// preview and the tests read it. Lengths are twips, colours blue * 65536 +
// green * 256 + red, as on the surface.
namespace rankery::render {

// One text cell: where it goes and what it says.
struct BoardCell
{
    BoardBox box;
    QString text;
};

// One standings line: four elements on the surface, one after another.
struct BoardLine
{
    qint32 position = 0;
    qint32 page = 0; // 0-based
    BoardCell place; // the position as the board shows it
    BoardCell team; // the name, ended in "…" where it could not fit
    BoardBox picture; // the Joker's, at the right end of the team cell
    BoardCell score; // Joker doubling included, "TB" before a tie-break's
    bool joker = false;
    bool placeBold = false; // places 1 to 3 in greyscale
    qint32 back = 0;
    qint32 fore = 0;
    bool hidden = false; // until its reveal key
    qint32 element = 0; // the index of its first element on the surface
};

// What one reveal key changed.
struct RevealStep
{
    qint32 position = 0;
    bool revealed = false; // lines of the place were shown
    bool noted = false; // the corner's words changed
    qint32 page = -1; // the page that holds the place, to turn to; -1 to stay
    bool changed() const { return revealed || noted || page >= 0; }
};

class BoardModel
{
public:
    // The heading, on every page.
    BoardCell heading;
    qint32 headingColour = 0;
    qint32 headingFontSize = 0;
    QString fontName; // every text's
    qint32 fontSize = 0; // the lines', in points
    qint32 background = 0;
    BoardBox pageMark; // in the heading's right corner, with several pages
    qint32 pageMarkFontSize = 0;

    // The lines split over pages, shown from the first, or with fromTheBottom
    // from the last (Page Down then moves up the table, ending on places 1
    // to 3).
    void SetPages(qint32 pages, bool fromTheBottom);
    BoardLine &AddLine(BoardLine line);
    const std::vector<BoardLine> &Lines() const { return m_lines; }

    qint32 Page() const { return m_page; }
    qint32 Pages() const { return m_pages; }
    bool FromTheBottom() const { return m_fromTheBottom; }
    qint32 FirstPage() const { return m_fromTheBottom ? m_pages - 1 : 0; } // Home
    qint32 LastPage() const { return m_pages - 1 - FirstPage(); } // End
    qint32 PageStep() const { return m_fromTheBottom ? -1 : 1; } // Page Down, Space
    // Turns to that page, kept inside the board; false when it shows it already.
    bool ShowPage(qint32 page);
    bool Shown(const BoardLine &line) const { return line.page < 0 || line.page == m_page; }
    // "2/3" while there are several pages, else empty.
    QString PageMark() const;

    // How the keys reveal: under standard ranking a tie fills the places
    // after it (after a three-way tie for first nobody is third, and the
    // corner says so); with spotlight each place shows alone first.
    void SetRules(bool standardRanking, bool spotlight);
    bool SpotlightWanted() const { return m_spotlightWanted; }

    // Shows every line of the place and turns to its page when it is on
    // another.
    RevealStep Reveal(qint32 position);
    // "Reveal: spotlight": the place's hidden lines shown alone across the
    // board first; false, and nothing changes, when none of them is hidden.
    // Ending it reveals the place.
    bool StartSpotlight(qint32 position);
    RevealStep EndSpotlight();
    void DropSpotlight(); // the board closes with the place never put into its line
    qint32 SpotlightPosition() const { return m_spotlight; } // 0 without one
    const QList<BoardSnapshotLine> &SpotlightLines() const { return m_spotlightLines; }
    // Drawn: while every line is hidden the corner shows the keys that reveal
    // them ("3 · 2 · 1"), until a place is shown.
    void Drawn();

    // "No 3rd place" after a reveal key found nobody there; empty otherwise.
    const QString &CornerNote() const { return m_note; }
    const QString &CornerHint() const { return m_hint; }
    QString CornerText() const; // the note and the hint together

    // What the board shows, hidden lines marked as such.
    BoardSnapshot Snapshot() const;
    static BoardSnapshotLine SnapshotLine(const BoardLine &line);

private:
    QString revealHint() const;

    std::vector<BoardLine> m_lines;
    qint32 m_pages = 1;
    qint32 m_page = 0;
    bool m_fromTheBottom = false;
    bool m_standardRanking = false;
    bool m_spotlightWanted = false;
    QString m_note;
    QString m_hint;
    qint32 m_spotlight = 0;
    QList<BoardSnapshotLine> m_spotlightLines;
};

} // namespace rankery::render
