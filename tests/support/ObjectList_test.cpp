/*
 * Pins the index and identity rules of the shared-pointer list and of the keyed map. Both report
 * the index of the last element as their count, answer an index past the end with null and raise a
 * failure on a negative one. The list finds elements by identity, the map by key without regard to
 * case.
 */
#include "support/ItemPair.h"
#include "support/ObjectList.h"
#include "support/ObjectMap.h"

#include "tests/common/SupportFixture.h"

#include <memory>

using namespace rankery;
using namespace rankery::support;

namespace {

struct Thing
{
    int id = 0;
};

using Things = ObjectList<Thing>;

// Makes a new object on each call, so two calls with the same id give equal contents but different
// pointers.
std::shared_ptr<Thing> thing(int id)
{
    return std::make_shared<Thing>(Thing{id});
}

class ObjectListTest : public test::SupportFixture
{
};

} // namespace

TEST_F(ObjectListTest, AnEmptyListHasCountMinusOneAndNoElements)
{
    const Things list;
    // Count is the last index, so a loop over the list must run up to and including Count(), and
    // on an empty list it does not run at all.
    EXPECT_EQ(list.Count(), -1);
    EXPECT_EQ(list.Items(0), nullptr);
    EXPECT_EQ(list.Item(), nullptr);
}

TEST_F(ObjectListTest, CountIsTheIndexOfTheLastElement)
{
    Things list;
    const auto a = thing(1), b = thing(2), c = thing(3);
    ASSERT_TRUE(list.Add(a));
    ASSERT_TRUE(list.Add(b));
    ASSERT_TRUE(list.Add(c));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0), a);
    EXPECT_EQ(list.Items(2), c);
    // Item without an index gives the last element.
    EXPECT_EQ(list.Item(), c);
    EXPECT_EQ(list.Items(3), nullptr);
    EXPECT_EQ(list.Items(1000000), nullptr);
}

TEST_F(ObjectListTest, RemoveTakesOutTheFirstOccurrenceOfThatVeryObject)
{
    Things list;
    const auto a = thing(1), b = thing(2), c = thing(3);
    list.Add(a);
    list.Add(b);
    list.Add(c);
    ASSERT_TRUE(list.Remove(b));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(1), c);
    EXPECT_EQ(list.Items(2), nullptr);

    // An equal object is not the same object.
    EXPECT_FALSE(list.Remove(thing(1)));
    EXPECT_EQ(list.Count(), 1);

    // The list goes from a, c to a, c, a. Removing a takes out index 0 and leaves c, a.
    list.Add(a);
    ASSERT_TRUE(list.Remove(a));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0), c);
    EXPECT_EQ(list.Items(1), a);
    EXPECT_TRUE(nothingReported());
}

TEST_F(ObjectListTest, ElementsAreSharedNotCopied)
{
    Things list;
    const auto a = thing(1);
    list.Add(a);
    list.Items(0)->id = 9;
    EXPECT_EQ(a->id, 9);
}

TEST_F(ObjectListTest, ANegativeIndexIsTheCallersFaultAndIsNotTrapped)
{
    Things list;
    list.Add(thing(1));
    try {
        // Unlike an index past the end, which gives null, this one raises. The catch lets the test
        // check the number as well.
        list.Items(-1);
        FAIL() << "no failure raised";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.number(), err::SubscriptOutOfRange);
    }
    EXPECT_TRUE(nothingReported());
    ObjectMap<Thing> map;
    EXPECT_THROW(map.Objects(-1), Failure);
}

TEST_F(ObjectListTest, MapLooksKeysUpWithoutRegardToCaseAndTheFirstMatchWins)
{
    ObjectMap<ItemPair> map;
    EXPECT_EQ(map.Count(), -1);
    EXPECT_EQ(map.GetObject(QStringLiteral("FontName")), nullptr);
    const auto first
        = std::make_shared<ItemPair>(ItemPair{QStringLiteral("FontName"), QStringLiteral("Arial")});
    const auto second = std::make_shared<ItemPair>(
        ItemPair{QStringLiteral("fontname"), QStringLiteral("Courier")});
    ASSERT_TRUE(map.Add(QStringLiteral("FontName"), first));
    ASSERT_TRUE(map.Add(QStringLiteral("fontname"), second));
    // Both entries are kept under keys that differ in case, so the last index is 1. The second can
    // be reached by index, but a lookup by key stops at the first.
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map.GetObject(QStringLiteral("FONTNAME")), first);
    EXPECT_EQ(map.Objects(1), second);
    EXPECT_EQ(map.Objects(2), nullptr);
    EXPECT_EQ(map.GetObject(QStringLiteral("FontNam")), nullptr);
    EXPECT_EQ(map.GetObject(QStringLiteral(" FontName")), nullptr); // keys are not trimmed
}
