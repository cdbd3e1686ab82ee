/*
 * Hands out identifiers for new records from the application's shared generator.
 */
#include "data/Records.h"

#include "support/Globals.h"
#include "support/Utilities.h"

namespace rankery::data {

QString NewIdentifier()
{
    return AppUtilities().GenerateUnique();
}

} // namespace rankery::data
