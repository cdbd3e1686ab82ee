#pragma once

#include "data/DBObject.h"
#include "data/Recordset.h"
#include "support/Failure.h"

#include <QString>

#include <memory>

// What every store does with its connection: open rows and put texts
// between single quotes.
namespace rankery::data::store {

// The database reports its own failure; a missing record set then fails the
// store as the use of an empty object would.
inline std::unique_ptr<Recordset> Rows(DBObject &db, const QString &sql)
{
    auto rows = db.GetRecordSet(sql);
    if (!rows)
        support::raise(support::err::ObjectNotSet);
    return rows;
}

// Names and identifiers alike: a quote inside an identifier cannot end the
// literal early.
inline QString Quoted(const QString &text)
{
    return DBObject::SQLTextField(text);
}

// A record about to be filled from a row. The row gives every field, so it
// is copied from a blank one: a record made new would draw a fresh
// identifier (a clock read each time) only to have it overwritten.
template<typename Record> std::shared_ptr<Record> LoadedRecord()
{
    static const Record blank;
    return std::make_shared<Record>(blank);
}

} // namespace rankery::data::store
