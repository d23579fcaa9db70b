// level.h: the X-BoulderDash level file and the map made from it: header fields,
// header numbers, the cell translation, and the conversion of a whole level.
// Pure functions over text streams; no host calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dos_text.h"

constexpr std::string_view version_string = "v0.01";
constexpr std::string_view map_tool_tag = "LEVPORT";
constexpr std::string_view level_extension = ".XBD";

/// One read of the level file takes at most this many characters, line feed included;
/// a longer line arrives in pieces that each count as a line.
constexpr std::size_t level_line_chars = 89;

/// What a header field that the line does not have reads as.
constexpr std::string_view not_named = "Not_Named";

/// Field `n` of header line `line`: from the character after its (n-1)-th space to the
/// end of the line, or "Not_Named" when the line has fewer spaces. The whole line for n
/// of 1 or less.
std::string_view header_field(std::string_view line, int n);

/// The number at the start of `field`: white space skipped, one optional sign, decimal
/// digits; 0 without digits. Wraps around to a signed 16-bit value.
std::int16_t header_number(std::string_view field);

/// The cell character of level character `c`; "?" for any character without one.
char translate_cell(char c);

/// Converts the level text of `level` into the map lines written to `map`.
void convert_level(text_reader& level, text_writer& map);
