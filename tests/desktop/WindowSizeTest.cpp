#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include "WindowSize.h"

using velmora::platform::ResizeWindow;

namespace {

// A fixed frame off Wayland: the base size asked for reaches the native window made after
// the resize, whatever other children the window has.
TEST(WindowSizeTest, TheBaseSizeReachesANativeWindowMadeLater) {
  QWidget window;
  new QPushButton(&window);
  new QObject(&window);

  ResizeWindow(window, 301, 203, true);
  window.winId();

  ASSERT_NE(window.windowHandle(), nullptr);
  EXPECT_EQ(window.windowHandle()->baseSize(), QSize(301, 203));
}

TEST(WindowSizeTest, ResizedAgainTheWindowGetsNoFurtherChild) {
  QWidget window;
  ResizeWindow(window, 301, 203, true);
  const auto children = window.children().size();

  ResizeWindow(window, 320, 240, true);
  ResizeWindow(window, 301, 203, true);
  window.winId();

  EXPECT_EQ(window.children().size(), children);
  EXPECT_EQ(window.windowHandle()->baseSize(), QSize(301, 203));
}

// The tests run on the offscreen platform, which takes the X11 way: a fixed frame is held by
// a least size, with no greatest one, which would take maximising away.
TEST(WindowSizeTest, AFixedFrameMayGrowOnlyByTheManager) {
  QWidget window;
  ResizeWindow(window, 371, 373, true);
  ResizeWindow(window, 371, 370, true);
  EXPECT_EQ(window.size(), QSize(371, 370));
  EXPECT_EQ(window.minimumSize(), QSize(371, 370));
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_EQ(window.baseSize(), QSize(371, 370));

  // The manager maximises it, and the form takes the new size for its own: the size to
  // return to and the least size stay the program's.
  window.setMinimumSize(0, 0);
  window.resize(1024, 700);
  window.setMinimumSize(371, 370);
  ResizeWindow(window, 1024, 700, true);
  EXPECT_EQ(window.minimumSize(), QSize(371, 370));
  EXPECT_EQ(window.baseSize(), QSize(371, 370));
}

TEST(WindowSizeTest, ASizableFrameHasNoLimits) {
  QWidget window;
  ResizeWindow(window, 300, 200, false);
  EXPECT_EQ(window.size(), QSize(300, 200));
  EXPECT_EQ(window.minimumSize(), QSize(0, 0));
  EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

}  // namespace
