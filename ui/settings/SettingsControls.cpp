/*
 * Makes the small controls that the settings window's parts share and looks up entries of the
 * settings table. Each control is created with the given parent, which owns and deletes it, so
 * callers keep plain pointers. A swatch holds its colour in its own palette: SetSwatchColour
 * writes it there and SwatchColour reads it back.
 */
#include "ui/settings/SettingsControls.h"

#include "ui/widgets/Colour.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/Screen.h"

#include "support/Failure.h"
#include "support/SettingsTable.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace rankery::ui::settings {

// Keys are written in the code, so an unknown one is a programming mistake: it raises InvalidCall,
// and callers need no null check.
const support::Setting &SettingOf(const char *key)
{
    const support::Setting *found = support::FindSetting(QString::fromLatin1(key));
    if (!found)
        support::raise(support::err::InvalidCall);
    return *found;
}

QGroupBox *Frame(const QString &name, const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}

QLabel *Caption(const QString &text, QWidget *control, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

QLabel *Hint(const QString &name, const QString &longest, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    // Measured in the label's own font, with 8 pixels to spare. A message wider than longest would
    // be cut off.
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(longest) + 8);
    return label;
}

void MarkBad(QLabel &label, bool bad)
{
    // An empty style sheet gives the label its normal text colour back.
    label.setStyleSheet(bad ? QStringLiteral("color: #b00000;") : QString());
}

QLineEdit *NumberBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(Px(855));
    return box;
}

QPushButton *PictureButton(const QString &name, const QString &picture, const QString &hint,
                           QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(ButtonPicture(picture));
    button->setIconSize(QSize(48, 48));
    button->setFixedSize(Px(840), Px(840));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // In a dialog a push button would otherwise become the default that Enter presses.
    button->setAutoDefault(false);
    return button;
}

QLabel *Swatch(const QString &name, const QString &colours, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleName(colours);
    // Without this the label would not paint its Window colour, the role in which the swatch's
    // colour is kept.
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setFixedSize(Px(735), Px(315));
    return label;
}

QPushButton *Ellipsis(const QString &name, const QString &colours, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(name);
    button->setAccessibleName(colours + QStringLiteral("..."));
    button->setAutoDefault(false);
    button->setFixedSize(Px(375), Px(315));
    return button;
}

// Red 255, green 128 and blue 0 read as 128 * 256 + 255 = 33023.
qint32 SwatchColour(const QLabel &swatch)
{
    return FromQColor(swatch.palette().color(QPalette::Window));
}

void SetSwatchColour(QLabel &swatch, qint32 colour)
{
    // Changed on a copy of the label's palette, so its other colours stay as they were.
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    swatch.setPalette(palette);
}

} // namespace rankery::ui::settings
