#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <utility>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rankery::support {
struct Settings;
}

namespace rankery::ui {

class SettingEdits;

// The board's look in the settings window: the font, the two colour schemes,
// the board's colour, margins and footer, the cell padding and width, each
// size box with its unit and pixels beside it, and how many twips make a
// pixel.
class BoardLookPart : public QWidget
{
    Q_OBJECT

public:
    explicit BoardLookPart(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(BoardLookPart)

    // The font sizes offered, cut from one text in pieces of three characters.
    static QStringList FontSizes();
    // The installed font families, each once and without foundry tags, in the
    // order the system lists them.
    static QStringList FontFamilies();

    void Load(const support::Settings &values);
    // The family a save stores: the one picked, or the stored one that is not
    // installed, shown with the face that stands in for it.
    QString ChosenFontName() const;
    // Every value in the order a save stores them; a box that holds no number
    // leaves its setting as it was.
    void Collect(SettingEdits &edits) const;
    // The hints beside the boxes for a screen of that many dots per inch; a
    // box without a number keeps its value in inUse.
    void ShowHints(double dotsPerInch, const support::Settings &inUse);

    // What is said beside the box of that key (FontSize, CellPadX, ...), and
    // the hint's tooltip.
    QString Hint(const char *key) const;
    QString HintToolTip(const char *key) const;
    QString Units() const;
    // The colours of the odd and even lines (BColorA and BColorB).
    qint32 LineColourA() const;
    qint32 LineColourB() const;

    QWidget *FirstControl() const;

signals:
    // Any value that changes the board's look.
    void Changed();

private:
    struct NumberBox
    {
        QLineEdit *box;
        QLabel *hint;
        const char *key;
        const char *what; // the value's name in a message
        bool twips; // a length; else the width divisor
    };
    struct Colour
    {
        QLabel *swatch;
        const char *key;
    };

    QGroupBox *fontFrame();
    QGroupBox *colourFrame(const QString &name, const QString &title, const QString &suffix,
                           int first);
    QGroupBox *screenFrame();
    QGroupBox *paddingFrame();
    NumberBox numberBox(const char *key, const char *what, bool twips, const QString &name,
                        QWidget *frame);
    // The swatch and button of m_colours[index], named (swatch, button).
    void addColour(int index, const char *key, const std::pair<QString, QString> &names,
                   const QString &caption, const QString &frameTitle, QWidget *frame);
    const NumberBox &numberOf(const char *key) const;
    void showFontSizeHint();
    void pickColour(QLabel &swatch);

    QComboBox *m_font = nullptr;
    QComboBox *m_size = nullptr;
    QLabel *m_sizeHint = nullptr;
    // FColorA, BColorA, FColorB, BColorB and BackGround, each with its button.
    std::array<Colour, 5> m_colours{};
    std::array<QPushButton *, 5> m_colourButtons{};
    // In the order a save takes them.
    std::array<NumberBox, 6> m_numbers{};
    QLabel *m_units = nullptr;
};

} // namespace rankery::ui
