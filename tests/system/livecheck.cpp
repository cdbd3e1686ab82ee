// Drives the live page of the real program from outside, for live.sh.
//   livecheck browser DEVTOOLS_PORT PAGE_URL STEP...
//     Opens the page in a running headless Chromium through its DevTools
//     protocol and takes the steps in order:
//       text=T        the page shows T within 10 s
//       notext=T      the page does not show T
//       gone=T        the page stops showing T within 10 s
//       lacks=T       nothing the browser received (answers and pushed
//                     messages) holds T
//       forget=       what was received so far no longer counts for lacks=
//       run=CMD       runs CMD with sh -c; the next within= counts from its start
//       within=MS:T   the page shows T at most MS ms after the last run= began
//       size=WxH      the browser's window is W by H pixels (a phone, a TV)
//       origin=O      every request of the page so far went to O (nothing
//                     from the internet)
//       shot=FILE     a screenshot of the page as PNG
//       script=FILE   runs the JavaScript of FILE in the page (to define checks)
//       check=JS      JS (awaited, up to 60 s, when it is a promise) comes to
//                     true; anything else it comes to is told as the failure
//       type=T        types T as a person would, into what has the focus
//       nopush=       opens the page again through a relay on loopback that
//                     passes its requests on but refuses its push
//                     connections, so the page has only its polling
//   livecheck bad PORT
//     The table of bad requests against the program's server; each gets its
//     status or is closed, and a good request is answered afterwards.
//   livecheck attack PORT PROGRAM_PID RESET_CMD REVEAL_CMD REVEALED_TEXT
//     A table of attacks on the server, each from an address of its own
//     (127.0.0.x). Before each, RESET_CMD opens the board afresh; after
//     each, the attack must have been fended off, the program's resident
//     size must be within 5 MB of where it was, and REVEAL_CMD (a reveal
//     key) must bring REVEALED_TEXT to a healthy push client of its own
//     address. Reports the time from the key to that update.
//   livecheck load PORT CLIENTS CMD
//     CLIENTS push connections; runs CMD (a reveal key) and reports the time
//     from its start until each client has its update: median, 99th
//     percentile and the slowest, in ms.
// Everything goes to 127.0.0.1 only. Exit status 0 when every step held.

#include "tests/live/LiveClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <poll.h>
#include <vector>

namespace {

using rankery::live::test::LiveClient;

int failures = 0;

void fail(const QString &what)
{
    std::fprintf(stderr, "FAILED: %s\n", qPrintable(what));
    ++failures;
}

void note(const QString &what)
{
    std::printf("%s\n", qPrintable(what));
    std::fflush(stdout);
}

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// One page of the browser through the DevTools protocol.
class DevTools : public QObject
{
public:
    bool Open(const QUrl &url)
    {
        connect(&m_socket, &QWebSocket::textMessageReceived, this, &DevTools::received);
        QEventLoop loop;
        connect(&m_socket, &QWebSocket::connected, &loop, &QEventLoop::quit);
        connect(&m_socket, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        m_socket.open(url);
        loop.exec();
        return m_socket.state() == QAbstractSocket::ConnectedState;
    }

    QJsonObject Call(const QString &method, const QJsonObject &params = {},
                     qint64 milliseconds = 10000)
    {
        const int id = ++m_lastId;
        m_socket.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}})
                .toJson(QJsonDocument::Compact)));
        QElapsedTimer timer;
        timer.start();
        while (!m_answers.count(id) && timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const QJsonObject answer = m_answers[id];
        m_answers.erase(id);
        if (answer.contains("error"))
            fail(method + " answered " + QJsonDocument(answer).toJson(QJsonDocument::Compact));
        return answer["result"].toObject();
    }

    // The value of a JavaScript expression, awaited when it is a promise.
    QJsonValue Evaluate(const QString &expression)
    {
        const QJsonObject answer = Call("Runtime.evaluate",
                                        {{"expression", expression},
                                         {"awaitPromise", true},
                                         {"returnByValue", true},
                                         {"timeout", 60000}},
                                        65000);
        if (answer.contains("exceptionDetails"))
            return QString::fromUtf8(QJsonDocument(answer["exceptionDetails"].toObject())
                                         .toJson(QJsonDocument::Compact));
        return answer["result"].toObject()["value"];
    }

    QString Text()
    {
        return Call("Runtime.evaluate",
                    {{"expression", "document.body ? document.body.innerText : ''"}})["result"]
            .toObject()["value"]
            .toString();
    }

    // Bodies of the answers and the pushed messages, fetched as they finish.
    QByteArray Received()
    {
        for (const QString &request : std::exchange(m_finished, {})) {
            const QJsonObject body = Call("Network.getResponseBody", {{"requestId", request}});
            m_received += body["base64Encoded"].toBool()
                              ? QByteArray::fromBase64(body["body"].toString().toLatin1())
                              : body["body"].toString().toUtf8();
        }
        return m_received;
    }

    const QStringList &Requested() const { return m_requested; }
    void Forget()
    {
        Received();
        m_received.clear();
    }

