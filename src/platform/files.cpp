#include "platform/files.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <system_error>

#include "platform/nativefile.h"
#include "platform/replacingfile.h"
#include "platform/sysutils.h"

namespace zk {

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const std::string& utf8) {
  return fs::u8path(utf8);
}

// Whether both paths name one file (device and inode, so links and ".." count too). A target
// that does not exist yet is never the same.
bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return fs::equivalent(PathOf(a), PathOf(b), error) && !error;
}

char Folded(char c, bool caseSensitive) {
  if (caseSensitive || c < 'A' || c > 'Z') return c;
  return static_cast<char>(c - 'A' + 'a');
}

// "*" matches any run of characters, "?" any one; iterative, with one step back to the last star.
bool MatchesMask(const std::string& name, const std::string& mask, bool caseSensitive) {
  std::size_t n = 0, m = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (m < mask.size() &&
        (mask[m] == '?' || Folded(mask[m], caseSensitive) == Folded(name[n], caseSensitive))) {
      ++n, ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      star = m++;
      mark = n;
    } else if (star != std::string::npos) {
      m = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

#ifndef _WIN32
// ASCII letters only: the game's names are ASCII, and the engine folds no others either.
std::string AsciiLower(std::string text) {
  for (char& c : text) c = Folded(c, false);
  return text;
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(PathOf(path), error);
}

// The entries of folder dir that are named name in any letter case: the exact name first (where
// it is missing, nothing comes of it), then the others in byte order.
std::vector<std::string> EntriesAnyCase(const std::string& dir, const std::string& name) {
  std::vector<std::string> entries;
  const std::string key = AsciiLower(name);
  std::error_code error;
  fs::directory_iterator it(dir.empty() ? fs::path(".") : PathOf(dir), error);
  for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().u8string();
    if (entry != name && AsciiLower(entry) == key) entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end());
  entries.insert(entries.begin(), name);
  return entries;
}

// The path of the file that name, from start on, spells below folder dir in any letter case;
// empty when there is none. A folder that does not lead to the file gives way to the next.
std::string FindBelow(const std::string& dir, const std::string& name, std::size_t start) {
  const std::size_t slash = name.find('/', start);
  const bool last = slash == std::string::npos;
  const std::string part = name.substr(start, last ? std::string::npos : slash - start);
  for (const std::string& entry : EntriesAnyCase(dir, part)) {
    std::string path = dir + entry;
    if (last) {
      if (FileExists(path)) return path;
    } else if (IsFolder(path)) {
      std::string found = FindBelow(path + '/', name, slash + 1);
      if (!found.empty()) return found;
    }
  }
  return {};
}
#endif

#ifdef _WIN32
// "CON", "PRN", "AUX", "NUL", "COM0" to "COM9", "LPT0" to "LPT9" (and with the superscript
// digits ¹ ² ³), in any letter case and with anything from a "." on: Windows opens the device
// instead of a file of that name.
bool IsDeviceName(const std::string& name) {
  std::string base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = Folded(c, false);
  if (base == "con" || base == "prn" || base == "aux" || base == "nul") return true;
  if (base.size() < 4 || (base.compare(0, 3, "com") != 0 && base.compare(0, 3, "lpt") != 0))
    return false;
  const std::string number = base.substr(3);
  return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
         number == "\xC2\xB2" || number == "\xC2\xB3";
}

// NTFS, FAT and exFAT all take 255 UTF-16 units.
bool IsLongerThanFileSystemTakes(const std::string&, const std::string& name) {
  std::size_t units = 0;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;     // a continuation byte
    units += (byte & 0xF8) == 0xF0 ? 2 : 1;  // beyond the first plane: a surrogate pair
  }
  return units > 255;
}
#else
bool IsDeviceName(const std::string&) {
  return false;
}

// The limit is the file system's: 255 bytes on most, less on some (143 on an encrypted home).
// A folder yet to be made has its nearest existing parent's.
bool IsLongerThanFileSystemTakes(const std::string& dir, const std::string& name) {
  fs::path folder = dir.empty() ? fs::path(".") : PathOf(dir);
  for (int depth = 0; depth < 64; ++depth) {
    errno = 0;
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longest > 0) return name.size() > static_cast<std::size_t>(longest);
    if (longest < 0 && errno == 0) return false;  // no limit
    fs::path parent = folder.parent_path();
    if (parent.empty()) parent = ".";
    if (parent == folder) break;
    folder = parent;
  }
  return name.size() > 255;
}
#endif

}  // namespace

TFileNameFault FileNameFault(const std::string& dir, const std::string& name) {
  const std::string_view refused(FileNameRefusedChars);
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0 || (FileNameRefusesControlChars && byte < 32) ||
        refused.find(c) != std::string_view::npos)
      return TFileNameFault::RefusedCharacter;
  }
  if (IsDeviceName(name)) return TFileNameFault::DeviceName;
  if (IsLongerThanFileSystemTakes(dir, name)) return TFileNameFault::TooLong;
  return TFileNameFault::None;
}

std::string FindFileAnyCase(const std::string& dir, const std::string& name) {
  std::string exact = dir + name;
#ifdef _WIN32
  return exact;
#else
  if (FileExists(exact)) return exact;
  const std::string found = FindBelow(dir, name, 0);
  return found.empty() ? exact : found;
#endif
}

bool CanCreateFilesIn(const std::string& dir) {
  std::random_device random;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string probe = dir + ".zebkin-" + std::to_string(random()) + ".tmp";
    std::error_code error;
    if (fs::exists(PathOf(probe), error) || error) continue;
    std::ofstream out(PathOf(probe), std::ios::binary);
    if (!out.is_open()) return false;
    out.close();
    fs::remove(PathOf(probe), error);
    return true;
  }
  return false;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(PathOf(path), error);
  return !error && fs::exists(status) && !fs::is_directory(status);
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(PathOf(path), error);
}

bool DeleteFile(const std::string& path) {
  if (!FileExists(path)) return false;
  std::error_code error;
  return fs::remove(PathOf(path), error) && !error;
}

TCopyResult CopyFile(const std::string& from, const std::string& to) {
  // A copy onto its own source would rewrite the file it reads, and callers that go on to edit
  // or delete the target would then edit or delete the source.
  if (IsSameFile(from, to)) return {TCopyFault::SameFile, {}};
  TNativeFile in;
  if (!in.Open(from, TNativeFile::ReadExisting)) return {TCopyFault::CannotRead, in.Error()};
  TReplacingFile out(to);
  if (!out.IsOpen()) return {TCopyFault::CannotWrite, out.Error()};
  char buffer[65536];
  for (;;) {
    const std::int64_t got = in.Read(buffer, sizeof buffer);
    if (got < 0) return {TCopyFault::CannotRead, in.Error()};
    if (got == 0) break;
    if (!out.Write(buffer, static_cast<std::size_t>(got)))
      return {TCopyFault::CannotWrite, out.Error()};
  }
  if (!out.Commit()) return {TCopyFault::CannotWrite, out.Error()};
  return {};
}

bool ForceDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code error;
  fs::create_directories(PathOf(dir), error);
  return fs::is_directory(PathOf(dir), error);
}

std::vector<std::string> FindFiles(const std::string& dir, const std::string& mask,
                                   bool caseSensitive) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(dir.empty() ? fs::path(".") : PathOf(dir), error);
  if (error) return names;
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    std::error_code statusError;
    if (it->is_directory(statusError)) continue;
    const std::string name = it->path().filename().u8string();
    if (MatchesMask(name, mask, caseSensitive)) names.push_back(name);
  }
  return names;
}

}  // namespace zk
