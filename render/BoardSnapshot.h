#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// What the board shows at one moment, for anything outside the window that
// shows it too (the live page). The board publishes a new snapshot whenever
// what it shows changes: when it is drawn, on each reveal, on a page change
// and when it closes. Colours are blue * 65536 + green * 256 + red, as on the
// board.
namespace rankery::render {

struct BoardSnapshotLine
{
    qint32 Position = 0;
    QString Place; // the position as the board shows it
    QString TeamName;
    QString Total; // the score as the board shows it, Joker doubling included
    bool Joker = false;
    qint32 Page = 0; // the board's page that holds the line, 0-based
    qint32 BackColour = 0;
    qint32 ForeColour = 0;
    // A line still hidden on the board. The publisher drops such lines before
    // anyone can read the snapshot, so a hidden place never leaves the board.
    bool Hidden = false;
};

struct BoardSnapshot
{
    enum class State {
        NoBoard, // no board has been shown since the program started
        Open, // the board is on the screen
        Closed, // the board was closed; the lines are what it last showed
    };

    State BoardState = State::NoBoard;
    QString Heading;
    QString PageMark; // "1/3" while the board shows one of several pages, else empty
    QString Note; // what the board tells the room in the heading's corner ("No 3rd place")
    qint32 BackColour = 0; // the board's background
    qint32 HeadingColour = 0; // the heading's text
    QString FontName;
    QList<BoardSnapshotLine> Lines; // in the board's order; never a hidden one once published
    // The lines of the board's other pages, in the board's order, so that a
    // team can be found wherever it is; never a hidden one once published.
    QList<BoardSnapshotLine> OtherPages;
    // How many lines of each the publisher dropped as hidden: the board
    // keeps their slots, so the room sees how many places are still to come.
    qint32 HiddenLines = 0;
    qint32 HiddenOtherPages = 0;
    // The place shown alone across the board before it goes into its line
    // (every team tied at it); empty when there is none.
    QList<BoardSnapshotLine> Spotlight;
    quint64 Serial = 0; // set by the publisher, one higher for each snapshot
};

using BoardSnapshotRef = std::shared_ptr<const BoardSnapshot>;

// The one place that holds what the board shows. publish() and boardClosed()
// come from the board's thread; readers (a server on its own thread) take the
// current snapshot or subscribe. A subscriber is called on the publishing
// thread with the new snapshot and must only hand it on (queue it to its own
// thread), never block.
class BoardPublisher
{
public:
    using Subscriber = std::function<void(const BoardSnapshotRef &)>;

    BoardPublisher();
    Q_DISABLE_COPY_MOVE(BoardPublisher)

    // Replaces the snapshot; hidden lines are dropped here.
    void publish(BoardSnapshot snapshot);
    // Keeps the last lines and marks the board closed; nothing when no board
    // was ever shown or it is already closed.
    void boardClosed();

    BoardSnapshotRef current() const;

    // The subscriber is called for each later snapshot until unsubscribe()
    // returns; unsubscribe waits for a call in progress.
    qint64 subscribe(Subscriber subscriber);
    void unsubscribe(qint64 id);

private:
    void store(BoardSnapshot snapshot);

    mutable std::mutex m_mutex; // guards m_current, m_serial and m_subscribers
    std::mutex m_notifying; // one notification at a time, in publishing order
    BoardSnapshotRef m_current;
    quint64 m_serial = 0;
    qint64 m_nextId = 1;
    std::vector<std::pair<qint64, std::shared_ptr<Subscriber>>> m_subscribers;
};

} // namespace rankery::render
