#include "ui/board/frmSummary.h"

#include "ui/board/BoardHelp.h"
#include "ui/board/BoardParts.h"
#include "ui/main/frmMain.h"
#include "ui/widgets/Colour.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Window.h"

#include "render/BoardSnapshot.h"
#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Globals.h"
#include "support/Twips.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <limits>
#include <optional>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmSummary";

constexpr qint16 KeyEscape = 27;
constexpr qint16 KeySpace = 32;
constexpr qint16 KeyQuestion = 63;

// The keys the board handles by their key code.
bool IsBoardKey(int key)
{
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F1:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return false;
    }
}

// The board now publishing what it shows; only it may say that it closed.
const frmSummary *Publishing = nullptr;

// Plain digits, at most nine of them, read as the number they are; anything
// else is left to the full rules of numeric text.
std::optional<qint32> ShortWholeNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    qint32 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Element names ignore case. The renderer's names are plain ASCII
// ("lblLabel12"), lowered here by hand; any other name as Unicode lowers it.
QString NameKey(const QString &name)
{
    QString key(name.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(key.data());
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code >= 0x80)
            return name.toLower();
        *out++ = code >= u'A' && code <= u'Z' ? static_cast<char16_t>(code + (u'a' - u'A')) : code;
    }
    return key;
}

// Lengths arrive in twips and are kept so that each edge converts to pixels
// on its own, as the window's design does.
template<typename Interface> class Item : public BoardItem, public Interface
{
public:
    Item(frmSummary &board, const QString &name, bool picture)
        : BoardItem(board, name, picture)
    {
    }

    void SetLeft(qint32 twips) override
    {
        m_left = twips;
        m_pxLeft = m_board.Px(twips);
        place();
    }
    void SetTop(qint32 twips) override
    {
        m_top = twips;
        m_pxTop = m_board.Px(twips);
        place();
    }
    void SetWidth(qint32 twips) override
    {
        m_width = twips;
        m_pxWidth = m_board.Px(twips);
        place();
    }
    void SetHeight(qint32 twips) override
    {
        m_height = twips;
        m_pxHeight = m_board.Px(twips);
        place();
    }
    void SetTag(const QString &tag) override
    {
        m_tag = tag;
        if (const std::optional<qint32> position = ShortWholeNumber(tag)) {
            m_tagNumeric = m_tagFits = true; // what the renderer gives: "12"
            m_tagValue = *position;
            return;
        }
        m_tagNumeric = support::IsNumeric(tag);
        m_tagFits = false;
        if (m_tagNumeric) {
            const double value = support::RoundHalfEven(support::ToDouble(tag));
            m_tagFits = value >= std::numeric_limits<qint32>::min()
                        && value <= std::numeric_limits<qint32>::max();
            m_tagValue = m_tagFits ? static_cast<qint32>(value) : 0;
        }
    }
    void SetVisible(bool visible) override
    {
        m_visible = visible;
        changed();
    }
    void SetPage(qint32 page) override
    {
        m_page = page;
        changed();
    }
};

class LabelItem final : public Item<render::BoardLabel>
{
public:
    LabelItem(frmSummary &board, const QString &name)
        : Item(board, name, false)
    {
        m_fontStale = true;
    }

    void SetFontName(const QString &fontName) override
    {
        m_fontName = fontName;
        refont();
    }
    void SetFontSize(qint32 points) override
    {
        m_fontSize = std::clamp(points, 1, 1000);
        refont();
    }
    void SetFontBold(bool bold) override
    {
        m_bold = bold;
        refont();
    }
    void SetCaption(const QString &text) override
    {
        m_text = text;
        changed();
    }
    void SetBackColor(qint32 colour) override
    {
        m_back = ToQColor(colour);
        changed();
    }
    void SetForeColor(qint32 colour) override
    {
        m_fore = ToQColor(colour);
        changed();
    }
    void SetAlignment(qint32 alignment) override
    {
        m_alignment = LabelAlignment(alignment);
        changed();
    }

private:
    void refont()
    {
        m_fontStale = true;
        changed();
    }
};

