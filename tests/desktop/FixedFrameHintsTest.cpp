#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "FixedFrameHints.h"

using velmora::platform::ApplyFixedFrameHints;

namespace {

// The tests run on the offscreen platform, which has no window manager to read hints.
TEST(FixedFrameHintsTest, LeavesAWindowOffX11AsItWas) {
  QWidget widget;
  widget.winId();
  QWindow* window = widget.windowHandle();
  ASSERT_NE(window, nullptr);
  const auto childrenBefore = window->children();

  ApplyFixedFrameHints(window);
  ApplyFixedFrameHints(nullptr);

  EXPECT_EQ(window->children(), childrenBefore);
}

}  // namespace
