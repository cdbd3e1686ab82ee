/*
 * Shows the standings board as a frameless full-screen window on which a renderer places named
 * labels and pictures, measured in twips. AddLabel and AddPicture check the name, create a child
 * widget and register it for lookup by index or name. Positions and sizes rest on BoardScreen,
 * which picks a screen once and keeps it, so the board's reported size and its elements' scale
 * agree. Key presses on the board or an element pass through eventFilter to Form_KeyPress, which
 * reveals lines by their tag or unloads the board. The elements belong to the board, so references
 * to them end with it.
 */
#include "ui/frmSummary.h"

#include "ui/Colour.h"
#include "ui/Form.h"
#include "ui/Window.h"

#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHideEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmSummary";

// The Qt property in which SetTag stores an element's tag; ElementTag reads it by the same name,
// and SetLineVisible matches on it.
constexpr const char *TagProperty = "Tag";
constexpr qint16 KeyEscape = 27;

// Shared by both element kinds: lengths arrive in twips and are kept so that
// each edge converts to pixels on its own, as the window's design does.
template<typename Interface> class Element : public QLabel, public Interface
{
public:
    // The resolution is fixed when the element is created; a later change of the screen's scale
    // does not move it.
    Element(QWidget *board, double dotsPerInch)
        : QLabel(board)
        , m_dpi(dotsPerInch)
    {
    }

    void SetLeft(qint32 twips) override
    {
        m_left = twips;
        place();
    }
    void SetTop(qint32 twips) override
    {
        m_top = twips;
        place();
    }
    void SetWidth(qint32 twips) override
    {
        m_width = twips;
        place();
    }
    void SetHeight(qint32 twips) override
    {
        m_height = twips;
        place();
    }
    void SetTag(const QString &tag) override { setProperty(TagProperty, tag); }
    void SetVisible(bool visible) override { setVisible(visible); }

private:
    // Runs after each setter, so position and size may arrive in any order; lengths not yet set
    // count as 0. At 96 dots per inch 15 twips make one pixel, and a negative width or height
    // becomes 0.
    void place()
    {
        setGeometry(support::TwipsToPixels(m_left, m_dpi), support::TwipsToPixels(m_top, m_dpi),
                    std::max(0, support::TwipsToPixels(m_width, m_dpi)),
                    std::max(0, support::TwipsToPixels(m_height, m_dpi)));
    }

    double m_dpi;
    qint32 m_left = 0;
    qint32 m_top = 0;
    qint32 m_width = 0;
    qint32 m_height = 0;
};

class LabelElement final : public Element<render::BoardLabel>
{
public:
    LabelElement(QWidget *board, double dotsPerInch)
        : Element(board, dotsPerInch)
    {
        setAutoFillBackground(true); // a cell paints its own background
        setTextFormat(Qt::PlainText); // names are shown as typed, never read as markup
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    void SetFontName(const QString &fontName) override
    {
        // The present font is copied, changed in one respect and set again, so family, size and
        // weight can be set in any order without undoing each other.
        QFont f = font();
        f.setFamily(fontName);
        setFont(f);
    }
    void SetFontSize(qint32 points) override
    {
        QFont f = font();
        // Qt accepts point sizes above 0 only, so 0 or less becomes 1.
        f.setPointSize(std::max(1, points));
        setFont(f);
    }
    void SetFontBold(bool bold) override
    {
        QFont f = font();
        f.setBold(bold);
        setFont(f);
    }
    void SetCaption(const QString &text) override { setText(text); }
    void SetBackColor(qint32 colour) override { setColour(QPalette::Window, colour); }
    void SetForeColor(qint32 colour) override { setColour(QPalette::WindowText, colour); }
    // 1 is right and 2 is centred; any other value is left. The text stays centred vertically in
    // each case.
    void SetAlignment(qint32 alignment) override
    {
        Qt::Alignment horizontal = Qt::AlignLeft;
        if (alignment == 1)
            horizontal = Qt::AlignRight;
        else if (alignment == 2)
            horizontal = Qt::AlignHCenter;
        setAlignment(horizontal | Qt::AlignVCenter);
    }

private:
    // Changes one role in a copy of the palette, so the background and text colours do not
    // overwrite each other.
    void setColour(QPalette::ColorRole role, qint32 colour)
    {
        QPalette p = palette();
        p.setColor(role, ToQColor(colour));
        setPalette(p);
    }
};

class PictureElement final : public Element<render::BoardPicture>
{
public:
    PictureElement(QWidget *board, double dotsPerInch)
        : Element(board, dotsPerInch)
    {
        // Qt shows a window's children along with it unless they were hidden explicitly, so this
        // keeps the picture out of sight until SetVisible(true).
        hide();
    }

    // An empty name removes the picture. A missing file and an unreadable one raise different
    // errors, and the old picture stays in both cases because the new one is set last.
    void LoadPicture(const QString &fileName) override
    {
        if (fileName.isEmpty()) {
            clear();
            return;
        }
        if (!QFileInfo(fileName).isFile())
            support::raise(support::err::FileNotFound);
        QImage image;
        if (!image.load(fileName))
            support::raise(support::err::InvalidPicture);
        setPixmap(QPixmap::fromImage(image));
    }
    void SetStretch(bool stretch) override { setScaledContents(stretch); }
    // This is QWidget's raise, which lifts the widget above its siblings; the error function of
    // that name needs its support:: prefix here.
    void BringToFront() override { raise(); }
};

} // namespace

