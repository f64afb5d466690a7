#include "cli/standard_descriptors.h"

#ifdef _WIN32

namespace pokomaru::cli {
void OpenClosedStandardDescriptors() {}
}  // namespace pokomaru::cli

#else

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pokomaru::cli {

void OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is the one just found closed.
    const int null = ::open("/dev/null", fd == 2 ? O_WRONLY : O_RDONLY);
    if (null >= 0 && null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
}

}  // namespace pokomaru::cli

#endif
