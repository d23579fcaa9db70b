// dos_fs_win.cc: DOS paths on Windows, whose own rules are DOS's: drive letters and "\"
// are native, and the file system finds names without regard to case and drops their
// trailing dots itself. A DOS path is therefore its own host path.
#include "dos_fs.h"

#include "host.h"

namespace {

bool ends_directory(std::string_view path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/' || path.back() == ':');
}

}  // namespace

std::string join_host_path(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (!path.empty() && !ends_directory(path)) path += '\\';
  path += name;
  return path;
}

const dos_fs::listing& dos_fs::list(const std::string& host_dir) {
  auto [it, fresh] = listings_.try_emplace(host_dir.empty() ? std::string(".") : host_dir);
  if (fresh) {
    if (auto entries = host_list_directory(it->first)) it->second = std::move(*entries);
  }
  return it->second;
}

host_lookup dos_fs::step(const std::string& dir, std::string_view component, bool) {
  std::string path = join_host_path(dir, component);
  const bool found = host_entry_exists(path);
  return {std::move(path), found};
}

std::string dos_fs::resolve(std::string_view dos_path) { return std::string(dos_path); }

host_lookup dos_fs::lookup(const std::string& host_dir, std::string_view name) { return step(host_dir, name, true); }

host_lookup dos_fs::beside(std::string_view host_path, std::string_view name) {
  return lookup(std::string(host_path.substr(0, host_path.size() - host_file_name(host_path).size())), name);
}

void dos_fs::for_each_entry(const std::string& host_dir, const std::function<void(const host_dir_entry&)>& visit) {
  for (const host_dir_entry& entry : list(host_dir)) visit(entry);
}