frmSummary::frmSummary(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSummary"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // The board filters its own events as well as its elements', so all keys take one path
    // whichever of them has the focus.
    installEventFilter(this);
}

frmSummary::~frmSummary() = default;

// Position 2 shows each element whose name starts with "lblLabel" and whose tag is the number 2,
// so a whole line appears at once. The tag is tested as a number before it is converted, since
// others may be empty or text. The result is true even when nothing matched.
bool frmSummary::SetLineVisible(qint32 position)
{
    return support::trap({"SetLineVisible", Component}, false, [&] {
        for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
            QLabel *element = *it;
            const QString tag = ElementTag(*element);
            if (element->objectName().startsWith(QLatin1String("lblLabel"), Qt::CaseSensitive)
                && support::IsNumeric(tag) && support::ToLong(tag) == position)
                element->setVisible(true);
        }
        return true;
    });
}

void frmSummary::Form_KeyPress(qint16 keyAscii)
{
    support::trapVoid({"Form_KeyPress", Component}, [&] {
        switch (keyAscii) {
        case '3': SetLineVisible(3); break;
        case '2': SetLineVisible(2); break;
        case '1': SetLineVisible(1); break;
        case KeyEscape:
            // close() covers a board that UnloadForm did not unload.
            if (!UnloadForm(this))
                close();
            break;
        default: break;
        }
    });
}

bool frmSummary::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == this || isAncestorOf(qobject_cast<QWidget *>(watched)))) {
        // Code 0 means the key produces no character, as with Shift alone, and is passed over.
        if (const int code = CharCode(*static_cast<QKeyEvent *>(event)))
            Form_KeyPress(static_cast<qint16>(code));
    }
    return QWidget::eventFilter(watched, event); // the key goes on unchanged
}

// Takes the first screen in list order that is not the main one: with A as main among A, B and C
// it is B. If A is the only screen, A is returned.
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
    // The choice is kept so that later measurements agree with it. The guarded pointer turns null
    // if that screen is removed, and the next call chooses again.
    if (!m_screen) {
        // The main window is the active one, or else any other shown top-level window.
        const QWidget *main = QApplication::activeWindow();
        // Once the board itself is active it must not pass for the main window, or its own screen
        // would be the one avoided.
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

QLabel *frmSummary::Element(qint32 index) const
{
    if (index < 0 || index >= ElementCount())
        return nullptr;
    return m_elements[static_cast<std::size_t>(index)];
}

QLabel *frmSummary::Element(const QString &name) const
{
    return m_elementNames.value(name.toLower(), nullptr);
}

QString frmSummary::ElementTag(const QLabel &element)
{
    return element.property(TagProperty).toString();
}

void frmSummary::ShowBoard()
{
    // Noted before the board is activated, because afterwards the active window would be the board
    // itself. hideEvent hands the keyboard back to this window.
    if (QWidget *active = QApplication::activeWindow(); active && active != this)
        m_opener = active;
    // Without a window manager nobody maximises the board: its geometry is set
    // to its screen's, and it is shown full-screen there.
    if (QScreen *screen = BoardScreen()) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    ActivateBoard();
}

void frmSummary::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, for example on minimising; the keyboard
    // goes back just when the program hides the board.
    if (!event->spontaneous())
        GiveKeyboardBack(m_opener);
}

void frmSummary::PassEvents()
{
    // Waiting key presses are delivered here as well as repaints, so Form_KeyPress can run inside
    // this call.
    QCoreApplication::processEvents();
}

void frmSummary::ActivateBoard()
{
    if (!isVisible())
        showFullScreen();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

double frmSummary::dotsPerInch() const
{
    const QScreen *screen = BoardScreen();
    // 96 is used when there is no screen to ask.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

// The board fills its screen, so its size is the screen's, known before any
// window manager has reacted to the show.
qint32 frmSummary::OuterWidth() const
{
    const QScreen *screen = BoardScreen();
    // A screen 1920 pixels wide at 96 dots per inch gives 28800 twips.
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

// Ignores case, so "lblA" clashes with "LBLA". It runs before the widget is created, and a clash
// therefore leaves nothing behind on the board.
void frmSummary::claimName(const QString &name) const
{
    if (m_elementNames.contains(name.toLower()))
        support::raise(support::err::NameInUse,
                       QStringLiteral("There is already a control with the name '%1'").arg(name));
}

// The element must have its object name by now, since that name becomes the lookup key.
void frmSummary::adopt(QLabel *element)
{
    element->installEventFilter(this);
    m_elements.push_back(element);
    m_elementNames.insert(element->objectName().toLower(), element);
}

render::BoardLabel &frmSummary::AddLabel(const QString &name)
{
    claimName(name);
    auto *label = new LabelElement(this, dotsPerInch()); // owned by the board
    label->setObjectName(name);
    adopt(label);
    return *label;
}

render::BoardPicture &frmSummary::AddPicture(const QString &name)
{
    claimName(name);
    auto *picture = new PictureElement(this, dotsPerInch()); // owned by the board
    picture->setObjectName(name);
    adopt(picture);
    return *picture;
}

} // namespace rankery::ui
