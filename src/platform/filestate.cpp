#include "platform/filestate.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace zk {

namespace fs = std::filesystem;

TFileState StateOf(const std::string& path) {
  TFileState state;
  std::error_code error;
  const fs::path file = fs::u8path(path);
  if (!fs::is_regular_file(file, error)) return state;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return state;
  const fs::file_time_type modified = fs::last_write_time(file, error);
  if (error) return state;
  state.Exists = true;
  state.Size = size;
  state.Modified = static_cast<std::int64_t>(modified.time_since_epoch().count());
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
  const std::streamoff from = size > static_cast<std::streamoff>(maxBytes)
                                  ? size - static_cast<std::streamoff>(maxBytes)
                                  : 0;
  std::string bytes(static_cast<std::size_t>(size - from), '\0');
  in.seekg(from);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace zk
