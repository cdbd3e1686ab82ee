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

// The base of every dialog of the program. It sees every key meant for the
// window before the control that has the focus, gives its text boxes the
// common highlight and clean-up on focus, opens centred on the window that
// opened it (or on the screen) and takes the keyboard, unloads the
// program-wide instance however it is closed, and hands the keyboard back to
// the window that opened it when it hides.
class EntryDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint
                                                   | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                                   | Qt::MSWindowsFixedSizeDialogHint;

    explicit EntryDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = DialogFlags);
    ~EntryDialog() override;
    Q_DISABLE_COPY_MOVE(EntryDialog)

    // Closing by any means (button, Escape, close box) ends here.
    void done(int result) override;

protected:
    enum class Placement { OnOpener, OnScreen };

    // Handlers return true to consume the key, so that no control sees it.
    // KeyPress gets the character code (see CharCode in ui/Window.h).
    virtual bool KeyDown(QKeyEvent &event);
    virtual bool KeyPress(int charCode);
    virtual bool KeyUp(QKeyEvent &event);

    // A button that shows a picture and no caption; the tooltip says what it does.
    static QPushButton *PictureButton(const QIcon &picture, const QString &toolTip,
                                      QWidget *parent);

    // The common highlight on focus; on leaving, apostrophes are removed
    // unless the box keeps them (names are stored as typed).
    enum class Quotes { Remove, Keep };
    void WatchTextBox(QLineEdit *box, Quotes quotes = Quotes::Remove);
    // The control that gets the keyboard when the window opens; the window
    // itself while that control is hidden.
    void SetFirstControl(QWidget *control) { m_firstControl = control; }
    void SetPlacement(Placement placement) { m_placement = placement; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool isOwnWidget(QObject *object) const;
    void takeFocus();

    struct Watched
    {
        QPointer<QLineEdit> box;
        Quotes quotes;
    };
    std::vector<Watched> m_textBoxes;
    QPointer<QWidget> m_firstControl;
    QPointer<QWidget> m_opener; // the window that was active when this one opened
    Placement m_placement = Placement::OnOpener;
};

} // namespace rankery::ui
