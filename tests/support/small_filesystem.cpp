/*
 * Runs a test body in a forked child that mounts its own tmpfs over a folder, and returns the
 * child's exit code.
 */
#include "support/small_filesystem.h"

#ifndef _WIN32

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zk::test {

int WithSmallFileSystem(const std::string& dir, const std::string& size,
                        const std::function<int()>& body) {
  const std::string options = "size=" + size;
  const pid_t child = fork();
  if (child == 0) {
    // Making every mount private first keeps the tmpfs mount from spreading outside the new
    // namespace.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0)
      _exit(77);
    _exit(body());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace zk::test

#endif  // _WIN32
