#include "ui/settings/frmOptions.h"

#include "ui/board/frmSummary.h"
#include "ui/settings/BoardPreview.h"
#include "ui/settings/DatabasePart.h"
#include "ui/settings/LivePagePart.h"
#include "ui/settings/SettingsControls.h"
#include "ui/widgets/Colour.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/Screen.h"
#include "ui/widgets/Shell.h"

#include "data/DBObject.h"
#include "render/Contrast.h"
#include "render/Render.h"
#include "support/ColourChooser.h"
#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Globals.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/SettingsTable.h"
#include "support/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <utility>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmOptions";

// Each size takes three characters of this text, blanks included.
const char *const SizeList = "8  9  10 11 12 14 16 18 20 22 24 26 28 30 32 34 40 52 70";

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
    const qsizetype close = logged.indexOf(QStringLiteral("] "));
    return logged.startsWith(u'[') && close > 0 ? logged.mid(close + 2) : logged;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

// Wide enough for its longest message, so that the window keeps its size
// while a value is typed.
QLabel *hint(const QString &name, const QString &longest, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(longest) + 8);
    return label;
}

const QString LongestLengthHint = QStringLiteral("not a number: keeps 1000000");
const QString LongestWidthHint = QStringLiteral("larger = narrower number cells");

// A range as a hint beside its box; the message on Save says it in full.
QString rangeHint(const support::Setting &setting)
{
    return QStringLiteral("use %1 to %2").arg(setting.minimum).arg(setting.maximum);
}

// How wide the preview is in the window; its height follows the screen's.
constexpr int PreviewWidth = 320;
constexpr int NarrowestPreview = 160;

// Five lines that show every look a line can have: the three places with
// their own greens, one line of each colour scheme, and a Joker.
support::ObjectList<data::Summary> SampleLines()
{
    struct Sample
    {
        const char *team;
        qint32 score;
        bool joker;
    };
    const Sample samples[] = {
        {"The Quizzly Bears", 58, false},
        {"Owls", 54, true},
        {"Larks", 51, false},
        {"Crows", 47, false},
        {"Magpies", 40, false},
    };
    support::ObjectList<data::Summary> lines;
    qint32 position = 0;
    for (const Sample &sample : samples) {
        auto line = std::make_shared<data::Summary>();
        line->TeamName = QString::fromLatin1(sample.team);
        line->Score = sample.score;
        line->Joker = sample.joker;
        line->Position = ++position;
        lines.Add(line);
    }
    return lines;
}

// The screen the board will open on, chosen as the board chooses it.
const QScreen *BoardScreen()
{
    const QWidget *main = QApplication::activeWindow();
    const QScreen *mainScreen = main ? main->screen() : QGuiApplication::primaryScreen();
    return frmSummary::ChooseScreen(QGuiApplication::screens(), mainScreen);
}

void markBad(QLabel &label, bool bad)
{
    label.setStyleSheet(bad ? QStringLiteral("color: #b00000;") : QString());
}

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

