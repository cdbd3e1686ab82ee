#pragma once

#include "render/BoardModel.h"
#include "render/BoardSurface.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QScreen;

namespace rankery::ui {

// The board drawn into a picture instead of onto a window: the settings
// window's preview. It has the size and the twips-to-pixel scale of the screen
// the board opens on, measures text as the board does there, and paints each
// cell and picture as the board paints them, so that the renderer lays it out
// exactly as it would lay out the board itself. It is never shown.
class BoardPreview final : public render::BoardSurface
{
public:
    // Without a screen, a 1920 x 1080 one at 96 dots per inch.
    explicit BoardPreview(const QScreen *screen);
    ~BoardPreview() override;
    Q_DISABLE_COPY_MOVE(BoardPreview)

    // One painted element, for the window and its tests to look at.
    struct Element
    {
        QString name;
        bool picture = false;
        QString tag;
        qint32 page = 0;
        bool visible = true;
        qint32 left = 0, top = 0, width = 0, height = 0; // twips
        QString text;
        QString fontName;
        qint32 fontSize = 1;
        bool bold = false;
        QColor back;
        QColor fore;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        QImage image;
    };

    // Drops every element, for the next drawing.
    void Clear();
    const Element *Find(const QString &name) const;
    QRect Geometry(const Element &element) const; // pixels on the full-size board
    QRect Pixels(const render::BoardBox &box) const; // a model's box, likewise
    double DotsPerInch() const { return m_dpi; }
    int Px(qint32 twips) const;
    // The board as it would look, at the board screen's full size.
    QImage Paint() const;

    // The board's lines and cells as the renderer laid them out.
    const render::BoardModel &Model() const { return m_model; }
    render::BoardModel &Model() override { return m_model; }
    void ShowBoard() override { }
    void PassEvents() override { }
    void ActivateBoard() override { }
    qint32 OuterWidth() const override;
    qint32 OuterHeight() const override;
    qint32 ScreenWidth() const override;
    void SetBackColor(qint32 colour) override;
    render::TextExtent MeasureText(const QString &fontName, qint32 points, bool bold,
                                   const QString &text) const override;
    render::TextInk MeasureInk(const QString &fontName, qint32 points, bool bold,
                               const QString &text, qint32 cellHeight) const override;
    void SetPages(qint32 pages, const render::BoardBox &mark, qint32 markFontSize) override;
    render::BoardLabel &AddLabel(const QString &name) override;
    render::BoardPicture &AddPicture(const QString &name) override;

private:
    class Item;
    class Label;
    class Picture;
    QFont font(const QString &family, qint32 points, bool bold) const;
    void claimName(const QString &name) const;

    QSize m_size;
    double m_dpi = 96.0;
    QImage m_device; // measures and paints at the board screen's resolution
    QColor m_back;
    std::vector<std::unique_ptr<Item>> m_elements;
    render::BoardModel m_model;
};

} // namespace rankery::ui
