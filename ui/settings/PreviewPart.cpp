/*
 * Shows a scaled-down picture of the results board for values that need not be saved yet. Draw
 * renders sample lines onto a BoardPreview made for the board's screen and keeps the result in
 * m_image; showImage then scales it into the label. SetWidth may run before the first Draw, as
 * showImage does nothing while m_image is null. A failed render and KeepLastGood both leave
 * m_image alone and put the reason in the note. The greyscale note has its own call and does not
 * depend on a draw.
 */
#include "ui/settings/PreviewPart.h"

#include "ui/board/BoardScreen.h"
#include "ui/settings/BoardPreview.h"
#include "ui/settings/SettingsControls.h"

#include "render/BoardLook.h"
#include "render/Contrast.h"
#include "render/Render.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/SettingsTable.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmOptions";

// A logged failure ("[61] Disk full") as a sentence's end: "Disk full".
QString failureText(const QString &logged)
{
    // In "[61] Disk full" the "] " is found at 3, so the text is taken from 5 on. Without an
    // opening bracket or a "] " the message comes back whole.
    const qsizetype close = logged.indexOf(QStringLiteral("] "));
    return logged.startsWith(u'[') && close > 0 ? logged.mid(close + 2) : logged;
}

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
    // Counted up before each use, so the lines get places 1 to 5. The scores fall from 58 to 40
    // without a tie, so places and scores agree.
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
    // activeWindow() is null while no window of the program has the focus; the primary screen is
    // used then.
    const QWidget *main = QApplication::activeWindow();
    const QScreen *mainScreen = main ? main->screen() : QGuiApplication::primaryScreen();
    return ChooseBoardScreen(QGuiApplication::screens(), mainScreen);
}

QLabel *note(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// m_preview is declared before m_screen, so the board exists when its size is read. That size is
// read once, and SetWidth takes the proportions from it from then on. The log, the settings and
// the program folder are held as references and must outlive this part.
PreviewPart::PreviewPart(const Services &services, QWidget *parent)
    : QGroupBox(tr("Preview"), parent)
    , m_log(services.log)
    , m_settings(services.settings)
    , m_programFolder(services.programFolder)
    , m_preview(std::make_unique<BoardPreview>(BoardScreen()))
    , m_screen(m_preview->Paint().size())
    , m_shown(new QLabel(this))
    , m_note(note(QStringLiteral("lblPreviewNote"), this))
    , m_greyscaleNote(note(QStringLiteral("lblGreyscaleNote"), this))
{
    setObjectName(QStringLiteral("fraPreview"));
    m_shown->setObjectName(QStringLiteral("imgPreview"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_shown);
    column->addWidget(m_note);
    column->addWidget(m_greyscaleNote);
    column->addStretch(1);
}

// Defined here because deleting through the unique_ptr needs the whole BoardPreview type, which
// the header only declares.
PreviewPart::~PreviewPart() = default;

void PreviewPart::KeepLastGood(const QString &problem)
{
    showNote(problem + tr(": the preview shows the last good values."), true);
}

void PreviewPart::Draw(support::Settings values)
{
    support::trapVoid({"RedrawPreview", Component}, [&] {
        // values is this call's own copy, so the default size goes to the preview and not into the
        // program's settings.
        if (values.FontSize.isEmpty())
            values.FontSize = settings::SettingOf("FontSize").defaultText();
        m_preview->Clear();
        // A failure shows under the preview, not in a box.
        const QString debugMode = std::exchange(m_settings.DebugMode, QStringLiteral("0"));
        const bool drawn
            = render::Render().RenderResults(*m_preview, SampleLines(), tr("Rankery Results"), 0,
                                             render::BoardLookOf(values, m_programFolder));
        m_settings.DebugMode = debugMode;
        // m_image is assigned only after a successful render, so on this path the label still
        // holds the earlier picture.
        if (!drawn) {
            showNote(failureText(m_log.MessageText()), true);
            return;
        }
        m_image = m_preview->Paint();
        showImage();
        showNote(tr("Drawn as the board draws it, on a screen of %1 x %2 pixels.")
                     .arg(m_image.width())
                     .arg(m_image.height()),
                 false);
    });
}

void PreviewPart::ShowGreyscaleNote(qint32 lineColourA, qint32 lineColourB)
{
    const QString clashes = render::GreyscaleClashes(lineColourA, lineColourB);
    m_greyscaleNote->setText(
        clashes.isEmpty() ? QString()
                          : tr("In greyscale these colours look like the green of %1: on a "
                               "black-and-white screen or print those places cannot be told apart "
                               "by colour.")
                                .arg(clashes));
    m_greyscaleNote->setVisible(!clashes.isEmpty());
    settings::MarkBad(*m_greyscaleNote, !clashes.isEmpty());
}

void PreviewPart::SetWidth(int pixels)
{
    // Multiplied before dividing, as whole numbers would lose the ratio: 320 wide on a 1920 x 1080
    // screen gives 320 * 1080 / 1920 = 180, while 1080 / 1920 alone is 0. The two max calls rule
    // out a division by zero and a height below 1.
    m_shown->setFixedSize(pixels,
                          std::max(1, pixels * m_screen.height() / std::max(1, m_screen.width())));
    m_note->setFixedWidth(pixels);
    m_greyscaleNote->setFixedWidth(pixels);
    // The new fixed sizes reach the layout at once, not at the next event.
    layout()->invalidate();
    layout()->activate();
    showImage();
}

QSize PreviewPart::ShownSize() const
{
    return m_shown->size();
}

QString PreviewPart::Note() const
{
    return m_note->text();
}

QString PreviewPart::GreyscaleNote() const
{
    // isHidden() tells whether the note itself was hidden, so its text is also reported while the
    // window is not on the screen yet.
    return m_greyscaleNote->isHidden() ? QString() : m_greyscaleNote->text();
}

void PreviewPart::showImage()
{
    // Scaled from the full-size image each time, so repeated changes of width do not add up to a
    // blurred picture. The label already has the screen's proportions, which is why the ratio can
    // be ignored here.
    if (!m_image.isNull())
        m_shown->setPixmap(QPixmap::fromImage(
            m_image.scaled(m_shown->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void PreviewPart::showNote(const QString &text, bool bad)
{
    m_note->setText(text);
    settings::MarkBad(*m_note, bad);
}

} // namespace rankery::ui
