// level.cc: level conversion. Header arithmetic is signed 16-bit, as the level files'
// numbers were made for: products and differences wrap, divisions truncate toward zero.
#include "level.h"

#include <algorithm>
#include <array>

#include "map_file.h"

namespace {

constexpr std::array<char, 256> make_cell_table() {
  std::array<char, 256> table{};
  table.fill('?');
  constexpr std::string_view from = " BESWbdeglnprtwx";
  constexpr std::string_view to = " aXWxrd!.O!Pbmw!";
  for (std::size_t i = 0; i < from.size(); ++i) table[static_cast<unsigned char>(from[i])] = to[i];
  return table;
}
constexpr std::array<char, 256> cell_table = make_cell_table();

constexpr std::int16_t wrap16(int value) { return static_cast<std::int16_t>(value); }

// translate_cell over `n` characters; eight at a time, since a level file holds millions.
void translate_cells(const char* in, char* out, std::size_t n) {
  const auto cell = [](char c) { return cell_table[static_cast<unsigned char>(c)]; };
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    out[i] = cell(in[i]);
    out[i + 1] = cell(in[i + 1]);
    out[i + 2] = cell(in[i + 2]);
    out[i + 3] = cell(in[i + 3]);
    out[i + 4] = cell(in[i + 4]);
    out[i + 5] = cell(in[i + 5]);
    out[i + 6] = cell(in[i + 6]);
    out[i + 7] = cell(in[i + 7]);
  }
  for (; i < n; ++i) out[i] = cell(in[i]);
}

bool is_c_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::string_view header_field(std::string_view line, int n) {
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t space = line.find(' ', start);
    if (space == std::string_view::npos) return not_named;
    start = space + 1;
  }
  return line.substr(start);
}

std::int16_t header_number(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && is_c_space(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  std::uint16_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
    value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(field[i] - '0'));
  return wrap16(negative ? -value : value);
}

char translate_cell(char c) { return cell_table[static_cast<unsigned char>(c)]; }

void convert_level(text_reader& level, text_writer& map) {
  write_first_line(map, map_tool_tag, version_string);
  const auto first = level.read_line(level_line_chars);
  if (!first) return;

  // The header is a C string: it ends at its line feed, or at a NUL before that.
  std::string_view header = *first;
  header = header.substr(0, header.find('\n'));
  header = header.substr(0, header.find('\0'));
  const auto field = [header](int n) { return header_number(header_field(header, n)); };
  const std::int16_t height = field(1);
  const std::int16_t width = field(2);
  const std::string_view name_field = header_field(header, 10);

  write_keyword(map, "name", name_field.substr(0, name_field.find(' ')));
  write_keyword(map, "author", header_field(header, 12));
  write_keyword(map, "width", width);
  write_keyword(map, "height", height);
  write_keyword(map, "delay", wrap16(field(3) * 4));
  write_keyword(map, "require", field(4));
  write_keyword(map, "dpoints", field(5));
  write_keyword(map, "dextra", field(6));
  write_keyword(map, "amrate1", wrap16(wrap16(1000 - field(7)) / 10));
  write_keyword(map, "milltime", wrap16(field(8) / 10));
  write_keyword(map, "time", wrap16(field(9) / 10));
  write_bare_keyword(map, "mapstart");

  // The header view dies with the next read; everything taken from it is written by now.
  std::array<char, level_line_chars> row{};
  for (int r = 0; r < height; ++r) {
    const auto line = level.read_line(level_line_chars);
    if (!line) return;  // too few rows: no "mapend"
    // Only the characters before the line feed are cells: a short row keeps its line end.
    const std::size_t cells = std::min<std::size_t>(std::max<int>(width, 0), line->size() - (line->back() == '\n'));
    translate_cells(line->data(), row.data(), cells);
    std::copy(line->begin() + cells, line->end(), row.begin() + cells);
    map.put(std::string_view(row.data(), line->size()));
  }
  write_bare_keyword(map, "mapend");
}
