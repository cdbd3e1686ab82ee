#pragma once

#include "support/Globals.h"
#include "support/Logging.h"

#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/TestFolder.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace rankery::test {

// Fresh shared instances and settings, a temporary folder and scripted
// message boxes for each test that needs no database: the support layer's and
// the settings file's.
class SupportFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        support::ResetProgramState();
        messages.install();
        AppPath = folder.path();
    }

    void TearDown() override { support::ResetProgramState(); }

    // What the last trapped failure told the log.
    struct Reported
    {
        QString text;
        QString procedure;
        QString component;
    };
    static Reported lastReport()
    {
        return {AppLog().MessageText(), AppLog().FunctionName(), AppLog().ObjectName()};
    }
    static bool nothingReported() { return AppLog().MessageType() == 0; }

    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    TestFolder folder;
    FakeMessageBoxes messages;
};

} // namespace rankery::test
