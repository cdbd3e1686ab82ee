#pragma once

#include "support/Failure.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace rankery::support {

// A keyed list: keys need not be unique and are compared without regard to
// case; the first match wins. Count() follows the ObjectList rule.
template<typename T> class ObjectMap
{
public:
    static constexpr const char *Component = "ObjectMap";

    using Ref = std::shared_ptr<T>;

    qint32 Count() const { return static_cast<qint32>(m_entries.size()) - 1; }

    bool Add(const QString &key, Ref object)
    {
        return trap({"Add", Component}, false, [&] {
            m_entries.push_back(Entry{key, std::move(object)});
            return true;
        });
    }

    Ref Objects(qint32 index) const
    {
        if (index < 0)
            raise(err::SubscriptOutOfRange);
        return index <= Count() ? m_entries[static_cast<std::size_t>(index)].object : Ref();
    }

    Ref GetObject(const QString &key) const
    {
        return trap({"GetObject", Component}, Ref(), [&] {
            const QString wanted = key.toUpper();
            for (const Entry &entry : m_entries) {
                if (entry.key.toUpper() == wanted)
                    return entry.object;
            }
            return Ref();
        });
    }

private:
    struct Entry
    {
        QString key;
        Ref object;
    };
    std::vector<Entry> m_entries;
};

} // namespace rankery::support
