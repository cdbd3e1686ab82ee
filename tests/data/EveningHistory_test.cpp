/*
 * Checks a bounded undo history by draining copies of it: two helpers list the steps still open to
 * undo and redo, and one test compares those lists after each change.
 */
#include "data/EveningHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace rankery::data {
namespace {

// What undo would take back and redo would do again, newest first.
std::vector<int> Undoable(History<int> history)
{
    // The history comes by value, so walking it to its end leaves the caller's own unchanged.
    std::vector<int> steps;
    for (; history.CanUndo(); history.Undone())
        steps.push_back(history.NextUndo());
    return steps;
}
std::vector<int> Redoable(History<int> history)
{
    std::vector<int> steps;
    for (; history.CanRedo(); history.Redone())
        steps.push_back(history.NextRedo());
    return steps;
}

TEST(HistoryTest, StepsGoBackAndForwardNewestFirstAndANewStepEndsTheRedo)
{
    History<int> history(3);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    for (int step : {1, 2, 3, 4})
        history.Add(step);
    EXPECT_EQ(Undoable(history), (std::vector<int>{4, 3, 2})); // the oldest went

    history.Undone();
    history.Undone();
    EXPECT_EQ(Undoable(history), (std::vector<int>{2}));
    EXPECT_EQ(Redoable(history), (std::vector<int>{3, 4}));
    history.Redone();
    EXPECT_EQ(Undoable(history), (std::vector<int>{3, 2}));
    EXPECT_EQ(Redoable(history), (std::vector<int>{4}));

    // Step 4 is still undone here, so adding 5 drops it; 2, 3 and 5 fill the three places.
    history.Add(5);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(Undoable(history), (std::vector<int>{5, 3, 2}));

    history.Clear();
    EXPECT_FALSE(history.CanUndo());
}

} // namespace
} // namespace rankery::data
