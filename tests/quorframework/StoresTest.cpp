/*
 * Checks the slot numbering of QuorSet and the growth rule of QuorArrayHelper.
 */
#include "quorframework/QuorTestSupport.h"

namespace EcsTest {
namespace {

TEST(QuorSet, ReusesTheLatestReleasedSlotAndKeepsItsRecord) {
    QuorSet<int> set(2, 5);
    EXPECT_THAT((std::vector{set.Add(), set.Add(), set.Add(), set.Add()}), ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(set.Capacity(), 4);
    EXPECT_THROW(set.Get(4), Core::IndexError);
    EXPECT_THROW(set.Get(9), Core::IndexError);

    set.Get(6) = 42;
    set.Remove(6);
    set.Remove(8);
    // The latest released slot comes first: 8, then 6, then the new slot 9, which raises the
    // capacity from 4 to 8.
    EXPECT_THAT((std::vector{set.Add(), set.Add(), set.Add()}), ElementsAre(8, 6, 9));

    set.Remove(7);
    set.Clear();
    // Clear restarts the numbering at 5, ignoring the released 7, but keeps both records and
    // capacity.
    EXPECT_EQ(set.Add(), 5);
    EXPECT_EQ(set.Get(6), 42);
    EXPECT_EQ(set.Capacity(), 8);
}

TEST(QuorArrayHelper, GrowsToTwiceTheDemandedIndex) {
    std::vector array = {7, 8};
    QuorArrayHelper::ResizeOnDemand(array, 1, -1);
    QuorArrayHelper::ResizeOnDemand(array, -3, -1);
    // Twice this index is 2^31, beyond a 32-bit int.
    EXPECT_THROW(QuorArrayHelper::ResizeOnDemand(array, 1 << 30), Core::ArgumentError);
    EXPECT_THAT(array, ElementsAre(7, 8));
    QuorArrayHelper::ResizeOnDemand(array, 3, -1);
    EXPECT_THAT(array, ElementsAre(7, 8, -1, -1, -1, -1));
}

} // namespace
} // namespace EcsTest
