// fuzz_level.cc: a level file of any bytes.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "level.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  memory_source source{std::string(reinterpret_cast<const char*>(data), size)};
  text_reader level(source);
  memory_sink map_sink;
  {
    text_writer map(map_sink);
    convert_level(level, map);
    fuzz_check(map.flush(), "memory writes succeed");
  }
  const std::string& m = map_sink.bytes;
  fuzz_check(m.rfind("# LEVPORT v0.01\r\n", 0) == 0, "first line");
  fuzz_check(line_feeds_after_cr(m), "every line feed follows a carriage return");
  // Carriage returns of the level file are dropped on reading, so every one in the map
  // is the first half of a line end.
  for (std::size_t i = 0; i < m.size(); ++i)
    fuzz_check(m[i] != '\r' || (i + 1 < m.size() && m[i + 1] == '\n'), "no carriage return but in CR LF");
  return 0;
}
