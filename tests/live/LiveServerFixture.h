#pragma once

// The page server as the tests start it: the real server process on
// loopback, fed by a publisher of the test's own, and boards to show.

#include "live/LiveService.h"
#include "render/BoardSnapshot.h"

#include "tests/live/LiveClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

namespace rankery::live {

using test::Answer;
using test::LiveClient;

inline constexpr qint32 kGreen = 65280; // blue * 65536 + green * 256 + red

// A board of ten teams; the places below firstVisible are hidden, and the
// top three teams carry "Secret" in their names so a leak is easy to find.
inline render::BoardSnapshot Board(qint32 firstVisible, qint32 teams = 10)
{
    render::BoardSnapshot board;
    board.Heading = QStringLiteral("Rankery Results");
    board.BackColour = 0x800000; // navy
    board.HeadingColour = 0xFFFFFF;
    board.FontName = QStringLiteral("Arial");
    for (qint32 place = 1; place <= teams; ++place) {
        render::BoardSnapshotLine line;
        line.Position = place;
        line.Hidden = place < firstVisible;
        line.TeamName
            = (place <= 3 ? QStringLiteral("Secret %1") : QStringLiteral("Team %1")).arg(place);
        line.Place = QString::number(place);
        line.Total = QString::number(200 - place);
        line.Joker = place == 5;
        line.BackColour = kGreen;
        line.ForeColour = 0;
        board.Lines.append(line);
    }
    return board;
}

inline QJsonObject Json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

class LiveServerTest : public ::testing::Test
{
protected:
    void SetUp() override { StartWith(LiveLimits{}); }

    void StartWith(const LiveLimits &limits)
    {
        QString error;
        ASSERT_TRUE(m_service.Start(QStringLiteral("127.0.0.1"), 0, &error, limits))
            << error.toStdString();
        m_port = m_service.Port();
    }

    Answer Get(const QByteArray &request)
    {
        LiveClient client(m_port);
        EXPECT_TRUE(client.Connected());
        client.Send(client.WithHost(request));
        return client.Read();
    }

    // The server hands on a snapshot through its event loop: wait until the
    // board's data says so.
    void WaitForSerial(quint64 serial)
    {
        for (int i = 0; i < 200; ++i) {
            if (Json(Get("GET /board.json HTTP/1.1\r\nHost: {host}\r\n\r\n").Body)["serial"]
                    .toInteger()
                >= static_cast<qint64>(serial))
                return;
            QThread::msleep(10);
        }
        FAIL() << "the server never showed snapshot " << serial;
    }

    render::BoardPublisher m_publisher;
    LiveService m_service{m_publisher};
    quint16 m_port = 0;
};

class LiveServerLimitsTest : public LiveServerTest
{
protected:
    void SetUp() override { }
};

} // namespace rankery::live
