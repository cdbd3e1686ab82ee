#include "app/modCommon.h"

#include "data/DBObject.h"
#include "data/RoundDAO.h"

#include "tests/common/WindowFixture.h"
#include "tests/ui/PrintQString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace rankery::test {
namespace {
class ExitAppTest : public WindowFixture
{
};

TEST_F(ExitAppTest, ClosesTheDatabaseThenEnds)
{
    bool databaseOpenAtExit = true;
    const app::ExitHandler handler([&] {
        databaseOpenAtExit = data::RoundDAO(connection()).GetRoundList() != nullptr;
        throw app::ExitRequested();
    });
    ASSERT_NE(data::RoundDAO(connection()).GetRoundList(), nullptr);
    EXPECT_THROW(app::ExitApp(connection()), app::ExitRequested);
    EXPECT_FALSE(databaseOpenAtExit);
}

TEST_F(ExitAppTest, EndsEvenWhenTheDatabaseIsAlreadyClosed)
{
    connection().CloseDatabase();
    int calls = 0;
    const app::ExitHandler handler([&] {
        ++calls;
        throw app::ExitRequested();
    });
    EXPECT_THROW(app::ExitApp(connection()), app::ExitRequested);
    EXPECT_EQ(calls, 1);
}

TEST(ExitAppDeathTest, EndsTheProcessAtOnceWithStatusZero)
{
    // No handler: the real ending, seen from outside the process. Had any
    // end-of-life code run, the status would be 3.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(+[] { std::_Exit(3); });
            data::DBObject database;
            app::ExitApp(database);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ExitAppDeathTest, AHandlerThatGoesPutsBackTheOneBefore)
{
    // A handler left behind by one test would otherwise answer the next
    // test's exit; here it would throw instead of ending the process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            {
                const app::ExitHandler gone([] { throw app::ExitRequested(); });
            }
            data::DBObject database;
            app::ExitApp(database);
        },
        ::testing::ExitedWithCode(0), "");
    int outer = 0;
    const app::ExitHandler handler([&] {
        ++outer;
        throw app::ExitRequested();
    });
    {
        const app::ExitHandler inner([] { throw std::runtime_error("inner"); });
        data::DBObject database;
        EXPECT_THROW(app::ExitApp(database), std::runtime_error);
    }
    data::DBObject database;
    EXPECT_THROW(app::ExitApp(database), app::ExitRequested);
    EXPECT_EQ(outer, 1);
}

} // namespace
} // namespace rankery::test
