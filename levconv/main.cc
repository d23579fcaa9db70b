// main.cc: LEVCONV, the level converter: banner, the one argument, then the level file
// converted into the map file beside it. Exit status 1 after a wrong command line or a
// file that cannot be read or created, 255 when the map file cannot be completed.
#include <optional>
#include <string>
#include <string_view>

#include "build_stamp.h"
#include "console.h"
#include "dos_fs.h"
#include "host.h"
#include "level.h"
#include "map_file.h"
#include "messages.h"
#include "path_parts.h"

namespace {

constexpr int status_failed = 1;
constexpr int status_close_failed = 255;

constexpr std::string_view usage_text =
    "\tusage: LEVCONV Filename[.xbd]\n"
    "\n"
    "Converts X-BoulderDash files to Gravok Format.\n";

// The host path of the level file that `argument` names: NAME.XBD when the argument
// has no extension, or, when no NAME.XBD exists, NAME itself (the game names its levels
// without one).
std::string find_level(dos_fs& fs, std::string_view argument) {
  std::string path = fs.resolve(default_extension(argument, level_extension));
  if (full_extension(argument).empty() && host_entry_kind(path) == entry_kind::missing) {
    std::string bare = fs.resolve(argument);
    if (host_entry_kind(bare) == entry_kind::regular) return bare;
  }
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  byte_sink& console = standard_output();
  print(console, {"LEVCONV ", version_string, " - Tolvane ", build_time, " ", build_date, "\n\n"});
  if (argc != 2) {
    print(console, {usage_text});
    return status_failed;
  }

  const std::string_view argument = argv[1];
  const std::string level_path = default_extension(argument, level_extension);
  const std::string map_path = force_extension(argument, map_extension);
  dos_fs fs;
  const std::string level_host_path = find_level(fs, argument);
  std::optional<host_file> level = host_file::open_read(level_host_path);
  if (!level) {
    report_cannot_read(console, level_path);
    return status_failed;
  }
  const host_lookup map_host = fs.beside(level_host_path, final_component(map_path));
  if (is_input_file(level_path, *level, map_host)) {
    report_is_input_file(console, map_path);
    return status_failed;
  }
  std::optional<host_file> map = host_file::create(map_host.path);
  if (!map) {
    report_cannot_write(console, map_path);
    return status_failed;
  }

  text_writer out(*map);
  {
    text_reader in(*level);
    convert_level(in, out);
  }
  level.reset();  // the level file is closed before the map file
  if (!finish_map_file(out, *map, map_host.path)) {
    report_cannot_write(console, map_path);
    return status_close_failed;
  }
  return 0;
}
