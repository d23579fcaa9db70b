// path_parts.cc: the DOS path split and the extension operations.
//
// split_path keeps DOS's cuts exactly, since its parts end up in map files and in notes
// keys. The extension operations work on the whole final component instead, so a path
// longer than DOS allows is never cut when a file is opened or created by it; on DOS
// names both views agree.
#include "path_parts.h"

namespace {

constexpr std::string_view prefix(std::string_view text, std::size_t n) { return text.substr(0, n); }

constexpr bool is_dot_name(std::string_view text) { return text == "." || text == ".."; }

// Where the final component of `path` starts: after its last separator, else after a
// drive's colon, else at the first character.
std::size_t final_start(std::string_view path) {
  const std::size_t sep = path.find_last_of("\\/");
  if (sep != std::string_view::npos) return sep + 1;
  const std::size_t first = path.find_first_not_of(' ');
  if (first != std::string_view::npos && path.size() >= first + 2 && path[first + 1] == ':') return first + 2;
  return 0;
}

}  // namespace

path_parts split_path(std::string_view path) {
  path_parts parts;
  const std::size_t first = path.find_first_not_of(' ');
  std::string_view rest = first == std::string_view::npos ? std::string_view{} : path.substr(first);
  rest = prefix(rest, path_look_chars);

  if (rest.size() >= 2 && rest[1] == ':') {
    parts.drive = rest.substr(0, drive_chars);
    rest.remove_prefix(2);
  }

  const std::size_t sep = rest.find_last_of("\\/");
  std::string_view dir = sep == std::string_view::npos ? std::string_view{} : rest.substr(0, sep + 1);
  const std::string_view component = rest.substr(dir.size());

  // The directory and the final component are adjacent in `rest`, so a component counted
  // into the directory just widens the directory's view.
  if (is_dot_name(component)) {
    dir = rest.substr(0, dir.size() + component.size());
  } else {
    const std::size_t dot = component.rfind('.');
    const std::string_view ext = dot == std::string_view::npos ? std::string_view{} : component.substr(dot);
    const std::string_view name = component.substr(0, component.size() - ext.size());
    parts.ext = prefix(ext, ext_chars);
    if (is_dot_name(name))
      dir = rest.substr(0, dir.size() + name.size());
    else
      parts.name = prefix(name, name_chars);
  }
  parts.dir = prefix(dir, dir_chars);
  return parts;
}

std::string_view final_component(std::string_view path) { return path.substr(final_start(path)); }

std::string_view full_extension(std::string_view path) {
  const std::string_view component = final_component(path);
  if (is_dot_name(component)) return {};
  const std::size_t dot = component.rfind('.');
  return dot == std::string_view::npos ? std::string_view{} : component.substr(dot);
}

std::string force_extension(std::string_view source, std::string_view extension) {
  std::string dest(source.substr(0, source.size() - full_extension(source).size()));
  dest += extension;
  return dest;
}

std::string default_extension(std::string_view source, std::string_view extension) {
  std::string dest(source);
  if (full_extension(source).empty()) dest += extension;
  return dest;
}