QGroupBox *frame(const QString &name, const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}

} // namespace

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
    // A size that is not in the list shows as it is stored.
    cboDisplaySize->setEditable(true);
    cboDisplaySize->setInsertPolicy(QComboBox::NoInsert);
    cboDisplaySize->setMinimumWidth(Px(900));
    lblFontSizeHint
        = hint(QStringLiteral("lblFontSizeHint"), QStringLiteral("use 6 to 200"), fraDisplayFont);
    {
        auto *grid = new QGridLayout(fraDisplayFont);
        grid->addWidget(lblFontNameCaption, 0, 0);
        grid->addWidget(cboDisplayFont, 0, 1);
        grid->addWidget(lblFontSizeCaption, 0, 2);
        grid->addWidget(cboDisplaySize, 0, 3);
        grid->addWidget(lblFontSizeHint, 0, 4);
        grid->setColumnStretch(1, 1);
    }

    // Both colour schemes have the same two rows: fore colour, background colour.
    const auto colourScheme
        = [](QGroupBox *group, QLabel *&foreCaption, QLabel *&foreSwatch, QPushButton *&foreButton,
             QLabel *&backCaption, QLabel *&backSwatch, QPushButton *&backButton,
             const QString &suffix) {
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
    lblLMarginHint = hint(QStringLiteral("lblLMarginHint"), LongestLengthHint, fraScreen);
    lblRMarginHint = hint(QStringLiteral("lblRMarginHint"), LongestLengthHint, fraScreen);
    lblFooterHint = hint(QStringLiteral("lblFooterHint"), LongestLengthHint, fraScreen);
    {
        auto *grid = new QGridLayout(fraScreen);
        grid->addWidget(lblBackgroundCaption, 0, 0);
        auto *colourRow = new QHBoxLayout;
        colourRow->addWidget(lblBackground);
        colourRow->addWidget(cmdBackground);
        colourRow->addStretch(1);
        grid->addLayout(colourRow, 0, 1, 1, 2);
        grid->addWidget(lblLMarginCaption, 1, 0);
        grid->addWidget(txtLMargin, 1, 1);
        grid->addWidget(lblLMarginHint, 1, 2);
        grid->addWidget(lblRMarginCaption, 2, 0);
        grid->addWidget(txtRMargin, 2, 1);
        grid->addWidget(lblRMarginHint, 2, 2);
        grid->addWidget(lblFooterCaption, 3, 0);
        grid->addWidget(txtFooter, 3, 1);
        grid->addWidget(lblFooterHint, 3, 2);
        grid->setColumnStretch(2, 1);
    }

    fraCellPadding = frame(QStringLiteral("fraCellPadding"), QStringLiteral("Cell Padding"), this);
    lblCellPadXCaption = caption(QStringLiteral("Horizontal:"), fraCellPadding);
    txtCellPadX = numberBox(QStringLiteral("txtCellPadX"), fraCellPadding);
    lblCellPadYCaption = caption(QStringLiteral("Vertical:"), fraCellPadding);
    txtCellPadY = numberBox(QStringLiteral("txtCellPadY"), fraCellPadding);
    lblCellWidthCaption = caption(QStringLiteral("Width:"), fraCellPadding);
    txtCellWidth = numberBox(QStringLiteral("txtCellWidth"), fraCellPadding);
    lblCellPadXHint = hint(QStringLiteral("lblCellPadXHint"), LongestLengthHint, fraCellPadding);
    lblCellPadYHint = hint(QStringLiteral("lblCellPadYHint"), LongestLengthHint, fraCellPadding);
    lblCellWidthHint = hint(QStringLiteral("lblCellWidthHint"), LongestWidthHint, fraCellPadding);
    {
        auto *grid = new QGridLayout(fraCellPadding);
        grid->addWidget(lblCellPadXCaption, 0, 0);
        grid->addWidget(txtCellPadX, 0, 1);
        grid->addWidget(lblCellPadXHint, 0, 2);
        grid->addWidget(lblCellPadYCaption, 1, 0);
        grid->addWidget(txtCellPadY, 1, 1);
        grid->addWidget(lblCellPadYHint, 1, 2);
        grid->addWidget(lblCellWidthCaption, 2, 0);
        grid->addWidget(txtCellWidth, 2, 1);
        grid->addWidget(lblCellWidthHint, 2, 2);
        grid->setColumnStretch(2, 1);
    }
    lblUnits = new QLabel(this);
    lblUnits->setObjectName(QStringLiteral("lblUnits"));

    m_preview = std::make_unique<BoardPreview>(BoardScreen());
    fraPreview = frame(QStringLiteral("fraPreview"), QStringLiteral("Preview"), this);
    imgPreview = new QLabel(fraPreview);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    m_previewScreen = m_preview->Paint().size();
    lblPreviewNote = new QLabel(fraPreview);
    lblPreviewNote->setObjectName(QStringLiteral("lblPreviewNote"));
    lblPreviewNote->setTextFormat(Qt::PlainText);
    lblPreviewNote->setWordWrap(true);
    lblGreyscaleNote = new QLabel(fraPreview);
    lblGreyscaleNote->setObjectName(QStringLiteral("lblGreyscaleNote"));
    lblGreyscaleNote->setTextFormat(Qt::PlainText);
    lblGreyscaleNote->setWordWrap(true);
    {
        auto *column = new QVBoxLayout(fraPreview);
        column->addWidget(imgPreview);
        column->addWidget(lblPreviewNote);
        column->addWidget(lblGreyscaleNote);
        column->addStretch(1);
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
    cboRanking->addItem(QStringLiteral("Share a place, places skipped (1, 1, 3)"),
                        QStringLiteral("standard"));
    lblRankingCaption->setBuddy(cboRanking);
    lblHideLastCaption = caption(QStringLiteral("Hide the last N places:"), fraQuiz);
    txtHideLast = new QLineEdit(fraQuiz);
    txtHideLast->setObjectName(QStringLiteral("txtHideLast"));
    txtHideLast->setFixedWidth(Px(1000));
    txtHideLast->setToolTip(QStringLiteral("Lines kept off the board and the live page; the "
                                           "list and the printed report show everyone"));
    lblHideLastCaption->setBuddy(txtHideLast);
    lblBoardFitCaption = caption(QStringLiteral("Text size:"), fraQuiz);
    cboBoardFit = new QComboBox(fraQuiz);
    cboBoardFit->setObjectName(QStringLiteral("cboBoardFit"));
    cboBoardFit->addItem(QStringLiteral("as set"), QStringLiteral("set"));
    cboBoardFit->addItem(QStringLiteral("as large as fits"), QStringLiteral("fit"));
    lblBoardFitCaption->setBuddy(cboBoardFit);
    lblRevealStyleCaption = caption(QStringLiteral("Reveal:"), fraQuiz);
    cboRevealStyle = new QComboBox(fraQuiz);
    cboRevealStyle->setObjectName(QStringLiteral("cboRevealStyle"));
    cboRevealStyle->addItem(QStringLiteral("in place"), QStringLiteral("inplace"));
    cboRevealStyle->addItem(QStringLiteral("spotlight"), QStringLiteral("spotlight"));
    lblRevealStyleCaption->setBuddy(cboRevealStyle);
    chkPageOrder = new QCheckBox(QStringLiteral("Pages from the bottom"), fraQuiz);
    chkPageOrder->setObjectName(QStringLiteral("chkPageOrder"));
    chkPageOrder->setToolTip(QStringLiteral("The board opens on the page with the last places, "
                                            "and Page Down moves up to places 1 to 3"));
    {
        // The board's options share rows, so that the window keeps its buttons
        // on a 768-pixel-high screen.
        auto *grid = new QGridLayout(fraQuiz);
        grid->addWidget(lblQuizTitleCaption, 0, 0);
        grid->addWidget(txtQuizTitle, 0, 1);
        auto *ticks = new QHBoxLayout;
        ticks->addWidget(chkHalfPoints);
        ticks->addSpacing(Px(300));
        ticks->addWidget(chkPageOrder);
        ticks->addStretch(1);
        grid->addLayout(ticks, 1, 0, 1, 2);
        grid->addWidget(lblRankingCaption, 2, 0);
        grid->addWidget(cboRanking, 2, 1);
        grid->addWidget(lblHideLastCaption, 3, 0);
        auto *board = new QHBoxLayout;
        board->addWidget(txtHideLast);
        board->addSpacing(Px(300));
        board->addWidget(lblBoardFitCaption);
        board->addWidget(cboBoardFit);
        board->addSpacing(Px(300));
        board->addWidget(lblRevealStyleCaption);
        board->addWidget(cboRevealStyle);
        board->addStretch(1);
        grid->addLayout(board, 3, 1);
        grid->setColumnStretch(1, 1);
    }

    m_livePage = new LivePagePart(this);

    chkDebugMode = new QCheckBox(QStringLiteral("Debug Messages"), this);
    chkDebugMode->setObjectName(QStringLiteral("chkDebugMode"));
    cmdSave = settings::PictureButton(QStringLiteral("cmdSave"), QStringLiteral("Save"),
                                      QStringLiteral("Save Settings"), this);
    cmdClose = settings::PictureButton(QStringLiteral("cmdClose"), QStringLiteral("Close"),
                                       QStringLiteral("Close Window"), this);
    m_database = new DatabasePart(AppDatabase(), this);
    cmdAbout = settings::PictureButton(QStringLiteral("cmdAbout"), QStringLiteral("About"),
                                       QStringLiteral("Display Application Information"), this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Picture(QStringLiteral("Decoration")));
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Image1, 0, 0, 6, 1);
    grid->addWidget(fraDisplayFont, 0, 1, 1, 2);
    grid->addWidget(fraPrimaryColour, 1, 1);
    grid->addWidget(fraSecondaryColour, 1, 2);
    grid->addWidget(fraScreen, 2, 1);
    grid->addWidget(fraCellPadding, 2, 2);
    grid->addWidget(lblUnits, 3, 1, 1, 2);
    grid->addWidget(fraQuiz, 4, 1, 1, 2);
    grid->addWidget(m_livePage, 5, 1, 1, 2);
    grid->addWidget(fraPreview, 0, 3, 6, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkDebugMode);
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    buttons->addWidget(m_database);
    buttons->addWidget(cmdAbout);
    grid->addLayout(buttons, 6, 0, 1, 4);
    grid->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
    FitToWidth(screen()->availableGeometry().width());

    connect(cmdSave, &QPushButton::clicked, this, &frmOptions::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmOptions::cmdClose_Click);
    connect(cmdAbout, &QPushButton::clicked, this, &frmOptions::cmdAbout_Click);
    connect(cmdForeColourA, &QPushButton::clicked, this, &frmOptions::cmdForeColourA_Click);
    connect(cmdBackColourA, &QPushButton::clicked, this, &frmOptions::cmdBackColourA_Click);
    connect(cmdForeColourB, &QPushButton::clicked, this, &frmOptions::cmdForeColourB_Click);
    connect(cmdBackColourB, &QPushButton::clicked, this, &frmOptions::cmdBackColourB_Click);
    connect(cmdBackground, &QPushButton::clicked, this, &frmOptions::cmdBackground_Click);
    SetFirstControl(cboDisplayFont);

    // Every value that changes the board's look redraws the preview.
    connect(cboDisplayFont, &QComboBox::currentIndexChanged, this, &frmOptions::valuesChanged);
    connect(cboDisplaySize, &QComboBox::currentTextChanged, this, &frmOptions::valuesChanged);
    for (const NumberBox &number : numberBoxes())
        connect(number.box, &QLineEdit::textChanged, this, &frmOptions::valuesChanged);
    connect(txtHideLast, &QLineEdit::textChanged, this, &frmOptions::valuesChanged);
    connect(cboBoardFit, &QComboBox::currentIndexChanged, this, &frmOptions::valuesChanged);

    Form_Load();
}

