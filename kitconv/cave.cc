// cave.cc: cave decoding.
#include "cave.h"

#include "map_file.h"

namespace {

// Offsets of the parameter bytes in the cave block.
constexpr std::size_t delay_at = 442;
constexpr std::size_t time_at = 444;
constexpr std::size_t require_at = 446;
constexpr std::size_t dpoints_at = 448;
constexpr std::size_t dextra_at = 450;
constexpr std::size_t permeability_at = 452;
constexpr std::size_t amoeba_rate_at = 454;
constexpr std::size_t milltime_at = 456;
constexpr std::size_t intermission_at = 476;
constexpr std::size_t colour1_at = 477;
constexpr std::size_t colour2_at = 479;
constexpr std::size_t colour3_at = 481;
constexpr std::size_t colour4_at = 483;
constexpr std::size_t colour5_at = 485;

constexpr std::uint8_t amoeba_code = 10;
constexpr std::uint8_t space_code = 15;
// From this many amoeba cells on, the cave's amoeba rate gives way to fixed values.
constexpr int amoeba_threshold = 200;

// One map row from the 20 bytes of grid row `grid_row`, high nibble first.
void write_row(text_writer& out, const cave_block& cave, std::size_t grid_row, bool first_map_row) {
  std::array<char, map_width> row{};
  const std::size_t start = grid_offset + grid_row * grid_row_bytes;
  for (std::size_t i = 0; i < grid_row_bytes; ++i) {
    const std::uint8_t byte = cave[start + i];
    const std::array<std::uint8_t, 2> codes = {static_cast<std::uint8_t>(byte >> 4),
                                               static_cast<std::uint8_t>(byte & 15)};
    for (std::size_t half = 0; half < 2; ++half)
      row[2 * i + half] = first_map_row && codes[half] == space_code ? 'G' : cell_chars[codes[half]];
  }
  out.put(std::string_view(row.data(), row.size()));
}

int amoeba_rate(std::uint8_t byte) { return byte == 0 ? 1 : 100 - (byte * 99) / 255; }

}  // namespace

code_counts count_cell_codes(const cave_block& cave) {
  code_counts counts{};
  for (std::size_t i = grid_offset; i < grid_offset + grid_rows * grid_row_bytes; ++i) {
    ++counts[cave[i] >> 4];
    ++counts[cave[i] & 15];
  }
  return counts;
}

void write_cave_map(text_writer& out, const cave_block& cave, std::string_view name) {
  write_first_line(out, map_tool_tag, version_string);
  write_keyword(out, "name", name);
  write_keyword(out, "width", static_cast<int>(map_width));
  write_keyword(out, "height", static_cast<int>(grid_rows));
  write_bare_keyword(out, "mapstart");
  // Grid row 0 is the bottom of the map: map rows 1 to 21 are grid rows 1 to 21.
  for (std::size_t grid_row = 1; grid_row < grid_rows; ++grid_row) {
    write_row(out, cave, grid_row, grid_row == 1);
    out.put('\n');
  }
  write_row(out, cave, 0, false);
  out.put("\nmapend\n");

  write_keyword(out, "delay", cave[delay_at] * 5);
  write_keyword(out, "time", cave[time_at]);
  write_keyword(out, "require", cave[require_at]);
  write_keyword(out, "dpoints", cave[dpoints_at]);
  write_keyword(out, "dextra", cave[dextra_at]);
  write_keyword(out, "permeable", 9 - cave[permeability_at]);
  if (count_cell_codes(cave)[amoeba_code] >= amoeba_threshold) {
    write_keyword(out, "amoeba", 51);
    write_keyword(out, "amrate1", 75);
  } else {
    write_keyword(out, "amrate1", amoeba_rate(cave[amoeba_rate_at]));
  }
  write_keyword(out, "milltime", cave[milltime_at] == 0 ? 999 : cave[milltime_at]);
  if (cave[intermission_at] == 1) {
    write_bare_keyword(out, "noscroll");
    write_bare_keyword(out, "intermission");
  }
  // The game knows 16 colours for the first four and 8 for the fifth.
  write_keyword(out, "colour1", cave[colour1_at] & 15);
  write_keyword(out, "colour2", cave[colour2_at] & 15);
  write_keyword(out, "colour3", cave[colour3_at] & 15);
  write_keyword(out, "colour4", cave[colour4_at] & 15);
  write_keyword(out, "colour5", cave[colour5_at] & 7);
}
