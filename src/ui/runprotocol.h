#pragma once
// The run protocol of LAUNCH and "generate map": one run at a time, and a close asked for during
// a run held until the run has cleaned up. Plain state, no window.

#include <functional>

namespace zk {

class TRunProtocol {
 public:
  // Runs run, unless another run is under way: a second run would work over the same files, so
  // it is not started (false). However run ends, an exception included, the protocol is free
  // afterwards, and a close held during the run is carried out by calling close.
  bool Run(const std::function<void()>& run, const std::function<void()>& close);

  // Whether the window may close now. During a run it may not: the generated files must not
  // outlive the launcher, so the close is held for the run's end.
  bool MayClose();

  bool Running() const { return running_; }

 private:
  bool running_ = false;
  bool closeHeld_ = false;
};

}  // namespace zk
