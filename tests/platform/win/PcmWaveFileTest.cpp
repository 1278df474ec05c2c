/*
 * Checks IsPcmWaveFile from two sides: what the bytes must hold to count as a PCM wave, and which
 * kinds of path are turned down whatever they hold. The byte cases build files chunk by chunk; the
 * path cases use directories, FIFOs, links and permissions in a temporary directory. The FIFO
 * cases also guard against hanging, since opening one for reading without a writer blocks.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "PcmWaveFile.h"
#include "WaveBytes.h"

using velmora::platform::IsPcmWaveFile;

namespace fs = std::filesystem;

namespace {

class PcmWaveFileTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(directory_.isValid()); }

  std::string Path(const char* name) const {
    return directory_.filePath(QString::fromUtf8(name)).toStdString();
  }

  QTemporaryDir directory_;
};

struct ContentCase {
  const char* name;
  std::string bytes;
  bool pcmWave;
};

// The format chunk must come before the data chunk, but other chunks may stand before or between
// them. LIST with three bytes brings in the RIFF rule that an odd payload is followed by a pad
// byte not counted in the size. In ChunkSizePastTheEnd, offset 16 lies past RIFF, its size, WAVE
// and LIST, four bytes each, so the replaced bytes are the size of the LIST chunk.
TEST_F(PcmWaveFileTest, AcceptsPcmFormatBeforeData) {
  const std::string pcm = Chunk("fmt ", FormatPayload(1, 2, 44100, 16));
  const std::string data = Chunk("data", std::string(64, '\0'));
  const ContentCase cases[] = {
      {"Pcm", RiffWave(pcm + data), true},
      {"EightBitMono", RiffWave(Chunk("fmt ", FormatPayload(1, 1, 11025, 8)) + data), true},
      {"OtherChunksFirst", RiffWave(Chunk("LIST", "odd") + pcm + Chunk("fact", "1234") + data),
       true},
      {"LongerFormatChunk", RiffWave(Chunk("fmt ", FormatPayload(1, 1, 8000, 16) + "xx") + data),
       true},
      {"FloatFormat", RiffWave(Chunk("fmt ", FormatPayload(3, 2, 44100, 32)) + data), false},
      {"CompressedFormat", RiffWave(Chunk("fmt ", FormatPayload(0x55, 2, 44100, 0)) + data), false},
      {"NoChannels", RiffWave(Chunk("fmt ", FormatPayload(1, 0, 44100, 16)) + data), false},
      {"NoSampleRate", RiffWave(Chunk("fmt ", FormatPayload(1, 2, 0, 16)) + data), false},
      {"ShortFormatChunk",
       RiffWave(Chunk("fmt ", FormatPayload(1, 2, 44100, 16).substr(0, 14)) + data), false},
      {"DataBeforeFormat", RiffWave(data + pcm), false},
      {"NoData", RiffWave(pcm), false},
      {"NoFormat", RiffWave(data), false},
      {"CutInsideTheFormat", RiffWave(pcm).substr(0, 24), false},
      {"ChunkSizePastTheEnd",
       RiffWave(Chunk("LIST", "") + pcm + data).replace(16, 4, "\xFF\xFF\xFF\xFF"), false},
      {"NotWave", "RIFF\x04\0\0\0AVI " + pcm + data, false},
      {"NotRiff", "garbage, not a sound at all", false},
      {"Empty", "", false},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(c.name);
    WriteFile(path, c.bytes);
    EXPECT_EQ(IsPcmWaveFile(path), c.pcmWave);
  }
}

TEST_F(PcmWaveFileTest, SeeksPastChunksOfGigabytes) {
  // A sparse file: the data chunk lies past a chunk of 4 GiB that is never read.
  const std::string path = Path("large.wav");
  // The size bytes are little-endian 0xFFFFFFFE, which is even, so no pad byte follows and the
  // data chunk starts exactly that far on. Added to the length of the head, the offset no longer
  // fits in 32 bits.
  const std::string head = RiffWave(Chunk("fmt ", FormatPayload(1, 2, 44100, 16))) + "LIST" +
                           std::string("\xFE\xFF\xFF\xFF", 4);
  std::ofstream file(path, std::ios::binary);
  file.write(head.data(), static_cast<std::streamsize>(head.size()));
  file.seekp(static_cast<std::streamoff>(head.size()) + 0xFFFFFFFE);
  // The length is explicit because the text holds NUL bytes. A data chunk of size zero is enough
  // to be accepted.
  file.write("data\0\0\0\0", 8);
  file.close();
  ASSERT_TRUE(file);
  EXPECT_TRUE(IsPcmWaveFile(path));
}

TEST_F(PcmWaveFileTest, RefusesWhatIsNotARegularFile) {
  const std::string wave = SilentPcmWave();
  WriteFile(Path("real.wav"), wave);

  fs::create_directory(Path("directory.wav"));
  EXPECT_FALSE(IsPcmWaveFile(Path("directory.wav")));

  // No writer: a blocking open would never return.
  ASSERT_EQ(mkfifo(Path("fifo.wav").c_str(), 0600), 0);
  EXPECT_FALSE(IsPcmWaveFile(Path("fifo.wav")));

  EXPECT_FALSE(IsPcmWaveFile(Path("absent.wav")));
  // A trailing slash asks for a directory, so the system refuses to resolve a regular file this
  // way.
  EXPECT_FALSE(IsPcmWaveFile(Path("real.wav") + "/"));

  fs::create_symlink(Path("real.wav"), Path("link.wav"));
  EXPECT_TRUE(IsPcmWaveFile(Path("link.wav")));
  fs::create_symlink(Path("fifo.wav"), Path("link-to-fifo.wav"));
  EXPECT_FALSE(IsPcmWaveFile(Path("link-to-fifo.wav")));
}

// Opening a device can act on it (a watchdog, a tape): what is not a regular file is
// never opened. Seen on a FIFO, whose opening inotify reports.
TEST_F(PcmWaveFileTest, NeverOpensWhatIsNotARegularFile) {
  ASSERT_EQ(mkfifo(Path("fifo.wav").c_str(), 0600), 0);
  fs::create_symlink(Path("fifo.wav"), Path("link-to-fifo.wav"));
  // Non-blocking, so that the read below fails at once when no event has come instead of waiting
  // for one.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // The watch is on the FIFO itself, not on its name, so an opening through the link is reported
  // too.
  ASSERT_GE(inotify_add_watch(watch, Path("fifo.wav").c_str(), IN_OPEN), 0);

  EXPECT_FALSE(IsPcmWaveFile(Path("fifo.wav")));
  EXPECT_FALSE(IsPcmWaveFile(Path("link-to-fifo.wav")));

  char events[4096];
  EXPECT_LT(read(watch, events, sizeof events), 0) << "the FIFO was opened";
  close(watch);
}

TEST_F(PcmWaveFileTest, RefusesAFileItMayNotRead) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const std::string path = Path("private.wav");
  WriteFile(path, SilentPcmWave());
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  EXPECT_FALSE(IsPcmWaveFile(path));
}

}  // namespace
