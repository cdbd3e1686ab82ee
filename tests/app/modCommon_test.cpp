#include "app/modCommon.h"

#include "data/DBObject.h"
#include "data/RoundDAO.h"

#include "tests/common/ProgramFixture.h"
#include "tests/ui/PrintQString.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <cstdlib>

namespace rankery::test {
namespace {

TEST(SelectComboTextTest, SelectsTheFirstWholeTextMatchIgnoringCase)
{
    struct Case
    {
        const char *wanted;
        bool found;
        int selectedAfter; // the combo starts on item 3
    };
    const Case cases[] = {
        {"arial", true, 0},       {"ARIAL", true, 0},
        {"Courier New", true, 2}, // the first of two equal items
        {" Arial", false, 3}, // no trimming
        {"Aria", false, 3}, // whole text only
        {"", false, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wanted);
        QComboBox combo;
        combo.addItems({QStringLiteral("Arial"), QStringLiteral("Times"),
                        QStringLiteral("Courier New"), QStringLiteral("Verdana"),
                        QStringLiteral("courier new")});
        combo.setCurrentIndex(3);
        EXPECT_EQ(app::SelectComboText(combo, QString::fromUtf8(c.wanted)), c.found);
        EXPECT_EQ(combo.currentIndex(), c.selectedAfter);
    }
    QComboBox empty;
    EXPECT_FALSE(app::SelectComboText(empty, QStringLiteral("Arial")));
}

class ExitAppTest : public ProgramFixture
{
protected:
    void TearDown() override
    {
        app::SetExitHandler({});
        ProgramFixture::TearDown();
    }
};

TEST_F(ExitAppTest, ClosesTheDatabaseThenEnds)
{
    bool databaseOpenAtExit = true;
    app::SetExitHandler([&] {
        databaseOpenAtExit = data::RoundDAO().GetRoundList() != nullptr;
        throw app::ExitRequested();
    });
    ASSERT_NE(data::RoundDAO().GetRoundList(), nullptr);
    EXPECT_THROW(app::ExitApp(), app::ExitRequested);
    EXPECT_FALSE(databaseOpenAtExit);
}

TEST_F(ExitAppTest, EndsEvenWhenTheDatabaseIsAlreadyClosed)
{
    AppDatabase().CloseDatabase();
    int calls = 0;
    app::SetExitHandler([&] {
        ++calls;
        throw app::ExitRequested();
    });
    EXPECT_THROW(app::ExitApp(), app::ExitRequested);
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
            app::ExitApp();
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace rankery::test
