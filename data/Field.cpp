/*
 * Turns one stored column value into the number, score or Joker the program works with. The
 * conversions switch on the type the value arrived in and raise a numbered failure where it does
 * not fit.
 */
#include "data/Field.h"

#include "data/Standings.h"
#include "support/Convert.h"
#include "support/Failure.h"

#include <limits>

namespace rankery::data {

namespace {

// A stored whole number as a 32-bit integer; 6 (overflow) outside 32 bits.
qint32 Narrowed(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        support::raise(support::err::Overflow);
    return static_cast<qint32>(value);
}

} // namespace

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
    case QMetaType::LongLong: return Narrowed(m_value.toLongLong());
    case QMetaType::Double: return support::ToLong(m_value.toDouble());
    case QMetaType::QString: return support::ToLong(m_value.toString());
    default: support::raise(support::err::TypeMismatch);
    }
}

qint32 Field::ToScore(qint32 scale) const
{
    switch (m_value.typeId()) {
    case QMetaType::UnknownType: support::raise(support::err::InvalidUseOfNull);
    case QMetaType::LongLong: // 6 as in ToLong, before any scaling
        // With a scale of 2 a stored 7 gives 14 units. The product is checked as well, since a
        // value within 32 bits can leave them once scaled.
        return support::CheckedMul(Narrowed(m_value.toLongLong()), scale);
    case QMetaType::Double: return support::ScoreUnits(m_value.toDouble(), scale);
    case QMetaType::QString:
        return support::ScoreUnits(support::ToDouble(m_value.toString()), scale);
    default: support::raise(support::err::TypeMismatch);
    }
}

bool Field::ToJoker() const
{
    switch (m_value.typeId()) {
    // Null is an ordinary "no Joker" here, while ToLong and ToScore raise on it.
    case QMetaType::UnknownType: return false;
    case QMetaType::LongLong: return JokerCounts(m_value.toLongLong());
    case QMetaType::Double: return m_value.toDouble() == 1.0;
    // Text must read as a number: "1" counts, "2" does not, and other text raises.
    default: return support::ToDouble(m_value.toString()) == 1.0;
    }
}

} // namespace rankery::data