private:
    void received(const QString &text)
    {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.contains("id")) {
            m_answers[message["id"].toInt()] = message;
            return;
        }
        const QString method = message["method"].toString();
        const QJsonObject params = message["params"].toObject();
        if (method == "Network.loadingFinished")
            m_finished << params["requestId"].toString();
        else if (method == "Network.webSocketFrameReceived")
            m_received += params["response"].toObject()["payloadData"].toString().toUtf8();
        else if (method == "Network.requestWillBeSent")
            m_requested << params["request"].toObject()["url"].toString();
        else if (method == "Network.webSocketCreated")
            m_requested << params["url"].toString();
        else if (method == "Network.responseReceived")
            m_received += QJsonDocument(params["response"].toObject()["headers"].toObject())
                              .toJson(QJsonDocument::Compact);
    }

    QWebSocket m_socket;
    int m_lastId = 0;
    std::map<int, QJsonObject> m_answers;
    QStringList m_finished;
    QStringList m_requested;
    QByteArray m_received;
};

// Passes each connection on to the program, unless its first request asks
// for a WebSocket: that one is closed, as a network that breaks push would.
class NoPushRelay : public QObject
{
public:
    explicit NoPushRelay(quint16 target)
        : m_target(target)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *visitor = m_server.nextPendingConnection())
                relay(visitor);
        });
    }
    quint16 Port() const { return m_server.serverPort(); }

private:
    void relay(QTcpSocket *visitor)
    {
        auto *program = new QTcpSocket(visitor);
        auto head = std::make_shared<QByteArray>();
        auto passing = std::make_shared<bool>(false); // after the first head, everything passes
        connect(visitor, &QTcpSocket::disconnected, visitor, &QObject::deleteLater);
        connect(visitor, &QIODevice::readyRead, visitor, [visitor, program, head, passing, this] {
            if (*passing) {
                program->write(ToTarget(visitor->readAll()));
                return;
            }
            *head += visitor->readAll();
            if (!head->contains("\r\n\r\n"))
                return;
            if (head->toLower().contains("\nupgrade: websocket")) {
                visitor->abort();
                return;
            }
            *passing = true;
            program->connectToHost(QHostAddress::LocalHost, m_target);
            program->write(ToTarget(*head));
        });
        connect(program, &QIODevice::readyRead, visitor,
                [visitor, program] { visitor->write(program->readAll()); });
        connect(program, &QTcpSocket::disconnected, visitor, &QTcpSocket::disconnectFromHost);
    }

    // The program answers only its own names: the relay's requests carry
    // the program's address, as those of a page that reached it directly.
    QByteArray ToTarget(QByteArray bytes) const
    {
        const QByteArray mine = "Host: 127.0.0.1:" + QByteArray::number(m_server.serverPort());
        return bytes.replace(mine, "Host: 127.0.0.1:" + QByteArray::number(m_target));
    }

    QTcpServer m_server;
    quint16 m_target;
};

QJsonArray Targets(quint16 port)
{
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port))));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QJsonArray targets = QJsonDocument::fromJson(reply->readAll()).array();
    reply->deleteLater();
    return targets;
}

bool WaitForText(DevTools &page, const QString &text, qint64 milliseconds, QElapsedTimer *since)
{
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer &clock = since ? *since : timer;
    while (true) {
        if (page.Text().contains(text))
            return true;
        if (clock.elapsed() > milliseconds)
            return false;
        wait(10);
    }
}

