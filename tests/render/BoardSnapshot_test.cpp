/*
 * Checks that the publisher gives its readers finished snapshots of the board, free of hidden
 * lines, and numbers them in the order they were made. The tests build small boards, publish them
 * and read them back through current() or a subscriber. The state starts as NoBoard, turns Open
 * with a publish and Closed with boardClosed(). Serials start at 0 and go up by one with each new
 * snapshot, so an unchanged serial shows that a call did nothing.
 */
#include "render/BoardSnapshot.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace rankery::render {
namespace {

// Each pair is a place and whether it is hidden; place 4 becomes "Team 4" with the total "96".
// Serial and BoardState are not set here, since the tests expect them from the publisher.
BoardSnapshot Board(const std::vector<std::pair<qint32, bool>> &positionsHidden)
{
    BoardSnapshot snapshot;
    snapshot.Heading = QStringLiteral("Rankery Results");
    for (const auto &[position, hidden] : positionsHidden) {
        BoardSnapshotLine line;
        line.Position = position;
        line.TeamName = QStringLiteral("Team %1").arg(position);
        line.Total = QString::number(100 - position);
        line.Hidden = hidden;
        snapshot.Lines.append(line);
    }
    return snapshot;
}

QStringList Names(const BoardSnapshotRef &snapshot)
{
    QStringList names;
    for (const BoardSnapshotLine &line : snapshot->Lines)
        names << line.TeamName;
    return names;
}

TEST(BoardPublisher, StartsWithNoBoard)
{
    BoardPublisher publisher;
    EXPECT_EQ(publisher.current()->BoardState, BoardSnapshot::State::NoBoard);
    EXPECT_TRUE(publisher.current()->Lines.isEmpty());
}

// The hidden places are gone from what anyone can read, whatever their order.
TEST(BoardPublisher, DropsHiddenLines)
{
    BoardPublisher publisher;
    publisher.publish(Board({{1, true}, {2, true}, {3, true}, {4, false}, {5, false}}));
    EXPECT_EQ(Names(publisher.current()), (QStringList{"Team 4", "Team 5"}));
    EXPECT_EQ(publisher.current()->BoardState, BoardSnapshot::State::Open);

    publisher.publish(Board({{1, true}, {2, true}, {3, false}, {4, false}, {5, false}}));
    EXPECT_EQ(Names(publisher.current()), (QStringList{"Team 3", "Team 4", "Team 5"}));
}

TEST(BoardPublisher, ClosedKeepsWhatTheBoardLastShowed)
{
    BoardPublisher publisher;
    publisher.boardClosed(); // no board yet: nothing changes
    EXPECT_EQ(publisher.current()->BoardState, BoardSnapshot::State::NoBoard);
    EXPECT_EQ(publisher.current()->Serial, 0u);

    BoardSnapshot shown = Board({{1, true}, {2, false}});
    // Set only so that closing can be seen to clear it, while the heading and the visible lines
    // stay.
    shown.PageMark = QStringLiteral("1/2");
    publisher.publish(shown);
    publisher.boardClosed();
    const BoardSnapshotRef closed = publisher.current();
    EXPECT_EQ(closed->BoardState, BoardSnapshot::State::Closed);
    EXPECT_EQ(Names(closed), QStringList{"Team 2"});
    EXPECT_EQ(closed->Heading, QStringLiteral("Rankery Results"));
    EXPECT_TRUE(closed->PageMark.isEmpty());

    publisher.boardClosed(); // already closed: no second snapshot
    EXPECT_EQ(publisher.current()->Serial, closed->Serial);
}

TEST(BoardPublisher, SubscribersSeeEverySnapshotInOrderUntilTheyLeave)
{
    BoardPublisher publisher;
    std::vector<quint64> seen;
    // The callback writes to seen by reference, so the list has to live as long as the
    // subscription.
    const qint64 id = publisher.subscribe(
        [&](const BoardSnapshotRef &snapshot) { seen.push_back(snapshot->Serial); });
    publisher.publish(Board({{1, false}}));
    publisher.publish(Board({{1, false}}));
    publisher.boardClosed();
    // Closing makes a snapshot of its own, so two publishes and one close give three serials.
    EXPECT_EQ(seen, (std::vector<quint64>{1, 2, 3}));

    publisher.unsubscribe(id);
    publisher.publish(Board({{1, false}}));
    EXPECT_EQ(seen.size(), 3u);
}

// A reader on another thread always gets a whole snapshot: never a hidden line,
// never a torn list.
TEST(BoardPublisher, ReadersOnAnotherThreadSeeWholeSnapshots)
{
    BoardPublisher publisher;
    std::atomic<bool> done = false;
    std::atomic<int> bad = 0;
    std::thread reader([&] {
        while (!done) {
            // One snapshot is held for the whole inner loop; asking for current() again at each
            // line could mix two boards.
            const BoardSnapshotRef snapshot = publisher.current();
            for (const BoardSnapshotLine &line : snapshot->Lines) {
                if (line.Hidden || line.Position < 1)
                    ++bad;
            }
        }
    });
    // Place 1 is hidden in even rounds and place 3 in every third, so the published list keeps
    // changing length: round 0 leaves one line, round 1 all three.
    for (int i = 0; i < 2000; ++i)
        publisher.publish(Board({{1, i % 2 == 0}, {2, false}, {3, i % 3 == 0}}));
    // The reader loops until this is set, so it must come before the join, which would otherwise
    // wait forever.
    done = true;
    reader.join();
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(publisher.current()->Serial, 2000u);
}

} // namespace
} // namespace rankery::render
