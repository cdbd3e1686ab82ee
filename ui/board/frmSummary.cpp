#include "ui/board/frmSummary.h"

#include "ui/board/BoardPainter.h"
#include "ui/main/frmMain.h"
#include "ui/widgets/Colour.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Window.h"

#include "support/Failure.h"
#include "support/Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmSummary";

// The board now publishing what it shows; only it may say that it closed.
const frmSummary *Publishing = nullptr;

} // namespace

frmSummary::frmSummary(const Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_services(services)
    , m_elements(*this)
    , m_faces(this)
{
    setObjectName(QStringLiteral("frmSummary"));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
    installEventFilter(this);
    connect(&m_spotlight, &BoardSpotlight::changed, this, qOverload<>(&QWidget::update));
    connect(&m_spotlight, &BoardSpotlight::timedOut, this, &frmSummary::endSpotlight);
}

frmSummary::~frmSummary()
{
    if (Publishing == this) {
        Publishing = nullptr;
        m_services.board.boardClosed();
    }
}

// The keys.

bool frmSummary::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == this || isAncestorOf(qobject_cast<QWidget *>(watched)))) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (endsOverlay(key))
            return true;
        if (StepOfKeyCode(key.key()) != BoardStep::None)
            Form_KeyDown(key.key());
        else if (const int code = CharCode(key))
            Form_KeyPress(static_cast<qint16>(code));
    }
    return QWidget::eventFilter(watched, event); // the key goes on unchanged
}

bool frmSummary::endsOverlay(const QKeyEvent &key)
{
    // The key that hides the help does nothing else; Shift on its way to a
    // character is no key yet.
    if (m_helpShown) {
        if (!IsModifierKey(key.key()))
            showHelp(false);
        return true;
    }
    // The next key puts the spotlight's place into its line, and does nothing
    // else: a quick second press of the same key skips the spotlight. Escape
    // closes the board.
    if (m_spotlight.active()
        && StepOfCharacter(static_cast<qint16>(CharCode(key))) != BoardStep::Close) {
        if (!IsModifierKey(key.key()))
            endSpotlight();
        return true;
    }
    return false;
}

void frmSummary::Form_KeyPress(qint16 keyAscii)
{
    support::trapVoid({"Form_KeyPress", Component}, [&] { step(StepOfCharacter(keyAscii)); });
}

void frmSummary::Form_KeyDown(int keyCode)
{
    support::trapVoid({"Form_KeyDown", Component}, [&] { step(StepOfKeyCode(keyCode)); });
}

void frmSummary::step(BoardStep what)
{
    switch (what) {
    case BoardStep::None: break;
    case BoardStep::RevealThird: reveal(3); break;
    case BoardStep::RevealSecond: reveal(2); break;
    case BoardStep::RevealFirst: reveal(1); break;
    case BoardStep::NextPage: showPage(m_model.Page() + m_model.PageStep()); break;
    case BoardStep::PreviousPage: showPage(m_model.Page() - m_model.PageStep()); break;
    case BoardStep::FirstPage: showPage(m_model.FirstPage()); break;
    case BoardStep::LastPage: showPage(m_model.LastPage()); break;
    case BoardStep::Help: showHelp(true); break;
    case BoardStep::Close: closeBoard(); break;
    // The presenter changes what the room sees without leaving the board:
    // the main window's own operations, which replace this board.
    case BoardStep::ShowRound: present({5}); break;
    case BoardStep::ShowQuiz: present({6}); break;
    case BoardStep::RoundBefore: present({12, 5}); break;
    case BoardStep::RoundAfter: present({13, 5}); break;
    }
}

void frmSummary::closeBoard()
{
    if (m_spotlight.active()) { // the place was never put into its line
        m_spotlight.stop();
        m_model.DropSpotlight();
        shownChanged();
    }
    if (!m_services.windows.Unload(this))
        close();
}

