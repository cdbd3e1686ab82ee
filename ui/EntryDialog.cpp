#include "ui/EntryDialog.h"

#include "ui/Controls.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace rankery::ui {

EntryDialog::EntryDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Seen before any control of this window: the filter on the application
    // is the one place every key event passes first.
    qApp->installEventFilter(this);
}

EntryDialog::~EntryDialog()
{
    qApp->removeEventFilter(this);
}

int EntryDialog::CharCode(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    default: return event.text().isEmpty() ? 0 : event.text().at(0).unicode();
    }
}

bool EntryDialog::KeyDown(QKeyEvent &)
{
    return false;
}

bool EntryDialog::KeyPress(int)
{
    return false;
}

bool EntryDialog::KeyUp(QKeyEvent &)
{
    return false;
}

QPushButton *EntryDialog::PictureButton(const QIcon &picture, const QString &toolTip,
                                        QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setIcon(picture);
    // Sizes are in twips: a 480 picture in a 660 button leaves 90 on each side.
    button->setIconSize(QSize(Px(480), Px(480)));
    button->setFixedSize(Px(660), Px(660));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    // Enter belongs to the window's own key handling, never to a default button.
    button->setAutoDefault(false);
    return button;
}

void EntryDialog::WatchTextBox(QLineEdit *box)
{
    m_textBoxes.emplace_back(box);
}

bool EntryDialog::isOwnWidget(QObject *object) const
{
    // A message box or popup of its own is another window: its keys are not ours.
    return object->isWidgetType() && static_cast<QWidget *>(object)->window() == this;
}

bool EntryDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!isOwnWidget(watched))
            return false;
        auto &key = static_cast<QKeyEvent &>(*event);
        if (KeyDown(key))
            return true;
        const int code = CharCode(key);
        return code != 0 && KeyPress(code);
    }
    case QEvent::KeyRelease: return isOwnWidget(watched) && KeyUp(static_cast<QKeyEvent &>(*event));
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const auto box = std::find_if(m_textBoxes.begin(), m_textBoxes.end(),
                                      [watched](const auto &b) { return b.data() == watched; });
        if (box != m_textBoxes.end() && *box) {
            if (event->type() == QEvent::FocusIn)
                TextBoxGotFocus(box->data());
            else
                TextBoxLostFocus(box->data());
        }
        return false;
    }
    default: return false;
    }
}

void EntryDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    centreOnOwner();
    takeFocus();
}

void EntryDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Without a window manager nobody else hands the keyboard back to the
    // window that opened this one.
    if (!event->spontaneous() && m_opener && m_opener->isVisible())
        m_opener->activateWindow();
}

void EntryDialog::centreOnOwner()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (owner == this || (owner && !owner->isVisible()))
        owner = nullptr;
    m_opener = owner;
    const QScreen *display = owner ? owner->screen() : screen();
    const QRect area = display ? display->availableGeometry() : QRect();
    const QRect around = owner ? owner->frameGeometry() : area;
    QRect frame = frameGeometry();
    frame.moveCenter(around.center());
    if (area.isValid()) {
        // Keep the whole window on the owner's screen.
        frame.moveLeft(std::clamp(frame.left(), area.left(),
                                  std::max(area.left(), area.right() - frame.width() + 1)));
        frame.moveTop(std::clamp(frame.top(), area.top(),
                                 std::max(area.top(), area.bottom() - frame.height() + 1)));
    }
    move(frame.topLeft());
}

void EntryDialog::takeFocus()
{
    activateWindow();
    raise();
    if (m_firstControl)
        m_firstControl->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace rankery::ui
