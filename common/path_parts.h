// path_parts.h: DOS file names split into drive, directory, name and extension,
// and the two extension operations. Pure functions over text; no host calls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The parts of a DOS path, each cut to its DOS size by keeping its first characters.
struct path_parts {
  std::string drive;  ///< drive letter and colon, at most 2 characters
  std::string dir;    ///< directory with its separators, at most 65 characters
  std::string name;   ///< final component without its extension, at most 8 characters
  std::string ext;    ///< extension with its dot, at most 4 characters
};

constexpr std::size_t path_look_chars = 80;
constexpr std::size_t drive_chars = 2;
constexpr std::size_t dir_chars = 65;
constexpr std::size_t name_chars = 8;
constexpr std::size_t ext_chars = 4;

/// True for the directory separators "\" and "/".
constexpr bool is_separator(char c) { return c == '\\' || c == '/'; }

/// Splits `path` as DOS does: leading blanks skipped, only the first 80 characters
/// looked at, each part cut to its size. Never fails.
path_parts split_path(std::string_view path);

/// The final component of `path` (after the last separator, or after a drive's colon),
/// whole and uncut.
std::string_view final_component(std::string_view path);

/// The extension of `path`'s whole final component, dot included, uncut; empty when the
/// component has no dot or is "." or "..".
std::string_view full_extension(std::string_view path);

/// `source` with `extension` (dot included) in place of the extension of its final
/// component, or with `extension` appended when it has none.
std::string force_extension(std::string_view source, std::string_view extension);

/// `source` unchanged when its final component has an extension, otherwise `source`
/// followed by `extension` (dot included).
std::string default_extension(std::string_view source, std::string_view extension);
