/*
 * Checks how an exception inside a trapped callable becomes a fallback result and a report. trap
 * and trapVoid take the procedure and component names, run the callable and report what it throws,
 * while quietly gives the fallback without a report. The fixture supplies the log that takes these
 * reports, the settings and the recorded message boxes. A ReportFailuresTo object redirects the
 * reports to another log for as long as it lives. The last test does without the fixture, and
 * there the report goes to standard error.
 */
#include "support/Failure.h"

#include "tests/common/SupportFixture.h"

#include <new>
#include <stdexcept>

using namespace rankery;
using namespace rankery::support;

namespace {

// Adds nothing to SupportFixture but a name under which gtest groups these tests.
class FailureTest : public test::SupportFixture
{
};

} // namespace

TEST_F(FailureTest, TrapPassesTheResultThroughWhenNothingFails)
{
    // The body gives 7 and the failure value is -1, so the result shows which of the two came
    // back.
    EXPECT_EQ(trap({"Body", "Part"}, -1, [] { return 7; }), 7);
    EXPECT_TRUE(nothingReported());
}

TEST_F(FailureTest, TrapReportsNumberDescriptionProcedureAndComponentThenReturnsTheFailureValue)
{
    // The return type has to be spelled out: the body has no return statement, so the lambda would
    // otherwise be deduced to return void.
    const QString result = trap({"FileDelete", "Utilities"}, QStringLiteral("failed"),
                                []() -> QString { support::raise(err::FileNotFound); });
    EXPECT_EQ(result, QStringLiteral("failed"));
    // The failure's own number, 53, appears in the text in brackets; the message as a whole
    // carries number 9700 and type 4.
    EXPECT_EQ(log().MessageType(), 4);
    EXPECT_EQ(log().MessageNumber(), 9700);
    EXPECT_EQ(lastReport().text, QStringLiteral("[53] File not found"));
    EXPECT_EQ(lastReport().procedure, QStringLiteral("FileDelete"));
    EXPECT_EQ(lastReport().component, QStringLiteral("Utilities"));
}

TEST_F(FailureTest, DescribeExtendsTheReportedMessage)
{
    // The third argument receives a text and hands back the one to report, here with the path
    // added at its end.
    trapVoid(
        {"CreatePath", "Utilities"}, [] { support::raise(err::PathNotFound); },
        [](const QString &description) { return description + QStringLiteral(" [/x]"); });
    EXPECT_EQ(lastReport().text, QStringLiteral("[76] Path not found [/x]"));
    // A text given to raise is reported in place of a standard description.
    trapVoid({"Own", "Part"}, [] { support::raise(1099, QStringLiteral("Own words")); });
    EXPECT_EQ(lastReport().text, QStringLiteral("[1099] Own words"));
}

TEST_F(FailureTest, ForeignExceptionsBecomeNumberedFailures)
{
    struct Case
    {
        const char *name;
        void (*thrower)();
        QString text;
    };
    // bad_alloc has a number of its own, 7. The runtime_error keeps its what() text under number
    // 5, and the int, which carries no text, gets the standard description of 5.
    const Case cases[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, QStringLiteral("[7] Out of memory")},
        {"runtime_error", [] { throw std::runtime_error("disk on fire"); },
         QStringLiteral("[5] disk on fire")},
        {"int", [] { throw 42; }, QStringLiteral("[5] Invalid procedure call or argument")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The body would return true if the thrower came back, so false can only be the failure
        // value.
        EXPECT_FALSE(trap({"P", "C"}, false, [&] {
            c.thrower();
            return true;
        }));
        EXPECT_EQ(lastReport().text, c.text);
    }
}

TEST_F(FailureTest, QuietlyReportsNothing)
{
    EXPECT_EQ(quietly(3, []() -> int { support::raise(err::Overflow); }), 3);
    EXPECT_TRUE(nothingReported());
}

TEST_F(FailureTest, StandardDescriptionsOfEveryNumberTheProgramRaises)
{
    struct Case
    {
        int number;
        const char *description;
    };
    // 12345 has no description of its own and gets the general text.
    const Case cases[] = {
        {err::InvalidCall, "Invalid procedure call or argument"},
        {err::Overflow, "Overflow"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::TypeMismatch, "Type mismatch"},
        {err::FileNotFound, "File not found"},
        {err::FileAlreadyExists, "File already exists"},
        {err::PermissionDenied, "Permission denied"},
        {err::PathFileAccess, "Path/File access error"},
        {err::PathNotFound, "Path not found"},
        {err::ObjectNotSet, "Object variable or With block variable not set"},
        // The program's own numbers, pinned as numbers: the log keeps them.
        {61, "Disk full"},
        {94, "Invalid use of Null"},
        {380, "Invalid property value"},
        {481, "Invalid picture"},
        {482, "Printer error"},
        {727, "There is already a control with this name"},
        {12345, "Application-defined or object-defined error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const Failure failure(c.number);
        EXPECT_EQ(failure.number(), c.number);
        EXPECT_EQ(failure.description(), QString::fromLatin1(c.description));
        // what() is a C string, so the characters have to be compared and not the pointers.
        EXPECT_STREQ(failure.what(), c.description);
    }
}

TEST_F(FailureTest, InDebugModeEveryTrappedFailureShowsOneApplicationErrorBox)
{
    settings().DebugMode = QStringLiteral("1");
    trapVoid({"FileDelete", "Utilities"}, [] { support::raise(err::FileNotFound); });
    trapVoid({"MoveFile", "Utilities"}, [] { support::raise(err::FileAlreadyExists); });
    // Asserted rather than expected, because front() below needs at least one box.
    ASSERT_EQ(messages.boxes().size(), 2u);
    const auto &box = messages.boxes().front();
    EXPECT_EQ(box.prompt, QStringLiteral("9700 : [53] File not found [FileDelete/Utilities]"));
    EXPECT_EQ(box.title, QStringLiteral("Application Error"));
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_EQ(box.icon, MsgIcon::Information);
}

TEST_F(FailureTest, TheInnermostHookTakesTheReportsAndTheOneBeforeComesBackWhenItGoes)
{
    {
        // The enclosing braces end the redirection before the outer check. As reports is declared
        // after inner, it is destroyed first, so the redirection ends while its log still exists.
        Logging inner;
        const ReportFailuresTo reports(inner);
        trapVoid({"Inner", "Part"}, [] { support::raise(err::Overflow); });
        EXPECT_EQ(inner.MessageText(), QStringLiteral("[6] Overflow"));
        EXPECT_TRUE(nothingReported());
    }
    trapVoid({"Outer", "Part"}, [] { support::raise(err::FileNotFound); });
    EXPECT_EQ(lastReport().text, QStringLiteral("[53] File not found"));
    EXPECT_EQ(lastReport().procedure, QStringLiteral("Outer"));
}

// A plain TEST, because the fixture would take the report. The line gives the number and text
// first, then procedure and component in brackets.
TEST(FailureReportTest, WithNoLogTakingTheReportsAFailureGoesToStandardError)
{
    ::testing::internal::CaptureStderr();
    const bool result = trap({"ReadNames", "TeamImport"}, false,
                             []() -> bool { support::raise(err::PathNotFound); });
    // This call also ends the capture, so later output goes to standard error again.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result);
    EXPECT_EQ(said, "Rankery: [76] Path not found (ReadNames/TeamImport)\n");
}
