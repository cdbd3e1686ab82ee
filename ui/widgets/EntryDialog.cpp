/*
 * Gives dialogs their shared behaviour through an event filter that sits on the application for as
 * long as the dialog lives. The filter offers a key press to KeyDown, then as a character code to
 * KeyPress, and a key release to KeyUp; a true answer stops the event before the focused control
 * gets it. Focus events are matched against the boxes registered with WatchTextBox. Showing the
 * dialog records its opener in m_opener, places the dialog and moves the focus; hiding it uses
 * m_opener to return the keyboard.
 */
#include "ui/widgets/EntryDialog.h"

#include "ui/widgets/Controls.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Screen.h"
#include "ui/widgets/Window.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace rankery::ui {

EntryDialog::EntryDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    // Seen before any control of this window: the filter on the application
    // is the one place every key event passes first.
    qApp->installEventFilter(this);
}

EntryDialog::~EntryDialog()
{
    qApp->removeEventFilter(this);
}

void EntryDialog::done(int result)
{
    QDialog::done(result);
    // The next opening starts from a fresh window.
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
    button->setIconSize(QSize(Px(480), Px(480)));
    button->setFixedSize(Px(660), Px(660));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    // Enter belongs to the window's own key handling, never to a default button.
    button->setAutoDefault(false);
    return button;
}

void EntryDialog::WatchTextBox(QLineEdit *box, Quotes quotes)
{
    m_textBoxes.push_back(Watched{box, quotes});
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
        // A code of 0 skips KeyPress, so such a key is offered to KeyDown only.
        const int code = CharCode(key);
        return code != 0 && KeyPress(code);
    }
    case QEvent::KeyRelease: return isOwnWidget(watched) && KeyUp(static_cast<QKeyEvent &>(*event));
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // A destroyed box leaves a null pointer in the list, which matches no watched object.
        const auto box = std::find_if(m_textBoxes.begin(), m_textBoxes.end(),
                                      [watched](const auto &b) { return b.box.data() == watched; });
        if (box != m_textBoxes.end() && box->box) {
            if (event->type() == QEvent::FocusIn)
                TextBoxGotFocus(box->box.data());
            else
                TextBoxLostFocus(box->box.data(), box->quotes == Quotes::Remove);
        }
        // The box needs the event itself to show or hide its cursor, so it is passed on.
        return false;
    }
    default: return false;
    }
}

void EntryDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // opener and place then stay as they were.
    if (event->spontaneous())
        return;
    QWidget *owner = parentWidget() ? parentWidget()->window() : ActiveWindowOtherThan(this);
    // A hidden owner counts as none, both for the centring and for handing the keyboard back in
    // hideEvent.
    if (owner == this || (owner && !owner->isVisible()))
        owner = nullptr;
    m_opener = owner;
    CentreWindow(*this, m_placement == Placement::OnOpener ? owner : nullptr);
    takeFocus();
}

void EntryDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        GiveKeyboardBack(m_opener);
}

void EntryDialog::takeFocus()
{
    activateWindow();
    raise();
    if (!m_firstControl)
        return;
    // isVisibleTo asks whether the control would show along with this window, so the answer does
    // not depend on the window being on the screen yet.
    if (m_firstControl->isVisibleTo(this))
        m_firstControl->setFocus(Qt::ActiveWindowFocusReason);
    else
        setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace rankery::ui
