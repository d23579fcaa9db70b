// dos_fs.h: DOS paths on the host's file system. A drive letter names the one host file
// system, "\" and "/" both separate directories, and since the programs upper-case
// their paths, names are found without regard to case: the exact name wins, otherwise
// the first entry in byte order that matches ignoring case.
//
// Each directory is listed at most once per run and kept, so looking up thousands of
// files in one directory stays linear in their number. A listing is not updated when
// the run creates files; the programs create upper-case names, which a lookup tries
// as such when the listing has no match. On Windows the system's own rules are
// these, so dos_fs_win.cc hands DOS paths to it unchanged.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host.h"

/// Where a name was found on the host.
struct host_lookup {
  std::string path;    ///< the host path, as given when nothing was found
  bool found = false;  ///< an entry of that name exists
};

class dos_fs {
 public:
  /// The host path that `dos_path` names. A leading "X:" is dropped ("X:\A" is "/A",
  /// "X:A" is "A" in the current directory). A component that does not exist as given is
  /// looked up ignoring case; a final component that ends in dots names the entry without
  /// them when no entry has the name with them. Components found nowhere stay as given,
  /// so the result can be created.
  std::string resolve(std::string_view dos_path);

  /// The host path of `name` (one final component) in host directory `host_dir` ("" is
  /// the current one), looked up as resolve() does.
  host_lookup lookup(const std::string& host_dir, std::string_view name);

  /// The host path of `name` (one final component) in the directory of host path
  /// `host_path`, looked up as resolve() does.
  host_lookup beside(std::string_view host_path, std::string_view name);

  /// Calls `visit` with every entry of host directory `host_dir` ("" is the current
  /// one), in no particular order. Nothing when it cannot be listed.
  void for_each_entry(const std::string& host_dir, const std::function<void(const host_dir_entry&)>& visit);

 private:
  // The entries sorted by upper-cased name, then by bytes, so the names that match one
  // name ignoring case stand together, the first in byte order leading.
  using listing = std::vector<host_dir_entry>;
  const listing& list(const std::string& host_dir);
  host_lookup step(const std::string& dir, std::string_view component, bool final);

  std::map<std::string, listing> listings_;
};

/// `dir` and `name` joined by one "/"; just `name` when `dir` is empty.
std::string join_host_path(std::string_view dir, std::string_view name);
