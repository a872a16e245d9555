/*
 * Runs IndexedSet beside std::set through a long series of random steps, then checks its set
 * algebra, its bounds and its use with a comparer for pictures. A bare RedBlackTree takes the same
 * additions and removals as the set, because its nodes can be reached: CheckedHeight walks them
 * after each step to see that counts and colours still obey the rules.
 */
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "data/collections/IndexedSet.h"
#include "data/records/SLPictureData.h"

namespace huevella {
namespace {

using testing::ElementsAre;

std::vector<int> Listed(const IndexedSet<int>& set) {
    std::vector<int> items;
    for (const int item : set) items.push_back(item);
    return items;
}

/// Checks the rules of the tree below `node`, and gives its black height.
int CheckedHeight(const Node<int>& node) {
    // Absent children are nil nodes, not null pointers, so Left and Right can be followed from any
    // real node without a check.
    if (node.IsNil()) return 0;
    EXPECT_EQ(node.Count, node.Left->Count + node.Right->Count + 1);
    EXPECT_FALSE(node.IsRed() && (node.Left->IsRed() || node.Right->IsRed()));
    const int height = CheckedHeight(*node.Left);
    EXPECT_EQ(height, CheckedHeight(*node.Right));
    // A black node adds one to the height below it. A black node with two red leaves gets 0 from
    // both sides and gives 1.
    return height + node.IsBlack();
}

TEST(IndexedSet, AgreesWithAnOrdinarySetAndStaysBalanced) {
    // The fixed seed gives the same steps on each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::set<int> reference;
    IndexedSet<int> set;
    // The comparer's sign gives the order. Items stay between 0 and 199, so the subtraction can't
    // overflow.
    RedBlackTree<int> tree(std::minus<int>{});

    for (int step = 0; step < 20'000 && !HasFailure(); ++step) {
        const int item = static_cast<int>(random() % 200);
        // The direction changes every 1000 steps: step 2500 falls in a growing stretch, where 8 in
        // 10 steps add, and step 3500 in a shrinking one, where 1 in 10 does. The tree is thus
        // both filled and drained.
        const bool isGrowing = step / 1000 % 2 == 0;
        if (random() % 10 < (isGrowing ? 8u : 1u)) {
            EXPECT_EQ(set.Add(item), reference.insert(item).second);
            tree.AddIfNotPresent(item);
        } else {
            EXPECT_EQ(set.Remove(item), reference.erase(item) == 1);
            tree.Remove(item);
        }
        EXPECT_TRUE(tree.Root().IsBlack());
        CheckedHeight(tree.Root());

        const std::vector<int> expected(reference.begin(), reference.end());
        ASSERT_EQ(Listed(set), expected);
        // An empty set gives the default value of its type, here 0, for both ends.
        EXPECT_EQ(set.Min(), expected.empty() ? 0 : expected.front());
        EXPECT_EQ(set.Max(), expected.empty() ? 0 : expected.back());
        EXPECT_EQ(set.IndexOfKey(item) >= 0, reference.contains(item));
        // Without an item there is no position to draw, and the remainder below would divide by
        // zero.
        if (expected.empty()) continue;
        const int position = static_cast<int>(random() % expected.size());
        EXPECT_EQ(set[position], expected[position]);
        EXPECT_EQ(set.IndexOfKey(expected[position]), position);
    }
}

TEST(IndexedSet, AlgebraCopesWithRepeatsAndWithItself) {
    IndexedSet<int> set;
    set.UnionWith(std::vector{5, 1, 3, 3});
    EXPECT_TRUE(set.SetEquals(std::vector{3, 1, 5, 5}));
    // Four entries but only two different ones, so counting the entries would give the wrong
    // answer.
    EXPECT_TRUE(set.IsProperSupersetOf(std::vector{1, 1, 1, 3}));
    EXPECT_TRUE(set.IsProperSubsetOf(std::vector{1, 3, 5, 7}));
    EXPECT_FALSE(set.IsProperSubsetOf(set));
    EXPECT_FALSE(set.IsSubsetOf(std::vector{1, 3, 4, 6}));
    EXPECT_FALSE(set.Overlaps(std::vector{2, 4}));

    // The 3 is present and goes, the 4 is absent and comes. The second 4 must not take it out
    // again.
    set.SymmetricExceptWith(std::vector{3, 4, 4});
    EXPECT_THAT(Listed(set), ElementsAre(1, 4, 5));
    set.IntersectWith(set);
    set.IntersectWith(std::vector{9, 5, 4});
    EXPECT_THAT(Listed(set), ElementsAre(4, 5));
    // The set is its own argument here, so what is read shrinks while items are removed.
    set.ExceptWith(set);
    EXPECT_EQ(set.Count(), 0);
}

TEST(IndexedSet, NeverReachesPastItselfOrTheArray) {
    IndexedSet<int> set;
    set.UnionWith(std::vector{2, 1});
    std::vector<int> array(4);
    // Up to three items may be written from index 1 on, but the set has two, so the last slot
    // keeps its 0.
    set.CopyTo(array, 1, 3);
    EXPECT_THAT(array, ElementsAre(0, 1, 2, 0));
    // One slot is left from index 3 on, too few for two items.
    EXPECT_THROW(set.CopyTo(array, 3), std::invalid_argument);
    EXPECT_THROW(set.CopyTo(array, -1), std::out_of_range);
    EXPECT_THROW(set[2], std::out_of_range);
}

TEST(IndexedSet, PicturesRunNewestFirstAndOneStampHoldsOnePicture) {
    const auto stamped = [](int day) {
        auto picture = std::make_shared<SLPictureData>(nullptr);
        picture->SetPictureData(std::make_shared<PictureData>());
        picture->SetLastModified(*DateTime::FromFields({2024, 5, day}));
        return picture;
    };
    // The comparer alone decides what is equal. A different picture with the same stamp is
    // therefore refused by Add, and a new picture stamped with day 1 finds the place of
    // `yesterday`.
    IndexedSet<std::shared_ptr<SLPictureData>> set(SlPictureDataByLastModifiedComparer::Compare);
    EXPECT_EQ(set.Min(), nullptr);

    const auto yesterday = stamped(1);
    const auto today = stamped(2);
    EXPECT_TRUE(set.Add(yesterday));
    EXPECT_TRUE(set.Add(today));
    EXPECT_FALSE(set.Add(stamped(2)));
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set[0], today);
    EXPECT_EQ(set.IndexOfKey(stamped(1)), 1);
}

}  // namespace
}  // namespace huevella
