// fuzz_cave.cc: a cave block of any length with any notes file. The first byte tells
// how many of the following bytes (times 4, so up to 1020) form the cave; the rest is
// the notes file.
#include <cstdint>
#include <string>

#include "cave.h"
#include "cave_notes.h"
#include "convert_cave.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t cave_size = std::min<std::size_t>(data[0] * 4u, input.size());
  memory_source cave_source{std::string(input.substr(0, cave_size))};
  memory_source notes_source{std::string(input.substr(cave_size))};
  text_reader notes(notes_source, 1 << 20);

  memory_sink map_sink, console;
  {
    text_writer map(map_sink);
    write_cave_map(map, read_cave_block(cave_source), "CAVE");
    append_cave_notes("D:\\CAVES\\CAVE.CAV", &notes, map, console);
    fuzz_check(map.flush(), "memory writes succeed");
  }
  const std::string& m = map_sink.bytes;
  fuzz_check(line_feeds_after_cr(m), "every line feed follows a carriage return");

  const std::string start = "# KitGrid v2.50\r\nname CAVE\r\nwidth 40\r\nheight 22\r\nmapstart\r\n";
  fuzz_check(m.compare(0, start.size(), start) == 0, "opening lines");
  std::size_t at = start.size();
  for (int row = 0; row < 22; ++row, at += 42) {
    fuzz_check(m.size() >= at + 42 && m.compare(at + 40, 2, "\r\n") == 0, "rows of 40 cells");
    for (std::size_t i = at; i < at + 40; ++i)
      fuzz_check(cell_chars.find(m[i]) != std::string_view::npos || (row == 0 && m[i] == 'G'), "cell characters");
  }
  fuzz_check(m.compare(at, 8, "mapend\r\n") == 0, "mapend after 22 rows");
  fuzz_check(console.bytes.size() % 14 == 0, "console shows whole (Entry Found) marks");
  return 0;
}
