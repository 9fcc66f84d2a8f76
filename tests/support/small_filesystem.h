#pragma once
// A full disk in tests, where the system lets a test make one: a small file system of its own,
// mounted in a mount namespace that the rest of the machine does not see. POSIX only.

#include <functional>
#include <string>

namespace zk::test {

#ifndef _WIN32
// Runs body in a child process with a tmpfs of size ("64k") mounted on the folder dir, seen by
// that child alone, and gives back the child's exit code: body's result, 77 when no such file
// system could be mounted (the test is then skipped), -1 when the child did not end normally.
// The child shares nothing with the test but the files outside dir: body reports through its
// result and through files written there.
int WithSmallFileSystem(const std::string& dir, const std::string& size,
                        const std::function<int()>& body);
#endif

}  // namespace zk::test
