/*
 * Tests shuffling and weighted drawing by repeating them many times. Draw counts are compared
 * within a tolerance, or exactly where zero weights leave nothing to chance.
 */
#include <algorithm>
#include <set>

#include "support/runtime_test.h"
#include "utils/list_util.h"
#include "utils/reward_randomizer.h"

namespace Quillbay::Utils {
namespace {

struct Reward {
  int Id;
  float Weight;

  [[nodiscard]] int RewardID() const { return Id; }
};
using Rewards = std::vector<Reward>;

class ChanceTest : public Testing::RuntimeTest {
 protected:
  std::map<int, int> DrawAThousand(const Rewards& rewards) {
    std::map<int, int> counts;
    for (int draw = 0; draw < 1000; ++draw) ++counts[Randomizer.GetNextReward(rewards).value().Id];
    return counts;
  }

  RewardRandomizer Randomizer;
};

TEST_F(ChanceTest, ShuffleReachesEveryOrderAndLosesNothing) {
  const std::vector list{1, 2, 3};
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 100; ++round) orders.insert(ListUtil::Shuffle(list));
  // Three items have 3! = 6 orders; missing one in 100 rounds is very unlikely.
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& order : orders) EXPECT_TRUE(std::ranges::is_permutation(order, list));
}

TEST_F(ChanceTest, RewardsAreDrawnByWeight) {
  auto counts = DrawAThousand({{0, 1}, {1, 0}, {2, 3}});
  EXPECT_EQ(counts[1], 0);
  EXPECT_NEAR(counts[2], 750, 60);
  // With both weights zero, the first reward is taken each time.
  EXPECT_EQ(DrawAThousand({{0, 0}, {1, 0}})[0], 1000);
  EXPECT_FALSE(Randomizer.GetNextReward(Rewards{}));
}

TEST_F(ChanceTest, AdjustmentsAddUpButNeverFallBelowZero) {
  // The sum is clamped at each step: 2, then -1 becomes 0, then 1. That equals the other reward's
  // weight, hence about 500; a plain sum would give 0.
  Randomizer.ApplyWeightAdjustments(Rewards{{5, 2}, {5, -3}, {5, 1}});
  EXPECT_NEAR(DrawAThousand({{4, 1}, {5, 0}})[5], 500, 60);
  Randomizer.ResetWeights();
  EXPECT_EQ(DrawAThousand({{4, 1}, {5, 0}})[5], 0);
}

}  // namespace
}  // namespace Quillbay::Utils
