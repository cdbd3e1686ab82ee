#pragma once

#include "render/BoardSurface.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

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

    // The picture as the board draws it, scaled to the cell: the same one
    // for every cell of that file and size; null without a picture.
    QPixmap pixmap() const;
    bool hasPicture() const { return m_hasPicture; }
    const QString &fileName() const { return m_fileName; } // the picture's
    bool hasScaledContents() const { return m_stretch; }

    // The lengths and face as the renderer set them: twips and points.
    qint32 heightTwips() const { return m_height; }
    const QString &fontName() const { return m_fontName; }
    qint32 fontSize() const { return m_fontSize; }

    // Shown by its reveal key, and painted again.
    void reveal();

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
    bool m_hasPicture = false;
    QString m_fileName;
    bool m_stretch = false;
};

// The board's elements in creation order, by name for the renderer's checks
// (names ignore case). Each belongs to the store as long as the board holds it.
class BoardElements
{
public:
    explicit BoardElements(frmSummary &board);
    Q_DISABLE_COPY_MOVE(BoardElements)

    qint32 count() const { return static_cast<qint32>(m_items.size()); }
    BoardItem *at(qint32 index) const; // null outside
    BoardItem *find(const QString &name) const; // null when there is none
    const std::vector<std::unique_ptr<BoardItem>> &all() const { return m_items; }

    void reserve(qint32 more);
    // Both fail with support::err::NameInUse when the name is taken.
    render::BoardLabel &addLabel(const QString &name);
    render::BoardPicture &addPicture(const QString &name);

private:
    QString claimName(const QString &name) const; // the name's key, when it is free
    void adopt(const QString &key, std::unique_ptr<BoardItem> element);

    frmSummary &m_board;
    std::vector<std::unique_ptr<BoardItem>> m_items;
    QHash<QString, BoardItem *> m_names; // lower-case names
};

} // namespace rankery::ui
