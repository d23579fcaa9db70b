// convert_cave.cc: the conversion of one cave file.
#include "convert_cave.h"

#include <span>

#include "cave_notes.h"
#include "host.h"
#include "map_file.h"
#include "messages.h"
#include "path_parts.h"

cave_block read_cave_block(byte_source& source) {
  cave_block block{};
  std::size_t filled = 0;
  // A read may return fewer bytes than asked for, so reading repeats until the block is full.
  while (filled < block.size()) {
    const std::span<char> rest(reinterpret_cast<char*>(block.data()) + filled, block.size() - filled);
    const auto got = source.read(rest);
    // A failed read and end of file both stop here, and the bytes not filled keep the zero from
    // the value-initialised block.
    if (!got || *got == 0) break;
    filled += *got;
  }
  return block;
}

bool convert_cave(const cave_run& run, std::string_view path, const std::string& host_path) {
  auto cave = host_file::open_read(host_path);
  if (!cave) {
    report_cannot_read(run.console, path);
    return false;
  }

  const std::string map_path = force_extension(path, map_extension);
  // The map's name is looked up in the cave's own host directory, so the map lands beside the
  // cave.
  const host_lookup map_host = run.fs.beside(host_path, final_component(map_path));
  // The map is refused when is_input_file reports it as the cave being read.
  if (is_input_file(path, *cave, map_host)) {
    report_is_input_file(run.console, map_path);
    return false;
  }
  auto map = host_file::create(map_host.path);
  if (!map) {
    report_cannot_write(run.console, map_path);
    return false;
  }
  print(run.console, {path, " => ", map_path});

  text_writer out(*map);
  // The "name" line gets the cave file's name without its directory or extension.
  write_cave_map(out, read_cave_block(*cave), split_path(final_component(path)).name);
  // " (Entry Found)" goes on the console line that "path => map" began; the "\n" after it ends
  // that line.
  append_cave_notes(path, run.notes, out, run.console);
  print(run.console, {"\n"});
  // A failure to finish the map is reported like a failed create.
  if (!finish_map_file(out, *map, map_host.path)) {
    report_cannot_write(run.console, map_path);
    return false;
  }
  return true;
}
