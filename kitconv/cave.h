// cave.h: the cave file of the C64 construction kit and the map lines made from it.
// Pure functions over a 498-byte block; no host calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dos_text.h"

constexpr std::string_view version_string = "v2.50";
constexpr std::string_view map_tool_tag = "KitGrid";

constexpr std::size_t cave_bytes = 498;
using cave_block = std::array<std::uint8_t, cave_bytes>;

constexpr std::size_t grid_offset = 2;
constexpr std::size_t grid_rows = 22;
constexpr std::size_t grid_row_bytes = 20;
constexpr std::size_t map_width = grid_row_bytes * 2;

/// The cell character of each 4-bit cell code.
constexpr std::string_view cell_chars = "rdmwWxF.QcasHXP ";

/// How many cells of the grid hold each cell code.
using code_counts = std::array<std::uint16_t, 16>;

/// The count of every cell code over all 880 cells of `cave`'s grid.
code_counts count_cell_codes(const cave_block& cave);

/// Writes the map file of `cave` from its first line to its "colour5" line. `name` goes
/// on the "name" line.
void write_cave_map(text_writer& out, const cave_block& cave, std::string_view name);