class PictureItem final : public Item<render::BoardPicture>
{
public:
    PictureItem(frmSummary &board, const QString &name)
        : Item(board, name, true)
    {
        m_visible = false; // a picture starts hidden
    }

    void LoadPicture(const QString &fileName) override
    {
        m_image = fileName.isEmpty() ? QImage() : m_board.Picture(fileName);
        m_fileName = fileName;
        changed();
    }
    void SetStretch(bool stretch) override
    {
        m_stretch = stretch;
        changed();
    }
    void BringToFront() override { } // pictures are painted after the cells they cover

    QString m_fileName;
};

} // namespace

BoardItem::BoardItem(frmSummary &board, QString name, bool picture)
    : m_board(board)
    , m_name(std::move(name))
    , m_picture(picture)
{
}

bool BoardItem::isVisibleTo(const QWidget *board) const
{
    return m_visible && (m_page < 0 || m_page == m_board.CurrentPage())
           && (!board || board == &m_board);
}

const QFont &BoardItem::font() const
{
    if (m_fontStale) {
        m_font = m_board.BoardFont(m_fontName, m_fontSize, m_bold);
        m_fontStale = false;
    }
    return m_font;
}

qint32 BoardItem::tagPosition() const
{
    return m_tagFits ? m_tagValue : support::ToLong(m_tag); // fails as the text would
}

QPalette BoardItem::palette() const
{
    QPalette p;
    p.setColor(QPalette::Window, m_back);
    p.setColor(QPalette::WindowText, m_fore);
    return p;
}

QPixmap BoardItem::pixmap() const
{
    return m_image.isNull() ? QPixmap() : QPixmap::fromImage(m_image);
}

void BoardItem::place()
{
    const QRect before = m_geometry;
    m_geometry = QRect(m_pxLeft, m_pxTop, std::max(0, m_pxWidth), std::max(0, m_pxHeight));
    if (m_board.m_settled)
        m_board.update(before);
    changed();
}

// While the renderer builds the board, the board is painted once at the end.
void BoardItem::changed()
{
    if (m_board.m_settled && m_board.isVisible())
        m_board.update(m_geometry);
}

