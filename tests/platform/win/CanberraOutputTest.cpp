#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "CanberraOutput.h"
#include "WaveBytes.h"

using velmora::platform::CanberraOutput;

namespace {

// ALSA's "null" device takes the samples and drops them, so the library plays here as on a
// desktop, with no sound card or server.
constexpr const char* kLibrary = "libcanberra.so.0";
constexpr const char* kNullDevice = "null";

class CanberraOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory_.isValid());
    WriteFile(Path("silence.wav"), SilentPcmWave());
    WriteFile(Path("corrupt.wav"), "RIFF....WAVEfmt nothing useful");
  }

  std::string Path(const char* name) const {
    return directory_.filePath(QString::fromUtf8(name)).toStdString();
  }

  QTemporaryDir directory_;
};

TEST_F(CanberraOutputTest, PlaysAPcmWaveAndTheAlert) {
  CanberraOutput output(kLibrary, kNullDevice);
  EXPECT_TRUE(output.PlayFile(Path("silence.wav")));
  EXPECT_TRUE(output.PlayAlert());
  EXPECT_TRUE(output.PlayFile(Path("silence.wav")));
}

TEST_F(CanberraOutputTest, RefusesFilesItCannotPlay) {
  CanberraOutput output(kLibrary, kNullDevice);
  EXPECT_FALSE(output.PlayFile(Path("corrupt.wav")));
  EXPECT_FALSE(output.PlayFile(Path("absent.wav")));
  // The refusals before this must not leave the output unusable.
  EXPECT_TRUE(output.PlayFile(Path("silence.wav")));
}

TEST_F(CanberraOutputTest, WithoutADevicePlaysNothing) {
  CanberraOutput output(kLibrary, "velmora-test-no-such-device");
  EXPECT_FALSE(output.PlayFile(Path("silence.wav")));
  EXPECT_FALSE(output.PlayAlert());
}

// ALSA reports a device it cannot open on standard error unless told otherwise: with no
// sound card or server the usual output left eight lines there per sound.
TEST_F(CanberraOutputTest, LeavesStandardErrorToTheProgram) {
  for (const char* device : {"velmora-test-no-such-device", ""}) {
    SCOPED_TRACE(*device ? device : "the usual output");
    testing::internal::CaptureStderr();
    {
      CanberraOutput output(kLibrary, device);
      output.PlayFile(Path("silence.wav"));
      output.PlayAlert();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

TEST_F(CanberraOutputTest, WithoutTheLibraryPlaysNothing) {
  // Making the output succeeds even without the library; the failure shows only as false from the
  // play calls.
  CanberraOutput output("libvelmora-test-no-such-library.so.0");
  EXPECT_FALSE(output.PlayFile(Path("silence.wav")));
  EXPECT_FALSE(output.PlayAlert());
}

}  // namespace
