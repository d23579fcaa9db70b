// messages.cc: console messages.
#include "messages.h"

// Stops at the first failed write, so a broken console costs no further writes.
void print(byte_sink& console, std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts)
    if (!console.write(text)) return;
}

void report_cannot_read(byte_sink& console, std::string_view path) {
  // The path appears exactly as given.
  print(console, {"ERROR: Cannot read file ", path, ".\n"});
}

void report_cannot_write(byte_sink& console, std::string_view path) {
  print(console, {"ERROR: Cannot write file ", path, ".\n"});
}

void report_is_input_file(byte_sink& console, std::string_view map_path) {
  print(console, {"ERROR: Cannot write file ", map_path, ": it is the input file.\n"});
}
