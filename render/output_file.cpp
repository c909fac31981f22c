#include "render/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// The name of a temporary file that exists while the run may be stopped by
// a signal; the handler removes it. Written only outside the handler.
char pending_temp[PATH_MAX + 1];
volatile std::sig_atomic_t temp_is_pending = 0;

bool unnamed_allowed = true;

extern "C" void remove_temp_and_stop(int signal_number) {
  if (temp_is_pending != 0) unlink(pending_temp);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Stopping signals remove the temporary file first; a signal the caller
// chose to ignore stays ignored.
void install_signal_cleanup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old_action {};
    if (sigaction(signal_number, nullptr, &old_action) == 0 && old_action.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction action {};
    action.sa_handler = remove_temp_and_stop;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
  }
}

void set_pending_temp(const std::string& name) {
  temp_is_pending = 0;
  if (name.size() > PATH_MAX) return;
  std::memcpy(pending_temp, name.c_str(), name.size() + 1);
  temp_is_pending = 1;
}

void clear_pending_temp() { temp_is_pending = 0; }

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string base_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool starts_with(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }

// True when the name leads, through symbolic links, into /proc: the links
// of /dev/stdout and /dev/fd/N stand for descriptors this process already
// has, and replacing what they point at would cut the descriptor off.
bool leads_into_proc(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    char resolved[PATH_MAX];
    if (realpath(directory_of(path).c_str(), resolved) != nullptr &&
        starts_with(resolved, "/proc/")) {
      return true;
    }
    char link[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), link, sizeof link - 1);
    if (length < 0) return false;
    link[length] = '\0';
    path = link[0] == '/' ? std::string(link) : directory_of(path) + "/" + link;
  }
  return false;
}

// Where the finished file goes, or empty when the target is to be written
// directly. A symbolic link to a regular file stays a link: the file it
// names is replaced.
std::string replaceable_name(const char* target) {
  struct stat info {};
  if (stat(target, &info) != 0) {
    // A new name is created; a link to nowhere is followed, as a plain
    // open would.
    struct stat link_info {};
    return lstat(target, &link_info) == 0 ? std::string() : std::string(target);
  }
  if (!S_ISREG(info.st_mode) || leads_into_proc(target)) return std::string();
  char resolved[PATH_MAX];
  return realpath(target, resolved) != nullptr ? std::string(resolved) : std::string(target);
}

// The permissions a new file would get, or those of the file it replaces.
mode_t mode_for(const std::string& name) {
  struct stat info {};
  if (stat(name.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A hidden name beside the target, unused at the time of asking.
std::string unused_temp_name(const std::string& name, int attempt) {
  static unsigned counter = 0;
  const unsigned long stamp = static_cast<unsigned long>(std::time(nullptr)) ^
                              (static_cast<unsigned long>(getpid()) << 16) ^
                              (++counter * 2654435761u) ^ static_cast<unsigned long>(attempt);
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%08lx", stamp & 0xFFFFFFFFul);
  return directory_of(name) + "/." + base_of(name) + suffix;
}

// A file without a name in the target's directory; it vanishes with the
// process unless it is given one.
int open_unnamed(const std::string& name) {
#ifdef O_TMPFILE
  if (!unnamed_allowed) return -1;
  return open(directory_of(name).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
  (void)name;
  errno = EOPNOTSUPP;
  return -1;
#endif
}

int open_named(const std::string& name, std::string& temp_name) {
  std::string pattern = directory_of(name) + "/." + base_of(name) + ".XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) {
    temp_name = pattern;
    set_pending_temp(temp_name);
  }
  return fd;
}

bool open_direct(output_file& file, const char* target) {
  file.direct = true;
  file.stream = std::fopen(target, "wb");
  return file.stream != nullptr;
}

// Gives the unnamed file a hidden name beside the target.
bool name_unnamed(output_file& file) {
  const std::string descriptor = "/proc/self/fd/" + std::to_string(fileno(file.stream));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = unused_temp_name(file.target, attempt);
    set_pending_temp(name);
    if (linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.temp_name = name;
      file.unnamed = false;
      return true;
    }
    const int reason = errno;
    clear_pending_temp();
    if (reason != EEXIST) {
      errno = reason;
      return false;
    }
  }
  errno = EEXIST;
  return false;
}

void remove_temp(output_file& file) {
  if (!file.temp_name.empty()) unlink(file.temp_name.c_str());
  file.temp_name.clear();
  clear_pending_temp();
}

// Closes the stream; false, with errno set, when a byte was lost.
bool close_stream(output_file& file) {
  std::FILE* stream = file.stream;
  file.stream = nullptr;
  const bool lost = std::ferror(stream) != 0;
  const int lost_reason = file.write_error != 0 ? file.write_error : EIO;
  if (std::fclose(stream) != 0) return false;
  if (lost) errno = lost_reason;
  return !lost;
}

bool fail(output_file& file, int reason) {
  remove_temp(file);
  file.unnamed = false;
  errno = reason;
  return false;
}

}  // namespace

bool output_open(output_file& file, const char* target) {
  file = output_file{};
#ifdef __EMSCRIPTEN__
  // The browser's in-memory files have no other writer and no crash to
  // survive, and its file modes do not follow a umask: write the target.
  file.target = target;
  return open_direct(file, target);
#endif
  install_signal_cleanup();
  file.target = replaceable_name(target);
  if (file.target.empty()) {
    file.target = target;
    return open_direct(file, target);
  }
  // A file its owner made read-only is refused, as writing it in place
  // would be, not replaced behind its back.
  if (access(file.target.c_str(), F_OK) == 0 && access(file.target.c_str(), W_OK) != 0) {
    return fail(file, errno);
  }
  int fd = open_unnamed(file.target);
  file.unnamed = fd >= 0;
  if (fd < 0) fd = open_named(file.target, file.temp_name);
  if (fd < 0) {
    // No room for a second file beside the target (an unwritable directory
    // holding a writable file): write the target itself.
    return open_direct(file, target);
  }
  fchmod(fd, mode_for(file.target));
  file.stream = fdopen(fd, "wb");
  if (file.stream == nullptr) {
    const int reason = errno;
    close(fd);
    return fail(file, reason);
  }
  return true;
}

void output_write(output_file& file, const void* bytes, std::size_t size) {
  if (size == 0) return;
  if (std::fwrite(bytes, 1, size, file.stream) != size && file.write_error == 0) {
    file.write_error = errno;
  }
}

bool output_commit(output_file& file) {
  if (file.stream == nullptr) return true;
  if (file.direct) return close_stream(file);
  // The bytes reach the disk before the name does, so no crash leaves the
  // target holding a file whose data never arrived.
  if (std::fflush(file.stream) != 0 || fsync(fileno(file.stream)) != 0) {
    if (file.write_error == 0) file.write_error = errno;
  }
  if (std::ferror(file.stream) != 0) {
    const int reason = file.write_error != 0 ? file.write_error : EIO;
    output_discard(file);
    errno = reason;
    return false;
  }
  if (file.unnamed && !name_unnamed(file)) {
    const int reason = errno;
    output_discard(file);
    return fail(file, reason);
  }
  if (!close_stream(file)) return fail(file, errno);
  if (rename(file.temp_name.c_str(), file.target.c_str()) != 0) return fail(file, errno);
  file.temp_name.clear();
  clear_pending_temp();
  return true;
}

void output_discard(output_file& file) {
  if (file.stream != nullptr) std::fclose(file.stream);
  file.stream = nullptr;
  remove_temp(file);
  file.unnamed = false;
}

void output_allow_unnamed(bool allowed) { unnamed_allowed = allowed; }