frmOptions::~frmOptions() = default;

QStringList frmOptions::FontFamilies()
{
    // Families that several foundries make come as "Nimbus Sans [UKWN]" and
    // "Nimbus Sans [urw]": one name picks the same face.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        family.remove(foundry);
        if (!family.isEmpty() && !families.contains(family, Qt::CaseInsensitive))
            families.append(family);
    }
    return families;
}

QString frmOptions::ChosenFontName() const
{
    const QVariant family = cboDisplayFont->currentData();
    return family.isValid() ? family.toString() : cboDisplayFont->currentText();
}

QStringList frmOptions::FontSizes()
{
    const QString list = QString::fromLatin1(SizeList);
    QStringList sizes;
    for (qsizetype start = 0; start < list.size(); start += 3)
        sizes.append(list.mid(start, 3).trimmed());
    return sizes;
}

qint32 frmOptions::SwatchColour(const QLabel &swatch)
{
    return FromQColor(swatch.palette().color(QPalette::Window));
}

void frmOptions::SetSwatchColour(QLabel &swatch, qint32 colour)
{
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    swatch.setPalette(palette);
}

void frmOptions::Form_Load()
{
    support::trapVoid({"Form_Load", Component}, [this] {
        m_loading = true;
        for (const QString &family : FontFamilies())
            cboDisplayFont->addItem(family, family);
        cboDisplaySize->addItems(FontSizes());
        cboDisplayFont->setCurrentIndex(-1);
        cboDisplaySize->setCurrentIndex(-1);
        // A family that is not installed stays chosen under its own name, with
        // the face that is drawn in its place; the box never opens empty.
        const QString family = AppSettings().FontName.isEmpty() ? setting("FontName").defaultText()
                                                                : AppSettings().FontName;
        if (!SelectComboText(*cboDisplayFont, family)) {
            const QString shown = QFontInfo(QFont(family)).family();
            cboDisplayFont->insertItem(
                0, QStringLiteral("%1 \u2014 shown as %2").arg(family, shown), family);
            cboDisplayFont->setCurrentIndex(0);
        }
        if (!SelectComboText(*cboDisplaySize, AppSettings().FontSize))
            cboDisplaySize->setEditText(AppSettings().FontSize);

        SetSwatchColour(*lblForeColorA, AppSettings().FColorA);
        SetSwatchColour(*lblBackColorA, AppSettings().BColorA);
        SetSwatchColour(*lblForeColorB, AppSettings().FColorB);
        SetSwatchColour(*lblBackColorB, AppSettings().BColorB);
        SetSwatchColour(*lblBackground, AppSettings().BackGround);

        for (const NumberBox &number : numberBoxes())
            number.box->setText(setting(number.key).textIn(AppSettings()));
        txtQuizTitle->setText(AppSettings().QuizTitle);
        chkHalfPoints->setChecked(AppSettings().HalfPoints == 1);
        txtHideLast->setText(QString::number(AppSettings().HideLast));
        chkPageOrder->setChecked(AppSettings().PageOrder == QLatin1String("bottom"));
        cboBoardFit->setCurrentIndex(AppSettings().BoardFit == QLatin1String("fit") ? 1 : 0);
        cboRevealStyle->setCurrentIndex(
            AppSettings().RevealStyle == QLatin1String("spotlight") ? 1 : 0);
        cboRanking->setCurrentIndex(
            AppSettings().Ranking.compare(QLatin1String("standard"), Qt::CaseInsensitive) == 0 ? 1
                                                                                               : 0);

        chkDebugMode->setChecked(AppSettings().DebugMode == QLatin1String("1"));
        m_livePage->Load(AppSettings().LivePage == 1, AppSettings().LivePort);
        m_loading = false;
        valuesChanged();
    });
    m_loading = false;
}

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

