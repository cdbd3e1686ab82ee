#pragma once

#include <QString>
#include <QtGlobal>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace rankery::support {
struct Setting;
}

// The controls the parts of the settings window build alike.
namespace rankery::ui::settings {

// The setting of that key in the settings table (support/SettingsTable.h).
const support::Setting &SettingOf(const char *key);

// A frame with its title.
QGroupBox *Frame(const QString &name, const QString &title, QWidget *parent);
// The label in front of a control; it names the control for a screen reader.
QLabel *Caption(const QString &text, QWidget *control, QWidget *parent);
// Beside a box: a plain-text note, wide enough for its longest message, so
// that the window keeps its size while a value is typed.
QLabel *Hint(const QString &name, const QString &longest, QWidget *parent);
// Red while it says what is wrong with a value.
void MarkBad(QLabel &label, bool bad);
QLineEdit *NumberBox(const QString &name, QWidget *parent);
// A button that shows one of the program's pictures; the tooltip says what
// it does and names it for a screen reader.
QPushButton *PictureButton(const QString &name, const QString &picture, const QString &hint,
                           QWidget *parent);

// A colour swatch and the "..." button that opens the colour chooser on it,
// both named for a screen reader by what they colour.
QLabel *Swatch(const QString &name, const QString &colours, QWidget *parent);
QPushButton *Ellipsis(const QString &name, const QString &colours, QWidget *parent);
// A swatch's colour as blue * 65536 + green * 256 + red.
qint32 SwatchColour(const QLabel &swatch);
void SetSwatchColour(QLabel &swatch, qint32 colour);

} // namespace rankery::ui::settings
