#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SoundPlayer.h"
#include "SystemSoundPlayer.h"
#include "WinApiMessageBox.h"
#include "tests/platform/win/WaveBytes.h"
#include "tests/program/ClockFixture.h"

using velmora::platform::InstallSoundPlayerForTesting;
using velmora::platform::MessageBoxRequest;
using velmora::platform::SoundOutput;
using velmora::platform::SoundPlayer;
using velmora::platform::WineEnvironmentOfProcess;

namespace fs = std::filesystem;

namespace {

constexpr const char* kAlert = "alert";

// The audio library as the sound worker sees it: it records what it is asked to play, and
// while held it keeps the worker inside the call, as a sound server that does not answer.
struct Library {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> sounds;
  bool held = false;

  bool Play(const std::string& sound) {
    std::unique_lock lock(mutex);
    sounds.push_back(sound);
    changed.notify_all();
    changed.wait(lock, [this] { return !held; });
    return true;
  }

  void WaitUntilInside() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !sounds.empty(); });
  }

  void Release() {
    {
      const std::lock_guard lock(mutex);
      held = false;
    }
    changed.notify_all();
  }
};

class LibraryOutput final : public SoundOutput {
 public:
  explicit LibraryOutput(Library& library) : library_(library) {}
  bool PlayFile(const std::string& hostPath) override { return library_.Play(hostPath); }
  bool PlayAlert() override { return library_.Play(kAlert); }

 private:
  Library& library_;
};

// Sets an environment variable, or unsets it for nullopt, and puts back what was there.
class ScopedVariable final {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }

  const char* name_;
  std::optional<std::string> old_;
};

std::string Repeated(const char* part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// A working prefix with a playable dign.wav, and next to it the broken places a user's
// WINEPREFIX may lead to. The clock has made its first paint.
class BadInputWinePrefixTest : public ClockFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory_.isValid());
    MakePrefix("prefix");
    WriteFile(Media("prefix") / "Dign.wav", SilentPcmWave());

    WriteFile(root_ / "regular-file", "not a prefix");
    ASSERT_EQ(mkfifo((root_ / "fifo").c_str(), 0600), 0);
    fs::create_symlink("loop-b", root_ / "loop-a");
    fs::create_symlink("loop-a", root_ / "loop-b");
    fs::create_directory(root_ / "empty");
    // Drive c: is a link that climbs out of its prefix up to the root of the file system.
    fs::create_directories(root_ / "climbing/dosdevices");
    fs::create_directory_symlink(Repeated("../", 64), root_ / "climbing/dosdevices/c:");
    MakePrefix("fifo-sound");
    ASSERT_EQ(mkfifo((Media("fifo-sound") / "dign.wav").c_str(), 0600), 0);
    MakePrefix("device-sound");
    fs::create_symlink("/dev/zero", Media("device-sound") / "dign.wav");
    MakePrefix("media-loop");
    fs::remove(Media("media-loop"));
    fs::create_symlink("media", Media("media-loop"));

    ClockFixture::SetUp();
    loop.ServeDue();
  }

  void TearDown() override {
    library_.Release();
    InstallSoundPlayerForTesting(nullptr);
    player_.reset();
    ClockFixture::TearDown();
  }

  void MakePrefix(const char* name) {
    fs::create_directories(root_ / name / "drive_c/windows/media");
    fs::create_directories(root_ / name / "dosdevices");
    fs::create_directory_symlink("../drive_c", root_ / name / "dosdevices/c:");
  }

  fs::path Media(const char* prefix) const { return root_ / prefix / "drive_c/windows/media"; }

  // "@" at the start stands for the test's directory; nullptr for a variable left unset.
  std::optional<std::string> Resolved(const char* value) const {
    if (value == nullptr) return std::nullopt;
    const std::string text = value;
    return text.starts_with('@') ? root_.string() + text.substr(1) : text;
  }

  // The process's own way to the sound: its environment, read when the player is made.
  void UseTheProcessEnvironment() {
    player_ = std::make_unique<SoundPlayer>(WineEnvironmentOfProcess(),
                                            std::make_unique<LibraryOutput>(library_));
    InstallSoundPlayerForTesting(player_.get());
  }

  // Clicks "?" and returns how many boxes it showed. Were the click to wait for the sound
  // worker, a worker stuck on a file or in the library would keep it from ever returning.
  int ClickAndCountBoxes(const std::function<void()>& whileOpen = [] {}) {
    int opened = 0;
    loop.OnMessageBox = [&](const MessageBoxRequest& box) {
      EXPECT_EQ(box.type, MB_OK);
      ++opened;
      whileOpen();
      return IDOK;
    };
    Form1->Button1->OnClick(Form1->Button1);
    return opened;
  }

  std::vector<std::string> Sounds() {
    player_->WaitUntilServed();
    const std::lock_guard lock(library_.mutex);
    return library_.sounds;
  }

  QTemporaryDir directory_;
  const fs::path root_{directory_.path().toStdString()};
  Library library_;
  std::unique_ptr<SoundPlayer> player_;
};

