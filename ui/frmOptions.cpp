/*
 * Shows the program's settings in one window and stores them when the operator saves. Form_Load
 * copies the global settings into the controls, and edits stay in the controls until cmdSave_Click
 * checks them, copies them back to the globals and has the shell write the settings file. The
 * colour swatches hold their values in their own palettes, and one table, numberBoxes, ties the
 * six number boxes to their settings for loading, checking and saving. The live page's address and
 * code follow the controls at once, before anything is saved. Resetting the database is a separate
 * path that ends the program.
 */
#include "ui/frmOptions.h"

#include "ui/Colour.h"
#include "ui/Controls.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"
#include "ui/Shell.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "live/LiveService.h"
#include "live/QrCode.h"
#include "support/ColourChooser.h"
#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Globals.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/SettingsTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>
#include <optional>
#include <utility>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmOptions";

// Each size takes three characters of this text, blanks included.
const char *const SizeList = "8  9  10 11 12 14 16 18 20 22 24 26 28 30 32 34 40 52 70";

// Looks a setting up by its key and raises InvalidCall for an unknown one, so callers get a
// reference they need not test. A misspelt key in numberBoxes therefore shows as soon as the
// window loads its values.
const support::Setting &setting(const char *key)
{
    const support::Setting *found = support::FindSetting(QString::fromLatin1(key));
    if (!found)
        support::raise(support::err::InvalidCall);
    return *found;
}

// A logged failure ("[61] Disk full") as a sentence's end: "Disk full".
QString failureText(const QString &logged)
{
    // In "[61] Disk full" the "] " is found at 3, so the text from 5 on is kept. A message without
    // a leading bracket comes back whole.
    const qsizetype close = logged.indexOf(QStringLiteral("] "));
    return logged.startsWith(u'[') && close > 0 ? logged.mid(close + 2) : logged;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

// The colour is the label's Window palette entry, and a label paints that only with
// autoFillBackground on.
QLabel *swatch(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setFixedSize(Px(735), Px(315));
    return label;
}

QPushButton *ellipsis(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(name);
    // An auto-default button with the focus would take Enter, which has to reach Form_KeyPress and
    // save.
    button->setAutoDefault(false);
    button->setFixedSize(Px(375), Px(315));
    return button;
}

QLineEdit *numberBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(Px(855));
    return box;
}

// The button shows a picture only, so the tooltip is what tells the operator its purpose.
QPushButton *pictureButton(const QString &name, const QString &picture, const QString &hint,
                           QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(ButtonPicture(picture));
    button->setIconSize(QSize(48, 48));
    button->setFixedSize(Px(840), Px(840));
    button->setToolTip(hint);
    button->setAutoDefault(false);
    return button;
}

// Large enough for a phone to read the code off a laptop screen at arm's length.
constexpr int LiveCodePixels = 132;

// Gives a whole number from 1 to 65535, the range of a port, or nothing. cmdSave_Click then keeps
// the old port, and showLiveAddress shows a hint in place of an address.
std::optional<qint32> PortNumber(const QString &text)
{
    if (!support::IsDecimal(text))
        return std::nullopt;
    const double value = text.trimmed().toDouble();
    // 80.5 is refused because floor gives 80; 0 and 65536 fall outside the range. The cast below
    // is exact for what remains.
    if (value < 1 || value > 65535 || value != std::floor(value))
        return std::nullopt;
    return static_cast<qint32>(value);
}

// The code drawn black on white with the quiet zone of four modules that
// scanners need around it; grey while the page is off.
QPixmap QrPixmap(const live::QrCode &code, int pixels, bool on)
{
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::white);
    // A code of size 0 has nothing to draw and gives a plain white square.
    if (code.Size == 0)
        return picture;
    // Four quiet modules on each side make 8 more. For a code of 25 modules in 132 pixels that is
    // 33 modules of 4 pixels, and the offset is (132 - 100) / 2 = 16, exactly four modules.
    const int modules = code.Size + 8;
    // Whole pixels keep the modules equally wide: 29 modules need 37 with the margin, and 132 / 37
    // gives 3. What is left over widens the margin. The floor of 1 keeps a very large code from
    // being drawn with no width.
    const int module = std::max(1, pixels / modules);
    const int offset = (pixels - module * code.Size) / 2;
    QPainter painter(&picture);
    const QColor dark = on ? QColor(Qt::black) : QColor(160, 160, 160);
    for (qint32 y = 0; y < code.Size; ++y) {
        for (qint32 x = 0; x < code.Size; ++x) {
            // Only dark modules are painted; the light ones and the quiet zone are the white fill
            // from above.
            if (code.IsDark(x, y))
                painter.fillRect(offset + x * module, offset + y * module, module, module, dark);
        }
    }
    return picture;
}

