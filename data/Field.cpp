#include "data/Field.h"

#include "data/Standings.h"
#include "support/Convert.h"
#include "support/Failure.h"

#include <limits>

namespace rankery::data {

Field::Field(QVariant value)
    : m_value(std::move(value))
{
}

bool Field::IsNumber() const
{
    const int type = m_value.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Double;
}

qint32 Field::ToLong() const
{
    switch (m_value.typeId()) {
    case QMetaType::UnknownType: support::raise(support::err::InvalidUseOfNull);
    case QMetaType::LongLong: {
        const qint64 value = m_value.toLongLong();
        if (value < std::numeric_limits<qint32>::min()
            || value > std::numeric_limits<qint32>::max())
            support::raise(support::err::Overflow);
        return static_cast<qint32>(value);
    }
    case QMetaType::Double: return support::ToLong(m_value.toDouble());
    case QMetaType::QString: return support::ToLong(m_value.toString());
    default: support::raise(support::err::TypeMismatch);
    }
}

qint32 Field::ToScore() const
{
    switch (m_value.typeId()) {
    case QMetaType::UnknownType: support::raise(support::err::InvalidUseOfNull);
    case QMetaType::LongLong: {
        const qint64 value = m_value.toLongLong();
        if (value < std::numeric_limits<qint32>::min()
            || value > std::numeric_limits<qint32>::max())
            support::raise(support::err::Overflow); // what ToLong says, before any scaling
        return support::CheckedMul(static_cast<qint32>(value), support::ScoreScale());
    }
    case QMetaType::Double: return support::ScoreUnits(m_value.toDouble());
    case QMetaType::QString: return support::ScoreUnits(support::ToDouble(m_value.toString()));
    default: support::raise(support::err::TypeMismatch);
    }
}

bool Field::ToJoker() const
{
    switch (m_value.typeId()) {
    case QMetaType::UnknownType: return false;
    case QMetaType::LongLong: return JokerCounts(m_value.toLongLong());
    case QMetaType::Double: return m_value.toDouble() == 1.0;
    default: return support::ToDouble(m_value.toString()) == 1.0;
    }
}

} // namespace rankery::data