void frmOptions::cmdSave_Click()
{
    support::trapVoid({"cmdSave_Click", Component}, [this] {
        // Nothing is taken from the window while one value cannot be saved.
        const Edits edited = edits();
        if (edited.bad) {
            support::MsgBox(edited.what + u' ' + edited.problem + u'.', support::MsgButtons::OK,
                            support::MsgIcon::Exclamation, QStringLiteral("Rankery Invalid Entry"));
            edited.bad->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (AppSettings().HalfPoints == 1 && !chkHalfPoints->isChecked()
            && !m_database->HalfPointsMayGo())
            return;
        support::Settings saved = AppSettings();
        for (const Edit &edit : edited.values)
            store(saved, edit);
        saved.HalfPoints = chkHalfPoints->isChecked() ? 1 : 0;
        saved.Ranking = cboRanking->currentData().toString();

        saved.LivePage = m_livePage->IsOn() ? 1 : 0;
        // A port outside 1 to 65535 keeps the one in use.
        if (const std::optional<qint32> port = m_livePage->Port())
            saved.LivePort = *port;

        // A failed write has left the file as it was; the window stays open.
        if (!AppShell()->SaveSettings(saved)) {
            support::MsgBox(QStringLiteral("The settings were not saved: %1")
                                .arg(failureText(AppLog().MessageText())),
                            support::MsgButtons::OK, support::MsgIcon::Exclamation,
                            QStringLiteral("Rankery Error"));
            return;
        }
        // The live page follows the saved settings (a refused port is reported there).
        AppShell()->LivePage();
        cmdClose_Click();
    });
}

frmOptions::Edits frmOptions::edits() const
{
    Edits edited;
    const auto add = [&](const char *key, const QString &value) {
        edited.values.push_back({&setting(key), value});
    };
    const auto refuse = [&](QWidget *box, const QString &what, const QString &problem) {
        if (!edited.bad && !problem.isEmpty()) {
            edited.bad = box;
            edited.what = what;
            edited.problem = problem;
        }
    };
    add("FontName", ChosenFontName());
    // An empty size is saved empty and reads back as the default size.
    const QString size = cboDisplaySize->currentText();
    if (!size.isEmpty())
        refuse(cboDisplaySize, QStringLiteral("Font size"),
               support::SettingProblem(setting("FontSize"), size));
    add("FontSize", size);
    add("FColorA", QString::number(SwatchColour(*lblForeColorA)));
    add("BColorA", QString::number(SwatchColour(*lblBackColorA)));
    add("FColorB", QString::number(SwatchColour(*lblForeColorB)));
    add("BColorB", QString::number(SwatchColour(*lblBackColorB)));
    add("BackGround", QString::number(SwatchColour(*lblBackground)));
    // A box that holds no number leaves its setting as it was.
    for (const NumberBox &number : numberBoxes()) {
        const QString text = number.box->text();
        if (!support::IsDecimal(text))
            continue;
        refuse(number.box, QString::fromLatin1(number.what),
               support::SettingProblem(setting(number.key), text));
        add(number.key, text);
    }
    add("QuizTitle", txtQuizTitle->text());
    if (const QString hide = txtHideLast->text(); support::IsDecimal(hide)) {
        refuse(txtHideLast, QStringLiteral("Hide the last N places"),
               support::SettingProblem(setting("HideLast"), hide));
        add("HideLast", hide);
    }
    add("PageOrder", chkPageOrder->isChecked() ? QStringLiteral("bottom") : QStringLiteral("top"));
    add("BoardFit", cboBoardFit->currentData().toString());
    add("RevealStyle", cboRevealStyle->currentData().toString());
    add("DebugMode", chkDebugMode->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return edited;
}

void frmOptions::store(support::Settings &settings, const Edit &edit)
{
    if (edit.setting->holdsText() && edit.value.isEmpty())
        settings.*edit.setting->text = edit.value;
    else
        support::StoreSetting(settings, *edit.setting, edit.value);
}

void frmOptions::valuesChanged()
{
    if (m_loading)
        return;
    showHints();
    showGreyscaleNote();
    RedrawPreview();
}

void frmOptions::showGreyscaleNote()
{
    const QString clashes
        = render::GreyscaleClashes(SwatchColour(*lblBackColorA), SwatchColour(*lblBackColorB));
    lblGreyscaleNote->setText(
        clashes.isEmpty()
            ? QString()
            : QStringLiteral("In greyscale these colours look like the green of %1: on a "
                             "black-and-white screen or print those places cannot be told apart "
                             "by colour.")
                  .arg(clashes));
    lblGreyscaleNote->setVisible(!clashes.isEmpty());
    markBad(*lblGreyscaleNote, !clashes.isEmpty());
}

void frmOptions::showHints()
{
    const double dpi = m_preview->DotsPerInch();
    lblUnits->setText(QStringLiteral("Sizes are in twips, %1 to a pixel on this screen.")
                          .arg(QString::number(support::TwipsPerInch / dpi, 'g', 3)));
    for (const NumberBox &number : numberBoxes()) {
        const QString text = number.box->text();
        QString problem;
        QString said;
        if (!support::IsDecimal(text)) {
            said = QStringLiteral("not a number: keeps %1")
                       .arg(setting(number.key).textIn(AppSettings()));
        } else {
            problem = support::SettingProblem(setting(number.key), text);
            if (!problem.isEmpty())
                said = rangeHint(setting(number.key));
            else if (number.twips)
                said = QStringLiteral("twips = %1 px")
                           .arg(support::TwipsToPixels(support::ToLong(text), dpi));
            else
                said = QStringLiteral("larger = narrower number cells");
        }
        number.hint->setText(said);
        number.hint->setToolTip(number.twips
                                    ? QStringLiteral("twips, %1 to a pixel on this screen")
                                          .arg(QString::number(support::TwipsPerInch / dpi, 'g', 3))
                                    : QString());
        markBad(*number.hint, !problem.isEmpty());
    }
    const QString size = cboDisplaySize->currentText();
    const QString problem
        = size.isEmpty() ? QString() : support::SettingProblem(setting("FontSize"), size);
    lblFontSizeHint->setText(problem.isEmpty() ? QStringLiteral("points")
                                               : rangeHint(setting("FontSize")));
    markBad(*lblFontSizeHint, !problem.isEmpty());
}

void frmOptions::FitToWidth(int width)
{
    const auto previewWidth = [this](int pixels) {
        imgPreview->setFixedSize(pixels, std::max(1, pixels * m_previewScreen.height()
                                                         / std::max(1, m_previewScreen.width())));
        lblPreviewNote->setFixedWidth(pixels);
        lblGreyscaleNote->setFixedWidth(pixels);
        fraPreview->layout()->invalidate();
        fraPreview->layout()->activate();
    };
    const auto needed = [this] {
        layout()->invalidate();
        return layout()->totalSizeHint().width();
    };
    Image1->setVisible(true);
    previewWidth(PreviewWidth);
    if (needed() > width) {
        Image1->setVisible(false);
        const int over = needed() - width;
        if (over > 0)
            previewWidth(std::max(NarrowestPreview, PreviewWidth - over));
    }
    needed();
    layout()->activate();
    if (!m_previewImage.isNull())
        imgPreview->setPixmap(QPixmap::fromImage(m_previewImage.scaled(
            imgPreview->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void frmOptions::RedrawPreview()
{
    support::trapVoid({"RedrawPreview", Component}, [this] {
        const Edits edited = edits();
        if (edited.bad) {
            lblPreviewNote->setText(QStringLiteral("%1 %2: the preview shows the last good values.")
                                        .arg(edited.what, edited.problem));
            markBad(*lblPreviewNote, true);
            return;
        }
        // The board as the window's values would draw it, not yet saved.
        support::Settings shown = AppSettings();
        for (const Edit &edit : edited.values)
            store(shown, edit);
        if (shown.FontSize.isEmpty())
            shown.FontSize = setting("FontSize").defaultText();
        m_preview->Clear();
        // A failure shows under the preview, not in a box.
        const QString debugMode = std::exchange(AppSettings().DebugMode, QStringLiteral("0"));
        const bool drawn = render::Render().RenderResults(*m_preview, SampleLines(),
                                                          QStringLiteral("Rankery Results"), 0,
                                                          render::BoardLookOf(shown, AppPath));
        AppSettings().DebugMode = debugMode;
        if (!drawn) {
            lblPreviewNote->setText(failureText(AppLog().MessageText()));
            markBad(*lblPreviewNote, true);
            return;
        }
        m_previewImage = m_preview->Paint();
        imgPreview->setPixmap(QPixmap::fromImage(m_previewImage.scaled(
            imgPreview->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        lblPreviewNote->setText(QStringLiteral("Drawn as the board draws it, on a screen of "
                                               "%1 x %2 pixels.")
                                    .arg(m_previewImage.width())
                                    .arg(m_previewImage.height()));
        markBad(*lblPreviewNote, false);
    });
}

std::array<frmOptions::NumberBox, 6> frmOptions::numberBoxes() const
{
    return {{
        {txtCellPadX, lblCellPadXHint, "CellPadX", "Horizontal cell padding", true},
        {txtCellPadY, lblCellPadYHint, "CellPadY", "Vertical cell padding", true},
        {txtLMargin, lblLMarginHint, "LeftMargin", "Left margin", true},
        {txtRMargin, lblRMarginHint, "RightMargin", "Right margin", true},
        {txtCellWidth, lblCellWidthHint, "LabelWidth", "Width", false},
        {txtFooter, lblFooterHint, "Footer", "Footer", true},
    }};
}

void frmOptions::cmdClose_Click()
{
    reject();
}

void frmOptions::cmdReset_Click()
{
    m_database->Reset();
}

void frmOptions::cmdAbout_Click()
{
    AppShell()->ShowAbout();
}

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

bool frmOptions::PickColour(QLabel &swatch)
{
    const bool chosen = support::quietly(false, [&swatch] {
        const std::optional<qint32> colour
            = support::ChooseColour(QStringLiteral("Colour Properties"), SwatchColour(swatch));
        if (!colour)
            return false;
        SetSwatchColour(swatch, *colour);
        return true;
    });
    if (chosen)
        valuesChanged();
    return chosen;
}

bool frmOptions::KeyPress(int charCode)
{
    int keyAscii = charCode;
    Form_KeyPress(keyAscii);
    return keyAscii == 0;
}

} // namespace rankery::ui
