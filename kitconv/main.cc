// main.cc: KITCONV, the cave converter: banner, usage, then every argument expanded as a
// file pattern and each match converted, with the cave notes file open for the run.
#include <optional>
#include <string_view>

#include "build_stamp.h"
#include "cave.h"
#include "cave_notes.h"
#include "console.h"
#include "convert_cave.h"
#include "host.h"
#include "messages.h"
#include "walk.h"

namespace {

// A notes file up to this size is read once and kept; each cave rescans it from memory.
constexpr std::size_t notes_kept_bytes = 1024 * 1024;

constexpr std::string_view usage_text =
    "\tusage: KITCONV CaveName ...\n"
    "\n"
    "Converts C64 Boulder Dash Construction Kit Files to Gravok Format.\n"
    "If the file CAVEDATA.TXT exists in the current directory then the text\n"
    "for the current cave will be written to the end of the output map file.\n"
    "\n"
    "Example CAVEDATA.TXT file:\n"
    "\n"
    "\t; Comment line\n"
    "\t[SADCAVE.CAV]\n"
    "\tauthor Mr Nobody\n"
    "\tname The Sad Cave\n"
    "\t[BLUECAVE.CAV]\n"
    "\tauthor Mrs Fenwarrow\n"
    "\n"
    "This allows Gravok cave features, typically author, to automatically be\n"
    "generated eliminating the need to re-enter after each conversion.";

}  // namespace

int main(int argc, char** argv) {
  byte_sink& console = standard_output();
  print(console, {"KITCONV ", version_string, " - Tolvane ", build_time, " ", build_date, "\n\n"});
  if (argc < 2) {
    print(console, {usage_text});
    return 1;
  }

  dos_fs fs;
  std::optional<host_file> notes_file = host_file::open_read(fs.resolve(notes_file_name));
  std::optional<text_reader> notes;
  if (notes_file) notes.emplace(*notes_file, notes_kept_bytes);

  const cave_run run{fs, notes ? &*notes : nullptr, console};
  bool all_converted = true;
  for (int i = 1; i < argc; ++i)
    walk_pattern(fs, argv[i], [&](const found_file& file) {
      if (!convert_cave(run, file.path, file.host_path)) all_converted = false;
    });
  return all_converted ? 0 : 1;
}