struct PrefixCase {
  const char* name;
  const char* winePrefix;
  const char* home;
};

void PrintTo(const PrefixCase& c, std::ostream* out) { *out << c.name; }

class BadInputPrefixTest : public BadInputWinePrefixTest,
                           public testing::WithParamInterface<PrefixCase> {};

TEST_P(BadInputPrefixTest, BoxOpensWithTheAlert) {
  const ScopedVariable prefix("WINEPREFIX", Resolved(GetParam().winePrefix));
  const ScopedVariable home("HOME", Resolved(GetParam().home));
  UseTheProcessEnvironment();

  EXPECT_EQ(ClickAndCountBoxes(), 1);

  EXPECT_EQ(Sounds(), std::vector<std::string>{kAlert});
  EXPECT_FALSE(Application->Terminated());
}

const std::string kAboveTheRoot = "@/prefix/" + Repeated("../", 64);
const std::string kOutOfAPrefix = "@/prefix/drive_c/windows/media/../../../../empty";
const std::string kTooLong = "@/" + Repeated("a/", 3000);

INSTANTIATE_TEST_SUITE_P(
    Prefixes, BadInputPrefixTest,
    testing::Values(PrefixCase{"Missing", "@/absent", "@/empty"},
                    PrefixCase{"AFile", "@/regular-file", "@/empty"},
                    PrefixCase{"AFifo", "@/fifo", "@/empty"},
                    PrefixCase{"ALinkLoop", "@/loop-a", "@/empty"},
                    PrefixCase{"AnEmptyDirectory", "@/empty", "@/empty"},
                    PrefixCase{"ClimbsAboveTheRoot", kAboveTheRoot.c_str(), "@/empty"},
                    PrefixCase{"ClimbsOutOfAPrefix", kOutOfAPrefix.c_str(), "@/empty"},
                    PrefixCase{"DriveClimbsToTheRoot", "@/climbing", "@/empty"},
                    PrefixCase{"Relative", "prefix", "@/empty"},
                    PrefixCase{"TooLong", kTooLong.c_str(), "@/empty"},
                    PrefixCase{"UnsetAndNoHome", nullptr, nullptr},
                    PrefixCase{"UnsetAndHomeMissing", nullptr, "@/absent"},
                    PrefixCase{"EmptyAndHomeAFile", "", "@/regular-file"},
                    PrefixCase{"SoundAFifoWithoutWriter", "@/fifo-sound", "@/empty"},
                    PrefixCase{"SoundADevice", "@/device-sound", "@/empty"},
                    PrefixCase{"MediaALinkLoop", "@/media-loop", "@/empty"}),
    [](const testing::TestParamInfo<PrefixCase>& info) { return info.param.name; });

TEST_F(BadInputWinePrefixTest, BoxOpensWhileTheLibraryHangs) {
  const ScopedVariable prefix("WINEPREFIX", Resolved("@/prefix"));
  const ScopedVariable home("HOME", Resolved("@/empty"));
  UseTheProcessEnvironment();
  library_.held = true;

  // The worker is inside the library while the box is open, and stays there until the box lets
  // it go.
  EXPECT_EQ(ClickAndCountBoxes([this] {
              library_.WaitUntilInside();
              library_.Release();
            }),
            1);

  EXPECT_EQ(Sounds(), std::vector<std::string>{
                          Resolved("@/prefix/dosdevices/c:/windows/media/Dign.wav").value()});
}

}  // namespace
