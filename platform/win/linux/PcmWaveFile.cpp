/*
 * Decides from a file's headers whether it is a PCM WAVE file. The RIFF header is checked first,
 * then the chunks are walked by their sizes until a data chunk settles the answer. A short read or
 * an unsuitable format chunk ends the walk with false.
 */
#include "PcmWaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace velmora::platform {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
// Well-formed files put their format and data within the first few chunks.
constexpr int kMostChunks = 64;

std::uint16_t Le16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Each byte is widened before its shift, because a byte promoted to int could overflow when
// shifted by 24. The bytes 44 AC 00 00 give 0xAC44, which is 44100, whatever the host's byte
// order.
std::uint32_t Le32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool IsRegularPath(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

class ReadOnlyFile final {
 public:
  // Only a regular file is opened at all: opening a device can have effects of its own.
  explicit ReadOnlyFile(const std::string& path)
      : fd_(IsRegularPath(path) ? open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
                                : -1) {}
  ~ReadOnlyFile() {
    if (fd_ >= 0) close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Asks the open descriptor again, since the path may have come to name something else between
  // stat and open.
  bool IsRegular() const {
    struct stat status {};
    return fd_ >= 0 && fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
  }

  bool ReadAt(off_t offset, unsigned char* buffer, std::size_t size) const {
    // A short read, as at the end of the file, counts as a failure, so the buffer is used only
    // when full.
    return pread(fd_, buffer, size, offset) == static_cast<ssize_t>(size);
  }

 private:
  int fd_ = -1;
};

bool IsPcmFormat(const unsigned char* format) {
  const std::uint16_t tag = Le16(format);
  const std::uint16_t channels = Le16(format + 2);
  const std::uint32_t sampleRate = Le32(format + 4);
  // Offset 14 lies past the byte rate and block alignment, which are not checked.
  const std::uint16_t bitsPerSample = Le16(format + 14);
  return tag == kPcmFormat && channels > 0 && sampleRate > 0 && bitsPerSample > 0;
}

}  // namespace

bool IsPcmWaveFile(const std::string& hostPath) {
  const ReadOnlyFile file(hostPath);
  if (!file.IsRegular()) return false;

  unsigned char riff[12];
  if (!file.ReadAt(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool pcmFormat = false;
  off_t offset = sizeof riff;
  // The limit ends the walk through a file made of many tiny chunks. From offset 12, a 16-byte
  // format chunk leads to 12 + 8 + 16 = 36; a chunk of size 5 advances by 8 + 5 + 1 = 14.
  for (int chunk = 0; chunk < kMostChunks; ++chunk) {
    unsigned char header[8];
    if (!file.ReadAt(offset, header, sizeof header)) return false;
    const std::uint32_t size = Le32(header + 4);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      unsigned char format[16];
      // Longer format chunks are accepted, but only their first 16 bytes are read.
      if (size < sizeof format || !file.ReadAt(offset + 8, format, sizeof format)) return false;
      pcmFormat = IsPcmFormat(format);
      if (!pcmFormat) return false;
    } else if (std::memcmp(header, "data", 4) == 0) {
      // Still false if no format chunk came before the data.
      return pcmFormat;
    }
    // Chunks are padded to an even length.
    offset += static_cast<off_t>(sizeof header) + static_cast<off_t>(size) + (size & 1);
  }
  return false;
}

}  // namespace velmora::platform
