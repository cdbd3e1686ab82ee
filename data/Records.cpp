#include "data/Records.h"

#include "support/Utilities.h"

namespace rankery::data {

namespace {

// The records' own generator: a record gets its identifier where it is made,
// with nothing to hand it, and one counter orders them all.
support::Utilities &generator()
{
    static support::Utilities held;
    return held;
}

} // namespace

QString NewIdentifier()
{
    return generator().GenerateUnique();
}

QByteArray NewIdentifiers(qsizetype count)
{
    return generator().GenerateUniques(count);
}

} // namespace rankery::data
