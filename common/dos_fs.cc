// dos_fs.cc: DOS path lookup over the host layer.
#include "dos_fs.h"

#include <algorithm>
#include <optional>

#include "ascii.h"
#include "host.h"
#include "path_parts.h"

namespace {

// Compares as unsigned bytes after upper-casing, so bytes above 127 sort after ASCII; when one
// name is a prefix of the other, the shorter sorts first, e.g. "ab" before "ABC".
int compare_folded(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(ascii_upper(a[i]));
    const auto cb = static_cast<unsigned char>(ascii_upper(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Keeps the trailing slash: "caves/a.cav" gives "caves/", "/a" gives "/"; a bare name gives "",
// the current directory.
std::string_view parent_of(std::string_view host_path) {
  const std::size_t slash = host_path.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : host_path.substr(0, slash + 1);
}

// The key of a directory's listing: one spelling per directory however it was reached.
std::string listing_key(std::string_view dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.remove_suffix(1);
  // "caves//" and "caves/" both give "caves", "/" stays "/", and "" becomes ".".
  return dir.empty() ? std::string(".") : std::string(dir);
}

}  // namespace

std::string join_host_path(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

// A key is listed only the first time it is seen; a directory that cannot be listed keeps an empty
// listing for the rest of the run. Ties in folded order fall back to byte order, so "Caves" sorts
// before "caves".
const dos_fs::listing& dos_fs::list(const std::string& host_dir) {
  const std::string key = listing_key(host_dir);
  auto [it, fresh] = listings_.try_emplace(key);
  if (fresh) {
    if (auto entries = host_list_directory(key)) {
      it->second = std::move(*entries);
      std::sort(it->second.begin(), it->second.end(), [](const host_dir_entry& a, const host_dir_entry& b) {
        const int folded = compare_folded(a.name, b.name);
        return folded != 0 ? folded < 0 : a.name < b.name;
      });
    }
  }
  return it->second;
}

namespace {

// The name of `names` that `name` finds: the same name if listed, otherwise the first
// in byte order that matches it ignoring case; nothing when none matches.
const std::string* find_listed(const std::vector<host_dir_entry>& names, std::string_view name) {
  // The binary search needs the listing in folded order, as list() sorts it, and lands on the
  // first entry of the run that matches ignoring case.
  auto it = std::lower_bound(names.begin(), names.end(), name, [](const host_dir_entry& e, std::string_view n) {
    return compare_folded(e.name, n) < 0;
  });
  const std::string* first = nullptr;
  for (; it != names.end() && compare_folded(it->name, name) == 0; ++it) {
    if (it->name == name) return &it->name;
    if (!first) first = &it->name;
  }
  return first;
}

}  // namespace

host_lookup dos_fs::step(const std::string& dir, std::string_view component, bool final) {
  const auto find = [&](std::string_view name) -> std::optional<std::string> {
    if (const std::string* listed = find_listed(list(dir), name)) return join_host_path(dir, *listed);
    // Not listed: created since the listing (this run creates upper-case names), or the
    // directory cannot be listed.
    std::string exact = join_host_path(dir, name);
    if (host_entry_exists(exact)) return exact;
    std::string upper = join_host_path(dir, ascii_upper(name));
    if (upper != exact && host_entry_exists(upper)) return upper;
    return std::nullopt;
  };
  // "." and ".." are passed through and counted as found without asking the host.
  if (component == "." || component == "..") return {join_host_path(dir, component), true};
  if (auto found = find(component)) return {std::move(*found), true};
  // DOS drops the trailing dots of a file name: "LEVEL." names LEVEL.
  const std::size_t kept = component.find_last_not_of('.');
  // The condition holds only when there is at least one trailing dot and something else before it:
  // "LEVEL001.." becomes "LEVEL001", while a name of dots alone is left as it is.
  if (final && kept != std::string_view::npos && kept + 1 < component.size())
    if (auto found = find(component.substr(0, kept + 1))) return {std::move(*found), true};
  return {join_host_path(dir, component), false};
}

std::string dos_fs::resolve(std::string_view dos_path) {
  // Any character followed by ":" counts as a drive.
  if (dos_path.size() >= 2 && dos_path[1] == ':') dos_path.remove_prefix(2);
  std::string path = !dos_path.empty() && is_separator(dos_path.front()) ? "/" : "";
  while (!dos_path.empty()) {
    const std::size_t sep = dos_path.find_first_of("\\/");
    const std::string_view component = dos_path.substr(0, sep);
    dos_path.remove_prefix(sep == std::string_view::npos ? dos_path.size() : sep + 1);
    if (component.empty()) continue;
    // `last` means only separators remain; `names_file` means nothing remains, so trailing dots
    // are trimmed only from a component with no separator behind it.
    const bool last = dos_path.find_first_not_of("\\/") == std::string_view::npos;
    const bool names_file = last && dos_path.empty();  // no separator behind it
    // Each step's result becomes the directory of the next one; a component that was not found
    // stays as given, so the components after it are looked up in a directory that cannot be
    // listed.
    path = step(path, component, names_file).path;
    if (last && !names_file) path += '/';
  }
  return path;
}

host_lookup dos_fs::lookup(const std::string& host_dir, std::string_view name) { return step(host_dir, name, true); }

// The parent keeps its slash, so "./x" searches "./" and the result keeps the "./" prefix.
host_lookup dos_fs::beside(std::string_view host_path, std::string_view name) {
  return lookup(std::string(parent_of(host_path)), name);
}

// Entries come in the sorted order that list() leaves them in.
void dos_fs::for_each_entry(const std::string& host_dir, const std::function<void(const host_dir_entry&)>& visit) {
  for (const host_dir_entry& entry : list(host_dir)) visit(entry);
}
