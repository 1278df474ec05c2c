#include <gtest/gtest.h>
#include <unistd.h>

#include <QDate>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "PictureCheck.h"
#include "VirtualLoop.h"
#include "shell/UVelmora.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#ifdef VELMORA_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

using velmora::platform::LocalDateTime;
using velmora::platform::VirtualLoop;

namespace {

constexpr int kTicksInADay = 86'400;
constexpr std::int64_t kMemoryBound = 2 * 1024 * 1024;

// What the process holds. Under AddressSanitizer the resident size grows with the quarantine
// of freed blocks, so there the allocator's count of live bytes stands in for it.
std::int64_t MemoryInUse() {
#ifdef VELMORA_ADDRESS_SANITIZER
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0;
  std::int64_t resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
#endif
}

// The caption for a time on 18 or 19 December 2026, in the English names the tests run with.
std::string CaptionAt(int secondsFromNoon) {
  static constexpr std::array<const char*, 7> kDays = {
      "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  const QDate date = QDate(2026, 12, 18).addDays((12 * 3600 + secondsFromNoon) / 86'400);
  const int ofDay = (12 * 3600 + secondsFromNoon) % 86'400;
  char time[16];
  std::snprintf(time, sizeof time, "%d:%02d:%02d", ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
  return std::string(kDays[date.dayOfWeek() - 1]) + " " + std::to_string(date.day()) +
         " December 2026 - " + time;
}

TEST(VirtualDay, CaptionEveryMinuteNoGhostsMemoryFlat) {
  VirtualLoop loop;
  // Each tick reads half a second into its second; the first one reads noon.
  loop.SetLocalTime(LocalDateTime(2026, 12, 18, 11, 59, 59, 500));
  Application = new TApplication;
  Application->CreateForm(Form1);
  PictureCheck check(*Form1);
  Form1->Show();

  std::int64_t afterAnHour = 0;
  int wrongCaptions = 0;
  for (int tick = 1; tick <= kTicksInADay; ++tick) {
    loop.Advance(1000);
    const int second = tick - 1;
    if (second % 60 == 0 && wrongCaptions < 5) {
      const std::string caption = Form1->Panel1->Caption;
      EXPECT_EQ(caption, CaptionAt(second)) << "tick " << tick;
      wrongCaptions += caption != CaptionAt(second);
    }
    if (tick == 3600) afterAnHour = MemoryInUse();
  }
  const std::int64_t atTheEnd = MemoryInUse();

  const PictureCheck::Result picture = check.Check();
  EXPECT_EQ(picture.verdict, PictureCheck::Verdict::True) << picture.what;
  EXPECT_EQ(String(Form1->Panel1->Caption), CaptionAt(kTicksInADay - 1));
  EXPECT_LE(atTheEnd - afterAnHour, kMemoryBound)
      << "from " << afterAnHour << " bytes after the first hour to " << atTheEnd;

  delete Application;
  Form1 = nullptr;
}

}  // namespace
