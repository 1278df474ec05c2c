#include <gtest/gtest.h>

#include <QApplication>

#include "QtBackend.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Widgets need a platform even when CTest only lists the tests.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const velmora::platform::QtBackend backend;
  return RUN_ALL_TESTS();
}
