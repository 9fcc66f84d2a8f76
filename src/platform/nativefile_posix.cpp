// Files through POSIX calls; Windows has its own in nativefile_win32.cpp.
#ifndef _WIN32

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/nativefile.h"

namespace zk {

namespace {

// Gives an errno value as the standard library's generic text for it, the form Error() hands out
// on POSIX systems.
std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

}  // namespace

void TNativeFile::Fail() {
  // errno must still hold the failing call's value, so each caller calls this right after that
  // call; Write sets EIO itself first when write took nothing.
  error_ = ErrnoText(errno);
}

bool TNativeFile::Open(const std::string& path, TMode mode) {
  Close();
  nameTaken_ = false;
  // O_CLOEXEC keeps the descriptor out of any program this process later starts; each mode then
  // adds one access choice.
  int flags = O_CLOEXEC;
  if (mode == CreateNew) flags |= O_WRONLY | O_CREAT | O_EXCL;
  if (mode == WriteExisting) flags |= O_WRONLY | O_TRUNC;
  if (mode == ReadExisting) flags |= O_RDONLY;
  int fd;
  // 0666 applies only when a file is made and is narrowed by the umask; an open broken by a signal
  // is retried.
  do fd = ::open(path.c_str(), flags, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // Read before Fail, which only copies errno's text; EEXIST comes with O_EXCL, so only
    // CreateNew sets this.
    nameTaken_ = errno == EEXIST;
    Fail();
    return false;
  }
  handle_ = fd;
  return true;
}

bool TNativeFile::Write(const void* data, std::size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    // write may take fewer bytes than asked: with 10 asked and 4 taken, the loop sends the other 6
    // next.
    const ssize_t done = ::write(static_cast<int>(handle_), p, n);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      if (done == 0) errno = EIO;  // nothing taken: no progress would ever come
      Fail();
      return false;
    }
    p += done;
    n -= static_cast<std::size_t>(done);
  }
  return true;
}

std::int64_t TNativeFile::Read(void* data, std::size_t n) {
  for (;;) {
    const ssize_t done = ::read(static_cast<int>(handle_), data, n);
    // A short count is returned as it is and 0 means the end, so callers loop themselves.
    if (done >= 0) return done;
    if (errno == EINTR) continue;
    Fail();
    return -1;
  }
}

bool TNativeFile::Flush() {
  if (::fsync(static_cast<int>(handle_)) == 0) return true;
  Fail();
  return false;
}

bool TNativeFile::Close() {
  if (handle_ == kNone) return true;
  // The descriptor is gone even when close reports an error: it is never closed twice.
  const int result = ::close(static_cast<int>(handle_));
  handle_ = kNone;
  // On Linux the descriptor is released even when close is interrupted, so EINTR counts as done.
  if (result == 0 || errno == EINTR) return true;
  Fail();
  return false;
}

std::string ReplaceFileWith(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::string() : ErrnoText(errno);
}

void FlushFolder(const std::string& dir) {
  // An empty dir means the current folder; O_DIRECTORY makes the open fail for anything but a
  // folder.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void RemoveFileQuietly(const std::string& path) {
  ::unlink(path.c_str());
}

}  // namespace zk

#endif  // !_WIN32