int Browser(const QStringList &args)
{
    const quint16 port = static_cast<quint16>(args.value(0).toUInt());
    const QString pageUrl = args.value(1);
    QString debugger;
    for (const QJsonValue target : Targets(port)) {
        if (target["type"].toString() == "page") {
            debugger = target["webSocketDebuggerUrl"].toString();
            break;
        }
    }
    DevTools page;
    if (debugger.isEmpty() || !page.Open(QUrl(debugger))) {
        fail("no page to drive in the browser");
        return 1;
    }
    page.Call("Network.enable");
    page.Call("Page.enable");
    page.Call("Page.navigate", {{"url", pageUrl}});

    QElapsedTimer lastRun;
    for (const QString &step : args.mid(2)) {
        const QString what = step.section('=', 0, 0);
        const QString value = step.section('=', 1);
        if (what == "text") {
            if (!WaitForText(page, value, 10000, nullptr))
                fail("the page never showed '" + value + "'; it shows: " + page.Text());
        } else if (what == "gone") {
            QElapsedTimer timer;
            timer.start();
            while (page.Text().contains(value) && timer.elapsed() < 10000)
                wait(50);
            if (page.Text().contains(value))
                fail("the page still shows '" + value + "'");
        } else if (what == "notext") {
            if (page.Text().contains(value))
                fail("the page shows '" + value + "'");
        } else if (what == "lacks") {
            if (page.Received().contains(value.toUtf8()))
                fail("the browser received '" + value + "'");
        } else if (what == "run") {
            lastRun.start();
            if (QProcess::execute("sh", {"-c", value}) != 0)
                fail("'" + value + "' failed");
        } else if (what == "within") {
            const qint64 limit = value.section(':', 0, 0).toLongLong();
            const QString text = value.section(':', 1);
            if (WaitForText(page, text, limit, &lastRun))
                note(QStringLiteral("'%1' shown %2 ms after the key")
                         .arg(text)
                         .arg(lastRun.elapsed()));
            else
                fail(QStringLiteral("'%1' not shown within %2 ms").arg(text).arg(limit));
        } else if (what == "forget") {
            page.Forget();
        } else if (what == "origin") {
            const QString &http = value;
            const QString ws = QString(value).replace(QLatin1String("http:"), QLatin1String("ws:"));
            if (page.Requested().isEmpty())
                fail("the page asked for nothing");
            for (const QString &url : page.Requested()) {
                if (!url.startsWith(http) && !url.startsWith(ws))
                    fail("the page asked for " + url);
            }
        } else if (what == "script") {
            QFile file(value);
            if (!file.open(QIODevice::ReadOnly))
                fail("cannot read " + value);
            const QJsonValue result = page.Evaluate(QString::fromUtf8(file.readAll()));
            if (result.isString())
                fail(value + ": " + result.toString());
        } else if (what == "check") {
            const QJsonValue result = page.Evaluate(value);
            if (result != QJsonValue(true))
                fail(value + " came to "
                     + (result.isString()
                            ? result.toString()
                            : QString::fromUtf8(
                                QJsonDocument(QJsonArray{result}).toJson(QJsonDocument::Compact))));
            else
                note("held: " + value);
        } else if (what == "type") {
            page.Call("Input.insertText", {{"text", value}});
        } else if (what == "nopush") {
            static NoPushRelay relay(QUrl(pageUrl).port());
            page.Call("Page.navigate",
                      {{"url", QStringLiteral("http://127.0.0.1:%1/").arg(relay.Port())}});
            wait(500);
        } else if (what == "size") {
            page.Call("Emulation.setDeviceMetricsOverride",
                      {{"width", value.section('x', 0, 0).toInt()},
                       {"height", value.section('x', 1).toInt()},
                       {"deviceScaleFactor", 1},
                       {"mobile", value.section('x', 0, 0).toInt() < 800}});
            wait(300);
        } else if (what == "shot") {
            const QJsonObject shot = page.Call("Page.captureScreenshot", {{"format", "png"}});
            QFile file(value);
            if (!file.open(QIODevice::WriteOnly))
                fail("cannot write " + value);
            file.write(QByteArray::fromBase64(shot["data"].toString().toLatin1()));
        } else {
            fail("unknown step " + step);
        }
    }
    return failures == 0 ? 0 : 1;
}

