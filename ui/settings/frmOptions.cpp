/*
 * Joins the parts of the settings window into one dialog and moves values between them and the
 * program's settings. Form_Load fills the parts; after that a Changed signal leads to
 * valuesChanged, which collects the edits and either draws them or keeps the last good picture. A
 * save collects the edits again, stops at the first bad value, and passes a changed copy of the
 * settings to the shell. The edits are made on that copy, so closing without a save has nothing to
 * undo. m_loading keeps signals sent during the load from drawing half-filled values.
 */
#include "ui/settings/frmOptions.h"

#include "ui/settings/BoardLookPart.h"
#include "ui/settings/BoardPreview.h"
#include "ui/settings/DatabasePart.h"
#include "ui/settings/LivePagePart.h"
#include "ui/settings/PreviewPart.h"
#include "ui/settings/QuizRulesPart.h"
#include "ui/settings/SettingEdits.h"
#include "ui/settings/SettingsControls.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/Screen.h"
#include "ui/widgets/Shell.h"

#include "data/DBObject.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmOptions";

// A logged failure ("[61] Disk full") as a sentence's end: "Disk full".
QString failureText(const QString &logged)
{
    // The test for close > 0 also covers the -1 of a text without "] ", so a message with no
    // number in front is shown as it is.
    const qsizetype close = logged.indexOf(QStringLiteral("] "));
    return logged.startsWith(u'[') && close > 0 ? logged.mid(close + 2) : logged;
}

} // namespace

frmOptions::frmOptions(const Services &services, QWidget *parent)
    : EntryDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_look(new BoardLookPart(this))
    , m_preview(new PreviewPart(m_services, this))
    , m_rules(new QuizRulesPart(this))
    , m_livePage(new LivePagePart(&m_services.database, this))
    , m_debug(new QCheckBox(tr("Debug Messages"), this))
    , m_language(new QComboBox(this))
    , m_languageNote(new QLabel(tr("From the next start"), this))
    , m_save(settings::PictureButton(QStringLiteral("cmdSave"), QStringLiteral("Save"),
                                     tr("Save Settings"), this))
    , m_close(settings::PictureButton(QStringLiteral("cmdClose"), QStringLiteral("Close"),
                                      tr("Close Window"), this))
    , m_database(new DatabasePart(m_services.database, m_services.log, m_services.shell, this))
    , m_about(settings::PictureButton(QStringLiteral("cmdAbout"), QStringLiteral("About"),
                                      tr("Display Application Information"), this))
    , m_decoration(new QLabel(this))
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Settings"));
    m_debug->setObjectName(QStringLiteral("chkDebugMode"));
    m_language->setObjectName(QStringLiteral("cboLanguage"));
    m_language->setAccessibleName(tr("Language"));
    // Each language by its own name, as a host who does not read the one in
    // use still finds it.
    m_language->addItem(tr("Desktop's language"), QString());
    m_language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    m_language->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    m_language->addItem(QStringLiteral("Nederlands"), QStringLiteral("nl"));
    m_language->addItem(QStringLiteral("Fran\u00e7ais"), QStringLiteral("fr"));
    m_languageNote->setObjectName(QStringLiteral("lblLanguageNote"));
    m_languageNote->setToolTip(tr("Rankery speaks the language chosen when it starts again"));
    m_languageNote->hide();
    m_decoration->setObjectName(QStringLiteral("Image1"));
    m_decoration->setPixmap(Picture(QStringLiteral("Decoration")));
    m_decoration->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layOut();
    // Done before the values are loaded: the preview has no picture yet, so only sizes are settled
    // here and the first draw is scaled to the final width.
    FitToWidth(screen()->availableGeometry().width());

    connect(m_save, &QPushButton::clicked, this, &frmOptions::cmdSave_Click);
    connect(m_close, &QPushButton::clicked, this, &frmOptions::cmdClose_Click);
    connect(m_about, &QPushButton::clicked, this, &frmOptions::cmdAbout_Click);
    // Every value that changes the board's look redraws the preview.
    connect(m_look, &BoardLookPart::Changed, this, &frmOptions::valuesChanged);
    connect(m_rules, &QuizRulesPart::Changed, this, &frmOptions::valuesChanged);
    // The note shows while the chosen code differs from the stored one. The stored text is trimmed
    // and lowered as in Form_Load, so "DE " counts as "de" and does not bring up the note.
    connect(m_language, &QComboBox::currentIndexChanged, this, [this] {
        m_languageNote->setVisible(m_language->currentData().toString()
                                   != m_services.settings.Language.trimmed().toLower());
    });
    SetFirstControl(m_look->FirstControl());

    // Comes last, as it needs every control in place and the language connection made.
    Form_Load();
}

