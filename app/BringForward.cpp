#include "app/BringForward.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace rankery::app {

namespace {

void activate(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

// X ignores a request for the keyboard stamped earlier than the last change
// of focus, and Qt stamps its request with the time of the last event it has
// seen, which may be long ago when the host was busy elsewhere. A property
// change on the window brings an event stamped with the server's time; once
// Qt has taken that event in, the window is activated.
class AfterFreshEvent final : public QAbstractNativeEventFilter
{
public:
    AfterFreshEvent() { QCoreApplication::instance()->installNativeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(AfterFreshEvent)

    void activateSoon(QWidget *window)
    {
        m_window = window;
        // Should no event come, the window is activated all the same.
        QTimer::singleShot(1000, window, [this] { activateNow(); });
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        constexpr unsigned char PropertyNotify = 28;
        if (m_window && type == "xcb_generic_event_t"
            && (*static_cast<const unsigned char *>(message) & 0x7f) == PropertyNotify)
            // After Qt has handled the event, which is when it keeps its time.
            QTimer::singleShot(0, m_window, [this] { activateNow(); });
        return false;
    }

private:
    void activateNow()
    {
        if (QWidget *window = m_window.data()) {
            m_window.clear();
            activate(window);
        }
    }

    QPointer<QWidget> m_window;
};

} // namespace

void BringForward(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        activate(window);
        return;
    }
    static AfterFreshEvent waiting;
    waiting.activateSoon(window);
    const QString title = window->windowTitle();
    window->setWindowTitle(title + QLatin1Char(' '));
    window->setWindowTitle(title);
}

} // namespace rankery::app
