#include "platform/files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/nativefile.h"
#include "platform/replacingfile.h"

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

}  // namespace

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
