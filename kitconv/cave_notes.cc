// cave_notes.cc: the notes scan, a small machine of two states: scanning for the cave's
// header, and copying the section under it until a line that begins with "[".
#include "cave_notes.h"

#include "ascii.h"
#include "messages.h"
#include "path_parts.h"

namespace {

bool is_header_for(std::string_view line, std::string_view key) {
  return line.size() >= key.size() && ascii_iequal(line.substr(0, key.size()), key);
}

}  // namespace

std::string section_key(std::string_view cave_path) {
  const path_parts parts = split_path(final_component(cave_path));
  return "[" + parts.name + parts.ext + "]";
}

void append_cave_notes(std::string_view cave_path, text_reader* notes, text_writer& map, byte_sink& console) {
  const std::string key = section_key(cave_path);
  if (!notes || !notes->rewind()) return;

  bool copying = false;
  while (const auto line = notes->read_line(notes_line_chars)) {
    if (copying) {
      // A "[" ends the section and is used up here, even when it heads another section
      // of this cave.
      if (line->front() == '[')
        copying = false;
      else if (line->front() != ';')
        map.put(*line);
    } else if (is_header_for(*line, key)) {
      print(console, {" (Entry Found)"});
      copying = true;
    }
  }
}
