// map_file.cc: map file lines and checks.
#include "map_file.h"

#include <charconv>

#include "ascii.h"
#include "path_parts.h"

void write_first_line(text_writer& out, std::string_view tool_tag, std::string_view version) {
  out.put("# ");
  out.put(tool_tag);
  out.put(' ');
  out.put(version);
  out.put('\n');
}

void write_keyword(text_writer& out, std::string_view keyword, int value) {
  char digits[16];
  // Sixteen characters hold any int with its sign (at most 11), so to_chars always succeeds and
  // .ptr marks the end of the digits: -42 gives "-42".
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.put(keyword);
  out.put(' ');
  out.put(std::string_view(digits, end - digits));
  out.put('\n');
}

void write_keyword(text_writer& out, std::string_view keyword, std::string_view text) {
  out.put(keyword);
  out.put(' ');
  out.put(text);
  out.put('\n');
}

void write_bare_keyword(text_writer& out, std::string_view keyword) {
  out.put(keyword);
  out.put('\n');
}

bool is_input_file(std::string_view input_path, const host_file& input, const host_lookup& map) {
  // Letter case is ignored, as DOS ignores it: "level.map" matches.
  if (ascii_iequal(full_extension(input_path), map_extension)) return true;
  // With no map file found, creating one empties no existing file.
  if (!map.found) return false;
  const auto map_identity = host_identity(map.path);
  // Both identities must be known and equal; if either is nullopt, the comparison is false.
  return map_identity && map_identity == input.identity();
}

bool finish_map_file(text_writer& out, host_file& file, const std::string& host_path) {
  // Flush comes first so buffered lines reach the file; close runs even after a failed flush, so
  // the descriptor is released.
  const bool written = out.flush();
  const bool closed = file.close();
  if (written && closed) return true;
  // A partial map file is removed so no incomplete one is left on disk.
  host_remove(host_path);
  return false;
}