frmOptions::~frmOptions() = default;

void frmOptions::layOut()
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_decoration, 0, 0, 3, 1);
    grid->addWidget(m_look, 0, 1);
    grid->addWidget(m_rules, 1, 1);
    grid->addWidget(m_livePage, 2, 1);
    grid->addWidget(m_preview, 0, 2, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_debug);
    buttons->addSpacing(Px(300));
    buttons->addWidget(settings::Caption(tr("Language:"), m_language, this));
    buttons->addWidget(m_language);
    buttons->addWidget(m_languageNote);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    buttons->addWidget(m_database);
    buttons->addWidget(m_about);
    // The buttons run below all three columns, while the decoration and the preview stand beside
    // the three rows of parts.
    grid->addLayout(buttons, 3, 0, 1, 3);
    // The dialog takes the layout's size hint as its size, so hiding or narrowing a part in
    // FitToWidth also shrinks the window.
    grid->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
}

void frmOptions::Form_Load()
{
    support::trapVoid({"Form_Load", Component}, [this] {
        // Filling the controls emits Changed from parts that are not all loaded yet; valuesChanged
        // returns at once while this is set. One call after the load then draws the finished set
        // of values.
        m_loading = true;
        m_look->Load(m_services.settings);
        m_rules->Load(m_services.settings);
        m_debug->setChecked(m_services.settings.DebugMode == QLatin1String("1"));
        m_livePage->Load(m_services.settings);
        // The item data are lower-case codes, so the stored text is brought to that form first. A
        // code that is not in the list gives -1 and selects the first entry.
        const int language = m_language->findData(m_services.settings.Language.trimmed().toLower());
        m_language->setCurrentIndex(language < 0 ? 0 : language);
        m_loading = false;
        valuesChanged();
    });
    // Cleared once more for a load that ended early; otherwise valuesChanged would ignore every
    // later change.
    m_loading = false;
}

// Setting keyAscii to 0 marks the key as used, which KeyPress reads. Other keys leave it
// unchanged.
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
        const SettingEdits changes = edits();
        if (changes.Bad()) {
            support::MsgBox(changes.Problem() + u'.', support::MsgButtons::OK,
                            support::MsgIcon::Exclamation, tr("Rankery Invalid Entry"));
            // The focus goes to the box whose problem was just named, so the value can be typed
            // again right away.
            changes.Bad()->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Asked only when half points are on in the settings and the box is now unticked. A
        // refusal returns before anything is written and leaves the window open.
        if (m_services.settings.HalfPoints == 1 && !m_rules->HalfPointsTicked()
            && !m_database->HalfPointsMayGo())
            return;
        // The collected edits go in first, then the values that these two parts keep out of the
        // edits and so out of the preview.
        support::Settings saved = edited(changes);
        m_rules->ApplyTo(saved);
        m_livePage->ApplyTo(saved);

        // A failed write has left the file as it was; the window stays open.
        // The live page, an open board and the quiz's rules follow the save.
        if (!m_services.shell.SaveSettings(saved)) {
            support::MsgBox(tr("The settings were not saved: %1")
                                .arg(failureText(m_services.log.MessageText())),
                            support::MsgButtons::OK, support::MsgIcon::Exclamation,
                            tr("Rankery Error"));
            return;
        }
        // Reached only after a successful save; each earlier return keeps the window and what was
        // typed in it.
        cmdClose_Click();
    });
}

