// The program's side of the link to its page server, against servers that
// do not keep to it: one that sends a message longer than the link allows is
// ended and started again, and one that floods the program with requests
// gets no more than the program's bound passed on; the rest, and requests
// that are not a marker's, are answered at once.
#include "live/LiveLimits.h"
#include "live/ServerLink.h"
#include "live/ServerProcess.h"

#include "tests/common/TestFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace rankery::live {
namespace {

// Turns the event loop until the test holds, for at most the time.
bool Until(const std::function<bool()> &test, int milliseconds = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!test() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return test();
}

// A server of the test's own: Python that writes on its standard output
// what its script says, then keeps each answer it is sent in answers.txt
// beside itself.
class ScriptedServer
{
public:
    explicit ScriptedServer(const QString &writes)
    {
        m_path = m_folder.file(QStringLiteral("server.py"));
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/usr/bin/env python3\n"
                   "import json, os, struct, sys\n"
                   "def message(kind, payload):\n"
                   "    return kind + struct.pack('>I', len(payload)) + payload\n"
                   "out = sys.stdout.buffer\n");
        file.write(writes.toUtf8());
        file.write("\nout.flush()\n"
                   "answers = open(os.path.join(os.path.dirname(sys.argv[0]), 'answers.txt'),"
                   " 'w', buffering=1)\n"
                   "stdin = sys.stdin.buffer\n"
                   "while True:\n"
                   "    head = stdin.read(5)\n"
                   "    if len(head) < 5: break\n"
                   "    payload = stdin.read(struct.unpack('>I', head[1:])[0])\n"
                   "    if head[:1] == b'A': answers.write(payload.decode() + '\\n')\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    QString Program() const { return m_path; }
    QList<QJsonObject> Answers() const
    {
        QFile file(m_folder.file(QStringLiteral("answers.txt")));
        QList<QJsonObject> answers;
        if (!file.open(QIODevice::ReadOnly))
            return answers;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                answers.append(QJsonDocument::fromJson(line).object());
        }
        return answers;
    }

private:
    rankery::test::TestFolder m_folder;
    QString m_path;
};

int Listener(quint16 *port)
{
    QString error;
    *port = 0;
    return OpenListener(QStringLiteral("127.0.0.1"), port, 10, &error);
}

TEST(ServerLink, AServerThatSendsTooLongAMessageIsEndedAndStartedAgain)
{
    // A request said to be 1 MiB long, far more than any marker's call.
    const ScriptedServer server(QStringLiteral("out.write(b'R\\x00\\x10\\x00\\x00' + b'x' * 100)\n"
                                               "out.flush()\n"
                                               "import time\ntime.sleep(60)\n"));
    quint16 port = 0;
    const int listener = Listener(&port);
    ASSERT_GE(listener, 0);
    ServerProcess process(server.Program(), listener, port, LiveLimits{});
    int requests = 0;
    QObject::connect(&process, &ServerProcess::MarkerRequested, [&] { ++requests; });
    process.Show("{}");
    process.Start();
    EXPECT_TRUE(Until([&] { return process.Starts.load() >= 3; }));
    EXPECT_EQ(requests, 0);
}

TEST(ServerLink, AFloodOfRequestsIsBoundedAndWhatIsNotAMarkersCallIsRefused)
{
    const QByteArray token = "0123456789abcdef0123456789abcdef";
    const ScriptedServer server(
        QStringLiteral(
            "def request(id, token, method, path, body):\n"
            "    out.write(message(b'R', json.dumps({'id': id, 'token': token, 'method': method,"
            " 'path': path, 'body': body}).encode()))\n"
            "request(1, 'ZZ', 'GET', '/mark/api/quiz', None)\n"
            "request(2, '%1', 'GET', '/board.json', None)\n"
            "request(3, '%1', 'POST', '/mark/api/score', None)\n"
            "out.write(message(b'R', b'not json'))\n"
            "out.write(message(b'X', b'a kind the program does not know'))\n"
            "for id in range(4, 304):\n"
            "    request(id, '%1', 'POST', '/mark/api/score', {'team': 'Owls', 'score': "
            "str(id)})\n")
            .arg(QLatin1StringView(token)));
    quint16 port = 0;
    const int listener = Listener(&port);
    ASSERT_GE(listener, 0);
    ServerProcess process(server.Program(), listener, port, LiveLimits{});
    QList<MarkerRequest> passed;
    QObject::connect(&process, &ServerProcess::MarkerRequested,
                     [&](const MarkerRequest &request) { passed.append(request); });
    process.Show("{}");
    process.Start();
    // 256 wait for the program's answers; the other 44 and the 3 that are
    // no marker's call are answered at once.
    ASSERT_TRUE(Until([&] { return server.Answers().size() >= 47; }));
    EXPECT_EQ(passed.size(), 256);
    EXPECT_EQ(passed.front().Token, token);
    EXPECT_EQ(passed.front().Body["score"].toString(), "4");
    EXPECT_EQ(passed.back().Body["score"].toString(), "259");
    const QList<QJsonObject> answers = server.Answers();
    EXPECT_EQ(answers.size(), 47);
    for (const QJsonObject &answer : answers) {
        const qint64 id = answer["id"].toInteger();
        SCOPED_TRACE(id);
        EXPECT_EQ(answer["status"].toInt(), id <= 3 ? 400 : 503);
        EXPECT_TRUE(id <= 3 || id >= 260);
        EXPECT_FALSE(answer["body"]["message"].toString().isEmpty());
    }
    EXPECT_EQ(process.Starts.load(), 1);

    // Each answer goes back once, by the server's own id.
    process.AnswerMarker(passed[0].Id, 200, {{"saved", true}});
    process.AnswerMarker(passed[0].Id, 200, {{"saved", true}});
    process.AnswerMarker(passed[0].Id + 100000, 200, {{"saved", true}});
    ASSERT_TRUE(Until([&] { return server.Answers().size() >= 48; }));
    QThread::msleep(200);
    QCoreApplication::processEvents();
    const QList<QJsonObject> after = server.Answers();
    ASSERT_EQ(after.size(), 48);
    EXPECT_EQ(after.back()["id"].toInteger(), 4);
    EXPECT_EQ(after.back()["status"].toInt(), 200);
}

} // namespace
} // namespace rankery::live
