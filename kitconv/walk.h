// walk.h: the expansion of one DOS file pattern into the ordinary files it matches.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dos_fs.h"

/// A file found by walk_pattern.
struct found_file {
  std::string path;       ///< the pattern's directory and the found name, upper-cased
  std::string host_path;  ///< where the file is on the host
};

/// Calls `action` for every ordinary file that `pattern` matches, in ascending byte order
/// of the names. Ordinary means a regular file (or a link to one) that the host does not
/// hide; directories, devices and broken links are never matched. A pattern
/// without "*" or "?" names one file. Nothing happens when nothing matches or the
/// directory does not exist; subdirectories are never entered.
void walk_pattern(dos_fs& fs, std::string_view pattern, const std::function<void(const found_file&)>& action);
