#pragma once

#include <QImage>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "FailingSurface.h"
#include "FaultyLoop.h"
#include "MessageLoop.h"
#include "SoundPlayer.h"
#include "SystemSoundPlayer.h"
#include "TestAccess.h"
#include "tests/program/ClockFixture.h"
#include "tests/program/PaintedDial.h"

using velmora::platform::FailingSurface;
using velmora::platform::FaultyLoop;
using velmora::platform::HostOf;
using velmora::platform::InstallSoundPlayerForTesting;
using velmora::platform::MessageLoop;
using velmora::platform::SoundOutput;
using velmora::platform::SoundPlayer;
using velmora::platform::WineEnvironment;

inline TDateTime At(int minute, int second) {
  return LocalDateTime(2024, 3, 16, 10, minute, second);
}

// The clock program on the virtual loop with faults to inject under it: in the loop (the
// clock reading, paint requests, timers, the end of the loop, message boxes) and in the
// canvas. Sounds go nowhere. The form is made by Create, so that a fault can be armed first.
class FaultedClock : public ClockFixture {
 public:
  using ClockFixture::loop;

  void SetUp() override { loop.SetLocalTime(At(41, kStartSecond)); }

  void Create() {
    Application = new TApplication;
    Application->CreateForm(Form1);
    Form1->Canvas->SetObserver(&canvasFaults);
    Form1->Show();
    loop.ServeDue();
    HostOf(*Form1).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&HostOf(*Form1)));
  }

  // One tick a second, the first at 10:41:06.
  void Tick() {
    ++ticks;
    const int at = kStartSecond + ticks;
    TickAt(At(41 + at / 60, at % 60));
  }
  void TickTo(int count) {
    while (ticks < count) Tick();
  }

  void ClickAt(QPoint where) {
    QTest::mouseClick(HostOf(*Form1).windowHandle(), Qt::LeftButton, {}, where);
    QApplication::processEvents();
  }

  // The tick that follows draws the current second and a picture a full paint would not
  // change, and the panel tells the time it was read at.
  void ExpectTrueTick() {
    Tick();
    const int at = kStartSecond + ticks;
    const int minute = 41 + at / 60;
    const int second = at % 60;
    char caption[64];
    std::snprintf(caption, sizeof caption, "Saturday 16 March 2024 - 10:%02d:%02d", minute, second);
    EXPECT_EQ(String(Form1->Panel1->Caption), caption);
    EXPECT_TRUE(loop.TimerRunning(*Form1->Timer1));

    const QImage shown = Pixels().copy();
    const auto dial = PaintedDial::Last(PaintNow());
    ASSERT_TRUE(dial);
    EXPECT_TRUE(Pixels() == shown) << "the screen differs from a full paint at " << caption;
    const double angle = second * std::numbers::pi / 30;
    const TPoint centre = dial->Centre();
    const TPoint tip = dial->second.to;
    EXPECT_NEAR(tip.x - centre.x, dial->Radius() * std::sin(angle), 1.0) << caption;
    EXPECT_NEAR(tip.y - centre.y, -dial->Radius() * std::cos(angle), 1.0) << caption;
  }

  void ExpectOneErrorBox(const String& text) {
    ASSERT_EQ(loop.MessageBoxes().size(), 1u);
    EXPECT_EQ(loop.MessageBoxes()[0].text, text);
    EXPECT_EQ(loop.MessageBoxes()[0].type, 0x10u);
  }

  // Far enough from the next minute that no tick of a test repaints the window at once.
  static constexpr int kStartSecond = 5;

  FaultyLoop faults{loop};
  FailingSurface canvasFaults{recording};
  int ticks = 0;

 private:
  class Silence final : public SoundOutput {
   public:
    bool PlayFile(const std::string&) override { return true; }
    bool PlayAlert() override { return true; }
  };
  struct SilentPlayer {
    SilentPlayer() { InstallSoundPlayerForTesting(&player); }
    ~SilentPlayer() { InstallSoundPlayerForTesting(nullptr); }
    SoundPlayer player{WineEnvironment{}, std::make_unique<Silence>()};
  };
  SilentPlayer sounds;
};
