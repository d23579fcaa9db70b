// host.h: the thin layer over the host's own file API: files as raw bytes, what a
// directory holds, and what kind of entry a name is. Paths here are host paths; the DOS
// rules (drives, both separators, case) live above this, in dos_fs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "byte_stream.h"

enum class entry_kind { missing, regular, directory, other };

/// What makes two names one file (device and inode on POSIX, volume and file index on
/// Windows).
struct file_identity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const file_identity&, const file_identity&) = default;
};

/// An open host file, read or written as raw bytes. Closes itself; call close() to learn
/// whether the last writes reached the disk.
class host_file final : public byte_source, public byte_sink {
 public:
  /// Opens an existing file for reading. Fails when it is missing, unreadable or a directory.
  [[nodiscard]] static std::optional<host_file> open_read(const std::string& path);
  /// Creates the file, or empties an existing one, for writing. Fails when neither can be
  /// done (a directory of that name, a missing directory, no rights).
  [[nodiscard]] static std::optional<host_file> create(const std::string& path);

  host_file(host_file&& other) noexcept;
  host_file& operator=(host_file&& other) noexcept;
  host_file(const host_file&) = delete;
  host_file& operator=(const host_file&) = delete;
  ~host_file() override;

  std::optional<std::size_t> read(std::span<char> buffer) override;
  bool rewind() override;
  bool write(std::string_view bytes) override;

  /// Closes the file; false when that fails (data not written).
  [[nodiscard]] bool close();
  /// The identity of the open file.
  [[nodiscard]] std::optional<file_identity> identity() const;

 private:
  explicit host_file(int fd) : fd_(fd) {}
  int fd_ = -1;
};

/// The kind of entry `path` names, following symbolic links (a broken link is missing).
entry_kind host_entry_kind(const std::string& path);
/// True when `path` names any entry at all, a broken symbolic link included.
bool host_entry_exists(const std::string& path);
/// The identity of the file `path` names, following symbolic links.
std::optional<file_identity> host_identity(const std::string& path);
/// The last component of host path `path`.
std::string_view host_file_name(std::string_view path);
/// True when the entry `path` names is hidden as the host sees it.
bool host_is_hidden(const std::string& path);
/// Removes the file `path` names (a symbolic link itself, not its target).
bool host_remove(const std::string& path);
/// One name in a directory listing.
struct host_dir_entry {
  std::string name;
  bool regular = false;  ///< known to be a regular file without a further look; false also when unknown
  bool hidden = false;   ///< hidden as the host sees it (a name beginning with "." on POSIX)
};
/// The entries of directory `path`, "." and ".." left out; nothing when it cannot be listed.
std::optional<std::vector<host_dir_entry>> host_list_directory(const std::string& path);
