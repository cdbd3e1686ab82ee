#pragma once

#include "ui/widgets/EntryDialog.h"

#include "support/Settings.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rankery::support {
struct Setting;
}

namespace rankery::ui {

class BoardPreview;
class DatabasePart;
class LivePagePart;

// The settings window: the board's font, colours, margins, padding, cell
// width and footer, the debug switch, the database reset and the About box.
// It edits the setting globals and saves them through Settings().
class frmOptions : public EntryDialog
{
    Q_OBJECT

public:
    explicit frmOptions(QWidget *parent = nullptr);
    ~frmOptions() override;
    Q_DISABLE_COPY_MOVE(frmOptions)

    // The font sizes offered, cut from their text as the program always did.
    static QStringList FontSizes();
    // The installed font families, each once and without foundry tags, in the
    // order the system lists them.
    static QStringList FontFamilies();

    // Captions are the labels in front of each control; the colour swatches
    // are lblForeColorA, lblBackColorA, lblForeColorB, lblBackColorB and
    // lblBackground.
    QGroupBox *fraDisplayFont;
    QLabel *lblFontNameCaption;
    QComboBox *cboDisplayFont;
    QLabel *lblFontSizeCaption;
    QComboBox *cboDisplaySize;
    // "Text size: as set / as large as fits": the font size as set, or as the
    // smallest, the board taking the largest that fits.
    QLabel *lblBoardFitCaption;
    QComboBox *cboBoardFit;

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

    // Beside each size box: its unit and its size in pixels as typed (for
    // Width, what a larger value does), or what is wrong with the value.
    QLabel *lblFontSizeHint;
    QLabel *lblLMarginHint;
    QLabel *lblRMarginHint;
    QLabel *lblFooterHint;
    QLabel *lblCellPadXHint;
    QLabel *lblCellPadYHint;
    QLabel *lblCellWidthHint;
    QLabel *lblUnits; // how many twips make a pixel on the board's screen

    // A small board drawn by the board's own renderer with the values in the
    // window, redrawn as any of them changes.
    QGroupBox *fraPreview;
    QLabel *imgPreview;
    QLabel *lblPreviewNote; // why the preview does not show the values now
    // Which places a line colour cannot be told from in greyscale; empty when
    // every place stands apart. The colours stay as chosen.
    QLabel *lblGreyscaleNote;

    QGroupBox *fraQuiz;
    QLabel *lblQuizTitleCaption;
    QLineEdit *txtQuizTitle;
    QCheckBox *chkHalfPoints;
    QLabel *lblRankingCaption;
    QComboBox *cboRanking;
    // How many of the last lines the board and the live page leave out.
    QLabel *lblHideLastCaption;
    QLineEdit *txtHideLast;
    QCheckBox *chkPageOrder; // "Pages from the bottom"
    QLabel *lblRevealStyleCaption;
    QComboBox *cboRevealStyle; // "Reveal: in place / spotlight"

    QCheckBox *chkDebugMode;
    QPushButton *cmdSave;
    QPushButton *cmdClose;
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

    // The live page's tick, port and addresses.
    const LivePagePart &LiveFrame() const { return *m_livePage; }

    // The family a save stores: the one picked, or the stored one that is not
    // installed, shown with the face that stands in for it.
    QString ChosenFontName() const;
    // The preview board and the picture last drawn on it, at the full size of
    // the board's screen.
    const BoardPreview &Preview() const { return *m_preview; }
    const QImage &PreviewImage() const { return m_previewImage; }
    void RedrawPreview();
    // Lays the window out for a screen of that many pixels across: on a
    // narrow one the decoration goes and the preview narrows, so that every
    // element and button stays on the screen.
    void FitToWidth(int width);

    // A swatch's colour as blue * 65536 + green * 256 + red.
    static qint32 SwatchColour(const QLabel &swatch);
    static void SetSwatchColour(QLabel &swatch, qint32 colour);

protected:
    bool KeyPress(int charCode) override;

private:
    struct NumberBox
    {
        QLineEdit *box;
        QLabel *hint;
        const char *key;
        const char *what; // the value's name in a message
        bool twips; // a length; else the width divisor
    };
    // The number boxes with their keys, in the order a save takes them.
    std::array<NumberBox, 6> numberBoxes() const;

    // What a save would store, key by key in the order it stores them, and
    // the first value that cannot be stored, if any.
    struct Edit
    {
        const support::Setting *setting;
        QString value;
    };
    struct Edits
    {
        std::vector<Edit> values;
        QWidget *bad = nullptr;
        QString what;
        QString problem;
    };
    Edits edits() const;
    static void store(support::Settings &settings, const Edit &edit);

    void valuesChanged();
    void showHints();
    void showGreyscaleNote();

    bool PickColour(QLabel &swatch);

    LivePagePart *m_livePage;
    DatabasePart *m_database;
    std::unique_ptr<BoardPreview> m_preview;
    QImage m_previewImage;
    QSize m_previewScreen; // the board's screen, whose proportions the preview keeps
    bool m_loading = false;
};

} // namespace rankery::ui
