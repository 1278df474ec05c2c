/*
 * Drives sndPlaySoundA and SoundPlayer against a temporary Wine prefix, with a recorder in place
 * of the audio library. A request names a Windows path; the player's worker thread finds the host
 * file, then calls PlayFile or PlayAlert on the recorder, which notes the sound and the thread.
 * The test thread and the worker share one Recording, guarded by its mutex. Tests wait with
 * WaitUntilServed before they compare the full list, or hold the worker inside PlayFile to fix the
 * order of events.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "SoundPlayer.h"
#include "SystemSoundPlayer.h"
#include "WaveBytes.h"
#include "WinApiSound.h"

using velmora::platform::SoundOutput;

using velmora::platform::InstallSoundPlayerForTesting;
using velmora::platform::SoundPlayer;
using velmora::platform::WineEnvironment;

namespace fs = std::filesystem;

namespace {

// Stands in the list of sounds where a path would, so files and alerts keep their common order.
constexpr const char* kAlert = "alert";

// What the worker asked the audio library for, and on which thread. While `holdFiles` is set,
// PlayFile waits inside the "library" until the test lets it go.
struct Recording {
  // Guards the fields below while the worker may be running; `changed` signals changes to
  // holdFiles and insideFile.
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> sounds;
  std::vector<std::thread::id> threads;
  bool fileTaken = true;
  bool holdFiles = false;
  bool insideFile = false;
};

class RecordingOutput final : public SoundOutput {
 public:
  // Keeps a reference, so the Recording must outlive the player that owns this output.
  explicit RecordingOutput(Recording& recording) : recording_(recording) {}

  bool PlayFile(const std::string& hostPath) override {
    std::unique_lock lock(recording_.mutex);
    Record(hostPath);
    recording_.insideFile = true;
    recording_.changed.notify_all();
    // Waiting gives up the mutex, so the test can still read the sounds and clear holdFiles while
    // the worker stays in here. With holdFiles false it passes straight through.
    recording_.changed.wait(lock, [this] { return !recording_.holdFiles; });
    recording_.insideFile = false;
    return recording_.fileTaken;
  }

  bool PlayAlert() override {
    const std::lock_guard lock(recording_.mutex);
    Record(kAlert);
    return true;
  }

 private:
  // The caller must already hold the mutex, which cannot be locked twice by one thread.
  void Record(const std::string& sound) {
    recording_.sounds.push_back(sound);
    recording_.threads.push_back(std::this_thread::get_id());
  }

  Recording& recording_;
};

// All in lower case, while the prefix spells Windows/Media/Dign.wav, so a file is found only if
// case is ignored.
constexpr const char* kDign = "c:\\windows\\media\\dign.wav";

// sndPlaySoundA as the program calls it, served by a player whose drive c: is a fresh prefix's
// and whose library is a recorder.
class SoundPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory_.isValid());
    fs::create_directories(prefix_ / "drive_c/Windows/Media");
    fs::create_directories(prefix_ / "dosdevices");
    // The link's target is relative to dosdevices, so it leads to the prefix's own drive_c.
    fs::create_directory_symlink("../drive_c", prefix_ / "dosdevices/c:");
    player_ = std::make_unique<SoundPlayer>(WineEnvironment{.winePrefix = prefix_, .home = ""},
                                            std::make_unique<RecordingOutput>(recording_));
    InstallSoundPlayerForTesting(player_.get());
  }

  // Lets the worker go first: a test that failed while holding it would otherwise leave it waiting
  // in PlayFile when player_ is destroyed. The player is uninstalled here, before the fixture's
  // members go.
  void TearDown() override {
    {
      const std::lock_guard lock(recording_.mutex);
      recording_.holdFiles = false;
    }
    recording_.changed.notify_all();
    InstallSoundPlayerForTesting(nullptr);
  }

  // Returns a copy made under the lock, since the worker may append at any time.
  std::vector<std::string> Sounds() {
    const std::lock_guard lock(recording_.mutex);
    return recording_.sounds;
  }

  void HoldFiles() {
    const std::lock_guard lock(recording_.mutex);
    recording_.holdFiles = true;
  }

  // Returns at once if the worker is already inside, because the condition is tested before
  // waiting.
  void WaitUntilInsideFile() {
    std::unique_lock lock(recording_.mutex);
    recording_.changed.wait(lock, [this] { return recording_.insideFile; });
  }

  void ReleaseFiles() {
    {
      const std::lock_guard lock(recording_.mutex);
      recording_.holdFiles = false;
    }
    recording_.changed.notify_all();
  }

  // Where "c:\windows\media\dign.wav" leads, in the case the prefix spells it.
  std::string DignHostPath() const { return (prefix_ / "dosdevices/c:/Windows/Media/Dign.wav"); }
  // The same file as DignHostPath, reached through drive_c directly and not through the drive
  // link. Tests write here and expect the other spelling.
  fs::path DignFile() const { return prefix_ / "drive_c/Windows/Media/Dign.wav"; }

  QTemporaryDir directory_;
  // Built from directory_, so it must be declared after it.
  const fs::path prefix_{directory_.path().toStdString() + "/prefix"};
  Recording recording_;
  // Declared last and so destroyed first, while the recording its output refers to still exists.
  std::unique_ptr<SoundPlayer> player_;
};

enum class Dign { Playable, Absent, Corrupt, NotPcm, Directory, Fifo };

// filePlayed means that PlayFile was called, not that it succeeded: when the library refuses a
// playable file, both filePlayed and alertPlayed are true.
struct ServeCase {
  const char* name;
  Dign dign;
  UINT flags;
  bool libraryTakesFile;
  bool filePlayed;
  bool alertPlayed;
};

// Found by GoogleTest through the argument's type, so a failure shows the case's name and not the
// bytes of the struct.
void PrintTo(const ServeCase& c, std::ostream* out) { *out << c.name; }

class SoundPlayerServeTest : public SoundPlayerTest,
                             public testing::WithParamInterface<ServeCase> {};

TEST_P(SoundPlayerServeTest, PlaysTheFileOrElseTheAlert) {
  const ServeCase& c = GetParam();
  switch (c.dign) {
    case Dign::Playable:
      WriteFile(DignFile(), SilentPcmWave());
      break;
    case Dign::Absent:
      break;
    case Dign::Corrupt:
      WriteFile(DignFile(), "RIFF....WAVEnothing that follows");
      break;
    case Dign::NotPcm:
      // Well-formed chunks, but with format tag 3 where PCM has 1. The 64 zero bytes are 16 mono
      // samples of 32 bits.
      WriteFile(DignFile(), RiffWave(Chunk("fmt ", FormatPayload(3, 1, 8000, 32)) +
                                     Chunk("data", std::string(64, '\0'))));
      break;
    case Dign::Directory:
      fs::create_directory(DignFile());
      break;
    case Dign::Fifo:
      // No writer: opening it to read would hang the worker, and WaitUntilServed with it.
      ASSERT_EQ(mkfifo(DignFile().c_str(), 0600), 0);
      break;
  }
  // Needs no lock: nothing has been requested yet, so the worker has no cause to read it.
  recording_.fileTaken = c.libraryTakesFile;

  // TRUE even for cases that play nothing: the result says that the request was taken, not that a
  // sound was heard.
  EXPECT_EQ(sndPlaySoundA(kDign, c.flags), TRUE);
  player_->WaitUntilServed();

  std::vector<std::string> expected;
  if (c.filePlayed) expected.push_back(DignHostPath());
  if (c.alertPlayed) expected.push_back(kAlert);
  EXPECT_EQ(Sounds(), expected);
}

// Asynchronous, and silent where the alert would otherwise take the file's place.
constexpr UINT kNoDefault = SND_ASYNC | SND_NODEFAULT;

INSTANTIATE_TEST_SUITE_P(
    Files, SoundPlayerServeTest,
    testing::Values(ServeCase{"Playable", Dign::Playable, SND_ASYNC, true, true, false},
                    ServeCase{"LibraryRefusesIt", Dign::Playable, SND_ASYNC, false, true, true},
                    ServeCase{"LibraryRefusesItNoDefault", Dign::Playable, kNoDefault, false, true,
                              false},
                    ServeCase{"Absent", Dign::Absent, SND_ASYNC, true, false, true},
                    ServeCase{"AbsentNoDefault", Dign::Absent, kNoDefault, true, false, false},
                    ServeCase{"Corrupt", Dign::Corrupt, SND_ASYNC, true, false, true},
                    ServeCase{"NotPcm", Dign::NotPcm, SND_ASYNC, true, false, true},
                    ServeCase{"Directory", Dign::Directory, SND_ASYNC, true, false, true},
                    ServeCase{"Fifo", Dign::Fifo, SND_ASYNC, true, false, true},
                    ServeCase{"FifoNoDefault", Dign::Fifo, kNoDefault, true, false, false}),
    [](const testing::TestParamInfo<ServeCase>& info) { return info.param.name; });

TEST_F(SoundPlayerTest, ReturnsWhileTheWorkerIsInsideTheLibrary) {
  WriteFile(DignFile(), SilentPcmWave());
  HoldFiles();
  EXPECT_EQ(sndPlaySoundA(kDign, SND_ASYNC), TRUE);
  WaitUntilInsideFile();

  // The worker is held inside PlayFile until ReleaseFiles: were a call to wait for it, this
  // test would never get past the next line.
  fs::remove(DignFile());
  // The file is now gone, so this second request can only end in the alert. Until the release the
  // list still holds just the first sound.
  EXPECT_EQ(sndPlaySoundA(kDign, SND_ASYNC), TRUE);
  EXPECT_EQ(Sounds(), std::vector<std::string>{DignHostPath()});

  ReleaseFiles();
  player_->WaitUntilServed();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{DignHostPath(), kAlert}));
  // Read without the lock, as the worker has served everything by now.
  for (const std::thread::id thread : recording_.threads) {
    EXPECT_NE(thread, std::this_thread::get_id());
  }
}

// The first request is inside PlayFile, the second waits and the third takes its place. Had the
// absent file been served too, an alert would stand between the two paths.
TEST_F(SoundPlayerTest, ANewerRequestReplacesOneStillWaiting) {
  WriteFile(DignFile(), SilentPcmWave());
  HoldFiles();
  EXPECT_EQ(sndPlaySoundA(kDign, SND_ASYNC), TRUE);
  WaitUntilInsideFile();
  EXPECT_EQ(sndPlaySoundA("c:\\windows\\media\\absent.wav", SND_ASYNC), TRUE);
  EXPECT_EQ(sndPlaySoundA(kDign, SND_ASYNC), TRUE);
  ReleaseFiles();
  player_->WaitUntilServed();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{DignHostPath(), DignHostPath()}));
}

// Bytes C8 80 decode to "È€", which must match the prefix's lower-case "è€" in UTF-8. The path
// played carries the spelling found on disk.
TEST_F(SoundPlayerTest, NamesAreCodePage1252) {
  fs::create_directories(prefix_ / "drive_c/Suoni");
  const fs::path file = prefix_ / "drive_c/Suoni/\xC3\xA8\xE2\x82\xAC.wav";  // "è€.wav"
  WriteFile(file, SilentPcmWave());
  EXPECT_EQ(sndPlaySoundA("c:\\suoni\\\xC8\x80.WAV", SND_ASYNC), TRUE);  // "È€.WAV"
  player_->WaitUntilServed();
  EXPECT_EQ(Sounds(), std::vector<std::string>{
                          (prefix_ / "dosdevices/c:/Suoni" / "\xC3\xA8\xE2\x82\xAC.wav").string()});
}

// SND_SYNC is zero, so SND_NODEFAULT alone is a synchronous request as well. Refused calls leave
// nothing for the worker.
TEST_F(SoundPlayerTest, RefusesWhatItWouldHaveToWaitForOrCannotName) {
  WriteFile(DignFile(), SilentPcmWave());
  EXPECT_EQ(sndPlaySoundA(kDign, SND_SYNC), FALSE);
  EXPECT_EQ(sndPlaySoundA(kDign, SND_NODEFAULT), FALSE);
  EXPECT_EQ(sndPlaySoundA(nullptr, SND_ASYNC), FALSE);
  player_->WaitUntilServed();
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
}

// Destroys a player just after its worker is let go, with a second request behind the first.
// Whether the second is still served depends on timing, so only the first sound is checked.
TEST(SoundPlayerLifetime, EndsWithARequestStillWaiting) {
  Recording recording;
  recording.holdFiles = true;
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  // Here c: is a plain directory, not a link.
  const std::string drive = directory.path().toStdString() + "/dosdevices/c:";
  fs::create_directories(drive);
  WriteFile(drive + "/dign.wav", SilentPcmWave());
  {
    SoundPlayer player({.winePrefix = directory.path().toStdString(), .home = ""},
                       std::make_unique<RecordingOutput>(recording));
    EXPECT_TRUE(player.Request({.windowsPath = "c:\\dign.wav"}));
    {
      std::unique_lock lock(recording.mutex);
      recording.changed.wait(lock, [&] { return recording.insideFile; });
    }
    EXPECT_TRUE(player.Request({.windowsPath = "c:\\absent.wav"}));
    {
      const std::lock_guard lock(recording.mutex);
      recording.holdFiles = false;
    }
    recording.changed.notify_all();
  }
  EXPECT_EQ(recording.sounds.front(), drive + "/dign.wav");
}

}  // namespace