frmSummary::frmSummary(const Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_services(services)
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

bool frmSummary::SetLineVisible(qint32 position)
{
    return support::trap({"SetLineVisible", Component}, false, [&] {
        revealed(m_model.Reveal(position));
        return true;
    });
}

void frmSummary::revealed(const render::RevealStep &step)
{
    if (step.revealed)
        showLinesOf(step.position);
    if (step.noted)
        update(cornerRect());
    if (step.page >= 0) // the room sees the place it was shown, on whichever page it is
        update();
    if (step.changed())
        shownChanged();
}

void frmSummary::showLinesOf(qint32 position)
{
    for (const render::BoardLine &line : m_model.Lines()) {
        if (line.position != position)
            continue;
        for (qint32 k = 0; k < 4; ++k) {
            BoardItem *element = Element(line.element + k);
            if (element && !element->m_visible) {
                element->m_visible = true;
                element->changed();
            }
        }
    }
}

void frmSummary::Form_KeyPress(qint16 keyAscii)
{
    support::trapVoid({"Form_KeyPress", Component}, [&] {
        switch (keyAscii) {
        case '3': reveal(3); break;
        case '2': reveal(2); break;
        case '1': reveal(1); break;
        case KeySpace: showPage(m_model.Page() + m_model.PageStep()); break;
        case KeyQuestion: showHelp(true); break;
        case KeyEscape:
            if (m_spotlight.active()) { // the place was never put into its line
                m_spotlight.stop();
                m_model.DropSpotlight();
                shownChanged();
            }
            if (!m_services.windows.Unload(this))
                close();
            break;
        default: break;
        }
    });
}

void frmSummary::Form_KeyDown(int keyCode)
{
    support::trapVoid({"Form_KeyDown", Component}, [&] {
        switch (keyCode) {
        case Qt::Key_PageDown: showPage(m_model.Page() + m_model.PageStep()); break;
        case Qt::Key_PageUp: showPage(m_model.Page() - m_model.PageStep()); break;
        case Qt::Key_Home: showPage(m_model.FirstPage()); break;
        case Qt::Key_End: showPage(m_model.LastPage()); break;
        case Qt::Key_F1: showHelp(true); break;
        // The presenter changes what the room sees without leaving the board:
        // the main window's own operations, which replace this board.
        case Qt::Key_F7: present({5}); break;
        case Qt::Key_F8: present({6}); break;
        case Qt::Key_Left: present({12, 5}); break;
        case Qt::Key_Right: present({13, 5}); break;
        default: break;
        }
    });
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
    // Publishes the board without the spotlight.
    revealed(m_model.EndSpotlight());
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

QRect frmSummary::cornerRect() const
{
    // Below the heading and above the first line, at the right: clear of the
    // title however long it is, and of every line.
    const BoardItem *heading = Element(QStringLiteral("lblHeading"));
    if (!heading)
        return {};
    const QRect title = heading->m_geometry;
    int bottom = title.bottom() + 1 + title.height() / 3; // where the lines begin
    for (const auto &element : m_elements) {
        if (element.get() != heading && element->m_geometry.height() > 0) {
            bottom = element->m_geometry.top();
            break;
        }
    }
    const int inset = Px(render::TextInset(heading->m_height));
    return QRect(QPoint(title.left() + title.width() / 2, title.bottom() + 1),
                 QPoint(title.right() - inset, bottom - 1));
}

bool frmSummary::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == this || isAncestorOf(qobject_cast<QWidget *>(watched)))) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (m_helpShown) {
            // The key that hides the help does nothing else; Shift on its
            // way to a character is no key yet.
            switch (key.key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_AltGr:
            case Qt::Key_Meta: break;
            default: showHelp(false); break;
            }
            return true;
        }
        if (m_spotlight.active() && CharCode(key) != KeyEscape) {
            // The next key puts the place into its line, and does nothing
            // else: a quick second press of the same key skips the spotlight.
            switch (key.key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_AltGr:
            case Qt::Key_Meta: break;
            default: endSpotlight(); break;
            }
            return true;
        }
        if (IsBoardKey(key.key()))
            Form_KeyDown(key.key());
        else if (const int code = CharCode(key))
            Form_KeyPress(static_cast<qint16>(code));
    }
    return QWidget::eventFilter(watched, event); // the key goes on unchanged
}

void frmSummary::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (const auto &element : m_elements) {
        const BoardItem &e = *element;
        if (!e.isVisibleTo(this) || e.m_geometry.isEmpty() || !dirty.intersects(e.m_geometry))
            continue;
        if (e.m_picture) {
            if (e.m_image.isNull())
                continue;
            const QString key = static_cast<const PictureItem &>(e).m_fileName + u'|'
                                + QString::number(e.width()) + u'x' + QString::number(e.height());
            auto scaled = m_scaled.find(key);
            if (scaled == m_scaled.end())
                scaled = m_scaled.insert(key, QPixmap::fromImage(e.m_image.scaled(
                                                  e.m_geometry.size(), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation)));
            painter.drawPixmap(e.m_geometry.topLeft(), *scaled);
            continue;
        }
        painter.fillRect(e.m_geometry, e.m_back);
        if (e.m_text.isEmpty())
            continue;
        painter.setClipRect(e.m_geometry); // a text never reaches past its cell
        painter.setFont(e.font());
        painter.setPen(e.m_fore);
        const QRect text = TextBox(e.m_geometry, e.m_alignment, Px(render::TextInset(e.m_height)));
        painter.drawText(text, static_cast<int>(e.m_alignment) | Qt::TextSingleLine, e.m_text);
        painter.setClipping(false);
    }
    if (!PageMark().isEmpty() && dirty.intersects(m_markGeometry)) {
        const BoardItem *heading = Element(QStringLiteral("lblHeading"));
        painter.setFont(m_markFont);
        painter.setPen(heading ? heading->m_fore : palette().color(QPalette::WindowText));
        painter.drawText(m_markGeometry, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                         PageMark());
    }
    const QString corner = CornerText();
    const QRect note = cornerRect();
    if (!corner.isEmpty() && note.height() > 0 && dirty.intersects(note)) {
        const BoardItem *heading = Element(QStringLiteral("lblHeading"));
        QFont font = heading ? heading->font() : this->font();
        font.setBold(false);
        // As large as the gap below the heading holds.
        font.setPixelSize(std::max(1, note.height() * 7 / 8));
        painter.setFont(font);
        painter.setPen(heading ? heading->m_fore : palette().color(QPalette::WindowText));
        painter.drawText(note, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, corner);
    }
    if (m_spotlight.active()) {
        const BoardItem *heading = Element(QStringLiteral("lblHeading"));
        m_spotlight.paint(painter, rect(), heading ? heading->m_fontName : font().family());
    }
    if (m_helpShown) {
        // In the board's font at the lines' size (two thirds of the
        // heading's), in the heading's colours.
        const BoardItem *heading = Element(QStringLiteral("lblHeading"));
        PaintBoardHelp(painter, rect(), heading ? heading->m_fontName : font().family(),
                       heading ? std::max(1, heading->m_fontSize * 2 / 3) : 24,
                       palette().color(QPalette::Window),
                       heading ? heading->m_fore : palette().color(QPalette::WindowText));
    }
}

