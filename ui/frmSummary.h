#pragma once

#include "render/BoardSurface.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;

namespace rankery::ui {

// The full-screen standings board the audience sees. Empty until the renderer
// adds its heading and line elements; the keys 3, 2 and 1 reveal the lines of
// those places and Escape unloads the board, discarding every element.
// With more than one screen the board opens on one that does not show the
// main window, and measures everything on that screen.
class frmSummary : public QWidget, public render::BoardSurface
{
    Q_OBJECT

public:
    explicit frmSummary(QWidget *parent = nullptr);
    ~frmSummary() override;

    // Shows every line element whose tag is that position.
    bool SetLineVisible(qint32 position);
    // Character codes: "3", "2", "1" and Escape (27).
    void Form_KeyPress(qint16 keyAscii);

    // The screen the board opens on: one other than the main window's when
    // there are several, else the only one (null for an empty list).
    static QScreen *ChooseScreen(const QList<QScreen *> &screens, const QScreen *mainScreen);
    QScreen *BoardScreen() const;

    // Run-time elements in creation order; by name, null when there is none.
    qint32 ElementCount() const { return static_cast<qint32>(m_elements.size()); }
    QLabel *Element(qint32 index) const;
    QLabel *Element(const QString &name) const;
    static QString ElementTag(const QLabel &element);

    // The board surface.
    void ShowBoard() override;
    void PassEvents() override;
    void ActivateBoard() override;
    qint32 OuterWidth() const override;
    qint32 OuterHeight() const override;
    qint32 ScreenWidth() const override;
    void SetBackColor(qint32 colour) override;
    render::BoardLabel &AddLabel(const QString &name) override;
    render::BoardPicture &AddPicture(const QString &name) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void claimName(const QString &name) const;
    void adopt(QLabel *element);
    double dotsPerInch() const;

    std::vector<QLabel *> m_elements; // children of the board
    QHash<QString, QLabel *> m_elementNames; // lower-case names, as names ignore case
    mutable QPointer<QScreen> m_screen; // chosen when first needed
    QPointer<QWidget> m_opener; // the window that had the keyboard before the board
};

} // namespace rankery::ui
