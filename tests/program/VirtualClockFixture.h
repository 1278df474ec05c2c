#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RecordingSurface.h"
#include "VirtualLoop.h"
#include "shell/UVelmora.h"

using velmora::platform::LocalDateTime;
using velmora::platform::RecordingSurface;
using velmora::platform::VirtualLoop;

constexpr double kMsPerDay = 86'400'000.0;

// The clock program as its entry makes it, on the virtual loop and the toolkit installed:
// Form1 created, its first paint still pending. Every figure the canvas draws is recorded.
class VirtualClockFixture : public testing::Test {
 protected:
  void SetUp() override {
    loop.SetLocalTime(LocalDateTime(2024, 3, 16, 10, 41, 25));
    Application = new TApplication;
    Application->CreateForm(Form1);
    Form1->Canvas->SetObserver(&recording);
  }

  void TearDown() override {
    delete Application;
    Form1 = nullptr;
  }

  // Lets time run until Timer1 falls due, the wall clock reading `time` at that moment.
  void TickAt(TDateTime time) {
    const std::int64_t due = loop.DueIn(*Form1->Timer1);
    loop.SetLocalTime(time - due / kMsPerDay);
    loop.Advance(due);
  }

  // A full paint of the state as it stands, recorded alone.
  std::vector<RecordingSurface::Figure> PaintNow() {
    recording.Clear();
    Form1->Repaint();
    return recording.figures;
  }

  VirtualLoop loop;
  RecordingSurface recording;
};
