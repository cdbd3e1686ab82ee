/*
 * Stores the latest board snapshot and hands it to subscribers. publish and boardClosed both end
 * in store, which numbers the snapshot, makes it current and calls the subscribers. Where both
 * mutexes are held, m_notifying is taken before m_mutex; mixing the order could deadlock.
 */
#include "render/BoardSnapshot.h"

#include <algorithm>

namespace rankery::render {

BoardPublisher::BoardPublisher()
    : m_current(std::make_shared<const BoardSnapshot>())
{
}

void BoardPublisher::publish(BoardSnapshot snapshot)
{
    const auto hidden = [](const BoardSnapshotLine &line) { return line.Hidden; };
    snapshot.HiddenLines += static_cast<qint32>(snapshot.Lines.removeIf(hidden));
    snapshot.HiddenOtherPages += static_cast<qint32>(snapshot.OtherPages.removeIf(hidden));
    // A snapshot left at the default state becomes Open, as boardClosed does nothing in another
    // state.
    if (snapshot.BoardState == BoardSnapshot::State::NoBoard)
        snapshot.BoardState = BoardSnapshot::State::Open;
    store(std::move(snapshot));
}

void BoardPublisher::boardClosed()
{
    BoardSnapshot closed;
    {
        // The lock ends with this block, since store locks m_mutex again and a std::mutex cannot
        // be taken twice by one thread.
        const std::lock_guard lock(m_mutex);
        if (m_current->BoardState != BoardSnapshot::State::Open)
            return;
        closed = *m_current;
    }
    closed.BoardState = BoardSnapshot::State::Closed;
    closed.PageMark.clear();
    closed.Note.clear();
    store(std::move(closed));
}

void BoardPublisher::store(BoardSnapshot snapshot)
{
    // Holding m_notifying across the calls keeps subscribers seeing the
    // snapshots in the order they were stored.
    const std::lock_guard notifying(m_notifying);
    BoardSnapshotRef stored;
    std::vector<std::shared_ptr<Subscriber>> subscribers;
    {
        const std::lock_guard lock(m_mutex);
        snapshot.Serial = ++m_serial;
        stored = std::make_shared<const BoardSnapshot>(std::move(snapshot));
        m_current = stored;
        // Copied so that the calls run without m_mutex: a subscriber can call current(), but
        // publish() or unsubscribe() from inside it would lock m_notifying a second time on the
        // same thread.
        for (const auto &entry : m_subscribers)
            subscribers.push_back(entry.second);
    }
    for (const auto &subscriber : subscribers)
        (*subscriber)(stored);
}

BoardSnapshotRef BoardPublisher::current() const
{
    const std::lock_guard lock(m_mutex);
    return m_current;
}

qint64 BoardPublisher::subscribe(Subscriber subscriber)
{
    const std::lock_guard lock(m_mutex);
    const qint64 id = m_nextId++;
    m_subscribers.emplace_back(id, std::make_shared<Subscriber>(std::move(subscriber)));
    return id;
}

void BoardPublisher::unsubscribe(qint64 id)
{
    const std::lock_guard notifying(m_notifying); // no call of it is in progress after this
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_subscribers, [id](const auto &entry) { return entry.first == id; });
}

} // namespace rankery::render