void frmSummary::present(std::initializer_list<qint32> operations)
{
    QPointer<frmMain> main = m_services.windows.form<frmMain>().get();
    if (!main)
        return;
    // Later, from the event loop: the new board replaces this one, which must
    // not be destroyed while it is still handling the key.
    QTimer::singleShot(0, main, [main, ops = std::vector<qint32>(operations)] {
        for (const qint32 operation : ops) {
            if (main)
                main->FormOperation(operation);
        }
    });
}

// The model's steps, painted.

bool frmSummary::SetLineVisible(qint32 position)
{
    return support::trap({"SetLineVisible", Component}, false, [&] {
        revealed(m_model.Reveal(position));
        return true;
    });
}

void frmSummary::reveal(qint32 position)
{
    if (!m_model.SpotlightWanted() || !m_model.StartSpotlight(position)) {
        SetLineVisible(position);
        return;
    }
    m_spotlight.start(position, m_model.SpotlightLines());
    shownChanged();
}

void frmSummary::endSpotlight()
{
    m_spotlight.stop();
    revealed(m_model.EndSpotlight()); // published without the spotlight
}

void frmSummary::RestoreReveals(const RevealState &state)
{
    for (const qint32 position : state.revealed)
        SetLineVisible(position);
    showPage(state.page);
}

void frmSummary::revealed(const render::RevealStep &step)
{
    if (step.changed() && !m_revealed.contains(step.position))
        m_revealed.append(step.position);
    if (step.revealed) {
        for (const render::BoardLine &line : m_model.Lines()) {
            for (qint32 k = 0; line.position == step.position && k < 4; ++k) {
                if (BoardItem *element = Element(line.element + k))
                    element->reveal();
            }
        }
    }
    if (step.noted)
        update(cornerRect());
    if (step.page >= 0) // the room sees the place it was shown, on whichever page it is
        update();
    if (step.changed())
        shownChanged();
}

void frmSummary::showHelp(bool shown)
{
    if (shown == m_helpShown)
        return;
    m_helpShown = shown;
    update();
}

void frmSummary::showPage(qint32 page)
{
    if (!m_model.ShowPage(page))
        return;
    update();
    shownChanged();
}

void frmSummary::shownChanged()
{
    // What the board shows changed here; everything that shows it elsewhere
    // (the live page) is told from this one place, hidden places left out.
    // Only the board that published last may say it closed: a board being
    // replaced goes after its successor has been drawn.
    if (!isVisible()) {
        if (Publishing == this) {
            Publishing = nullptr;
            m_services.board.boardClosed();
        }
        return;
    }
    Publishing = this;
    m_services.board.publish(Snapshot());
}

// Painting.

bool frmSummary::LineShown(const render::BoardLine &line) const
{
    for (const auto cell : {LineCell::Place, LineCell::Team, LineCell::Picture, LineCell::Score}) {
        const BoardItem *element = Cell(line, cell);
        if (!element || !element->isVisibleTo(this))
            return false;
    }
    return true;
}

bool frmSummary::LineHidden(const render::BoardLine &line) const
{
    for (const auto cell : {LineCell::Place, LineCell::Team, LineCell::Picture, LineCell::Score}) {
        const BoardItem *element = Cell(line, cell);
        if (element && !element->isHidden())
            return false;
    }
    return true;
}

const render::BoardLine *frmSummary::Line(qsizetype index) const
{
    const auto &lines = m_model.Lines();
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size())
        return nullptr;
    return &lines[static_cast<std::size_t>(index)];
}

void frmSummary::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    BoardPainter(*this, m_pictures).paint(painter, event->rect());
}

