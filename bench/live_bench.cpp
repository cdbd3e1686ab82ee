// The live page's server on loopback: the board's data for 100 keep-alive
// clients, the push of one change to 300 clients, and the board's reveal key
// with and without 300 clients. Each is set against a bound of the same run:
// a bare server that answers without parsing, the same bytes written to the
// same number of plain connections, and the reveal with no clients.
#include "ui/board/frmSummary.h"

#include "live/LiveService.h"
#include "render/BoardSnapshot.h"
#include "render/Render.h"

#include "tests/live/LiveClient.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "bench/BenchProgram.h"

namespace {

using namespace rankery;
using live::test::LiveClient;
using live::test::RoomAddress;

render::BoardSnapshot Board(int teams, int hidden)
{
    render::BoardSnapshot board;
    board.Heading = QStringLiteral("Rankery Results");
    for (int place = 1; place <= teams; ++place) {
        render::BoardSnapshotLine line;
        line.Position = place;
        line.Place = QString::number(place);
        line.TeamName = QStringLiteral("Team number %1").arg(place);
        line.Total = QString::number(1000 - place);
        line.Hidden = place <= hidden;
        board.Lines.append(line);
    }
    return board;
}

// A server on its own thread that answers every request head with the same
// bytes, reading nothing of it: the floor of an HTTP answer on loopback.
class BareServer
{
public:
    explicit BareServer(const QByteArray &answer)
    {
        m_thread.start();
        auto *context = new QObject;
        context->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            context,
            [this, context, answer] {
                m_server = new QTcpServer;
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
                QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this, answer] {
                    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
                        QObject::connect(socket, &QIODevice::readyRead, socket, [socket, answer] {
                            const QByteArray in = socket->readAll();
                            for (qsizetype at = in.indexOf("\r\n\r\n"); at >= 0;
                                 at = in.indexOf("\r\n\r\n", at + 4))
                                socket->write(answer);
                        });
                    }
                });
                delete context;
            },
            Qt::BlockingQueuedConnection);
    }
    ~BareServer()
    {
        QMetaObject::invokeMethod(
            m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    quint16 Port() const { return m_port; }

private:
    QThread m_thread;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
};

// 100 keep-alive clients, each with one request in flight: one iteration is
// a request from each and its answer.
void KeepAliveRounds(benchmark::State &state, quint16 port)
{
    const QByteArray request
        = "GET /board.json HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n";
    std::vector<std::unique_ptr<LiveClient>> clients;
    clients.reserve(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i)
        clients.push_back(std::make_unique<LiveClient>(port, 0, RoomAddress(i).constData()));
    for (auto _ : state) {
        for (auto &client : clients)
            client->Send(request);
        for (auto &client : clients) {
            if (client->Read().Status != 200) {
                state.SkipWithError("a request was not answered");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BoardData(benchmark::State &state)
{
    render::BoardPublisher publisher;
    live::LiveService service(publisher);
    QString error;
    service.Start(QStringLiteral("127.0.0.1"), 0, &error);
    publisher.publish(Board(30, 3));
    QThread::msleep(50);
    KeepAliveRounds(state, service.Port());
}
BENCHMARK(BoardData)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareAnswer(benchmark::State &state)
{
    // An answer as long as the board's data with its headers.
    const QByteArray body(2200, 'x');
    BareServer server("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\n\r\n" + body);
    KeepAliveRounds(state, server.Port());
}
BENCHMARK(BareAnswer)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// One change pushed to every client, until each has read it.
void PushFanOut(benchmark::State &state)
{
    render::BoardPublisher publisher;
    live::LiveService service(publisher);
    QString error;
    service.Start(QStringLiteral("127.0.0.1"), 0, &error);
    std::vector<std::unique_ptr<LiveClient>> clients;
    clients.reserve(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i) {
        clients.push_back(
            std::make_unique<LiveClient>(service.Port(), 0, RoomAddress(i).constData()));
        if (!clients.back()->OpenPush() || !clients.back()->NextMessage()) {
            state.SkipWithError("a push client did not connect");
            return;
        }
    }
    const render::BoardSnapshot board = Board(30, 0);
    for (auto _ : state) {
        publisher.publish(board);
        for (auto &client : clients) {
            if (!client->NextMessage()) {
                state.SkipWithError("a client missed the update");
                return;
            }
        }
    }
}
BENCHMARK(PushFanOut)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes written to as many plain loopback connections and read back.
void PlainFanOut(benchmark::State &state)
{
    const QByteArray message(2200, 'x');
    std::vector<std::unique_ptr<LiveClient>> readers;
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost, 0);
    std::vector<std::unique_ptr<QTcpSocket>> writers;
    for (int i = 0; i < state.range(0); ++i) {
        readers.push_back(std::make_unique<LiveClient>(listener.serverPort()));
        listener.waitForNewConnection(1000);
        writers.emplace_back(listener.nextPendingConnection());
    }
    for (auto _ : state) {
        for (auto &writer : writers) {
            writer->write(message);
            writer->flush();
        }
        for (auto &reader : readers) {
            qsizetype got = reader->AllReceived().size();
            const qsizetype want = got - got % message.size() + message.size();
            while (got < want && reader->Fill(1000))
                got = reader->AllReceived().size();
        }
    }
}
BENCHMARK(PlainFanOut)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reveal key on a drawn 30-team board until it is painted, with the
// program's live page serving that many push clients, which a thread reads.
void RevealToPaint(benchmark::State &state)
{
    bench::BenchProgram program;

    live::LiveService &service = program.parts.live();
    QString error;
    service.Start(QStringLiteral("127.0.0.1"), 0, &error);
    std::vector<std::unique_ptr<LiveClient>> clients;
    clients.reserve(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i) {
        clients.push_back(
            std::make_unique<LiveClient>(service.Port(), 0, RoomAddress(i).constData()));
        clients.back()->OpenPush();
    }
    std::atomic<bool> done = false;
    std::thread reader([&] {
        while (!done) {
            for (auto &client : clients)
                client->Fill(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    support::ObjectList<data::Summary> lines;
    for (int place = 1; place <= 30; ++place) {
        auto line = std::make_shared<data::Summary>();
        line->Position = place;
        line->TeamName = QStringLiteral("Team number %1").arg(place);
        line->Score = 1000 - place;
        lines.Add(line);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<ui::frmSummary>(program.services());
        render::Render().RenderResults(*board, lines, QStringLiteral("Rankery Results"), 4,
                                       program.boardLook());
        board->repaint();
        state.ResumeTiming();

        board->Form_KeyPress('3');
        board->repaint();

        state.PauseTiming();
        board.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    done = true;
    reader.join();
    service.Stop();
}
BENCHMARK(RevealToPaint)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