int Bad(const QStringList &args)
{
    const quint16 port = static_cast<quint16>(args.value(0).toUInt());
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
    const auto get = [host](const QByteArray &path) {
        return "GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
    };
    struct Case
    {
        const char *what;
        QByteArray request;
        QList<int> statuses; // 0: closed without an answer
    };
    QByteArray manyHeaders = "GET / HTTP/1.1\r\nHost: " + host + "\r\n";
    manyHeaders += "X-Fill: " + QByteArray(100 * 1024, 'h') + "\r\n\r\n";
    const Case cases[] = {
        {"POST with a body",
         "POST / HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 2\r\n\r\nhi",
         {400}},
        {"PUT with a body",
         "PUT /board.json HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 2\r\n\r\n{}",
         {400}},
        {"DELETE", "DELETE /board.json HTTP/1.1\r\nHost: " + host + "\r\n\r\n", {405}},
        {"OPTIONS", "OPTIONS / HTTP/1.1\r\nHost: " + host + "\r\n\r\n", {405}},
        {"PATCH", "PATCH / HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 0\r\n\r\n", {405}},
        {"..", get("/../../../../etc/passwd"), {404, 400, 0}},
        {"%2e%2e", get("/%2e%2e/%2e%2e/%2e%2e/etc/passwd"), {404, 400, 0}},
        {"%00", get("/index.html%00.txt"), {404, 400, 0}},
        {"backslash", get("/..\\..\\Rankery.MDB"), {404, 400, 0}},
        {"a program file", get("/Rankery.MDB"), {404}},
        {"a settings file", get("/Rankery.INI"), {404}},
        {"an over-long request line", get("/" + QByteArray(9000, 'a')), {400, 0}},
        {"a header of 100 KiB", manyHeaders, {431, 0}},
    };
    for (const Case &c : cases) {
        LiveClient client(port);
        client.Send(c.request);
        const rankery::live::test::Answer answer = client.Read(5000);
        const bool leaked = client.AllReceived().contains("root:")
                            || client.AllReceived().contains("SQLite format")
                            || client.AllReceived().contains("[Application]");
        const QString status
            = answer.Status ? QString::number(answer.Status) : QStringLiteral("closed");
        const QString what = QString::fromLatin1(c.what);
        if (!c.statuses.contains(answer.Status) || leaked)
            fail(what + QStringLiteral(": ") + status
                 + (leaked ? QStringLiteral(", a file came back") : QString()));
        else
            note(what + QStringLiteral(": ") + status);
    }

    // A slow client, one byte a second: closed once its head is overdue,
    // while the others are served.
    {
        LiveClient slow(port);
        const QByteArray request = get("/");
        QElapsedTimer timer;
        timer.start();
        int sent = 0;
        bool cut = false;
        while (!cut && sent < request.size() && timer.elapsed() < 20000) {
            cut = !slow.Send(request.mid(sent++, 1));
            LiveClient other(port);
            other.Send(get("/board.json"));
            if (other.Read().Status != 200)
                fail("a visitor was not served while a slow one held on");
            cut = cut || slow.ClosedWithin(1000);
        }
        if (!cut)
            fail("the slow client was never cut off");
        else
            note(QStringLiteral("one byte a second: closed after %1 bytes").arg(sent));
    }

    // 600 connections at once from one address: at most 50 of them stay open.
    {
        std::vector<std::unique_ptr<LiveClient>> clients;
        clients.reserve(600);
        for (int i = 0; i < 600; ++i)
            clients.push_back(std::make_unique<LiveClient>(port));
        int closed = 0;
        for (int round = 0; round < 250 && closed < 550; ++round) {
            closed = 0;
            for (auto &client : clients)
                closed += client->ClosedNow() ? 1 : 0;
            wait(20);
        }
        if (closed < 550) // a refused client of the table may still hold one
            fail(QStringLiteral("600 connections from one address: %1 closed").arg(closed));
        else
            note(QStringLiteral("600 connections from one address: %1 closed at once").arg(closed));
    }

    // A push client that never reads holds nothing up.
    {
        LiveClient stuck(port, 4096);
        if (!stuck.OpenPush())
            fail("the push connection was refused");
        LiveClient other(port);
        other.Send(get("/"));
        if (other.Read().Status != 200)
            fail("a visitor was not served beside a push client that never reads");
        else
            note("a push client that never reads: the others are served");
    }

    LiveClient last(port);
    last.Send(get("/"));
    if (last.Read().Status != 200)
        fail("the server stopped serving");
    return failures == 0 ? 0 : 1;
}

