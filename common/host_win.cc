// host_win.cc: the host layer over the Windows API and its C runtime's descriptors.
// Files are opened in binary mode: the DOS text rules are ours, never the runtime's.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <climits>
#include <utility>

#include "host.h"

namespace {

// Either attribute counts as hidden, so host_is_hidden and the listing agree.
constexpr DWORD hidden_attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// A descriptor without an OS handle reaches here as INVALID_HANDLE_VALUE and yields nullopt.
std::optional<file_identity> identity_of(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info)) return std::nullopt;
  // The volume serial stands in for the device; the file index joins two 32-bit halves, so high 1
  // and low 5 give 0x100000005.
  return file_identity{info.dwVolumeSerialNumber,
                       (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace

std::optional<host_file> host_file::open_read(const std::string& path) {
  // The runtime refuses to open a directory, as the POSIX layer does.
  const int fd = ::_open(path.c_str(), _O_RDONLY | _O_BINARY);
  if (fd < 0) return std::nullopt;
  return host_file(fd);
}

std::optional<host_file> host_file::create(const std::string& path) {
  // Without _S_IWRITE a newly created file would be read-only.
  const int fd = ::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return std::nullopt;
  return host_file(fd);
}

// The moved-from object is left with -1, so its destructor finds no descriptor.
host_file::host_file(host_file&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

host_file& host_file::operator=(host_file&& other) noexcept {
  if (this != &other) {
    // The old descriptor is closed before taking over, so assignment leaks none.
    if (fd_ >= 0) ::_close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

host_file::~host_file() {
  if (fd_ >= 0) ::_close(fd_);
}

std::optional<std::size_t> host_file::read(std::span<char> buffer) {
  // _read takes an unsigned count and returns int, so each request is capped at INT_MAX bytes; a
  // larger buffer just gets a short read.
  const int n = ::_read(fd_, buffer.data(), static_cast<unsigned>(std::min<std::size_t>(buffer.size(), INT_MAX)));
  // Negative is an error and 0 is end of file.
  if (n < 0) return std::nullopt;
  return static_cast<std::size_t>(n);
}

// The 64-bit form, so offsets past 2 GB are not cut.
bool host_file::rewind() { return ::_lseeki64(fd_, 0, SEEK_SET) == 0; }

bool host_file::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // The same INT_MAX cap per call; the loop sends the rest, and a return of 0 counts as failure
    // so it cannot spin.
    const int n = ::_write(fd_, bytes.data(), static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX)));
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool host_file::close() {
  if (fd_ < 0) return false;
  // The member is set to -1 before _close, so the destructor never closes it a second time.
  return ::_close(std::exchange(fd_, -1)) == 0;
}

std::optional<file_identity> host_file::identity() const {
  // The handle still belongs to the runtime's descriptor, so it is not closed here.
  return identity_of(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_)));
}

entry_kind host_entry_kind(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return entry_kind::missing;
  // Directory is tested first, then device; anything else counts as regular.
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return entry_kind::directory;
  if (attributes & FILE_ATTRIBUTE_DEVICE) return entry_kind::other;
  return entry_kind::regular;
}

bool host_entry_exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::optional<file_identity> host_identity(const std::string& path) {
  // No access asked for: only the file's identity is read.
  const HANDLE handle = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  const auto identity = identity_of(handle);
  // The identity is plain numbers, so it outlives the handle.
  CloseHandle(handle);
  return identity;
}

std::string_view host_file_name(std::string_view path) {
  // Both separators and a drive colon end a directory: "C:LEVEL" gives "LEVEL", "a\b/c.txt" gives
  // "c.txt", and a path without any of them is returned whole.
  const std::size_t sep = path.find_last_of("\\/:");
  return sep == std::string_view::npos ? path : path.substr(sep + 1);
}

bool host_is_hidden(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // A name whose attributes cannot be read is not hidden.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & hidden_attributes);
}

// DeleteFileA returns nonzero on success.
bool host_remove(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

std::optional<std::vector<host_dir_entry>> host_list_directory(const std::string& path) {
  // FindFirstFileA takes a pattern, not a directory: "C:\GAMES" becomes "C:\GAMES\*", "C:" becomes
  // "C:*", and "" becomes "*".
  std::string pattern = path;
  if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/' && pattern.back() != ':') pattern += '\\';
  pattern += '*';
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  std::vector<host_dir_entry> entries;
  // A do-while, since FindFirstFileA already filled `found` with the first entry.
  do {
    const std::string_view name = found.cFileName;
    // In a do-while, continue jumps to the condition, so the next entry is still fetched.
    if (name == "." || name == "..") continue;
    const DWORD attributes = found.dwFileAttributes;
    // Directories, devices and reparse points, links among them, are reported as not known to be
    // regular.
    const bool regular =
        !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT));
    entries.push_back({std::string(name), regular, (attributes & hidden_attributes) != 0});
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return entries;
}
