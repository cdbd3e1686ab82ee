#pragma once

#include "support/Failure.h"
#include "support/Logging.h"
#include "support/Settings.h"

#include "tests/common/FakeMessageBoxes.h"
#include "tests/common/TestFolder.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace rankery::test {

// For each test that needs no database (the support layer's and the settings
// file's): empty settings, a temporary folder as the program folder, a log of
// its own that takes every trapped failure and follows the settings' debug
// mode, and scripted message boxes.
class SupportFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        m_settings = {};
        m_log.followSettings(&m_settings);
        messages.install();
        programFolder = folder.path();
    }

    support::Logging &log() { return m_log; }
    // The settings the log follows.
    support::Settings &settings() { return m_settings; }

    // What the last trapped failure told the log.
    struct Reported
    {
        QString text;
        QString procedure;
        QString component;
    };
    Reported lastReport() const
    {
        return {m_log.MessageText(), m_log.FunctionName(), m_log.ObjectName()};
    }
    bool nothingReported() const { return m_log.MessageType() == 0; }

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
    QString programFolder; // followed by one "/"
    FakeMessageBoxes messages;
    support::Settings m_settings;
    support::Logging m_log;
    support::ReportFailuresTo m_reports{m_log};
};

} // namespace rankery::test
