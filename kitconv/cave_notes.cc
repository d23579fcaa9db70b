// cave_notes.cc: the notes scan, a small machine of two states: scanning for the cave's
// header (the outer loop), and copying the section under it (the inner one).
#include "cave_notes.h"

#include "messages.h"
#include "path_parts.h"

std::string section_key(std::string_view cave_path) {
  const path_parts parts = split_path(final_component(cave_path));
  return "[" + parts.name + parts.ext + "]";
}

void append_cave_notes(std::string_view cave_path, text_reader* notes, text_writer& map, byte_sink& console) {
  const std::string key = section_key(cave_path);
  if (!notes || !notes->rewind()) return;

  // Scanning: a header begins with the key, in any letter case; what follows it does
  // not count.
  while (notes->next_line_with_prefix(key, notes_line_chars)) {
    print(console, {" (Entry Found)"});
    // Copying, up to a line that begins with "[": that line ends the section and is used
    // up here, even when it heads another section of this cave.
    while (const auto line = notes->read_line(notes_line_chars)) {
      if (line->front() == '[') break;
      if (line->front() != ';') map.put(*line);
    }
  }
}
