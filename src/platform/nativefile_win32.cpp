// Files through Win32 calls; POSIX systems have theirs in nativefile_posix.cpp.
#ifdef _WIN32

#include "platform/winapi.h"

#include <algorithm>

#include "platform/nativefile.h"
#include "platform/wide.h"

namespace zk {

namespace {

// The HANDLE lives in the class's integer field; kNone's -1 equals INVALID_HANDLE_VALUE, which
// Open never stores.
HANDLE HandleOf(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

void TNativeFile::Fail() {
  // GetLastError must still hold the failing call's code, so each caller calls this right after
  // it; Write sets ERROR_WRITE_FAULT itself when nothing was taken.
  error_ = win32::SystemErrorText(GetLastError());
}

bool TNativeFile::Open(const std::string& path, TMode mode) {
  Close();
  nameTaken_ = false;
  const DWORD access = mode == ReadExisting ? GENERIC_READ : GENERIC_WRITE;
  // CREATE_NEW fails when the name exists; TRUNCATE_EXISTING empties a file and fails when there
  // is none, so WriteExisting never makes a file.
  const DWORD disposition = mode == CreateNew       ? CREATE_NEW
                            : mode == WriteExisting ? TRUNCATE_EXISTING
                                                    : OPEN_EXISTING;
  // Shared reading and writing let other programs open the file meanwhile; the UTF-8 path is
  // widened for the wide call.
  const HANDLE handle =
      CreateFileW(win32::Widen(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // Either code counts as a taken name, so any exists answer lets the caller try another name.
    nameTaken_ = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
    Fail();
    return false;
  }
  handle_ = reinterpret_cast<std::intptr_t>(handle);
  return true;
}

bool TNativeFile::Write(const void* data, std::size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    // WriteFile takes a DWORD count, so a large buffer goes in pieces of at most 1 GiB: 3 GiB
    // takes three calls.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30));
    DWORD done = 0;
    const BOOL written = WriteFile(HandleOf(handle_), p, chunk, &done, nullptr);
    if (!written || done == 0) {
      if (written) SetLastError(ERROR_WRITE_FAULT);  // nothing taken: no progress would come
      Fail();
      return false;
    }
    p += done;
    n -= done;
  }
  return true;
}

std::int64_t TNativeFile::Read(void* data, std::size_t n) {
  // One call reads at most 1 GiB; a larger n gets a short count, and ReadFile succeeding with 0
  // read is the end of the file.
  const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30));
  DWORD done = 0;
  if (ReadFile(HandleOf(handle_), data, chunk, &done, nullptr)) return done;
  Fail();
  return -1;
}

bool TNativeFile::Flush() {
  if (FlushFileBuffers(HandleOf(handle_))) return true;
  Fail();
  return false;
}

bool TNativeFile::Close() {
  if (handle_ == kNone) return true;
  // The handle is forgotten even when CloseHandle fails, so it is never closed twice.
  const BOOL closed = CloseHandle(HandleOf(handle_));
  handle_ = kNone;
  if (closed) return true;
  Fail();
  return false;
}

std::string ReplaceFileWith(const std::string& from, const std::string& to) {
  // MOVEFILE_WRITE_THROUGH returns only once the move is on the disk, which is why FlushFolder
  // does nothing here.
  if (MoveFileExW(win32::Widen(from).c_str(), win32::Widen(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  return win32::SystemErrorText(GetLastError());
}

// A folder's entries reach the disk with the rename written through.
void FlushFolder(const std::string&) {}

void RemoveFileQuietly(const std::string& path) {
  DeleteFileW(win32::Widen(path).c_str());
}

}  // namespace zk

#endif  // _WIN32
