/*
 * Tests the level header parsing, the cell table and the whole conversion. The tables check
 * header_field's space splitting and header_number's 16-bit wrap case by case. convert runs a
 * level text from memory through convert_level and returns the map bytes. These tests check the
 * header arithmetic and how rows are cut at width.
 */
#include "level.h"

#include <gtest/gtest.h>

#include <string>

TEST(HeaderField, Table) {
  struct Case {
    std::string_view line;
    int n;
    std::string_view field;
  };
  // Two spaces in a row make an empty field between them, so field 2 of "22  40" keeps a leading
  // blank; a tab never divides fields.
  const Case cases[] = {
      {"22 40 10", 1, "22 40 10"}, {"22 40 10", 0, "22 40 10"}, {"22 40 10", 2, "40 10"},
      {"22 40 10", 3, "10"},       {"22 40 10", 4, "Not_Named"}, {"22  40", 2, " 40"},
      {"22  40", 3, "40"},         {"a b ", 3, ""},              {"", 2, "Not_Named"},
      {"a\tb c", 2, "c"},  // only the space divides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " #" + std::to_string(c.n));
    EXPECT_EQ(c.field, header_field(c.line, c.n));
  }
}

TEST(HeaderNumber, Table) {
  struct Case {
    std::string_view text;
    int value;
  };
  // The value wraps modulo 65536: 70000 gives 4464, 40000 gives -25536 and 123456789 gives -13035.
  // "- 7" gives 0 because no digit follows the sign.
  const Case cases[] = {
      {"22", 22},       {"70000", 4464},  {"40000", -25536}, {"65535", -1},     {"-15", -15},
      {"+7", 7},        {"- 7", 0},       {"12abc", 12},     {" \t\n\v\f\r9", 9}, {"Not_Named", 0},
      {"", 0},          {"--1", 0},       {"-32768", -32768}, {"32768", -32768}, {"-40000", 25536},
      {"123456789", -13035},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value, header_number(c.text));
  }
}

TEST(TranslateCell, Table) {
  const std::string_view from = " BESWbdeglnprtwx";
  const std::string_view to = " aXWxrd!.O!Pbmw!";
  for (std::size_t i = 0; i < from.size(); ++i) EXPECT_EQ(to[i], translate_cell(from[i])) << from[i];
  // Every byte outside the table, including a line feed, NUL or a high byte, gives '?'.
  for (const char c : {'\n', '\0', 'D', '\x80', '\xff', '?'}) EXPECT_EQ('?', translate_cell(c));
}

namespace {

std::string convert(const std::string& level_text) {
  memory_source source(level_text);
  text_reader level(source);
  memory_sink sink;
  {
    text_writer map(sink);
    convert_level(level, map);
    EXPECT_TRUE(map.flush());
  }
  return sink.bytes;
}

}  // namespace

TEST(ConvertLevel, HeaderArithmetic) {
  struct Case {
    std::string header, expected_lines;
  };
  // Worked values: 10000*4=40000 wraps to -25536. (1000-1005)/10 truncates to 0, and -15/10
  // truncates to -1. 1000-(-32768)=33768 wraps to -31768, which gives -3176. In the name case, the
  // double space makes field 10 " x Some Author", so name gets "".
  const Case cases[] = {
      {"0 0 10000 0 0 0 1005 0 0", "delay -25536\r\nrequire 0\r\ndpoints 0\r\ndextra 0\r\namrate1 0\r\n"},
      {"0 0 0 0 0 0 1015 -15 -5", "amrate1 -1\r\nmilltime -1\r\ntime 0\r\n"},
      {"0 0 0 0 0 0 -32768", "amrate1 -3176\r\n"},
      {"70000", "height 4464\r\n"},
      {" 7", "width 7\r\nheight 7\r\n"},  // a leading space: field 1 and 2 read one number
      {"1 2 3 4 5 6 7 8 9  x Some Author", "name \r\nauthor Some Author\r\n"},
      {"1 2 3 4 5 6 7 8 9 a b c d ", "name a\r\nauthor c d \r\n"},
      {"1 2 3 4 5 6 7 8 9 a b ", "author \r\n"},
      {"1 2 3 4 5 6 7 8 9 a", "name a\r\nauthor Not_Named\r\n"},
      {"1 2 3 4 5 6 7 8", "name Not_Named\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const std::string map = convert(c.header + "\n");
    EXPECT_NE(std::string::npos, map.find(c.expected_lines)) << map;
  }
}

TEST(ConvertLevel, RowsAreTranslatedUpToWidthAndTheirLineFeed) {
  using namespace std::string_literals;
  // With height 3 and width 4, "BESWXX" has only 4 cells translated and keeps "XX"; the short "bd"
  // is translated whole. The NUL is translated to '?' like any other byte, and each row is written
  // with a CR LF.
  const std::string map = convert("3 4\nBESWXX\nbd\nge\0l\n"s);  // a NUL is an ordinary byte
  const std::string body = map.substr(map.find("mapstart\r\n") + 10);
  EXPECT_EQ("aXWxXX\r\nrd\r\n.!?O\r\nmapend\r\n", body);
}
