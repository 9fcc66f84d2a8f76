#pragma once
// An output file that replaces its target only once it is complete: written beside the target
// under a temporary name of its own, forced to the disk and renamed over the target, so a full
// disk, a crash or a power cut never leaves a truncated or empty file or loses the one that was
// there, and two writers at once never share a temporary. Where no file can be made beside the
// target (a folder the user may not write), a file opened with InPlaceFallback is written in
// place when the target itself can be written; any other such file fails and leaves the target
// as it was.

#include <cstddef>
#include <string>

#include "platform/nativefile.h"

namespace zk {

class TReplacingFile {
 public:
  enum TFallback { NoFallback, InPlaceFallback };
  explicit TReplacingFile(const std::string& target,
                          TFallback fallback = NoFallback);  // UTF-8
  ~TReplacingFile();                                         // an uncommitted temporary is removed
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  bool IsOpen() const { return file_.IsOpen() && !failed_; }
  bool Write(const void* data, std::size_t n);
  // Forces the file to the disk and puts it in place; false when anything failed.
  bool Commit();
  // The system's reason for the first failure ("No space left on device"); empty while none.
  const std::string& Error() const { return error_; }

 private:
  bool CreateTemporary();
  bool Fail(const std::string& reason);

  std::string target_;
  std::string temp_;  // the temporary while it exists and is not yet renamed
  TNativeFile file_;
  bool direct_ = false;
  bool committed_ = false;
  bool failed_ = false;
  std::string error_;
};

}  // namespace zk
