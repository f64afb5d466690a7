#include <cmath>
#include <string>

#include "windows_fixture.h"

namespace pokomaru::test {
namespace {

// Every draw gives `value`; the calls are written down in order, r for a
// reseed and n for a draw.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(double value) : value_(value) {}
  double Next() override {
    calls += 'n';
    return value_;
  }
  void Reseed() override { calls += 'r'; }

  std::string calls;

 private:
  double value_;
};

QRect Cyclist(const Salesf& w, int i) {
  return w.findChild<QWidget*>(QStringLiteral("ImageSensyu(%1)").arg(i))->geometry();
}

TEST(CyclistRace, EachTickReseedsThenDrawsOncePerCyclistInOrder) {
  ScriptedRandom random(0.5);
  FakeMessagePort messages;
  Salesf w(random, messages, Layout{15, 15});
  w.Timer1Tick();
  w.Timer1Tick();
  EXPECT_EQ(random.calls, "rnnnnrnnnn");
}

struct Wrap {
  int16_t tpp;
  int cyclist;
  int tick;        // the tick on which it re-enters at 336
  int after_wrap;  // its left one tick later
};

void PrintTo(const Wrap& c, std::ostream* os) {
  *os << "tpp " << c.tpp << " cyclist " << c.cyclist;
}

class CyclistWrap : public ::testing::TestWithParam<Wrap> {};

// With r fixed at 0.75 a cyclist moves 150 twips a tick: 10 pixels at 15
// twips per pixel, 12.5 at 12; it re-enters once below 6.67 or 8.33 pixels.
TEST_P(CyclistWrap, MovesLeftAlongItsLaneAndReentersAt336) {
  const Wrap c = GetParam();
  ScriptedRandom random(0.75);
  FakeMessagePort messages;
  Salesf w(random, messages, Layout{c.tpp, c.tpp});
  const QRect start = Cyclist(w, c.cyclist);
  for (int tick = 1; tick < c.tick; ++tick) {
    w.Timer1Tick();
    ASSERT_LT(Cyclist(w, c.cyclist).x(), 336) << tick;
  }
  w.Timer1Tick();
  EXPECT_EQ(Cyclist(w, c.cyclist), QRect(336, start.y(), 32, 32));
  w.Timer1Tick();
  EXPECT_EQ(Cyclist(w, c.cyclist), QRect(c.after_wrap, start.y(), 32, 32));
}

INSTANTIATE_TEST_SUITE_P(Cases, CyclistWrap,
                         ::testing::Values(Wrap{15, 0, 24, 326}, Wrap{15, 1, 21, 326},
                                           Wrap{15, 3, 14, 326}, Wrap{12, 0, 19, 324},
                                           // 208 - 16 x 12.5 = 8 lies below 8.33.
                                           Wrap{12, 1, 16, 324}, Wrap{12, 3, 11, 324}));

class CyclistLanes : public ::testing::TestWithParam<int16_t> {};

TEST_P(CyclistLanes, SeededRaceKeepsEveryCyclistOnItsLaneAndInTheField) {
  const int16_t tpp = GetParam();
  SeededRandom random(12345);
  FakeMessagePort messages;
  Salesf w(random, messages, Layout{tpp, tpp});
  int wraps[4] = {0, 0, 0, 0};
  QRect before[4];
  for (int i = 0; i < 4; ++i) before[i] = Cyclist(w, i);
  for (int tick = 0; tick < 400; ++tick) {
    w.Timer1Tick();
    for (int i = 0; i < 4; ++i) {
      const QRect now = Cyclist(w, i);
      ASSERT_EQ(now.y(), 272 - 8 * i);
      ASSERT_EQ(now.size(), QSize(32, 32));
      if (now.x() == 336 && before[i].x() < 336 - 200 / tpp - 1) {
        ++wraps[i];
      } else {
        // At most 200 twips to the left, never to the right but by the wrap.
        ASSERT_LE(now.x(), before[i].x());
        ASSERT_LE(before[i].x() - now.x(), static_cast<int>(std::ceil(200.0 / tpp)));
        ASSERT_GE(now.x(), static_cast<int>(std::lround(100.0 / tpp)));
      }
      before[i] = now;
    }
  }
  for (int i = 0; i < 4; ++i) EXPECT_GE(wraps[i], 2) << i;
  EXPECT_EQ(messages.shown.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Tpp, CyclistLanes, ::testing::Values(15, 12));

TEST(CyclistRace, AFaultyDrawIsReportedAndTheRaceGoesOn) {
  FaultyRandom random(3);
  FakeMessagePort messages;
  Salesf w(random, messages, Layout{15, 15});
  random.fail = true;
  w.Timer1Tick();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "エラー");
  random.fail = false;
  const int x = Cyclist(w, 0).x();
  w.Timer1Tick();
  EXPECT_NE(Cyclist(w, 0).x(), x);
}

}  // namespace
}  // namespace pokomaru::test
