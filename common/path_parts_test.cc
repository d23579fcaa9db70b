/*
 * Checks the DOS path split and the extension operations against tables of expected results. The
 * split_path tests cover drives, both separators, dot names and trailing dots. They then cover the
 * 80-character window and the cut of each part, and show that joining uncut parts gives the path
 * back. The extension tests check default_extension and force_extension together on DOS names,
 * then show that long names and dotted directories are never cut or taken for an extension.
 */
#include "path_parts.h"

#include <gtest/gtest.h>

#include <string>

TEST(SplitPath, DosPaths) {
  struct Case {
    std::string_view path, drive, dir, name, ext;
  };
  // Some cases to trace: in "GAMES/..XBD" the final component "..XBD" splits at its last dot into
  // name "." and extension ".XBD", and a name of "." joins the directory, giving "GAMES/.". "AB:X"
  // has no drive because its colon is not the second character. In "a/b:x" the colon lies in the
  // final component, so it stays in the name.
  const Case cases[] = {
      {"A:\\GAMES\\CAVE01.CAV", "A:", "\\GAMES\\", "CAVE01", ".CAV"},
      {"c:/bd/set.old/cave", "c:", "/bd/set.old/", "cave", ""},
      {"LEVEL.", "", "", "LEVEL", "."},
      {"SET.1.XBD", "", "", "SET.1", ".XBD"},
      {".XBD", "", "", "", ".XBD"},
      {"..", "", "..", "", ""},
      {"A:.", "A:", ".", "", ""},
      {"GAMES/..", "", "GAMES/..", "", ""},
      {"GAMES/..XBD", "", "GAMES/.", "", ".XBD"},
      {"A:", "A:", "", "", ""},
      {"B:LEVEL", "B:", "", "LEVEL", ""},
      {"AB:X", "", "", "AB:X", ""},
      {"a/b:x", "", "a/", "b:x", ""},
      {"VERYLONGNAME.TEXT", "", "", "VERYLONG", ".TEX"},
      {"X\\Y\\", "", "X\\Y\\", "", ""},
      {"", "", "", "", ""},
      {"  A:\\GAMES\\CAVE01.CAV", "A:", "\\GAMES\\", "CAVE01", ".CAV"},
      {"\tA:X", "", "", "\tA:X", ""},  // only spaces are leading blanks
      {"*.CAV", "", "", "*", ".CAV"},
  };
  for (const Case& c : cases) {
    // Labels each failing expectation with the path under test.
    SCOPED_TRACE(c.path);
    const path_parts p = split_path(c.path);
    EXPECT_EQ(c.drive, p.drive);
    EXPECT_EQ(c.dir, p.dir);
    EXPECT_EQ(c.name, p.name);
    EXPECT_EQ(c.ext, p.ext);
  }
}

TEST(SplitPath, CutsToDosSizes) {
  // Only the first 80 characters after the leading blanks are looked at.
  const std::string dir = "\\" + std::string(70, 'D') + "\\";  // 72 characters
  // The window of 80 ends six characters into the name, so ".CAVE" is never seen and the extension
  // stays empty; the 72-character directory is then cut to 65.
  const path_parts p = split_path("  C:" + dir + "ABCDEFGHIJKLMN.CAVE");
  EXPECT_EQ("C:", p.drive);
  EXPECT_EQ(dir.substr(0, 65), p.dir);
  EXPECT_EQ("ABCDEF", p.name);  // 80 - 2 - 72 characters are left for the component
  EXPECT_EQ("", p.ext);

  // The window holds the 78 letters, the backslash and "N". The last separator is therefore at
  // index 78: the directory is those 79 characters cut to 65, and the name is "N". Splitting only
  // the first 80 characters gives the same directory, which shows nothing past 80 counts.
  const std::string long_path = std::string(78, 'A') + "\\NAME.EXT";
  EXPECT_EQ(split_path(long_path.substr(0, 80)).dir, split_path(long_path).dir);
  EXPECT_EQ("N", split_path(long_path).name);
}

TEST(SplitPath, JoinedPartsGiveThePathBack) {
  // Only paths whose parts fit their sizes and have no leading blanks round-trip. "GAMES/..XBD"
  // shows that widening the directory keeps the parts adjacent.
  for (std::string_view path : {"A:\\GAMES\\CAVE01.CAV", "c:/bd/set.old/cave", "GAMES/..XBD", "B:LEVEL", "a/b:x"}) {
    const path_parts p = split_path(path);
    EXPECT_EQ(path, p.drive + p.dir + p.name + p.ext);
  }
}

TEST(ExtensionOperations, DosNames) {
  struct Case {
    std::string_view source, with_default, forced;
  };
  const Case cases[] = {
      {"LEVEL", "LEVEL.XBD", "LEVEL.MAP"},
      {"LEVEL.XBD", "LEVEL.XBD", "LEVEL.MAP"},
      {"LEVEL.", "LEVEL.", "LEVEL.MAP"},
      {"SET.1.XBD", "SET.1.XBD", "SET.1.MAP"},
      {"\\GAMES\\BD.1\\LEVEL", "\\GAMES\\BD.1\\LEVEL.XBD", "\\GAMES\\BD.1\\LEVEL.MAP"},
      {"A:\\GAMES\\CAVE01.CAV", "A:\\GAMES\\CAVE01.CAV", "A:\\GAMES\\CAVE01.MAP"},
      {"", ".XBD", ".MAP"},
      {"  LEVEL", "  LEVEL.XBD", "  LEVEL.MAP"},
      {"B:LEVEL", "B:LEVEL.XBD", "B:LEVEL.MAP"},
      {"GAMES/..", "GAMES/...XBD", "GAMES/...MAP"},
  };
  // "LEVEL." has the extension ".", so the default keeps it and the force replaces it. ".." is
  // never an extension, so "GAMES/.." gets the new one appended. An empty source becomes the bare
  // extension.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(c.with_default, default_extension(c.source, ".XBD"));
    EXPECT_EQ(c.forced, force_extension(c.source, ".MAP"));
  }
}

TEST(ExtensionOperations, LongNamesAreNeverCut) {
  // The whole ".level" is replaced, where split_path would keep only ".lev". In "a.b/level" the
  // dot lies in a directory, so the extension is appended.
  EXPECT_EQ("cave.MAP", force_extension("cave.level", ".MAP"));
  const std::string dir = std::string(100, 'd') + "/";
  EXPECT_EQ(dir + "LONGFILENAME.MAP", force_extension(dir + "LONGFILENAME.CAV", ".MAP"));
  EXPECT_EQ(dir + "LONGFILENAME.XBD", default_extension(dir + "LONGFILENAME", ".XBD"));
  EXPECT_EQ("a.b/level.MAP", force_extension("a.b/level", ".MAP"));
}