QGroupBox *frame(const QString &name, const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}

} // namespace

// Builds the controls group by group, connects them and loads the values last. The window flags
// ask for a title bar without a close button, so the window is left through cmdClose, Escape or a
// successful save.
frmOptions::frmOptions(QWidget *parent)
    : EntryDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Settings"));

    fraDisplayFont = frame(QStringLiteral("fraDisplayFont"), QStringLiteral("Display Font"), this);
    lblFontNameCaption = caption(QStringLiteral("Font Name:"), fraDisplayFont);
    cboDisplayFont = new QComboBox(fraDisplayFont);
    cboDisplayFont->setObjectName(QStringLiteral("cboDisplayFont"));
    cboDisplayFont->setMinimumWidth(Px(3000));
    lblFontSizeCaption = caption(QStringLiteral("Font Size:"), fraDisplayFont);
    cboDisplaySize = new QComboBox(fraDisplayFont);
    cboDisplaySize->setObjectName(QStringLiteral("cboDisplaySize"));
    {
        auto *grid = new QGridLayout(fraDisplayFont);
        grid->addWidget(lblFontNameCaption, 0, 0);
        grid->addWidget(cboDisplayFont, 0, 1);
        grid->addWidget(lblFontSizeCaption, 0, 2);
        grid->addWidget(cboDisplaySize, 0, 3);
        grid->setColumnStretch(1, 1);
    }

    // Both colour schemes have the same two rows: fore colour, background colour.
    const auto colourScheme
        = [](QGroupBox *group, QLabel *&foreCaption, QLabel *&foreSwatch, QPushButton *&foreButton,
             QLabel *&backCaption, QLabel *&backSwatch, QPushButton *&backButton,
             const QString &suffix) {
              // The pointers come in by reference, so these assignments set the form's own
              // members. The suffix keeps the object names apart, as in lblForeColorA and
              // lblForeColorB.
              foreCaption = caption(QStringLiteral("Fore Colour:"), group);
              foreSwatch = swatch(QStringLiteral("lblForeColor") + suffix, group);
              foreButton = ellipsis(QStringLiteral("cmdForeColour") + suffix, group);
              backCaption = caption(QStringLiteral("Background Colour:"), group);
              backSwatch = swatch(QStringLiteral("lblBackColor") + suffix, group);
              backButton = ellipsis(QStringLiteral("cmdBackColour") + suffix, group);
              auto *grid = new QGridLayout(group);
              grid->addWidget(foreCaption, 0, 0);
              grid->addWidget(foreSwatch, 0, 1);
              grid->addWidget(foreButton, 0, 2);
              grid->addWidget(backCaption, 1, 0);
              grid->addWidget(backSwatch, 1, 1);
              grid->addWidget(backButton, 1, 2);
              grid->setColumnStretch(0, 1);
          };
    fraPrimaryColour
        = frame(QStringLiteral("fraPrimaryColour"), QStringLiteral("Primary Display Colour"), this);
    colourScheme(fraPrimaryColour, lblForeCaptionA, lblForeColorA, cmdForeColourA, lblBackCaptionA,
                 lblBackColorA, cmdBackColourA, QStringLiteral("A"));
    fraSecondaryColour = frame(QStringLiteral("fraSecondaryColour"),
                               QStringLiteral("Secondary Display Colour"), this);
    colourScheme(fraSecondaryColour, lblForeCaptionB, lblForeColorB, cmdForeColourB,
                 lblBackCaptionB, lblBackColorB, cmdBackColourB, QStringLiteral("B"));

    fraScreen = frame(QStringLiteral("fraScreen"), QStringLiteral("Screen Settings"), this);
    lblBackgroundCaption = caption(QStringLiteral("Colour:"), fraScreen);
    lblBackground = swatch(QStringLiteral("lblBackground"), fraScreen);
    cmdBackground = ellipsis(QStringLiteral("cmdBackground"), fraScreen);
    lblLMarginCaption = caption(QStringLiteral("Left Margin:"), fraScreen);
    txtLMargin = numberBox(QStringLiteral("txtLMargin"), fraScreen);
    lblRMarginCaption = caption(QStringLiteral("Right:"), fraScreen);
    txtRMargin = numberBox(QStringLiteral("txtRMargin"), fraScreen);
    lblFooterCaption = caption(QStringLiteral("Footer:"), fraScreen);
    txtFooter = numberBox(QStringLiteral("txtFooter"), fraScreen);
    {
        auto *grid = new QGridLayout(fraScreen);
        grid->addWidget(lblBackgroundCaption, 0, 0);
        auto *colourRow = new QHBoxLayout;
        colourRow->addWidget(lblBackground);
        colourRow->addWidget(cmdBackground);
        colourRow->addStretch(1);
        grid->addLayout(colourRow, 0, 1, 1, 3);
        grid->addWidget(lblLMarginCaption, 1, 0);
        grid->addWidget(txtLMargin, 1, 1);
        grid->addWidget(lblRMarginCaption, 1, 2);
        grid->addWidget(txtRMargin, 1, 3);
        grid->addWidget(lblFooterCaption, 2, 0);
        grid->addWidget(txtFooter, 2, 1);
    }

    fraCellPadding = frame(QStringLiteral("fraCellPadding"), QStringLiteral("Cell Padding"), this);
    lblCellPadXCaption = caption(QStringLiteral("Horizontal:"), fraCellPadding);
    txtCellPadX = numberBox(QStringLiteral("txtCellPadX"), fraCellPadding);
    lblCellPadYCaption = caption(QStringLiteral("Vertical:"), fraCellPadding);
    txtCellPadY = numberBox(QStringLiteral("txtCellPadY"), fraCellPadding);
    lblCellWidthCaption = caption(QStringLiteral("Width:"), fraCellPadding);
    txtCellWidth = numberBox(QStringLiteral("txtCellWidth"), fraCellPadding);
    {
        auto *grid = new QGridLayout(fraCellPadding);
        grid->addWidget(lblCellPadXCaption, 0, 0);
        grid->addWidget(txtCellPadX, 0, 1);
        grid->addWidget(lblCellPadYCaption, 1, 0);
        grid->addWidget(txtCellPadY, 1, 1);
        grid->addWidget(lblCellWidthCaption, 2, 0);
        grid->addWidget(txtCellWidth, 2, 1);
        grid->setColumnStretch(0, 1);
    }

    fraQuiz = frame(QStringLiteral("fraQuiz"), QStringLiteral("Quiz"), this);
    lblQuizTitleCaption = caption(QStringLiteral("Title:"), fraQuiz);
    txtQuizTitle = new QLineEdit(fraQuiz);
    txtQuizTitle->setObjectName(QStringLiteral("txtQuizTitle"));
    chkHalfPoints = new QCheckBox(QStringLiteral("Allow half points"), fraQuiz);
    chkHalfPoints->setObjectName(QStringLiteral("chkHalfPoints"));
    lblRankingCaption = caption(QStringLiteral("Equal totals:"), fraQuiz);
    cboRanking = new QComboBox(fraQuiz);
    cboRanking->setObjectName(QStringLiteral("cboRanking"));
    // The settings file holds the word; the box shows what it does.
    cboRanking->addItem(QStringLiteral("Share a place, next place follows (1, 1, 2)"),
                        QStringLiteral("dense"));
    // Form_Load selects by position, 0 for dense and 1 for standard, while saving reads the word
    // stored with the entry. Adding or moving entries means changing Form_Load as well.
    cboRanking->addItem(QStringLiteral("Share a place, places skipped (1, 1, 3)"),
                        QStringLiteral("standard"));
    lblRankingCaption->setBuddy(cboRanking);
    {
        auto *grid = new QGridLayout(fraQuiz);
        grid->addWidget(lblQuizTitleCaption, 0, 0);
        grid->addWidget(txtQuizTitle, 0, 1, 1, 2);
        grid->addWidget(chkHalfPoints, 1, 0, 1, 2);
        grid->addWidget(lblRankingCaption, 2, 0);
        grid->addWidget(cboRanking, 2, 1, 1, 2);
        grid->setColumnStretch(2, 1);
    }

    fraLivePage = frame(QStringLiteral("fraLivePage"), QStringLiteral("Live Page"), this);
    chkLivePage = new QCheckBox(QStringLiteral("Live page"), fraLivePage);
    chkLivePage->setObjectName(QStringLiteral("chkLivePage"));
    lblLivePortCaption = caption(QStringLiteral("Port:"), fraLivePage);
    txtLivePort = new QLineEdit(fraLivePage);
    txtLivePort->setObjectName(QStringLiteral("txtLivePort"));
    // Five characters are enough for the highest port, 65535.
    txtLivePort->setMaxLength(5);
    txtLivePort->setFixedWidth(Px(1000));
    lblLiveAddress = new QLabel(fraLivePage);
    lblLiveAddress->setObjectName(QStringLiteral("lblLiveAddress"));
    // Addresses are shown letter for letter, as a label would otherwise guess whether its text is
    // rich text.
    lblLiveAddress->setTextFormat(Qt::PlainText);
    lblLiveAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblLiveAddress->setWordWrap(true);
    imgLiveCode = new QLabel(fraLivePage);
    imgLiveCode->setObjectName(QStringLiteral("imgLiveCode"));
    // A fixed size keeps the window from changing its shape when the code is cleared for lack of
    // an address.
    imgLiveCode->setFixedSize(LiveCodePixels, LiveCodePixels);
    {
        auto *grid = new QGridLayout(fraLivePage);
        grid->addWidget(chkLivePage, 0, 0, 1, 2);
        grid->addWidget(lblLivePortCaption, 1, 0);
        grid->addWidget(txtLivePort, 1, 1, Qt::AlignLeft);
        grid->addWidget(lblLiveAddress, 2, 0, 1, 2);
        // The code stands beside the other controls over rows 0 to 3. Row 3 is otherwise empty and
        // takes the surplus height, so the rows on the left stay together at the top.
        grid->addWidget(imgLiveCode, 0, 2, 4, 1, Qt::AlignRight | Qt::AlignTop);
        grid->setRowStretch(3, 1);
        grid->setColumnStretch(1, 1);
    }
    // Ticking the box or typing a port refreshes the address and code straight away, though the
    // live page itself changes only on saving.
    connect(chkLivePage, &QCheckBox::toggled, this, &frmOptions::showLiveAddress);
    connect(txtLivePort, &QLineEdit::textChanged, this, &frmOptions::showLiveAddress);

    chkDebugMode = new QCheckBox(QStringLiteral("Debug Messages"), this);
    chkDebugMode->setObjectName(QStringLiteral("chkDebugMode"));
    cmdSave = pictureButton(QStringLiteral("cmdSave"), QStringLiteral("Save"),
                            QStringLiteral("Save Settings"), this);
    cmdClose = pictureButton(QStringLiteral("cmdClose"), QStringLiteral("Close"),
                             QStringLiteral("Close Window"), this);
    cmdReset = pictureButton(QStringLiteral("cmdReset"), QStringLiteral("Reset"),
                             QStringLiteral("Reset database and remove all data"), this);
    cmdAbout = pictureButton(QStringLiteral("cmdAbout"), QStringLiteral("About"),
                             QStringLiteral("Display Application Information"), this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Picture(QStringLiteral("Decoration")));
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *grid = new QGridLayout(this);
    // The picture runs down beside the five rows of frames; the debug box and the buttons share
    // the sixth row.
    grid->addWidget(Image1, 0, 0, 5, 1);
    grid->addWidget(fraDisplayFont, 0, 1, 1, 2);
    grid->addWidget(fraPrimaryColour, 1, 1);
    grid->addWidget(fraSecondaryColour, 1, 2);
    grid->addWidget(fraScreen, 2, 1);
    grid->addWidget(fraCellPadding, 2, 2);
    grid->addWidget(fraQuiz, 3, 1, 1, 2);
    grid->addWidget(fraLivePage, 4, 1, 1, 2);
    grid->addWidget(chkDebugMode, 5, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *button : {cmdSave, cmdClose, cmdReset, cmdAbout})
        buttons->addWidget(button);
    grid->addLayout(buttons, 5, 1, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border

    connect(cmdSave, &QPushButton::clicked, this, &frmOptions::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmOptions::cmdClose_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmOptions::cmdReset_Click);
    connect(cmdAbout, &QPushButton::clicked, this, &frmOptions::cmdAbout_Click);
    connect(cmdForeColourA, &QPushButton::clicked, this, &frmOptions::cmdForeColourA_Click);
    connect(cmdBackColourA, &QPushButton::clicked, this, &frmOptions::cmdBackColourA_Click);
    connect(cmdForeColourB, &QPushButton::clicked, this, &frmOptions::cmdForeColourB_Click);
    connect(cmdBackColourB, &QPushButton::clicked, this, &frmOptions::cmdBackColourB_Click);
    connect(cmdBackground, &QPushButton::clicked, this, &frmOptions::cmdBackground_Click);
    SetFirstControl(cboDisplayFont);

    // Has to come last, as it fills controls from all the groups built above.
    Form_Load();
}