// The resident size of a process in KiB, 0 when it is gone.
qint64 ResidentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Sends the unit again and again, up to the bytes, reading nothing; true
// when the server cut the connection before all of it went.
bool CutBefore(LiveClient &client, const QByteArray &unit, qint64 bytes)
{
    const QByteArray burst = unit.repeated(64 * 1024 / unit.size() + 1);
    for (qint64 sent = 0; sent < bytes; sent += burst.size()) {
        if (!client.Send(burst) || client.ClosedNow())
            return true;
    }
    return client.ClosedWithin(5000);
}

int Attack(const QStringList &args)
{
    const quint16 port = static_cast<quint16>(args.value(0).toUInt());
    const qint64 program = args.value(1).toLongLong();
    const QString reset = args.value(2); // opens the board afresh, its top places hidden
    const QString reveal = args.value(3); // reveals a place, whose team is
    const QByteArray revealed = args.value(4).toUtf8();
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
    const QByteArray frame = LiveClient::ClientFrame(0x9, QByteArray(125, 'p'));

    // The healthy visitor: a phone of its own address that reads everything.
    LiveClient healthy(port, 0, "127.0.0.2");
    if (!healthy.OpenPush() || !healthy.NextMessage()) {
        fail("the healthy push client did not connect");
        return 1;
    }
    // Each attack answers true when the server fended it off.
    struct Case
    {
        const char *what;
        std::function<bool()> attack;
    };
    const auto status = [&](const QByteArray &request, const char *from) {
        LiveClient client(port, 0, from);
        client.Send(request);
        const int answer = client.Read(5000).Status;
        return client.ClosedWithin(5000) ? answer : -answer;
    };
    const Case cases[] = {
        {"a ping flood, nothing read",
         [&] {
             LiveClient flood(port, 4096, "127.0.0.3");
             return flood.OpenPush() && CutBefore(flood, frame, qint64{256} << 20);
         }},
        {"GET /board.json with Upgrade: h2c, then a header of 256 MiB",
         [&] {
             LiveClient client(port, 0, "127.0.0.4");
             client.Send("GET /board.json HTTP/1.1\r\nHost: " + host
                         + "\r\nUpgrade: h2c\r\nConnection: Upgrade\r\n\r\n");
             if (client.Read().Status != 200)
                 return false;
             client.Send("GET / HTTP/1.1\r\nHost: " + host + "\r\nX-Fill: ");
             return CutBefore(client, QByteArray(65536, 'h'), qint64{256} << 20);
         }},
        {"requests whose answers are never read",
         [&] {
             LiveClient client(port, 4096, "127.0.0.5");
             return CutBefore(client, "GET /live.js HTTP/1.1\r\nHost: " + host + "\r\n\r\n",
                              qint64{256} << 20);
         }},
        {"2,000 connections from one address, another served meanwhile",
         [&] {
             std::vector<std::unique_ptr<LiveClient>> crowd;
             crowd.reserve(2000);
             for (int i = 0; i < 2000; ++i)
                 crowd.push_back(std::make_unique<LiveClient>(port, 0, "127.0.0.6"));
             int closed = 0;
             for (int round = 0; round < 250 && closed < 1950; ++round) {
                 closed = 0;
                 for (auto &client : crowd)
                     closed += client->ClosedNow() ? 1 : 0;
                 wait(20);
             }
             LiveClient other(port, 0, "127.0.0.7");
             other.Send("GET /board.json HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
             const bool served = other.Read().Status == 200;
             note(QStringLiteral("  %1 of 2,000 closed at once, the other address %2")
                      .arg(closed)
                      .arg(served ? "served" : "NOT served"));
             return closed == 1950 && served;
         }},
        {"Content-Length twice, differing",
         [&] {
             return status("GET / HTTP/1.1\r\nHost: " + host
                               + "\r\nContent-Length: 0\r\nContent-Length: 4\r\n\r\nGET ",
                           "127.0.0.8")
                    == 400;
         }},
        {"Content-Length: -1",
         [&] {
             return status("GET / HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: -1\r\n\r\n",
                           "127.0.0.8")
                    == 400;
         }},
        {"Content-Length: 99999999999999999999",
         [&] {
             return status("GET / HTTP/1.1\r\nHost: " + host
                               + "\r\nContent-Length: 99999999999999999999\r\n\r\n",
                           "127.0.0.8")
                    == 400;
         }},
        {"a GET with a body",
         [&] {
             return status("GET / HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 2\r\n\r\nhi",
                           "127.0.0.8")
                    == 400;
         }},
        {"an unmasked frame",
         [&] {
             LiveClient client(port, 0, "127.0.0.9");
             return client.OpenPush() && client.Send(LiveClient::ClientFrame(0x1, "hello", false))
                    && client.ClosedWithin(5000);
         }},
        {"a foreign Host (DNS rebinding)",
         [&] {
             return status("GET /board.json HTTP/1.1\r\nHost: quiz.example:"
                               + QByteArray::number(port) + "\r\n\r\n",
                           "127.0.0.10")
                    == 421;
         }},
        {"a WebSocket from a foreign Origin",
         [&] {
             LiveClient client(port, 0, "127.0.0.11");
             return !client.OpenPush("Origin: http://quiz.example\r\n")
                    && client.Handshake().Status == 403
                    && client.Handshake().Header("Access-Control-Allow-Origin").isEmpty()
                    && client.ClosedWithin(5000);
         }},
    };
    for (const Case &c : cases) {
        const QString what = QString::fromLatin1(c.what);
        if (QProcess::execute("sh", {"-c", reset}) != 0)
            fail(what + ": the board did not open");
        // The board's new page has reached the healthy client and the
        // program has settled before its memory is read.
        while (healthy.NextMessage(500)) { }
        const qint64 before = ResidentKiB(program);
        QElapsedTimer took;
        took.start();
        const bool fended = c.attack();
        const qint64 seconds = took.elapsed() / 1000;
        wait(500);
        const qint64 after = ResidentKiB(program);
        QElapsedTimer key;
        key.start();
        QProcess::execute("sh", {"-c", reveal});
        bool reached = false;
        while (!reached && key.elapsed() < 10000) {
            const auto message = healthy.NextMessage(10000 - static_cast<int>(key.elapsed()));
            if (!message)
                break;
            reached = message->contains(revealed);
        }
        const QString line = QStringLiteral("%1: %2 in %3 s; the program %4 -> %5 KiB; "
                                            "the reveal reached a healthy client %6 ms after "
                                            "the key")
                                 .arg(what, fended ? "fended off" : "NOT fended off")
                                 .arg(seconds)
                                 .arg(before)
                                 .arg(after)
                                 .arg(reached ? key.elapsed() : -1);
        if (!fended || after == 0 || after - before > 5 * 1024 || !reached)
            fail(line);
        else
            note(line);
    }
    return failures == 0 ? 0 : 1;
}

int Load(const QStringList &args)
{
    const quint16 port = static_cast<quint16>(args.value(0).toUInt());
    const int count = args.value(1).toInt();
    const QString command = args.value(2);
    std::vector<std::unique_ptr<LiveClient>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(
            std::make_unique<LiveClient>(port, 0, rankery::live::test::RoomAddress(i).constData()));
        if (!clients.back()->OpenPush() || !clients.back()->NextMessage()) {
            fail(QStringLiteral("push client %1 did not connect").arg(i));
            return 1;
        }
    }
    note(QStringLiteral("%1 push clients connected").arg(count));

    QElapsedTimer timer;
    timer.start();
    QProcess::execute("sh", {"-c", command});
    std::vector<qint64> latencies(clients.size(), -1);
    std::size_t done = 0;
    while (done < clients.size() && timer.elapsed() < 10000) {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (latencies[i] >= 0)
                continue;
            if (clients[i]->NextMessage(0)) {
                latencies[i] = timer.elapsed();
                ++done;
            }
        }
    }
    if (done < clients.size()) {
        fail(QStringLiteral("only %1 of %2 clients got the update").arg(done).arg(clients.size()));
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double share) {
        return latencies[std::min(
            latencies.size() - 1,
            static_cast<std::size_t>(share * static_cast<double>(latencies.size())))];
    };
    note(
        QStringLiteral("reveal key to update at %1 clients: median %2 ms, p99 %3 ms, slowest %4 ms")
            .arg(count)
            .arg(at(0.5))
            .arg(at(0.99))
            .arg(latencies.back()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    if (args.value(0) == "browser")
        return Browser(args.mid(1));
    if (args.value(0) == "bad")
        return Bad(args.mid(1));
    if (args.value(0) == "load")
        return Load(args.mid(1));
    if (args.value(0) == "attack")
        return Attack(args.mid(1));
    std::fprintf(stderr, "usage: livecheck browser|bad|load|attack ...\n");
    return 2;
}
