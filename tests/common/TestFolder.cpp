/*
 * Creates a folder under the temporary path, the X's replaced to make it unique.
 */
#include "tests/common/TestFolder.h"

#include <QDir>

namespace rankery::test {

TestFolder::TestFolder()
    : m_dir(QDir::tempPath() + QStringLiteral("/rankery-test-XXXXXX"))
{
}

QString TestFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

} // namespace rankery::test
