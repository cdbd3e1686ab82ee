#include "data/Records.h"

#include "support/Utilities.h"

namespace rankery::data {

QString NewIdentifier()
{
    // The records' own generator: a record gets its identifier where it is
    // made, with nothing to hand it.
    static support::Utilities generator;
    return generator.GenerateUnique();
}

} // namespace rankery::data
