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

}  // namespace
