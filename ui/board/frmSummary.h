#pragma once

#include "ui/board/BoardSpotlight.h"
#include "ui/widgets/Services.h"

#include "render/BoardModel.h"
#include "render/BoardSnapshot.h"
#include "render/BoardSurface.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rankery::ui {

class frmSummary;

// One run-time element of the board: a text cell or a picture. Elements are
// records that the board paints itself, not widgets, so that a board of 300
// lines costs about what one painting widget costs. What a reader needs of
// one reads as it would on a label.
class BoardItem
{
public:
    BoardItem(frmSummary &board, QString name, bool picture);
    virtual ~BoardItem() = default;
    Q_DISABLE_COPY_MOVE(BoardItem)

    const QString &objectName() const { return m_name; }
    bool isPicture() const { return m_picture; }
    const QString &tag() const { return m_tag; }
    // Whether the tag is a number (a line's position), and that number. Read
    // once when the tag is set, as every reveal key and snapshot asks.
    bool hasPositionTag() const { return m_tagNumeric; }
    qint32 tagPosition() const;
    qint32 page() const { return m_page; } // -1 on every page

    // Pixels on the board.
    QRect geometry() const { return m_geometry; }
    int x() const { return m_geometry.x(); }
    int y() const { return m_geometry.y(); }
    int width() const { return m_geometry.width(); }
    int height() const { return m_geometry.height(); }

    // Hidden until revealed; on another page it is not hidden, only not shown.
    bool isHidden() const { return !m_visible; }
    // Shown now: not hidden and on the page the board shows.
    bool isVisibleTo(const QWidget *board) const;

    const QString &text() const { return m_text; }
    const QFont &font() const; // resolved when first asked for after a change
    QColor backColour() const { return m_back; }
    QColor foreColour() const { return m_fore; }
    QPalette palette() const; // Window: the background, WindowText: the text
    Qt::Alignment alignment() const { return m_alignment; }
    Qt::TextFormat textFormat() const { return Qt::PlainText; } // shown as typed
    bool bold() const { return font().bold(); }

    // The picture as loaded, the same one for every element of that file.
    QPixmap pixmap() const;
    const QImage &image() const { return m_image; }
    bool hasScaledContents() const { return m_stretch; }

protected:
    void place();
    void changed();

    frmSummary &m_board;
    QString m_name;
    bool m_picture;
    QString m_tag;
    bool m_tagNumeric = false;
    bool m_tagFits = false; // a number within 32 bits
    qint32 m_tagValue = 0;
    qint32 m_page = 0;
    bool m_fromTheBottom = false;
    bool m_visible = true;
    qint32 m_left = 0, m_top = 0, m_width = 0, m_height = 0; // twips
    int m_pxLeft = 0, m_pxTop = 0, m_pxWidth = 0, m_pxHeight = 0; // each edge converted once
    QRect m_geometry;
    QString m_text;
    QString m_fontName;
    qint32 m_fontSize = 1;
    bool m_bold = false;
    mutable QFont m_font;
    mutable bool m_fontStale = false; // a label's face, size or weight changed since
    QColor m_back;
    QColor m_fore;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QImage m_image;
    bool m_stretch = false;

    friend class frmSummary;
};