QScreen *frmSummary::ChooseScreen(const QList<QScreen *> &screens, const QScreen *mainScreen)
{
    if (screens.isEmpty())
        return nullptr;
    for (QScreen *screen : screens) {
        if (screen != mainScreen)
            return screen;
    }
    return screens.front();
}

QScreen *frmSummary::BoardScreen() const
{
    if (!m_screen) {
        // The main window is the active one, or else any other shown top-level window.
        const QWidget *main = QApplication::activeWindow();
        if (main == this)
            main = nullptr;
        if (!main) {
            for (const QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget != this && widget->isVisible()) {
                    main = widget;
                    break;
                }
            }
        }
        const QScreen *mainScreen = main ? main->screen() : QGuiApplication::primaryScreen();
        m_screen = ChooseScreen(QGuiApplication::screens(), mainScreen);
    }
    return m_screen;
}

BoardItem *frmSummary::Element(qint32 index) const
{
    if (index < 0 || index >= ElementCount())
        return nullptr;
    return m_elements[static_cast<std::size_t>(index)].get();
}

BoardItem *frmSummary::Element(const QString &name) const
{
    return m_elementNames.value(NameKey(name), nullptr);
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
    m_settled = true;
    m_model.Drawn();
    update();
    shownChanged(); // drawn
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

render::BoardSnapshot frmSummary::Snapshot() const
{
    return m_model.Snapshot();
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

const frmSummary::BoardFace &frmSummary::Face(const QString &family, qint32 points, bool bold) const
{
    if (m_lastFace && m_lastFaceKey.points == points && m_lastFaceKey.bold == bold
        && m_lastFaceKey.family == family)
        return *m_lastFace;
    FaceKey key{family, points, bold};
    auto it = m_faces.find(key);
    if (it == m_faces.end()) {
        QFont f(family);
        f.setPointSize(std::clamp(points, 1, 1000));
        f.setBold(bold);
        it = m_faces.try_emplace(key, f, QFontMetricsF(f, const_cast<frmSummary *>(this))).first;
    }
    m_lastFace = &it->second;
    m_lastFaceKey = std::move(key);
    return *m_lastFace;
}

QFont frmSummary::BoardFont(const QString &family, qint32 points, bool bold) const
{
    return Face(family, points, bold).font;
}

// Measured in the board's own resolution, as it will be painted.
render::TextExtent frmSummary::MeasureText(const QString &fontName, qint32 points, bool bold,
                                           const QString &text) const
{
    const BoardFace &face = Face(fontName, points, bold);
    const QFontMetricsF &metrics = face.metrics;
    const double dpi = dotsPerInch();
    // A pixel more each way for the rounding of the cell edges.
    if (face.height < 0) {
        face.height = static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())) + 1;
        face.heightTwips = support::PixelsToTwips(face.height, dpi); // the board keeps its dpi
    }
    // Latin text is measured from each character's own advance, which leaves
    // out the kerning that only ever tightens it (plus a fiftieth for safety):
    // shaping every name at every size tried would cost more than painting
    // the whole board. Summing the advances costs no more than finding the
    // text among those measured, so only shaped texts are kept. No combining
    // mark lies below U+0250; other scripts are shaped.
    qreal advance = 0;
    bool latin = true;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= face.advances.size()) {
            latin = false;
            break;
        }
        qreal &known = face.advances[code];
        if (known < 0)
            known = metrics.horizontalAdvance(c);
        advance += known;
    }
    if (latin) {
        const int width = static_cast<int>(std::ceil(advance * 1.02)) + 1;
        return {support::PixelsToTwips(width, dpi), face.heightTwips};
    }
    if (const auto known = face.measured.constFind(text); known != face.measured.cend())
        return *known; // the layout asks again for the widest texts
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 1;
    const render::TextExtent extent{support::PixelsToTwips(width, dpi), face.heightTwips};
    face.measured.insert(text, extent);
    return extent;
}