QStringList frmOptions::FontSizes()
{
    const QString list = QString::fromLatin1(SizeList);
    QStringList sizes;
    // Start 0 gives "8", start 3 gives "9" and start 6 gives "10". The last piece starts at 54 and
    // has only two characters, which mid allows. A new size must keep to the three-character
    // spacing.
    for (qsizetype start = 0; start < list.size(); start += 3)
        sizes.append(list.mid(start, 3).trimmed());
    return sizes;
}

// The palette is where an edited colour is kept until saving, so this reads what the operator
// sees, converted to the number the settings use.
qint32 frmOptions::SwatchColour(const QLabel &swatch)
{
    return FromQColor(swatch.palette().color(QPalette::Window));
}

void frmOptions::SetSwatchColour(QLabel &swatch, qint32 colour)
{
    // palette() gives read-only access, so a copy is changed and set again; the label's other
    // colours stay as they were.
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    swatch.setPalette(palette);
}

void frmOptions::Form_Load()
{
    support::trapVoid({"Form_Load", Component}, [this] {
        cboDisplayFont->addItems(QFontDatabase::families());
        cboDisplaySize->addItems(FontSizes());
        // A combo box selects its first entry when it is filled. Clearing that first keeps the
        // first font or size from passing for the stored one.
        cboDisplayFont->setCurrentIndex(-1);
        cboDisplaySize->setCurrentIndex(-1);
        SelectComboText(*cboDisplayFont, FontName);
        SelectComboText(*cboDisplaySize, FontSize);

        SetSwatchColour(*lblForeColorA, FColorA);
        SetSwatchColour(*lblBackColorA, BColorA);
        SetSwatchColour(*lblForeColorB, FColorB);
        SetSwatchColour(*lblBackColorB, BColorB);
        SetSwatchColour(*lblBackground, BackGround);

        // The texts come from the same table that saving uses, so each box returns to the setting
        // it was read from.
        for (const NumberBox &number : numberBoxes())
            number.box->setText(setting(number.key).currentText());
        txtQuizTitle->setText(QuizTitle);
        chkHalfPoints->setChecked(HalfPoints == 1);
        // "Standard" in any letter case picks the second entry; every other word, known or not,
        // shows as the first, the dense ranking.
        cboRanking->setCurrentIndex(
            Ranking.compare(QLatin1String("standard"), Qt::CaseInsensitive) == 0 ? 1 : 0);

        chkDebugMode->setChecked(DebugMode == QLatin1String("1"));
        chkLivePage->setChecked(LivePage == 1);
        txtLivePort->setText(QString::number(LivePort));
        showLiveAddress();
    });
}

