// cave_notes.h: the cave notes file, "cavedata.txt": per-cave sections of map lines,
// headed by the cave file's name in square brackets, appended to each cave's map file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "byte_stream.h"
#include "dos_text.h"

constexpr std::string_view notes_file_name = "cavedata.txt";
/// One read of the notes file takes at most this many characters; a longer line arrives
/// in pieces that each count as a line.
constexpr std::size_t notes_line_chars = 255;

/// "[NAME.EXT]": the name and extension that split_path gives for the final component of
/// `cave_path`, in square brackets.
std::string section_key(std::string_view cave_path);

/// Appends to `map` the content lines of every section of `notes` headed by the cave's
/// key (compared ignoring case; text after the key does not count) and prints
/// " (Entry Found)" on `console` for each such header. Scans from the first byte of
/// `notes` to its end; nothing happens when there are no notes.
void append_cave_notes(std::string_view cave_path, text_reader* notes, text_writer& map, byte_sink& console);