// The ink as the board's own painting puts it, each character painted once
// (TextInk); a text's is kept, as the layout may ask for it again.
render::TextInk frmSummary::MeasureInk(const QString &fontName, qint32 points, bool bold,
                                       const QString &text, qint32 cellHeight) const
{
    const BoardFace &face = Face(fontName, points, bold);
    const int cellPx = Px(cellHeight);
    const std::pair<int, QString> key(cellPx, text);
    if (const auto known = face.ink.constFind(key); known != face.ink.cend())
        return *known;
    const InkRows rows = TextInk(face.font, text, cellPx, dotsPerInch());
    const double dpi = dotsPerInch();
    // Counted from both edges, so that ink on the cell's last row is inside it.
    const render::TextInk ink{support::PixelsToTwips(rows.top, dpi),
                              cellHeight - support::PixelsToTwips(cellPx - rows.bottom, dpi)};
    face.ink.insert(key, ink);
    return ink;
}

// The model holds the pages and the page shown.
void frmSummary::SetPages(qint32, const render::BoardBox &mark, qint32 markFontSize)
{
    m_markGeometry = QRect(Px(mark.left), Px(mark.top), std::max(0, Px(mark.width)),
                           std::max(0, Px(mark.height)));
    const BoardItem *heading = Element(QStringLiteral("lblHeading"));
    m_markFont = BoardFont(heading ? heading->m_fontName : QString(), markFontSize, false);
    update();
}

QImage frmSummary::Picture(const QString &fileName)
{
    if (const auto it = m_pictures.constFind(fileName); it != m_pictures.cend())
        return *it;
    QImage image = ReadBoardPicture(fileName);
    m_pictures.insert(fileName, image);
    return image;
}

QString frmSummary::claimName(const QString &name) const
{
    QString key = NameKey(name);
    if (m_elementNames.contains(key))
        support::raise(support::err::NameInUse,
                       QStringLiteral("There is already a control with the name '%1'").arg(name));
    return key;
}

BoardItem &frmSummary::adopt(const QString &key, std::unique_ptr<BoardItem> element)
{
    BoardItem &e = *element;
    m_elementNames.insert(key, &e);
    m_elements.push_back(std::move(element));
    return e;
}

void frmSummary::ExpectElements(qint32 count)
{
    const auto total = static_cast<std::size_t>(std::max(0, count)) + m_elements.size();
    m_elements.reserve(total);
    m_elementNames.reserve(static_cast<qsizetype>(total));
}

render::BoardLabel &frmSummary::AddLabel(const QString &name)
{
    const QString key = claimName(name);
    auto label = std::make_unique<LabelItem>(*this, name);
    LabelItem &l = *label;
    adopt(key, std::move(label));
    return l;
}

render::BoardPicture &frmSummary::AddPicture(const QString &name)
{
    const QString key = claimName(name);
    auto picture = std::make_unique<PictureItem>(*this, name);
    PictureItem &p = *picture;
    adopt(key, std::move(picture));
    return p;
}

} // namespace rankery::ui
