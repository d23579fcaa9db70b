/*
 * Tests cave decoding through the complete map text that write_cave_map produces. map_lines splits
 * that text at its CR LF ends, and value_of picks out one keyword's value. fill_grid_row builds
 * test grids. The tests cover the row order, the 'G' rule, every cell character, the code counts,
 * each parameter byte's arithmetic, the amoeba threshold and the zero fill of a short cave file.
 */
#include "cave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert_cave.h"

namespace {

// The map lines of `cave`, split at their CR LF line ends.
std::vector<std::string> map_lines(const cave_block& cave) {
  memory_sink sink;
  {
    text_writer out(sink);
    write_cave_map(out, cave, "SADCAVE");
    EXPECT_TRUE(out.flush());
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  // start moves past each CR LF, so the bytes after the last line end are left unsplit.
  for (std::size_t end; (end = sink.bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(sink.bytes.substr(start, end - start));
  // start reaches the end only when the text ends with a CR LF.
  EXPECT_EQ(start, sink.bytes.size()) << "the map ends with a line end";
  for (const std::string& line : lines) EXPECT_EQ(std::string::npos, line.find_first_of("\r\n")) << line;
  return lines;
}

// The value written on the line that starts with `keyword` and a blank, or "absent".
std::string value_of(const std::vector<std::string>& lines, const std::string& keyword) {
  // A bare keyword line yields "", "keyword value" yields the value, and rfind at 0 tests for a
  // prefix.
  for (const std::string& line : lines)
    if (line == keyword) return "";
    else if (line.rfind(keyword + " ", 0) == 0) return line.substr(keyword.size() + 1);
  return "absent";
}

void fill_grid_row(cave_block& cave, std::size_t grid_row, std::uint8_t byte) {
  for (std::size_t i = 0; i < grid_row_bytes; ++i) cave[grid_offset + grid_row * grid_row_bytes + i] = byte;
}

}  // namespace

TEST(Cave, ZeroBlock) {
  // All codes 0 give rows of 'r'. The zero parameter bytes give permeable 9-0=9, amrate1 1 and
  // milltime 999. With no amoeba cells there is no "amoeba" line, and there is no intermission.
  const std::vector<std::string> lines = map_lines(cave_block{});
  std::vector<std::string> expected = {"# KitGrid v2.50", "name SADCAVE", "width 40", "height 22", "mapstart"};
  expected.insert(expected.end(), 22, std::string(40, 'r'));
  for (const char* line : {"mapend", "delay 0", "time 0", "require 0", "dpoints 0", "dextra 0", "permeable 9",
                           "amrate1 1", "milltime 999", "colour1 0", "colour2 0", "colour3 0", "colour4 0",
                           "colour5 0"})
    expected.push_back(line);
  EXPECT_EQ(expected, lines);
}

TEST(Cave, RowsAreMovedAndSpacesInTheFirstMapRowAreG) {
  cave_block cave{};
  for (std::size_t r = 0; r < grid_rows; ++r) fill_grid_row(cave, r, 0xFF);
  cave[22] = 0x0F;  // grid row 1, first byte: "r" then code 15
  cave[2] = 0xE1;   // grid row 0, first byte: "P" then "d"
  const std::vector<std::string> lines = map_lines(cave);
  EXPECT_EQ("rG" + std::string(38, 'G'), lines[5]);
  for (std::size_t row = 2; row <= 21; ++row) EXPECT_EQ(std::string(40, ' '), lines[4 + row]);
  // The last map row is grid row 0, and byte 0xE1 gives code 14 'P' and code 1 'd'. Its spaces are
  // not turned into 'G'.
  EXPECT_EQ("Pd" + std::string(38, ' '), lines[26]);
  EXPECT_EQ("mapend", lines[27]);
}

TEST(Cave, EveryCellCodeHasItsCharacter) {
  cave_block cave{};
  // Bytes 0 to 7 of grid row 2 hold codes 0 to 15 in order, high nibble first, so map row 2 spells
  // out cell_chars.
  for (std::size_t i = 0; i < 8; ++i) cave[grid_offset + 2 * grid_row_bytes + i] = static_cast<std::uint8_t>((2 * i) << 4 | (2 * i + 1));
  EXPECT_EQ("rdmwWxF.QcasHXP " + std::string(24, 'r'), map_lines(cave)[6]);
}

TEST(Cave, CountCellCodesCoversTheWholeGrid) {
  cave_block cave{};
  fill_grid_row(cave, 0, 0xAF);
  fill_grid_row(cave, 21, 0xAA);
  cave[grid_offset - 1] = 0xAA;  // before the grid
  cave[442] = 0xAA;              // after it
  const code_counts counts = count_cell_codes(cave);
  // Row 0 as 0xAF gives 20 code-10 and 20 code-15 cells, and row 21 as 0xAA gives 40 more code-10
  // cells. The 20 remaining rows give 800 code-0 cells. Bytes 1 and 442 lie outside the grid,
  // which runs from 2 to 441.
  EXPECT_EQ(60, counts[10]);
  EXPECT_EQ(20, counts[15]);
  EXPECT_EQ(800, counts[0]);
}

TEST(Cave, ParameterLines) {
  struct Case {
    std::size_t offset;
    std::uint8_t byte;
    std::string keyword, value;
  };
  // Some worked values: delay is 255*5=1275. permeable is 9-byte and may go negative, so 255 gives
  // -246. amrate1 is 100-byte*99/255, so 128 gives 100-49=51 and 3 gives 99. Only byte 1 at 476
  // gives intermission. The colours keep 4 bits, or 3 for colour5, so 0xF3 gives 3.
  const Case cases[] = {
      {442, 255, "delay", "1275"},   {444, 200, "time", "200"},          {446, 7, "require", "7"},
      {448, 3, "dpoints", "3"},      {450, 4, "dextra", "4"},            {452, 0, "permeable", "9"},
      {452, 9, "permeable", "0"},    {452, 10, "permeable", "-1"},       {452, 255, "permeable", "-246"},
      {454, 0, "amrate1", "1"},      {454, 1, "amrate1", "100"},         {454, 2, "amrate1", "100"},
      {454, 3, "amrate1", "99"},     {454, 128, "amrate1", "51"},        {454, 255, "amrate1", "1"},
      {456, 0, "milltime", "999"},   {456, 1, "milltime", "1"},          {476, 1, "intermission", ""},
      {476, 1, "noscroll", ""},      {476, 2, "intermission", "absent"}, {476, 255, "noscroll", "absent"},
      {477, 255, "colour1", "15"},   {479, 255, "colour2", "15"},        {481, 0xF3, "colour3", "3"},
      {483, 255, "colour4", "15"},   {485, 255, "colour5", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword + " from byte " + std::to_string(c.byte));
    cave_block cave{};
    cave[c.offset] = c.byte;
    EXPECT_EQ(c.value, value_of(map_lines(cave), c.keyword));
  }
}

TEST(Cave, AmoebaThreshold) {
  for (const int cells : {199, 200}) {
    SCOPED_TRACE(cells);
    cave_block cave{};
    // Sets `cells` amoeba nibbles from the grid start, high nibble on even i. At 200, the fixed
    // amoeba 51 and amrate1 75 replace the 51 that byte 128 would give.
    for (int i = 0; i < cells; ++i) cave[grid_offset + i / 2] |= i % 2 ? 0x0A : 0xA0;
    cave[454] = 128;
    const std::vector<std::string> lines = map_lines(cave);
    EXPECT_EQ(cells >= 200 ? "51" : "absent", value_of(lines, "amoeba"));
    EXPECT_EQ(cells >= 200 ? "75" : "51", value_of(lines, "amrate1"));
  }
}

TEST(Cave, ShortFileReadsAsZeros) {
  // A 3-byte file fills bytes 0 to 2 only; every later byte keeps its zero.
  memory_source source(std::string(3, '\x11'));
  const cave_block block = read_cave_block(source);
  EXPECT_EQ(0x11, block[2]);
  EXPECT_EQ(0, block[3]);
  EXPECT_EQ(0, block[497]);
}
