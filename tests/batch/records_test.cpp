#include "batch/records.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string_view>
#include <vector>

#include "batch/player.h"
#include "engine/panels.h"

namespace pokomaru::batch {
namespace {

TEST(RecordsTest, APlayerResultTravelsWithEveryFigureInItsPlace) {
  const PlayerResult sent{.balance = -12345.5,
                          .hours = 1234.5,
                          .per_hour = -10,
                          .first_hits = 321,
                          .jackpots = 654,
                          .day_balances = {-1, 2.25, -3e9}};
  std::vector<double> packed = {99};  // packing appends
  sent.Pack(packed);
  ASSERT_EQ(packed.size(), 1 + PlayerResult::PackedSize(3));
  const PlayerResult back = PlayerResult::Unpack(std::span(packed).subspan(1));
  // A figure missed or carried twice would leave one with another's value.
  for (const Column<PlayerResult>& c : kPlayerColumns) {
    EXPECT_EQ(back.*c.figure, sent.*c.figure) << c.name;
  }
  EXPECT_EQ(back.day_balances, sent.day_balances);
}

// Writing each column's number through its figure and reading them all back
// finds two columns on one figure: the later one overwrites the earlier.
template <typename Record, std::size_t N>
void ExpectOneFigureEach(const std::array<Column<Record>, N>& columns) {
  Record r{};
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < N; ++i) {
    r.*columns[i].figure = static_cast<double>(i + 1);
    EXPECT_TRUE(names.insert(columns[i].name).second) << columns[i].name;
  }
  for (std::size_t i = 0; i < N; ++i) {
    EXPECT_EQ(r.*columns[i].figure, static_cast<double>(i + 1)) << columns[i].name;
  }
}

TEST(RecordsTest, EveryFigureHasOneColumnOfItsOwn) {
  ExpectOneFigureEach(kDayColumns);
  ExpectOneFigureEach(kPlayerColumns);
  ExpectOneFigureEach(kCumulativeColumns);
}

TEST(PlayerTest, ADayFromASeedIsTheSameWhateverCameBefore) {
  const Premises premises{kCrVersion, DefaultZentei(kCrVersion)};
  Player fresh(premises, 0);
  const DayRecord alone = fresh.PlayDayFrom(77);

  Player used(premises, 5);
  used.PlayDay();
  used.PlayDay();
  const DayRecord after = used.PlayDayFrom(77);
  for (const Column<DayRecord>& c : kDayColumns) {
    if (c.name == "day") continue;  // the day number counts on
    EXPECT_EQ(after.*c.figure, alone.*c.figure) << c.name;
  }
  EXPECT_EQ(after.day, 3);
  EXPECT_GT(alone.spins, 0);
}

}  // namespace
}  // namespace pokomaru::batch