// Setting keyAscii to 0 marks the key as used, which KeyPress turns into its result. Other keys
// keep their code and go on to the focused control.
void frmOptions::Form_KeyPress(int &keyAscii)
{
    switch (keyAscii) {
    case 27: // Escape
        keyAscii = 0;
        cmdClose_Click();
        break;
    case 13: // Enter
        keyAscii = 0;
        cmdSave_Click();
        break;
    default: break;
    }
}

// The order matters: check, copy the controls to the globals, write the file and read it back,
// then bring the live page in line and close. Leaving at the first check changes no setting.
void frmOptions::cmdSave_Click()
{
    support::trapVoid({"cmdSave_Click", Component}, [this] {
        // The ranges are checked first, so the question about half points comes only when the
        // other values can be saved. Both must run before the assignments below, because
        // halfPointsMayGo compares the box with the old HalfPoints.
        if (!valuesInRange() || !halfPointsMayGo())
            return;

        FontName = cboDisplayFont->currentText();
        FontSize = cboDisplaySize->currentText();

        FColorA = SwatchColour(*lblForeColorA);
        BColorA = SwatchColour(*lblBackColorA);
        FColorB = SwatchColour(*lblForeColorB);
        BColorB = SwatchColour(*lblBackColorB);
        BackGround = SwatchColour(*lblBackground);

        // A box that holds no number leaves its setting as it was.
        for (const NumberBox &number : numberBoxes()) {
            // valuesInRange uses the same IsDecimal test to skip a box, so each number stored here
            // has been checked against its setting's range.
            if (support::IsDecimal(number.box->text()))
                support::StoreSetting(setting(number.key), number.box->text());
        }
        QuizTitle = txtQuizTitle->text();
        HalfPoints = chkHalfPoints->isChecked() ? 1 : 0;
        // Takes the word stored with the entry, "dense" or "standard", not the sentence shown in
        // the box.
        Ranking = cboRanking->currentData().toString();

        DebugMode = chkDebugMode->isChecked() ? QStringLiteral("1") : QStringLiteral("0");

        LivePage = chkLivePage->isChecked() ? 1 : 0;
        // A port outside 1 to 65535 keeps the one in use.
        if (const std::optional<qint32> port = PortNumber(txtLivePort->text()))
            LivePort = *port;

        // Read back at once, so the globals hold what the file now says. A
        // failed write has left the file as it was; the window stays open.
        if (!AppShell()->Settings(2) || !AppShell()->Settings(1)) {
            // The reason comes from the log's message, cut by failureText to the words after the
            // bracketed number.
            support::MsgBox(QStringLiteral("The settings were not saved: %1")
                                .arg(failureText(AppLog().MessageText())),
                            support::MsgButtons::OK, support::MsgIcon::Exclamation,
                            QStringLiteral("Rankery Error"));
            // Returning here skips both the live page and the closing, so the operator's entries
            // stay in the controls for another try.
            return;
        }
        // The live page follows the saved settings (a refused port is reported there).
        AppShell()->LivePage();
        cmdClose_Click();
    });
}

