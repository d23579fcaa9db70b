// host_posix.cc: the host layer over POSIX system calls.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "host.h"

namespace {

// Both fields together name one file; widening them to 64 bits lets identities from fstat and stat
// compare equal for the same file.
file_identity identity_of(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace

std::optional<host_file> host_file::open_read(const std::string& path) {
  // Non-blocking for the open only, so a FIFO without a writer cannot hang the open;
  // regular files ignore the flag, so only other files need it cleared.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // From here the object owns fd, so each early nullopt return below closes the descriptor through
  // the destructor.
  if (fd < 0) return std::nullopt;
  host_file file(fd);
  struct stat st {};
  // fstat checks the file actually opened, not a name that could have changed since. POSIX opens a
  // directory read-only without complaint, so it is refused here.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
  // FIFOs and devices get blocking back, so a later read waits for data instead of failing with
  // EAGAIN, which read() would report as nullopt.
  if (!S_ISREG(st.st_mode)) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return std::nullopt;
  }
  return file;
}

std::optional<host_file> host_file::create(const std::string& path) {
  // O_TRUNC empties an existing file; the mode 0666 is narrowed by the process umask.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  return host_file(fd);
}

// The moved-from object is left with -1, so its destructor and close() find no descriptor.
host_file::host_file(host_file&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

host_file& host_file::operator=(host_file&& other) noexcept {
  if (this != &other) {
    // The descriptor held before is closed so assignment leaks none; the self-check keeps a
    // self-move from closing its own descriptor.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

host_file::~host_file() {
  // Errors here go unreported; close() is the call that tells.
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::size_t> host_file::read(std::span<char> buffer) {
  for (;;) {
    // A return of 0 is end of file.
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n >= 0) return static_cast<std::size_t>(n);
    // A signal before any byte arrives gives EINTR and a retry; any other error ends as nullopt.
    if (errno != EINTR) return std::nullopt;
  }
}

// lseek returns the new offset, so success is exactly 0.
bool host_file::rewind() { return ::lseek(fd_, 0, SEEK_SET) == 0; }

bool host_file::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than offered: with 10 bytes and 6 written, the view shrinks to
    // the last 4 for the next pass.
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 with bytes left would otherwise loop forever, so it counts as failure.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool host_file::close() {
  // Already closed or moved from: failure, without touching -1.
  if (fd_ < 0) return false;
  // POSIX leaves the descriptor closed even when close() reports an error, so it is
  // never retried.
  return ::close(std::exchange(fd_, -1)) == 0;
}

std::optional<file_identity> host_file::identity() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return std::nullopt;
  return identity_of(st);
}

entry_kind host_entry_kind(const std::string& path) {
  struct stat st {};
  // stat follows links, so a broken link fails here and counts as missing, as does any other stat
  // failure.
  if (::stat(path.c_str(), &st) != 0) return entry_kind::missing;
  if (S_ISREG(st.st_mode)) return entry_kind::regular;
  if (S_ISDIR(st.st_mode)) return entry_kind::directory;
  // FIFOs, sockets and devices.
  return entry_kind::other;
}

bool host_entry_exists(const std::string& path) {
  struct stat st {};
  // lstat looks at the link itself, so a broken link exists here while host_entry_kind calls it
  // missing.
  return ::lstat(path.c_str(), &st) == 0;
}

std::optional<file_identity> host_identity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return identity_of(st);
}

// With no slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name:
// "a/b.txt" gives "b.txt", "x" gives "x", "dir/" gives "".
std::string_view host_file_name(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// Only the name decides on POSIX; an empty name is never hidden.
bool host_is_hidden(const std::string& path) { return host_file_name(path).starts_with('.'); }

// unlink removes a link itself, never its target, and fails on a directory.
bool host_remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::optional<std::vector<host_dir_entry>> host_list_directory(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return std::nullopt;
  std::vector<host_dir_entry> entries;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    // d_type saves a stat per file where the file system fills it in.
    if (name != "." && name != "..") entries.push_back({std::string(name), entry->d_type == DT_REG, name[0] == '.'});
  }
  ::closedir(dir);
  // Entries come in readdir order, unsorted.
  return entries;
}
