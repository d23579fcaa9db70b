// walk.cc: the pattern walk. The directory is listed once and its names matched by the
// DOS wildcard rules; matches are sorted so runs do not depend on the order in which
// the host lists a directory.
#include "walk.h"

#include <algorithm>
#include <vector>

#include "ascii.h"
#include "host.h"
#include "path_parts.h"
#include "wildcard.h"

namespace {

std::string_view host_name(std::string_view host_path) { return host_path.substr(host_path.rfind('/') + 1); }

bool is_ordinary(std::string_view name, const std::string& host_path, bool known_regular) {
  return !name.empty() && name.front() != '.' && (known_regular || host_entry_kind(host_path) == entry_kind::regular);
}

}  // namespace

void walk_pattern(dos_fs& fs, std::string_view pattern, const std::function<void(const found_file&)>& action) {
  const std::size_t first = pattern.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  pattern.remove_prefix(first);

  const std::string_view last = final_component(pattern);
  const std::string_view dos_dir = pattern.substr(0, pattern.size() - last.size());
  const std::string host_dir = dos_dir.empty() ? std::string() : fs.resolve(dos_dir);
  const auto visit = [&](std::string_view name, bool known_regular) {
    const std::string host_path = join_host_path(host_dir, name);
    if (!is_ordinary(name, host_path, known_regular)) return;
    action({ascii_upper(std::string(dos_dir) + std::string(name)), host_path});
  };

  if (!has_wildcards(last)) {
    if (!last.empty()) visit(host_name(fs.lookup(host_dir, last).path), false);
    return;
  }
  std::vector<host_dir_entry> matches;
  fs.for_each_entry(host_dir, [&](const host_dir_entry& entry) {
    if (dos_wildcard_match(last, entry.name)) matches.push_back(entry);
  });
  std::sort(matches.begin(), matches.end(),
            [](const host_dir_entry& a, const host_dir_entry& b) { return a.name < b.name; });
  for (const host_dir_entry& entry : matches) visit(entry.name, entry.regular);
}