QRect frmSummary::cornerRect() const
{
    // Below the heading and above the first line, at the right: clear of the
    // title however long it is, and of every line.
    const BoardItem *heading = Element(QStringLiteral("lblHeading"));
    if (!heading)
        return {};
    const QRect title = heading->geometry();
    int bottom = title.bottom() + 1 + title.height() / 3; // where the lines begin
    for (const auto &element : m_elements.all()) {
        if (element.get() != heading && element->height() > 0) {
            bottom = element->geometry().top();
            break;
        }
    }
    const int inset = Px(render::TextInset(heading->heightTwips()));
    return QRect(QPoint(title.left() + title.width() / 2, title.bottom() + 1),
                 QPoint(title.right() - inset, bottom - 1));
}

// The board surface.

QScreen *frmSummary::BoardScreen() const
{
    if (!m_screen)
        m_screen = FindBoardScreen(this);
    return m_screen;
}

void frmSummary::ShowBoard()
{
    if (QWidget *active = QApplication::activeWindow(); active && active != this)
        m_opener = active;
    // Without a window manager nobody maximises the board: its geometry is set
    // to its screen's, and it is shown full-screen there.
    if (QScreen *screen = BoardScreen()) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void frmSummary::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        shownChanged();
        GiveKeyboardBack(m_opener);
    }
}

void frmSummary::PassEvents()
{
    QCoreApplication::processEvents();
}

void frmSummary::ActivateBoard()
{
    if (!isVisible())
        showFullScreen();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    // Every cell's picture at its size, so that the decoded files can go.
    for (const auto &element : m_elements.all()) {
        if (element->hasPicture() && !element->geometry().isEmpty())
            m_pictures.scaled(element->fileName(), element->geometry().size());
    }
    m_pictures.drawn();
    m_settled = true;
    m_model.Drawn();
    update();
    shownChanged(); // drawn
}

double frmSummary::dotsPerInch() const
{
    if (m_dpi <= 0) {
        const QScreen *screen = BoardScreen();
        m_dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    }
    return m_dpi;
}

int frmSummary::Px(qint32 twips) const
{
    return support::TwipsToPixels(twips, dotsPerInch());
}

// The board fills its screen, so its size is the screen's, known before any
// window manager has reacted to the show.
qint32 frmSummary::OuterWidth() const
{
    const QScreen *screen = BoardScreen();
    return support::PixelsToTwips(screen ? screen->geometry().width() : width(), dotsPerInch());
}

qint32 frmSummary::OuterHeight() const
{
    const QScreen *screen = BoardScreen();
    return support::PixelsToTwips(screen ? screen->geometry().height() : height(), dotsPerInch());
}

qint32 frmSummary::ScreenWidth() const
{
    return OuterWidth();
}

void frmSummary::SetBackColor(qint32 colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    setPalette(p);
}

QFont frmSummary::BoardFont(const QString &family, qint32 points, bool bold) const
{
    return m_faces.font(family, points, bold);
}

// Measured in the board's own resolution, as it will be painted.
render::TextExtent frmSummary::MeasureText(const QString &fontName, qint32 points, bool bold,
                                           const QString &text) const
{
    return m_faces.measureText(fontName, points, bold, text, dotsPerInch());
}

render::TextInk frmSummary::MeasureInk(const QString &fontName, qint32 points, bool bold,
                                       const QString &text, qint32 cellHeight) const
{
    return m_faces.measureInk(fontName, points, bold, text, cellHeight, dotsPerInch());
}

// The model holds the pages and the page shown.
void frmSummary::SetPages(qint32, const render::BoardBox &mark, qint32 markFontSize)
{
    m_markGeometry = QRect(Px(mark.left), Px(mark.top), std::max(0, Px(mark.width)),
                           std::max(0, Px(mark.height)));
    const BoardItem *heading = Element(QStringLiteral("lblHeading"));
    m_markFont = BoardFont(heading ? heading->fontName() : QString(), markFontSize, false);
    update();
}

render::BoardLabel &frmSummary::AddLabel(const QString &name)
{
    return m_elements.addLabel(name);
}

render::BoardPicture &frmSummary::AddPicture(const QString &name)
{
    return m_elements.addPicture(name);
}

} // namespace rankery::ui
