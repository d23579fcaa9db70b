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

bool is_ordinary(const host_dir_entry& entry, const std::string& host_path) {
  return !entry.name.empty() && !entry.hidden &&
         (entry.regular || host_entry_kind(host_path) == entry_kind::regular);
}

}  // namespace

void walk_pattern(dos_fs& fs, std::string_view pattern, const std::function<void(const found_file&)>& action) {
  const std::size_t first = pattern.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  pattern.remove_prefix(first);

  const std::string_view last = final_component(pattern);
  const std::string_view dos_dir = pattern.substr(0, pattern.size() - last.size());
  const std::string host_dir = dos_dir.empty() ? std::string() : fs.resolve(dos_dir);
  const auto visit = [&](const host_dir_entry& entry) {
    const std::string host_path = join_host_path(host_dir, entry.name);
    if (!is_ordinary(entry, host_path)) return;
    action({ascii_upper(std::string(dos_dir) + entry.name), host_path});
  };

  if (!has_wildcards(last)) {
    if (last.empty()) return;
    const std::string host_path = fs.lookup(host_dir, last).path;
    visit({std::string(host_file_name(host_path)), false, host_is_hidden(host_path)});
    return;
  }
  std::vector<host_dir_entry> matches;
  fs.for_each_entry(host_dir, [&](const host_dir_entry& entry) {
    if (dos_wildcard_match(last, entry.name)) matches.push_back(entry);
  });
  std::sort(matches.begin(), matches.end(),
            [](const host_dir_entry& a, const host_dir_entry& b) { return a.name < b.name; });
  for (const host_dir_entry& entry : matches) visit(entry);
}
