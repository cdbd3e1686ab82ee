#pragma once

#include <QDialog>
#include <QPointer>
#include <QtGlobal>

#include <vector>

class QKeyEvent;
class QIcon;
class QLineEdit;
class QPushButton;

namespace rankery::ui {

// What the set-up and entry windows share: they see every key meant for them
// before the control that has the focus, their text boxes get the common
// highlight and clean-up on focus, they open centred on the window that opened
// them and take the keyboard focus.
class EntryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EntryDialog(QWidget *parent = nullptr);
    ~EntryDialog() override;
    Q_DISABLE_COPY_MOVE(EntryDialog)

    // The character code of a key press: Escape 27, Enter (either key) 13,
    // otherwise the first character typed, 0 for keys that type nothing.
    static int CharCode(const QKeyEvent &event);

protected:
    // Handlers return true to consume the key, so that no control sees it.
    virtual bool KeyDown(QKeyEvent &event);
    virtual bool KeyPress(int charCode);
    virtual bool KeyUp(QKeyEvent &event);

    // A button that shows a picture and no caption; the tooltip says what it does.
    static QPushButton *PictureButton(const QIcon &picture, const QString &toolTip,
                                      QWidget *parent);

    void WatchTextBox(QLineEdit *box);
    void SetFirstControl(QWidget *control) { m_firstControl = control; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool isOwnWidget(QObject *object) const;
    void centreOnOwner();
    void takeFocus();

    std::vector<QPointer<QLineEdit>> m_textBoxes;
    QPointer<QWidget> m_firstControl;
    QPointer<QWidget> m_opener; // the window that was active when this one opened
};

} // namespace rankery::ui
