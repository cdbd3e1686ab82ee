#pragma once

#include "ui/EntryDialog.h"

#include <QString>
#include <QtGlobal>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rankery::ui {

// The settings window: the board's font, colours, margins, padding, cell
// width and footer, the debug switch, the database reset and the About box.
// It edits the setting globals and saves them through Settings().
class frmOptions : public EntryDialog
{
    Q_OBJECT

public:
    explicit frmOptions(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(frmOptions)

    // The font sizes offered, cut from their text as the program always did.
    static QStringList FontSizes();

    // Captions are the labels in front of each control; the colour swatches
    // are lblForeColorA, lblBackColorA, lblForeColorB, lblBackColorB and
    // lblBackground.
    QGroupBox *fraDisplayFont;
    QLabel *lblFontNameCaption;
    QComboBox *cboDisplayFont;
    QLabel *lblFontSizeCaption;
    QComboBox *cboDisplaySize;

    QGroupBox *fraPrimaryColour;
    QLabel *lblForeCaptionA;
    QLabel *lblForeColorA;
    QPushButton *cmdForeColourA;
    QLabel *lblBackCaptionA;
    QLabel *lblBackColorA;
    QPushButton *cmdBackColourA;

    QGroupBox *fraSecondaryColour;
    QLabel *lblForeCaptionB;
    QLabel *lblForeColorB;
    QPushButton *cmdForeColourB;
    QLabel *lblBackCaptionB;
    QLabel *lblBackColorB;
    QPushButton *cmdBackColourB;

    QGroupBox *fraScreen;
    QLabel *lblBackgroundCaption;
    QLabel *lblBackground;
    QPushButton *cmdBackground;
    QLabel *lblLMarginCaption;
    QLineEdit *txtLMargin;
    QLabel *lblRMarginCaption;
    QLineEdit *txtRMargin;
    QLabel *lblFooterCaption;
    QLineEdit *txtFooter;

    QGroupBox *fraCellPadding;
    QLabel *lblCellPadXCaption;
    QLineEdit *txtCellPadX;
    QLabel *lblCellPadYCaption;
    QLineEdit *txtCellPadY;
    QLabel *lblCellWidthCaption;
    QLineEdit *txtCellWidth;

    QGroupBox *fraQuiz;
    QLabel *lblQuizTitleCaption;
    QLineEdit *txtQuizTitle;
    QCheckBox *chkHalfPoints;
    QLabel *lblRankingCaption;
    QComboBox *cboRanking;

    // The live page: the tick, its port, the addresses phones open and a QR
    // code of the first one.
    QGroupBox *fraLivePage;
    QCheckBox *chkLivePage;
    QLabel *lblLivePortCaption;
    QLineEdit *txtLivePort;
    QLabel *lblLiveAddress;
    QLabel *imgLiveCode;

    QCheckBox *chkDebugMode;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
    QPushButton *cmdReset;
    QPushButton *cmdAbout;
    QLabel *Image1;

    // The window's events, public so the launcher and tests can run them.
    void Form_Load();
    // Character codes: 27 closes, 13 saves; a handled key is set to 0.
    void Form_KeyPress(int &keyAscii);
    void cmdSave_Click();
    void cmdClose_Click();
    void cmdReset_Click();
    void cmdAbout_Click();
    void cmdForeColourA_Click();
    void cmdBackColourA_Click();
    void cmdForeColourB_Click();
    void cmdBackColourB_Click();
    void cmdBackground_Click();

    // A swatch's colour as blue * 65536 + green * 256 + red.
    static qint32 SwatchColour(const QLabel &swatch);
    static void SetSwatchColour(QLabel &swatch, qint32 colour);

protected:
    bool KeyPress(int charCode) override;

private:
    struct NumberBox
    {
        QLineEdit *box;
        const char *key;
        const char *what; // the value's name in a message
    };
    // The number boxes with their keys, in the order a save takes them.
    std::array<NumberBox, 6> numberBoxes() const;

    // True when every value can be saved; otherwise says what is wrong with
    // the first bad one, puts the keyboard there and changes nothing.
    bool valuesInRange();

    bool PickColour(QLabel &swatch);
    // The addresses and QR code for the port in the box, greyed while the
    // tick is off.
    // False when half points are being turned off while halves are stored
    // and the host does not confirm it.
    bool halfPointsMayGo();
    void showLiveAddress();
};

} // namespace rankery::ui
