/*
 * Reports whether a path is a regular file, with its size and last write time, and reads the last
 * bytes of a file. StateOf asks for the time only after the path has proved to be a regular file
 * of known size; otherwise it returns a default TFileState. Times are in the platform's units:
 * 100-nanosecond ticks on Windows, nanoseconds elsewhere.
 */
#include "platform/filestate.h"

#ifdef _WIN32
#include "platform/wide.h"
#else
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <system_error>

namespace zk {

namespace fs = std::filesystem;

// Returns 0 when the file's attributes cannot be read.
std::int64_t ModifiedTicks(const std::string& path) {
#ifdef _WIN32
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(win32::Widen(path).c_str(), GetFileExInfoStandard, &data)) return 0;
  // The two 32-bit halves of the last write time are joined into one 64-bit tick count.
  return static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
      data.ftLastWriteTime.dwLowDateTime);
#else
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  // Seconds times 1e9 plus nanoseconds; 2 s and 5 ns give 2000000005.
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
#endif
}

TFileState StateOf(const std::string& path) {
  TFileState state;
  std::error_code error;
  const fs::path file = fs::u8path(path);
  if (!fs::is_regular_file(file, error)) return state;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return state;
  state.Exists = true;
  state.Size = size;
  state.Modified = ModifiedTicks(path);
  return state;
}

std::string ReadFileTail(const std::string& path, std::size_t maxBytes) {
  std::error_code error;
  const fs::path file = fs::u8path(path);
  // A pipe or a device would hold the window up while it waits for bytes.
  if (!fs::is_regular_file(file, error)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  // A size of 1000 with a maxBytes of 300 starts the read at offset 700; a file no larger than
  // maxBytes is read whole from 0.
  const std::streamoff from = size > static_cast<std::streamoff>(maxBytes)
                                  ? size - static_cast<std::streamoff>(maxBytes)
                                  : 0;
  std::string bytes(static_cast<std::size_t>(size - from), '\0');
  in.seekg(from);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Trims the buffer to the bytes actually read, in case the file shrank after tellg.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace zk
