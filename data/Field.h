#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace rankery::data {

// One column of a record set's current row, read when the field is taken:
// a text, a number (64-bit integer or double) or null.
class Field
{
public:
    Field() = default;
    explicit Field(QVariant value);

    const QVariant &Value() const { return m_value; }
    bool IsNull() const { return !m_value.isValid(); }
    bool IsNumber() const;

    // The value as a 32-bit integer: 94 for null, 13 for text that is not a
    // number, 6 outside 32 bits.
    qint32 ToLong() const;
    // The value as a stored Joker (see JokerCounts): null and every number
    // but 1 count as none, text that is not a number fails with 13.
    bool ToJoker() const;
    // The value as a stored score in units of 1/scale point (StandingsRules::scale):
    // 94 for null, 13 for text that is not a number, 6 outside 32 bits.
    qint32 ToScore(qint32 scale) const;

private:
    QVariant m_value; // invalid for null
};

} // namespace rankery::data
