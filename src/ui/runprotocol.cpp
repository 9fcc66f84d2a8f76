#include "ui/runprotocol.h"

namespace zk {

namespace {

// Frees the protocol when the run ends, whichever way it ends.
class TEndOfRun {
 public:
  TEndOfRun(bool& running, bool& closeHeld, const std::function<void()>& close)
      : running_(running), closeHeld_(closeHeld), close_(close) {
    running_ = true;
  }
  ~TEndOfRun() {
    running_ = false;
    if (!closeHeld_) return;
    closeHeld_ = false;
    close_();  // the window's close, which reports its own errors
  }
  TEndOfRun(const TEndOfRun&) = delete;
  TEndOfRun& operator=(const TEndOfRun&) = delete;

 private:
  bool& running_;
  bool& closeHeld_;
  const std::function<void()>& close_;
};

}  // namespace

bool TRunProtocol::Run(const std::function<void()>& run, const std::function<void()>& close) {
  if (running_) return false;
  TEndOfRun end(running_, closeHeld_, close);
  run();
  return true;
}

bool TRunProtocol::MayClose() {
  if (!running_) return true;
  closeHeld_ = true;
  return false;
}

}  // namespace zk
