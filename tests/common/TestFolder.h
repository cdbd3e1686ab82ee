#pragma once

#include <QString>
#include <QTemporaryDir>

namespace rankery::test {

// A fresh temporary folder, removed with everything in it at the end.
class TestFolder
{
public:
    TestFolder();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const; // ends in "/"
    QString file(const QString &name) const { return path() + name; }

private:
    QTemporaryDir m_dir;
};

} // namespace rankery::test
