/*
 * Brings the clock's form up in virtual time, resizes it, waits until its window is exposed and
 * only then starts counting pixels. Later calls read that counter and the global Form1, so one
 * instance at a time can be alive.
 */
#include "ShownClock.h"

#include <QCoreApplication>
#include <QTest>

#include "TestAccess.h"

using velmora::platform::HostOf;
using velmora::platform::LocalDateTime;

ShownClock::ShownClock(int clientWidth, int clientHeight) {
  loop_.SetLocalTime(LocalDateTime(2024, 3, 16, 10, 41, 25));
  Application = new TApplication;
  Application->CreateForm(Form1);
  Form1->Show();
  loop_.ServeDue();
  // Another size comes after the window is up, as a maximise does.
  Form1->ClientWidth = clientWidth;
  Form1->ClientHeight = clientHeight;
  loop_.ServeDue();
  exposed_ = QTest::qWaitForWindowExposed(&HostOf(*Form1));
  DeliverQueuedEvents();
  // Created last, after the queued events are delivered, so the paints of start-up and resizing
  // stay out of the counts.
  displayed_ = std::make_unique<DisplayedPixels>(HostOf(*Form1));
}

ShownClock::~ShownClock() {
  // The counter holds a reference to the form's host, so it goes before the application and its
  // form.
  displayed_.reset();
  delete Application;
  Form1 = nullptr;
}

bool ShownClock::ShownAt(int width, int height) const {
  return exposed_ && Form1->ClientWidth == width && Form1->ClientHeight == height &&
         HostOf(*Form1).size() == QSize(width, height);
}

void ShownClock::DeliverQueuedEvents() { QCoreApplication::processEvents(); }

void ShownClock::Report(benchmark::State& state) const {
  state.counters["px"] = benchmark::Counter(static_cast<double>(displayed_->Host()),
                                            benchmark::Counter::kAvgIterations);
  state.counters["controls_px"] = benchmark::Counter(static_cast<double>(displayed_->Controls()),
                                                     benchmark::Counter::kAvgIterations);
}
