#pragma once
// What a file looks like from outside, to tell whether a program wrote it while it ran, and the
// end of a file that may be large (a program's log), read without reading the whole.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zk {

struct TFileState {
  bool Exists = false;
  std::uintmax_t Size = 0;
  std::int64_t Modified = 0;  // the file system's time of the last write, in its own ticks
  bool operator==(const TFileState& other) const {
    return Exists == other.Exists && Size == other.Size && Modified == other.Modified;
  }
  bool operator!=(const TFileState& other) const { return !(*this == other); }
};

// The state of the regular file at path; Exists is false for anything else (a folder, a pipe).
TFileState StateOf(const std::string& path);

// The time of the last change of a file or a folder (a folder's changes when a name in it is
// added, removed or renamed), in the file system's finest ticks, which the C library's times
// round to seconds on Windows; 0 when it cannot be read.
std::int64_t ModifiedTicks(const std::string& path);

// The last maxBytes bytes of the regular file at path (all of it when it is shorter); empty when
// it cannot be read.
std::string ReadFileTail(const std::string& path, std::size_t maxBytes);

}  // namespace zk
