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

bool is_ordinary(std::string_view name, const std::string& host_path) {
  return !name.empty() && name.front() != '.' && host_entry_kind(host_path) == entry_kind::regular;
}

}  // namespace

void walk_pattern(dos_fs& fs, std::string_view pattern, const std::function<void(const found_file&)>& action) {
  const std::size_t first = pattern.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  pattern.remove_prefix(first);

  const std::string_view last = final_component(pattern);
  const std::string_view dos_dir = pattern.substr(0, pattern.size() - last.size());
  const std::string host_dir = dos_dir.empty() ? std::string() : fs.resolve(dos_dir);
  const auto visit = [&](std::string_view name) {
    const std::string host_path = join_host_path(host_dir, name);
    if (!is_ordinary(name, host_path)) return;
    action({ascii_upper(std::string(dos_dir) + std::string(name)), host_path});
  };

  if (!has_wildcards(last)) {
    if (!last.empty()) visit(host_name(fs.lookup(host_dir, last)));
    return;
  }
  std::vector<std::string> names;
  fs.for_each_name(host_dir, [&](const std::string& name) {
    if (dos_wildcard_match(last, name)) names.push_back(name);
  });
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) visit(name);
}
