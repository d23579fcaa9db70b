// map_file.h: the lines of a map file and the life of one being written: the checks
// before it is created, and the close that makes sure it reached the disk.
#pragma once

#include <string>
#include <string_view>

#include "dos_fs.h"
#include "dos_text.h"
#include "host.h"

constexpr std::string_view map_extension = ".MAP";

/// "# tool_tag version\n"
void write_first_line(text_writer& out, std::string_view tool_tag, std::string_view version);
/// "keyword value\n" with value in plain decimal, "-" when negative.
void write_keyword(text_writer& out, std::string_view keyword, int value);
/// "keyword text\n"
void write_keyword(text_writer& out, std::string_view keyword, std::string_view text);
/// "keyword\n"
void write_bare_keyword(text_writer& out, std::string_view keyword);

/// True when creating map file `map` would empty the open input file: the input's
/// extension is ".MAP" in any letter case, or both names are one file.
[[nodiscard]] bool is_input_file(std::string_view input_path, const host_file& input, const host_lookup& map);

/// Writes out and closes the map file; when any write or the close failed, removes the
/// incomplete file and returns false.
[[nodiscard]] bool finish_map_file(text_writer& out, host_file& file, const std::string& host_path);
