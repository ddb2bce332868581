#include "devtools/load_test/load_test.h"

#include <sys/resource.h>

namespace Corvane::LOCALTEST {

LoadTest::LoadTest() {
    // Every client takes a file descriptor, and the usual allowance is about a thousand.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace Corvane::LOCALTEST
