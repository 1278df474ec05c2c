/*
 * Checks the date serials: whole days counted from 30 December 1899, with the time of day as the
 * fraction. Encoding and decoding are tested against known dates, impossible input, each second of
 * three days, and values that need rounding. The last test puts a scripted clock behind Now, Time
 * and Date to count how often they read it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Clock.h"
#include "RtlErrors.h"
#include "SysUtils.h"

using velmora::platform::LocalClock;

using velmora::platform::InstallLocalClock;

namespace {

struct DateCase {
  Word year, month, day;
  TDateTime serial;
  int dayOfWeek;
};

// Days of the week run from 1 for Sunday to 7 for Saturday. 1 March 1900 is 61 because that
// February had 28 days: 1 January is 2, and 59 days follow. The last two rows are the ends of the
// accepted range.
const DateCase kDates[] = {
    {1899, 12, 30, 0, 7},   {1899, 12, 29, -1, 6},      {1900, 3, 1, 61, 5},
    {1999, 8, 5, 36377, 5}, {2000, 2, 29, 36585, 3},    {2000, 1, 1, 36526, 7},
    {1, 1, 1, -693593, 2},  {9999, 12, 31, 2958465, 6},
};

TEST(DateTime, EncodesAndDecodesDates) {
  for (const auto& c : kDates) {
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.serial) << c.year << "-" << c.month;
    Word y = 0, m = 0, d = 0;
    DecodeDate(c.serial, y, m, d);
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(d, c.day);
    // Evening of the day: before day 0 the fraction counts away from zero.
    EXPECT_EQ(DayOfWeek(c.serial + (c.serial < 0 ? -0.75 : 0.75)), c.dayOfWeek) << c.serial;
  }
}

TEST(DateTime, RejectsDatesAndTimesThatDoNotExist) {
  // 1900 and 2100 are not leap years, being centuries that 400 does not divide. Day 257 would pass
  // as day 1 if it were cut to eight bits.
  const Word badDates[][3] = {{1900, 2, 29}, {2100, 2, 29}, {1999, 4, 31},  {1999, 13, 1},
                              {1999, 0, 1},  {1999, 1, 0},  {1999, 1, 257}, {1999, 269, 1},
                              {0, 1, 1},     {10000, 1, 1}};
  for (const auto& d : badDates)
    EXPECT_THROW(EncodeDate(d[0], d[1], d[2]), EConvertError) << d[0] << "-" << d[1] << "-" << d[2];
  const Word badTimes[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}};
  for (const auto& t : badTimes) EXPECT_THROW(EncodeTime(t[0], t[1], t[2], t[3]), EConvertError);
}

// Every second of a day, from day 0 to the end of the range, comes back to the millisecond.
TEST(DateTime, SplitsEncodedValuesExactly) {
  // A double has less room for the fraction as the day number grows. On the last day its steps are
  // about 0.04 ms, still fine enough to find the millisecond by rounding, but not by cutting off.
  for (const TDateTime day : {0.0, EncodeDate(1999, 8, 5), EncodeDate(9999, 12, 31)}) {
    for (int second = 0; second < 86'400; ++second) {
      const Word h = second / 3600, n = second / 60 % 60, s = second % 60;
      // Odd seconds take 999, where rounding up too far would spill into the next second; the last
      // one, 23:59:59.999, would spill into the next day.
      const Word ms = (second % 2) ? 999 : (second * 7) % 1000;
      const TDateTime value = day + EncodeTime(h, n, s, ms);
      Word gh = 0, gn = 0, gs = 0, gms = 0;
      DecodeTime(value, gh, gn, gs, gms);
      ASSERT_TRUE(gh == h && gn == n && gs == s && gms == ms)
          << day << " " << h << ":" << n << ":" << s << "." << ms << " came back as " << gh << ":"
          << gn << ":" << gs << "." << gms;
      Word y = 0, m = 0, d = 0;
      DecodeDate(value, y, m, d);
      ASSERT_EQ(EncodeDate(y, m, d), day);
    }
  }
}

TEST(DateTime, RoundsToTheNearestMillisecond) {
  Word h = 0, n = 0, s = 0, ms = 0, y = 0, m = 0, d = 0;
  // Half a millisecond before midnight is the next day's midnight.
  const TDateTime almostMidnight = EncodeDate(1999, 12, 31) + (86'400'000 - 0.4) / 86'400'000;
  // The time rounds up to 0:00, so the date must move on with it. If only one of the two rounded,
  // the pair would be a whole day out.
  DecodeTime(almostMidnight, h, n, s, ms);
  DecodeDate(almostMidnight, y, m, d);
  EXPECT_EQ((std::array<Word, 7>{h, n, s, ms, y, m, d}),
            (std::array<Word, 7>{0, 0, 0, 0, 2000, 1, 1}));
  // Before day 0 the fraction still counts forward from midnight.
  DecodeTime(-1.25, h, n, s, ms);
  // The whole part, -1, is the day before day 0, and a quarter of a day gives 6:00.
  DecodeDate(-1.25, y, m, d);
  EXPECT_EQ((std::array<Word, 7>{h, n, s, ms, y, m, d}),
            (std::array<Word, 7>{6, 0, 0, 0, 1899, 12, 29}));
}

// Hands out the readings it is given, one per call.
class ScriptedClock final : public LocalClock {
 public:
  explicit ScriptedClock(std::vector<TDateTime> readings) : readings_(std::move(readings)) {}
  // One reading too many makes at() throw. The counter is mutable because the interface's method
  // is const.
  TDateTime LocalNow() const override { return readings_.at(next_++); }
  std::size_t Reads() const { return next_; }

 private:
  std::vector<TDateTime> readings_;
  mutable std::size_t next_ = 0;
};

class ClockReadings : public testing::Test {
 protected:
  // The installed clock is a local of the test body, so the pointer to it must not stay in place
  // for later tests.
  void TearDown() override { InstallLocalClock(nullptr); }
};

TEST_F(ClockReadings, EachCallReadsTheClockOnce) {
  const TDateTime first = EncodeDate(1999, 8, 5) + EncodeTime(9, 5, 7, 0);
  const TDateTime second = EncodeDate(1999, 8, 6) + EncodeTime(0, 0, 5, 0);
  const TDateTime third = EncodeDate(2000, 1, 1) + EncodeTime(23, 0, 0, 0);
  // The readings differ in day and hour, so a function that read twice would shift the later
  // results as well as the count.
  ScriptedClock clock({first, second, third});
  InstallLocalClock(&clock);
  EXPECT_EQ(Now(), first);
  const TDateTime time = Time();
  Word h = 0, n = 0, s = 0, ms = 0;
  DecodeTime(time, h, n, s, ms);
  EXPECT_LT(time, 1.0);
  EXPECT_EQ((std::array<Word, 4>{h, n, s, ms}), (std::array<Word, 4>{0, 0, 5, 0}));
  EXPECT_EQ(Date(), EncodeDate(2000, 1, 1));
  EXPECT_EQ(clock.Reads(), 3u);
}

}  // namespace
