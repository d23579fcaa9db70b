// fuzz_paths.cc: split_path, default_extension, force_extension and the wildcard match
// on any text.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "path_parts.h"
#include "wildcard.h"

// Runs on arbitrary bytes taken as a DOS path and checks the splitting, extension and wildcard
// helpers against each other; a failed fuzz_check marks the input as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path(reinterpret_cast<const char*>(data), size);
  const path_parts p = split_path(path);
  // No part that split_path gives may be longer than its own limit.
  fuzz_check(p.drive.size() <= drive_chars && p.dir.size() <= dir_chars && p.name.size() <= name_chars &&
                 p.ext.size() <= ext_chars,
             "parts within their sizes");
  // A part shorter than its size was not cut; when none was, the parts give the path back.
  const bool nothing_cut = p.dir.size() < dir_chars && p.name.size() < name_chars && p.ext.size() < ext_chars;
  // The round trip is checked only for a path within path_look_chars that does not begin with a
  // blank and in which no part reached its limit.
  if (path.size() <= path_look_chars && (path.empty() || path[0] != ' ') && nothing_cut)
    fuzz_check(p.drive + p.dir + p.name + p.ext == path, "parts joined give the path back");

  const std::string forced = force_extension(path, ".MAP");
  // When forced is shorter than 4, the wrapped length makes substr take the whole string, and the
  // check below fails on the missing ".MAP".
  const std::string kept = forced.substr(0, forced.size() - 4);
  fuzz_check(forced.size() >= 4 && forced.compare(forced.size() - 4, 4, ".MAP") == 0, "ends with the extension");
  // The path must begin with everything that stands before the new extension, so force_extension
  // only replaces or appends at the end.
  fuzz_check(path.compare(0, kept.size(), kept) == 0, "keeps what stands before the extension");
  const std::string_view dropped = std::string_view(path).substr(kept.size());
  // Whatever was dropped must be an extension of the final component, as in "A\B.C" becoming
  // "A\B.MAP" with ".C" dropped; a dot before a separator must never be taken.
  fuzz_check(dropped.empty() || (dropped[0] == '.' && dropped.find_first_of("\\/") == std::string_view::npos),
             "drops only the final component's extension");

  const std::string with_default = default_extension(path, ".XBD");
  // default_extension either keeps the path as it is or appends ".XBD"; it never replaces an
  // extension.
  fuzz_check(with_default == path || with_default == path + ".XBD", "default extension only added");

  const std::string_view name = final_component(path);
  // Names with "*" or "?" are skipped here, because a pattern need not match its own text.
  if (!has_wildcards(name)) fuzz_check(dos_wildcard_match(name, name), "a name matches itself");
  return 0;
}
