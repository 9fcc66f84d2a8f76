#include "platform/replacingfile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/sysutils.h"

namespace zk {

namespace {

// Names tried before giving up when each is taken already.
constexpr int kNameAttempts = 100;
// The part of the target's name a temporary keeps: enough to tell what it was, short enough that
// the temporary's name fits wherever the target's does.
constexpr std::size_t kNamePrefixBytes = 64;

std::uint64_t Seed() {
  std::uint64_t seed =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (const std::exception&) {
    // No source of randomness: the clock alone; a name taken costs only another try.
  }
  return seed;
}

// splitmix64 over a shared counter: distinct names within the process, unlikely ones across.
std::uint64_t NextRandom() {
  static std::atomic<std::uint64_t> state{Seed()};
  std::uint64_t z = state.fetch_add(0x9E3779B97F4A7C15ull) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::size_t NameStart(const std::string& path) {
  const std::size_t delimiter = path.find_last_of(FolderEscapes);
  return delimiter == std::string::npos ? 0 : delimiter + 1;
}

// Beside target: its folder, the start of its name (cut between UTF-8 characters), six random
// letters or digits and ".part", e.g. "lastsettings.zks.k3f9x2.part".
std::string TemporaryName(const std::string& target) {
  const std::size_t start = NameStart(target);
  std::size_t end = std::min(target.size(), start + kNamePrefixBytes);
  while (end > start && end < target.size() &&
         (static_cast<unsigned char>(target[end]) & 0xC0) == 0x80)
    --end;
  std::string name = target.substr(0, end) + '.';
  std::uint64_t random = NextRandom();
  for (int i = 0; i < 6; ++i, random /= 36)
    name += "0123456789abcdefghijklmnopqrstuvwxyz"[random % 36];
  return name + ".part";
}

}  // namespace

TReplacingFile::TReplacingFile(const std::string& target, TFallback fallback) : target_(target) {
  if (CreateTemporary() || fallback != InPlaceFallback) return;
  // The folder takes no new file; the target itself may still be writable.
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::u8path(target_), error)) return;
  if (!file_.Open(target_, TNativeFile::WriteExisting)) return;
  direct_ = true;
  failed_ = false;
  error_.clear();
}

TReplacingFile::~TReplacingFile() {
  if (committed_) return;
  file_.Close();
  if (!temp_.empty()) RemoveFileQuietly(temp_);
}

bool TReplacingFile::CreateTemporary() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = TemporaryName(target_);
    if (file_.Open(name, TNativeFile::CreateNew)) {
      temp_ = std::move(name);
      return true;
    }
    if (!file_.NameWasTaken()) break;
  }
  return Fail(file_.Error());
}

bool TReplacingFile::Fail(const std::string& reason) {
  if (!failed_) error_ = reason;
  failed_ = true;
  file_.Close();
  if (!temp_.empty()) RemoveFileQuietly(temp_);
  temp_.clear();
  return false;
}

bool TReplacingFile::Write(const void* data, std::size_t n) {
  if (!IsOpen()) return false;
  return file_.Write(data, n) || Fail(file_.Error());
}

bool TReplacingFile::Commit() {
  if (committed_) return true;
  if (!IsOpen()) return false;
  // Forced to the disk before the rename: otherwise a power cut soon after can leave the new
  // name on an empty file.
  if (!file_.Flush() || !file_.Close()) return Fail(file_.Error());
  if (!direct_) {
    const std::string reason = ReplaceFileWith(temp_, target_);
    if (!reason.empty()) return Fail(reason);
    temp_.clear();
    FlushFolder(target_.substr(0, NameStart(target_)));
  }
  return committed_ = true;
}

}  // namespace zk