// Tells whether saving may go ahead as far as half points are concerned. A question is needed only
// when they are on now, the box has been unticked and scores may hold halves.
bool frmOptions::halfPointsMayGo()
{
    if (HalfPoints != 1 || chkHalfPoints->isChecked())
        return true;
    // Without half points a stored 7.5 is shown as 8 (6.5 as 6); the file
    // keeps what was typed, so turning them on again brings the halves back.
    const std::optional<bool> halves = data::ResultDAO().HoldsHalfPoints();
    // Only a definite no skips the question. When the scores could not be looked up, halves is
    // empty and the operator is asked all the same.
    if (halves && !*halves)
        return true;
    return support::MsgBox(QStringLiteral("Some scores hold half points. Without half points "
                                          "they are shown rounded to whole points; the stored "
                                          "scores do not change.\n\nTurn half points off?"),
                           support::MsgButtons::YesNo, support::MsgIcon::Question,
                           QStringLiteral("Allow half points"))
           == support::MsgAnswer::Yes;
}

// Stops at the first value outside its setting's limits, says which one it is and puts the focus
// there. SettingProblem returns an empty text for a value that may be stored.
bool frmOptions::valuesInRange()
{
    // Returns false so that a check can report and give up in one return statement.
    const auto refuse = [](QWidget *where, const QString &what, const QString &problem) {
        support::MsgBox(what + u' ' + problem + u'.', support::MsgButtons::OK,
                        support::MsgIcon::Exclamation, QStringLiteral("Rankery Invalid Entry"));
        where->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // An empty size is saved empty and reads back as the default size.
    const QString size = cboDisplaySize->currentText();
    if (!size.isEmpty()) {
        const QString problem = support::SettingProblem(setting("FontSize"), size);
        if (!problem.isEmpty())
            return refuse(cboDisplaySize, QStringLiteral("Font size"), problem);
    }
    for (const NumberBox &number : numberBoxes()) {
        const QString text = number.box->text();
        // Text that is no number is passed over and not refused, because saving leaves that
        // setting alone.
        if (!support::IsDecimal(text))
            continue;
        const QString problem = support::SettingProblem(setting(number.key), text);
        if (!problem.isEmpty())
            return refuse(number.box, QString::fromLatin1(number.what), problem);
    }
    return true;
}

// Each entry gives a box, the key its setting is stored under and the words for a message. Key and
// caption can differ: the box labelled "Width:" belongs to LabelWidth. A new number box needs an
// entry here to be loaded, checked and saved, and the array size raised to match.
std::array<frmOptions::NumberBox, 6> frmOptions::numberBoxes() const
{
    return {{
        {txtCellPadX, "CellPadX", "Horizontal cell padding"},
        {txtCellPadY, "CellPadY", "Vertical cell padding"},
        {txtLMargin, "LeftMargin", "Left margin"},
        {txtRMargin, "RightMargin", "Right margin"},
        {txtCellWidth, "LabelWidth", "Width"},
        {txtFooter, "Footer", "Footer"},
    }};
}

// Works from the controls alone, not from the saved settings, so it may run at any time and as
// often as the signals call it.
void frmOptions::showLiveAddress()
{
    const std::optional<qint32> port = PortNumber(txtLivePort->text());
    // The cast to 16 bits loses nothing, as PortNumber lets no value above 65535 through. Without
    // a port no addresses are looked up.
    const QStringList addresses
        = port ? live::PageAddresses(static_cast<quint16>(*port)) : QStringList();
    const bool on = chkLivePage->isChecked();
    lblLiveAddress->setEnabled(on);
    imgLiveCode->setEnabled(on);
    // There are two ways to have no address, a port that is not valid or a computer without a
    // network, and port tells them apart. The old code is cleared with them, or phones could still
    // scan an address that no longer holds.
    if (addresses.isEmpty()) {
        lblLiveAddress->setText(port ? QStringLiteral("This computer is on no network.")
                                     : QStringLiteral("The port is a number from 1 to 65535."));
        imgLiveCode->clear();
        return;
    }
    lblLiveAddress->setText((on ? QStringLiteral("Phones open: ")
                                : QStringLiteral("Once ticked and saved, phones open: "))
                            + addresses.join(QStringLiteral("  ")));
    // The label lists all the addresses, but the code can carry just one and takes the first.
    // While the box is unticked it is drawn in grey.
    imgLiveCode->setPixmap(
        QrPixmap(live::EncodeQr(addresses.front().toUtf8()), LiveCodePixels, on));
}

// Stores nothing itself. Escape, the Close button and a successful save all leave by this way.
void frmOptions::cmdClose_Click()
{
    reject();
}

void frmOptions::cmdReset_Click()
{
    // True only when the operator said Yes and the database reported the reset as done; every
    // other way out leaves the program running.
    const bool reset = support::quietly(false, [] {
        using support::MsgAnswer;
        using support::MsgButtons;
        using support::MsgIcon;
        if (support::MsgBox(QStringLiteral("Are you sure you wish to delete all data?"),
                            MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Reset Database"))
            != MsgAnswer::Yes)
            return false;
        if (!AppDatabase().ResetDatabase())
            return false;
        support::MsgBox(QStringLiteral("Database reset succesful, application will now exit"),
                        MsgButtons::OK, MsgIcon::Information, QStringLiteral("Database reset"));
        return true;
    });
    // Outside the quiet part: ending the program is not an error to swallow.
    if (reset)
        AppShell()->ExitApp();
}

void frmOptions::cmdAbout_Click()
{
    AppShell()->ShowAbout();
}

// This and the four slots after it differ only in the swatch they hand to PickColour. The chosen
// colour reaches the settings when they are saved.
void frmOptions::cmdForeColourA_Click()
{
    PickColour(*lblForeColorA);
}

void frmOptions::cmdBackColourA_Click()
{
    PickColour(*lblBackColorA);
}

void frmOptions::cmdForeColourB_Click()
{
    PickColour(*lblForeColorB);
}

void frmOptions::cmdBackColourB_Click()
{
    PickColour(*lblBackColorB);
}

void frmOptions::cmdBackground_Click()
{
    PickColour(*lblBackground);
}

// Opens the chooser on the swatch's present colour and returns true when a new one was taken.
// quietly is given false as its fallback, the same answer as for a cancelled choice.
bool frmOptions::PickColour(QLabel &swatch)
{
    return support::quietly(false, [&swatch] {
        const std::optional<qint32> colour
            = support::ChooseColour(QStringLiteral("Colour Properties"), SwatchColour(swatch));
        // No colour means that the chooser was cancelled, and the swatch keeps the one it has.
        if (!colour)
            return false;
        SetSwatchColour(swatch, *colour);
        return true;
    });
}

// Hands the key to Form_KeyPress, which works on a variable it may set to 0; a 0 afterwards tells
// the dialog that Escape or Enter has been dealt with.
bool frmOptions::KeyPress(int charCode)
{
    int keyAscii = charCode;
    Form_KeyPress(keyAscii);
    return keyAscii == 0;
}

} // namespace rankery::ui
