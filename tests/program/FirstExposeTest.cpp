/*
 * Checks when and how often work handed to AfterTheFirstExpose runs, using a widget that counts
 * its paint events. The callback notes that count as it runs, which shows whether the painting
 * came first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "FirstExpose.h"

using velmora::platform::AfterTheFirstExpose;

namespace {

class CountedPaints final : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

// Work left for the first expose waits for a window to be shown and painted, and runs once.
TEST(FirstExposeTest, RunsOnceAfterTheFirstWindowShownHasBeenPainted) {
  int runs = 0;
  int paintsBefore = 0;
  CountedPaints first;
  AfterTheFirstExpose([&] {
    ++runs;
    paintsBefore = first.paints;
  });
  QApplication::processEvents();
  EXPECT_EQ(runs, 0) << "ran with no window on the screen";

  first.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
  // Waits for the callback separately, so it may run somewhat later than the expose itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 5000));
  EXPECT_GE(paintsBefore, 1) << "ran before the window's first picture";

  CountedPaints second;
  second.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
  QApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

}  // namespace
