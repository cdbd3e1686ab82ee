#pragma once

#include "support/Failure.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace rankery::support {

// An ordered list of shared references, indexed from 0. Count() is the index
// of the last element (-1 when empty), not the number of elements: callers walk
// from 0 up to and including Count().
template<typename T> class ObjectList
{
public:
    static constexpr const char *Component = "ObjectList";

    using Ref = std::shared_ptr<T>;

    qint32 Count() const { return static_cast<qint32>(m_items.size()) - 1; }

    // No object beyond the list; a negative index is a caller's fault (9).
    Ref Items(qint32 index) const
    {
        if (index < 0)
            raise(err::SubscriptOutOfRange);
        return index <= Count() ? m_items[static_cast<std::size_t>(index)] : Ref();
    }

    Ref Item() const { return m_items.empty() ? Ref() : m_items.back(); }

    bool Add(Ref object)
    {
        return trap({"Add", Component}, false, [&] {
            m_items.push_back(std::move(object));
            return true;
        });
    }

    // Removes the first occurrence of that very object.
    bool Remove(const Ref &object)
    {
        return trap({"Remove", Component}, false, [&] {
            for (auto it = m_items.begin(); it != m_items.end(); ++it) {
                if (*it == object) {
                    m_items.erase(it);
                    return true;
                }
            }
            return false;
        });
    }

    // For C++ callers that need the elements in order.
    const std::vector<Ref> &elements() const { return m_items; }
    std::vector<Ref> &elements() { return m_items; }

private:
    std::vector<Ref> m_items;
};

template<typename T>
using ObjectListRef = std::shared_ptr<ObjectList<T>>; // null means "no list" (a failure)

} // namespace rankery::support