// The order matters when several values are bad: SettingEdits keeps the first, so one from the
// look part is reported before the count of places to hide.
SettingEdits frmOptions::edits() const
{
    SettingEdits edited;
    m_look->Collect(edited);
    m_rules->Collect(edited);
    edited.Add("DebugMode", m_debug->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    edited.Add("Language", m_language->currentData().toString());
    return edited;
}

support::Settings frmOptions::edited(const SettingEdits &edits) const
{
    // Starting from the current settings keeps each key that has no edit, such as the count of
    // places to hide when its box holds no number.
    support::Settings values = m_services.settings;
    edits.ApplyTo(values);
    return values;
}

void frmOptions::valuesChanged()
{
    if (m_loading)
        return;
    // The hints and the greyscale note are brought up to date before the redraw, and so also when
    // a bad value keeps the board from being drawn.
    m_look->ShowHints(m_preview->Preview().DotsPerInch(), m_services.settings);
    m_preview->ShowGreyscaleNote(m_look->LineColourA(), m_look->LineColourB());
    RedrawPreview();
}

void frmOptions::RedrawPreview()
{
    // Edits are collected afresh each time, so the preview goes through the same checks as a save.
    const SettingEdits changes = edits();
    if (changes.Bad())
        m_preview->KeepLastGood(changes.Problem());
    else
        m_preview->Draw(edited(changes));
}

QString frmOptions::ChosenFontName() const
{
    return m_look->ChosenFontName();
}

const BoardPreview &frmOptions::Preview() const
{
    return m_preview->Preview();
}

const QImage &frmOptions::PreviewImage() const
{
    return m_preview->Image();
}

// Gives up width in steps: first the decoration, then part of the preview, then the whole preview.
// Starting from everything shown at full size lets a later call with more room bring the parts
// back.
void frmOptions::FitToWidth(int width)
{
    const auto needed = [this] {
        // Drops the cached size hint; without this the width from before the last change could be
        // returned. Hidden widgets take no room in it.
        layout()->invalidate();
        return layout()->totalSizeHint().width();
    };
    m_decoration->setVisible(true);
    m_preview->setVisible(true);
    m_preview->SetWidth(PreviewPart::FullWidth);
    if (needed() > width) {
        m_decoration->setVisible(false);
        // Measured again without the decoration. If 50 pixels are still missing, the preview gets
        // 320 - 50 = 270. If 200 are missing, 320 - 200 = 120 is raised to 160, which leaves the
        // window about 40 too wide, and the check below then hides the preview.
        const int over = needed() - width;
        if (over > 0)
            m_preview->SetWidth(
                std::max(PreviewPart::NarrowestWidth, PreviewPart::FullWidth - over));
    }
    // Captions that run long in another language may leave no room for the
    // preview at all; the board itself shows the look.
    m_preview->setVisible(needed() <= width);
    // Called for its invalidation alone, so that activate() lays the window out again after the
    // last change of visibility.
    needed();
    layout()->activate();
}

bool frmOptions::ShowsDecoration() const
{
    // isVisibleTo(this) gives the answer the decoration would have with the dialog shown, so it
    // also works before that. A picture that is missing counts as no decoration.
    return m_decoration->isVisibleTo(this) && !m_decoration->pixmap().isNull();
}

// A successful save also ends here, so reject() does not mean that the settings were left as they
// were.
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
    m_services.shell.ShowAbout();
}

// Tells the caller whether the key was used: 27 is set to 0 by Form_KeyPress and gives true, while
// 65 stays 65 and gives false.
bool frmOptions::KeyPress(int charCode)
{
    int keyAscii = charCode;
    Form_KeyPress(keyAscii);
    return keyAscii == 0;
}

} // namespace rankery::ui
