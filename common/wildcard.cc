// wildcard.cc: DOS wildcard matching.
#include "wildcard.h"

#include "ascii.h"

namespace {

struct name_and_ext {
  std::string_view name;
  std::string_view ext;  // without its dot
  bool has_dot = false;
};

// "a.b.c" splits into name "a.b" and extension "c". Without a dot the extension is empty, and an
// empty pattern part matches only an empty text part, so "*" rejects "sadcave.cav".
name_and_ext split_at_last_dot(std::string_view text) {
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return {text, {}, false};
  return {text.substr(0, dot), text.substr(dot + 1), true};
}

// t walks the text as the pattern is read; the part matches when the pattern ends with all the
// text used: "cave?" against "CAVE12" stops at t = 5 of 6, so it fails.
bool part_matches(std::string_view pattern, std::string_view text) {
  std::size_t t = 0;
  for (const char p : pattern) {
    if (p == '*') return true;
    if (p == '?') {
      if (t < text.size()) ++t;  // at the end of the part, "?" matches nothing
      continue;
    }
    // A literal matches one character after both are folded to upper case.
    if (t >= text.size() || ascii_upper(p) != ascii_upper(text[t])) return false;
    ++t;
  }
  return t == text.size();
}

}  // namespace

bool has_wildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

bool dos_wildcard_match(std::string_view pattern, std::string_view name) {
  const name_and_ext p = split_at_last_dot(pattern);
  const name_and_ext n = split_at_last_dot(name);
  // Each part matches on its own: for "?.cav" against ".cav" the name part is empty, and "?" at
  // the end of a part matches nothing.
  return part_matches(p.name, n.name) && part_matches(p.ext, n.ext);
}
