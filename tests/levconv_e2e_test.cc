// End-to-end runs of levconv.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e.h"

namespace fs = std::filesystem;

namespace {

struct levconv_run {
  int status;
  std::string console;  // after the banner
};

// Standard error must stay empty, and the banner must read "LEVCONV v0.01".
levconv_run levconv(const temp_dir& dir, const std::vector<std::string>& args) {
  const run_result r = dir.run(levconv_program(), args);
  EXPECT_EQ("", r.err) << "nothing goes to standard error";
  return {r.status, after_banner(r.out, "LEVCONV", "v0.01")};
}

// The keyword lines of a header with every field 0 and no name or author.
std::string empty_header_lines(int width, int height) {
  return crlf_lines({"# LEVPORT v0.01", "name Not_Named", "author Not_Named", "width " + std::to_string(width),
                     "height " + std::to_string(height), "delay 0", "require 0", "dpoints 0", "dextra 0",
                     "amrate1 100", "milltime 0", "time 0", "mapstart"});
}

// This must match levconv's usage text byte for byte.
const std::string usage = "\tusage: LEVCONV Filename[.xbd]\n\nConverts X-BoulderDash files to Gravok Format.\n";

}  // namespace

TEST(Levconv, FullHeader) {
  temp_dir dir;
  // The header gives height 22 and width 40, then the seven numbers, the name, a 0 and the author,
  // which runs to the end of the line with its blank.
  std::string level = "22 40 10 12 10 15 200 5000 1500 Cave_A 0 Some Author\n";
  std::string rows;
  for (int r = 0; r < 22; ++r) {
    // Each row is 44 characters long, so the four characters "tail" past width 40 come through
    // unchanged.
    level += " BESWbdeglnprtwx" + std::string(24, 'r') + "tail\n";
    rows += " aXWxrd!.O!Pbmw!" + std::string(24, 'b') + "tail\r\n";
  }
  // Nothing after the 22 rows reaches the map.
  level += "never read\n";
  dir.write("CAVE_A.XBD", level);
  const levconv_run r = levconv(dir, {"cave_a"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.console);
  // require, dpoints and dextra pass through unchanged as 12, 10 and 15, while the other fields
  // come out changed. The lower-case argument finds CAVE_A.XBD, and the map takes the argument's
  // case with .MAP.
  EXPECT_EQ(crlf_lines({"# LEVPORT v0.01", "name Cave_A", "author Some Author", "width 40", "height 22", "delay 40",
                        "require 12", "dpoints 10", "dextra 15", "amrate1 80", "milltime 500", "time 150",
                        "mapstart"}) +
                rows + "mapend\r\n",
            dir.read("cave_a.MAP"));
}

TEST(Levconv, HeaderAndRowShapes) {
  struct Case {
    const char* what;
    std::string level, map;
  };
  const std::string long_header = "2 3 " + std::string(90, '9') + "\n";
  // An empty file gives only the first header line and no mapend. A file that ends before height
  // rows also ends the map without mapend, and extra rows are ignored. With width 0 a row is
  // copied unchanged.
  const Case cases[] = {
      {"empty file", "", crlf_lines({"# LEVPORT v0.01"})},
      {"only a height", "2\nBES\nwww\n", empty_header_lines(0, 2) + "BES\r\nwww\r\nmapend\r\n"},
      {"height 0", "0 3\nBES\n", empty_header_lines(3, 0) + "mapend\r\n"},
      {"negative height", "-4 3\nBES\n", empty_header_lines(3, -4) + "mapend\r\n"},
      {"width 0", "1 0\nBES\n", empty_header_lines(0, 1) + "BES\r\nmapend\r\n"},
      {"too few rows", "3 3\nBES\n", empty_header_lines(3, 3) + "aXW\r\n"},
      {"too many rows", "1 3\nBES\nBES\n", empty_header_lines(3, 1) + "aXW\r\nmapend\r\n"},
      {"CR LF line ends", "1 3\r\nBES\r\n", empty_header_lines(3, 1) + "aXW\r\nmapend\r\n"},
      {"Ctrl-Z ends the level", "2 3\nBES\n\x1a" "BES\n", empty_header_lines(3, 2) + "aXW\r\n"},
      {"last row without a line feed", "1 3\nBES", empty_header_lines(3, 1) + "aXWmapend\r\n"},
      {"short row keeps its line feed", "1 5\nBE\n", empty_header_lines(5, 1) + "aX\r\nmapend\r\n"},
      {"long row in pieces", "2 2\n" + std::string(100, 'B') + "\n",
       empty_header_lines(2, 2) + "aa" + std::string(87, 'B') + "aa" + std::string(9, 'B') + "\r\nmapend\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    temp_dir dir;
    dir.write("level.xbd", c.level);
    const levconv_run r = levconv(dir, {"level.xbd"});
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(c.map, dir.read("level.MAP"));
  }
}

// The 75 zeros read as delay 0. With no name or author in the header, both come out as Not_Named.
TEST(Levconv, LongHeaderLineGoesOnAsTheFirstRow) {
  temp_dir dir;
  // 89 characters of header; the rest of the line, "BE" and its line feed, is row 1.
  const std::string header = "1 2 " + std::string(75, '0') + " 4 5 6 7 8";
  ASSERT_EQ(89u, header.size());
  dir.write("level.xbd", header + "BE\nSS\n");
  const levconv_run r = levconv(dir, {"level.xbd"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(crlf_lines({"# LEVPORT v0.01", "name Not_Named", "author Not_Named", "width 2", "height 1", "delay 0",
                        "require 4", "dpoints 5", "dextra 6", "amrate1 99", "milltime 0", "time 0", "mapstart"}) +
                "aX\r\nmapend\r\n",
            dir.read("level.MAP"));
}

// Zero arguments or two arguments both give status 1 and the usage text, and no file is created.
TEST(Levconv, WrongCommandLines) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"a", "b"}}) {
    temp_dir dir;
    dir.write("a.xbd", "1 1\nB\n");
    const levconv_run r = levconv(dir, args);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(usage, r.console);
    EXPECT_EQ(std::vector<std::string>{"a.xbd"}, dir.names());
  }
}

