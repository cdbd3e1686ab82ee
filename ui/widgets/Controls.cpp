/*
 * Finds combo items by text and colours line edits as they gain and lose focus, painting only the
 * palette's Base role, the field behind the text.
 */
#include "ui/widgets/Controls.h"

#include "ui/widgets/Colour.h"

#include <QComboBox>
#include <QLineEdit>

namespace rankery::ui {

namespace {

constexpr qint32 kHighlight = 13408512; // red 0, green 153, blue 204
constexpr qint32 kWhite = 16777215;

void setBackground(QLineEdit &box, qint32 colour)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, ToQColor(colour));
    box.setPalette(palette);
}

} // namespace

bool SelectComboText(QComboBox &combo, const QString &text)
{
    const QString wanted = text.toUpper();
    for (int index = 0; index < combo.count(); ++index) {
        if (combo.itemText(index).toUpper() == wanted) {
            combo.setCurrentIndex(index);
            return true;
        }
    }
    // No match leaves the combo's selection as it was.
    return false;
}

void TextBoxGotFocus(QWidget *control)
{
    auto *box = qobject_cast<QLineEdit *>(control);
    if (!box)
        return;
    box->selectAll();
    setBackground(*box, kHighlight);
}

void TextBoxLostFocus(QWidget *control, bool removeQuotes)
{
    auto *box = qobject_cast<QLineEdit *>(control);
    if (!box)
        return;
    QString text = box->text();
    if (removeQuotes)
        text.remove(QLatin1Char('\''));
    // setText moves the cursor and clears the undo history even for equal text, so it is called
    // only when an apostrophe went, as when don't became dont.
    if (text != box->text())
        box->setText(text);
    setBackground(*box, kWhite);
}

} // namespace rankery::ui
