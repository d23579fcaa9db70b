// convert_cave.h: one cave file in, one map file beside it out, and the console line
// that reports it.
#pragma once

#include <string>
#include <string_view>

#include "byte_stream.h"
#include "cave.h"
#include "dos_fs.h"
#include "dos_text.h"

/// What every conversion of a run shares.
struct cave_run {
  dos_fs& fs;
  text_reader* notes;  ///< the cave notes file, or none
  byte_sink& console;
};

/// The cave block of `source`: its first 498 bytes, a shorter file's missing bytes read as 0.
cave_block read_cave_block(byte_source& source);

/// Converts the cave file at `host_path`, whose DOS path (upper case) is `path`, into the
/// map file beside it and reports it on the console. False when the cave could not be
/// read or its map file could not be written; the message is printed then.
[[nodiscard]] bool convert_cave(const cave_run& run, std::string_view path, const std::string& host_path);