// The full-screen standings board the audience sees. Empty until the renderer
// adds its heading and line elements; the keys 3, 2 and 1 reveal the lines of
// those places, Page Down, Space, Page Up, Home and End turn the pages when there
// are several, and Escape unloads the board, discarding every element.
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
    // Character codes: "3", "2", "1", Space (32) and Escape (27).
    void Form_KeyPress(qint16 keyAscii);
    // Key codes: Page Down, Page Up, Home and End turn the pages; F7 shows the
    // round selected in the main window, F8 the whole quiz, Left and Right
    // the round before and after it, each as the main window shows them.
    void Form_KeyDown(int keyCode);

    // What the board shows now: the heading, the page mark and the lines of
    // the page shown, hidden ones marked as such.
    render::BoardSnapshot Snapshot() const;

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
    // Where the corner's words go, in pixels: right, in the gap between the
    // heading and the first line, so that they never cover the title.
    QRect cornerRect() const;
    // What the corner says after a reveal key found no team at its place
    // ("No 3rd place", with standard ranking after a tie); empty otherwise.
    QString CornerNote() const { return m_model.CornerNote(); }
    // While every line is hidden, the keys that reveal them ("3 · 2 · 1"),
    // so that the host knows what to press; empty once a place is shown.
    QString CornerHint() const { return m_model.CornerHint(); }
    QString CornerText() const { return m_model.CornerText(); } // the note and the hint together

    // The screen the board opens on: one other than the main window's when
    // there are several, else the only one (null for an empty list).
    static QScreen *ChooseScreen(const QList<QScreen *> &screens, const QScreen *mainScreen);
    QScreen *BoardScreen() const;

    // Run-time elements in creation order; by name, null when there is none.
    qint32 ElementCount() const { return static_cast<qint32>(m_elements.size()); }
    BoardItem *Element(qint32 index) const;
    BoardItem *Element(const QString &name) const;
    static QString ElementTag(const BoardItem &element) { return element.tag(); }

    // What the board shows and what its keys step through.
    const render::BoardModel &Model() const { return m_model; }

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
    void ExpectElements(qint32 count) override;
    render::BoardLabel &AddLabel(const QString &name) override;
    render::BoardPicture &AddPicture(const QString &name) override;

    // One font per face, size and weight, shared by every element using it.
    QFont BoardFont(const QString &family, qint32 points, bool bold) const;
    // Each picture file is decoded once per board; 53 when it is missing, 75
    // when it is a folder, 481 when it is no picture, each naming the file.
    QImage Picture(const QString &fileName);
    int Px(qint32 twips) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString claimName(const QString &name) const; // the name's key, when it is free
    BoardItem &adopt(const QString &key, std::unique_ptr<BoardItem> element);
    void showPage(qint32 page);
    void showHelp(bool shown);
    void reveal(qint32 position);
    void endSpotlight();
    // Paints what a reveal step changed, and tells the live page.
    void revealed(const render::RevealStep &step);
    void showLinesOf(qint32 position); // the elements of the place's lines
    void present(std::initializer_list<qint32> operations);
    double dotsPerInch() const;
    // The one place where what the board shows is known to have changed:
    // drawn, revealed, paged or closed.
    void shownChanged();

    std::vector<std::unique_ptr<BoardItem>> m_elements;
    friend class BoardItem;
    QHash<QString, BoardItem *> m_elementNames; // lower-case names, as names ignore case
    struct BoardFace
    {
        BoardFace(const QFont &f, const QFontMetricsF &m)
            : font(f)
            , metrics(m)
        {
        }
        QFont font;
        QFontMetricsF metrics;
        mutable int height = -1; // pixels, every text alike
        mutable qint32 heightTwips = 0;
        mutable QHash<QString, render::TextExtent> measured; // shaped texts
        mutable std::vector<qreal> advances = std::vector<qreal>(0x250, -1); // Latin, as met
        mutable QHash<std::pair<int, QString>, render::TextInk> ink; // by cell height in pixels
    };
    struct FaceKey
    {
        QString family;
        qint32 points = 0;
        bool bold = false;
        bool operator==(const FaceKey &) const = default;
    };
    struct FaceKeyHash
    {
        std::size_t operator()(const FaceKey &key) const noexcept
        {
            return qHashMulti(0, key.family, key.points, key.bold);
        }
    };
    const BoardFace &Face(const QString &family, qint32 points, bool bold) const;
    // One per face, size and weight; a node map, so a face stays where it is.
    mutable std::unordered_map<FaceKey, BoardFace, FaceKeyHash> m_faces;
    mutable const BoardFace *m_lastFace = nullptr; // asked for again and again
    mutable FaceKey m_lastFaceKey;
    mutable double m_dpi = 0;
    bool m_settled = false; // drawn: changes repaint at once
    QHash<QString, QImage> m_pictures; // decoded once per board
    mutable QHash<QString, QPixmap> m_scaled; // each picture scaled once to its cell
    render::BoardModel m_model;
    QRect m_markGeometry;
    QFont m_markFont;
    bool m_helpShown = false;
    BoardSpotlight m_spotlight;
    mutable QPointer<QScreen> m_screen; // chosen when first needed
    QPointer<QWidget> m_opener; // the window that had the keyboard before the board

private:
    Services m_services;
};

} // namespace rankery::ui