TEST(Levconv, Failures) {
  struct Case {
    const char* what;
    std::string argument;
    int status;
    std::string console;
    std::vector<std::string> names_after;
  };
  // A missing level is reported under the argument plus ".XBD". For "LEVEL.map", the forced map
  // name LEVEL.MAP finds the input file itself. For "out", the level is out.xbd, but out.MAP is a
  // directory.
  const Case cases[] = {
      {"missing level file", "none", 1, "ERROR: Cannot read file none.XBD.\n", {"LEVEL.XBD", "LEVEL.map", "out"}},
      {"a .MAP argument", "LEVEL.map", 1, "ERROR: Cannot write file LEVEL.MAP: it is the input file.\n",
       {"LEVEL.XBD", "LEVEL.map", "out"}},
      {"map name is a directory", "out", 1, "ERROR: Cannot write file out.MAP.\n",
       {"LEVEL.XBD", "LEVEL.map", "out", "out.MAP", "out.xbd"}},
      {"writing fails", "level", 255, "ERROR: Cannot write file level.MAP.\n", {"LEVEL.XBD", "LEVEL.map", "out"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A full disk is made with a link to /dev/full, which Windows has not.
    if (windows_programs() && c.argument == "level") continue;
    temp_dir dir;
    dir.write("LEVEL.XBD", "1 1\nB\n");
    dir.write("LEVEL.map", "old map");
    dir.write("out", "x");
    if (c.argument == "out") {
      dir.write("out.xbd", "1 1\nB\n");
      fs::create_directory(dir.work() / "out.MAP");
    }
    // With the map linked to the full device, the map can be created but not completed, which
    // gives status 255.
    if (c.argument == "level") {
      fs::remove(dir.work() / "LEVEL.map");
      fs::create_symlink("/dev/full", dir.work() / "LEVEL.map");
    }
    const levconv_run r = levconv(dir, {c.argument});
    EXPECT_EQ(c.status, r.status);
    EXPECT_EQ(c.console, r.console);
    std::vector<std::string> names_after = c.names_after;
    if (c.argument == "level") std::erase(names_after, "LEVEL.map");  // the incomplete map is removed
    EXPECT_EQ(names_after, dir.names());
    EXPECT_EQ("1 1\nB\n", dir.read("LEVEL.XBD"));
    if (c.argument != "level") {
      EXPECT_EQ("old map", dir.read("LEVEL.map"));
    }
  }
}

// The map is always level001.MAP. A file that should not be read holds "0 0\n", so reading the
// wrong one would give a different map.
TEST(Levconv, ExtensionlessLevelFiles) {
  const std::string level = "1 1\nB\n";
  const std::string map = empty_header_lines(1, 1) + "a\r\nmapend\r\n";
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string argument, read_from;
  };
  const Case cases[] = {
      {"the name alone", {"level001"}, "level001", "level001"},
      {"the name with a dot", {"level001"}, "level001.", "level001"},
      {"NAME.XBD wins over NAME", {"level001", "level001.xbd"}, "level001", "level001.xbd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    temp_dir dir;
    for (const std::string& name : c.files) dir.write(name, name == c.read_from ? level : "0 0\n");
    const levconv_run r = levconv(dir, {c.argument});
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("", r.console);
    EXPECT_EQ(map, dir.read("level001.MAP"));
  }
}

// A directory is not taken as a level file, so the error names level001.XBD and nothing is
// created.
TEST(Levconv, MissingExtensionlessLevel) {
  temp_dir dir;
  fs::create_directory(dir.work() / "level001");  // a directory is no level file
  const levconv_run r = levconv(dir, {"level001"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("ERROR: Cannot read file level001.XBD.\n", r.console);
  EXPECT_EQ(std::vector<std::string>{"level001"}, dir.names());
}

TEST(Levconv, DosPaths) {
  temp_dir dir;
  dir.write("levels/Set1/level.xbd", "1 1\nB\n");
  // A drive, backslashes and upper-case names find levels/Set1/level.xbd. The map is written
  // beside it, named in the argument's case as LEVEL.MAP.
  const levconv_run r = levconv(dir, {std::string(1, root_drive()) + ":LEVELS\\SET1\\LEVEL"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(empty_header_lines(1, 1) + "a\r\nmapend\r\n", dir.read("levels/Set1/LEVEL.MAP"));
}

// As with kitconv, both kinds of link make level.xbd the map file itself. The run is refused with
// status 1 and the file keeps its bytes.
TEST(Levconv, InputAndMapThatAreOneFileUnderTwoNames) {
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    temp_dir dir;
    dir.write("level.MAP", "1 1\nB\n");
    if (symbolic)
      fs::create_symlink("level.MAP", dir.work() / "level.xbd");
    else
      fs::create_hard_link(dir.work() / "level.MAP", dir.work() / "level.xbd");
    const levconv_run r = levconv(dir, {"level"});
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("ERROR: Cannot write file level.MAP: it is the input file.\n", r.console);
    EXPECT_EQ("1 1\nB\n", dir.read("level.MAP"));
  }
}
