#pragma once
// A file through the system's own calls, for writes that must know what the system did: whether
// a name was already taken, whether the data reached the disk, and the system's reason for a
// failure in its own words. POSIX in nativefile_posix.cpp, Windows in nativefile_win32.cpp.
// Paths are UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zk {

class TNativeFile {
 public:
  enum TMode {
    CreateNew,      // a new file for writing; fails when the name is taken
    WriteExisting,  // an existing file for writing, emptied first; never makes one
    ReadExisting,
  };

  TNativeFile() = default;
  ~TNativeFile() { Close(); }
  TNativeFile(const TNativeFile&) = delete;
  TNativeFile& operator=(const TNativeFile&) = delete;

  bool Open(const std::string& path, TMode mode);
  bool IsOpen() const { return handle_ != kNone; }
  // Writes all n bytes.
  bool Write(const void* data, std::size_t n);
  // Up to n bytes; 0 at the end, -1 on a failure.
  std::int64_t Read(void* data, std::size_t n);
  // Forces what was written to the disk.
  bool Flush();
  // False when the system reports that something written was lost.
  bool Close();

  // Whether the last Open failed because something of that name exists.
  bool NameWasTaken() const { return nameTaken_; }
  // The system's reason for the last failure.
  const std::string& Error() const { return error_; }

 private:
  void Fail();

  // A file descriptor or a Windows HANDLE, both -1 when there is none.
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t handle_ = kNone;
  bool nameTaken_ = false;
  std::string error_;
};

// Renames from over to, replacing a file there, and on Windows writes the change through to the
// disk. Empty on success, else the system's reason.
std::string ReplaceFileWith(const std::string& from, const std::string& to);

// Forces a folder's entries (a file just renamed in it) to the disk where the system allows; a
// failure there changes nothing already done and is not reported.
void FlushFolder(const std::string& dir);

// Removes a file; quietly does nothing when that fails.
void RemoveFileQuietly(const std::string& path);

}  // namespace zk
