/*
 * Runs the GoogleTest tests with the fixed locales installed, and uninstalls them before the local
 * object goes away.
 */
#include <gtest/gtest.h>

#include "FixedLocaleSource.h"

using velmora::platform::FixedLocaleSource;
using velmora::platform::LocaleSource;

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const FixedLocaleSource locales;
  LocaleSource::Install(&locales);
  const int failed = RUN_ALL_TESTS();
  LocaleSource::Install(nullptr);
  return failed;
}
