#pragma once

#include "ui/board/BoardFaces.h"
#include "ui/board/BoardItem.h"
#include "ui/board/BoardKeyMap.h"
#include "ui/board/BoardPictures.h"
#include "ui/board/BoardScreen.h"
#include "ui/board/BoardSpotlight.h"
#include "ui/widgets/Services.h"

#include "render/BoardModel.h"
#include "render/BoardSnapshot.h"
#include "render/BoardSurface.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace rankery::ui {

// The full-screen standings board the audience sees. Empty until the renderer
// adds its heading and line elements and fills its model; the keys (see
// BoardStep) are steps of the model, which the board paints. Escape unloads
// the board, discarding every element.
// With more than one screen the board opens on one that does not show the
// main window, and measures everything on that screen.
class frmSummary : public QWidget, public render::BoardSurface
{
    Q_OBJECT

public:
    explicit frmSummary(const Services &services, QWidget *parent = nullptr);
    ~frmSummary() override;

    // Shows every line element whose tag is that position.
    bool SetLineVisible(qint32 position);
    // Character codes: "3", "2", "1", Space (32), "?" and Escape (27).
    void Form_KeyPress(qint16 keyAscii);
    // Key codes: Page Down, Page Up, Home, End, F1, F7, F8, Left and Right.
    void Form_KeyDown(int keyCode);

    // What the board shows and what its keys step through.
    const render::BoardModel &Model() const { return m_model; }
    // What the board shows now: the heading, the page mark and the lines of
    // the page shown, hidden ones marked as such.
    render::BoardSnapshot Snapshot() const { return m_model.Snapshot(); }

    // Whether the help over the board is shown: "?" or F1 shows it, the next
    // key only hides it.
    bool HelpShown() const { return m_helpShown; }
    // With RevealStyle "spotlight", 3, 2 or 1 first shows that place alone
    // across the board; the next key, or four seconds, puts it into its line.
    const BoardSpotlight &Spotlight() const { return m_spotlight; }

    // The page shown (0-based) and how many there are.
    qint32 CurrentPage() const { return m_model.Page(); }
    qint32 PageCount() const { return m_model.Pages(); }
    // "2/3" while there are several pages, else empty.
    QString PageMark() const { return m_model.PageMark(); }
    QRect PageMarkGeometry() const { return m_markGeometry; } // pixels, in the heading
    const QFont &PageMarkFont() const { return m_markFont; }
    // Where the corner's words go, in pixels: right, in the gap between the
    // heading and the first line, so that they never cover the title.
    QRect cornerRect() const;
    // What the corner says after a reveal key found no team at its place
    // ("No 3rd place", with standard ranking after a tie); empty otherwise.
    QString CornerNote() const { return m_model.CornerNote(); }
    // While every line is hidden, the keys that reveal them ("3 · 2 · 1"),
    // so that the host knows what to press; empty once a place is shown.
    QString CornerHint() const { return m_model.CornerHint(); }
    QString CornerText() const { return m_model.CornerText(); } // the note and the hint

    // What the keys changed since the board was drawn: the places revealed,
    // in order, and the page shown. A board drawn again with new standings
    // takes it over, so a place still hidden stays hidden, whichever team now
    // holds it.
    struct RevealState
    {
        QList<qint32> revealed;
        qint32 page = 0;
    };
    RevealState Reveals() const { return RevealState{m_revealed, m_model.Page()}; }
    void RestoreReveals(const RevealState &state);

    // The screen the board opens on (ChooseBoardScreen), chosen when first needed.
    QScreen *BoardScreen() const;

    // What the board paints, reached through its model: the heading, and
    // each of a model line's cells; null where the drawing stopped before it.
    enum class LineCell { Place, Team, Picture, Score };
    const BoardItem *Heading() const { return Element(QStringLiteral("lblHeading")); }
    const BoardItem *Cell(const render::BoardLine &line, LineCell cell) const
    {
        return Element(line.element + static_cast<qint32>(cell));
    }
    // Every cell of the line is shown, on the page the board shows.
    bool LineShown(const render::BoardLine &line) const;
    // Every cell of the line is hidden until its reveal key.
    bool LineHidden(const render::BoardLine &line) const;
    // The model's line at that index, null outside.
    const render::BoardLine *Line(qsizetype index) const;
    // Every element the board paints, in the order they were added.
    const BoardElements &Elements() const { return m_elements; }

    // The board surface.
    render::BoardModel &Model() override { return m_model; }
    void ShowBoard() override;
    void PassEvents() override;
    void ActivateBoard() override;
    qint32 OuterWidth() const override;
    qint32 OuterHeight() const override;
    qint32 ScreenWidth() const override;
    void SetBackColor(qint32 colour) override;
    render::TextExtent MeasureText(const QString &fontName, qint32 points, bool bold,
                                   const QString &text) const override;
    render::TextInk MeasureInk(const QString &fontName, qint32 points, bool bold,
                               const QString &text, qint32 cellHeight) const override;
    void SetPages(qint32 pages, const render::BoardBox &mark, qint32 markFontSize) override;
    void ExpectElements(qint32 count) override { m_elements.reserve(count); }
    render::BoardLabel &AddLabel(const QString &name) override;
    render::BoardPicture &AddPicture(const QString &name) override;

    QFont BoardFont(const QString &family, qint32 points, bool bold) const;
    // Each picture file is decoded once per board; 53 when it is missing, 75
    // when it is a folder, 481 when it is no picture, each naming the file.
    void LoadPicture(const QString &fileName) { m_pictures.load(fileName); }
    // A picture as a cell of that size draws it.
    const QPixmap &ScaledPicture(const QString &fileName, QSize size) const
    {
        return m_pictures.scaled(fileName, size);
    }
    int Px(qint32 twips) const;
    // Drawn: from here on every change repaints at once.
    bool Settled() const { return m_settled; }

protected:
    // The window's own: run-time elements by index and by name.
    BoardItem *Element(qint32 index) const { return m_elements.at(index); }
    BoardItem *Element(const QString &name) const { return m_elements.find(name); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void step(BoardStep what);
    // While the help or the spotlight is shown, the next key only ends it.
    bool endsOverlay(const QKeyEvent &key);
    void showPage(qint32 page);
    void showHelp(bool shown);
    void reveal(qint32 position);
    void endSpotlight();
    void closeBoard(); // Escape
    // Paints what a reveal step changed, and tells the live page.
    void revealed(const render::RevealStep &step);
    void present(std::initializer_list<qint32> operations);
    double dotsPerInch() const;
    // The one place where what the board shows is known to have changed:
    // drawn, revealed, paged or closed.
    void shownChanged();

    Services m_services;
    BoardElements m_elements;
    render::BoardModel m_model;
    BoardFaces m_faces;
    BoardPictures m_pictures;
    mutable double m_dpi = 0;
    bool m_settled = false; // drawn: changes repaint at once
    QRect m_markGeometry;
    QFont m_markFont;
    bool m_helpShown = false;
    BoardSpotlight m_spotlight;
    mutable QPointer<QScreen> m_screen; // chosen when first needed
    QList<qint32> m_revealed; // the places the keys revealed, in order
    QPointer<QWidget> m_opener; // the window that had the keyboard before the board
};

} // namespace rankery::ui
