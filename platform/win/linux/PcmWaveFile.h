#pragma once

#include <string>

namespace velmora::platform {

// Whether the host file is a RIFF/WAVE file with a PCM format chunk before its data chunk.
// Only chunk headers are read, so a large file costs no more than a small one, and the file is
// opened without blocking, so a FIFO or a device cannot hold the caller up: neither is accepted.
bool IsPcmWaveFile(const std::string& hostPath);

}  // namespace velmora::platform
