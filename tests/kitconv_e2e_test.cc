// End-to-end runs of kitconv.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e.h"
#include "kitconv_e2e.h"


// With no argument, kitconv exits with status 1 and prints the usage and help text. The last line
// of that text has no line feed, and no file is created.
TEST(Kitconv, NoArgumentShowsUsageAndHelp) {
  temp_dir dir;
  const kitconv_run r = kitconv(dir, {});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(
      "\tusage: KITCONV CaveName ...\n\n"
      "Converts C64 Boulder Dash Construction Kit Files to Gravok Format.\n"
      "If the file CAVEDATA.TXT exists in the current directory then the text\n"
      "for the current cave will be written to the end of the output map file.\n\n"
      "Example CAVEDATA.TXT file:\n\n"
      "\t; Comment line\n\t[SADCAVE.CAV]\n\tauthor Mr Nobody\n\tname The Sad Cave\n"
      "\t[BLUECAVE.CAV]\n\tauthor Mrs Fenwarrow\n\n"
      "This allows Gravok cave features, typically author, to automatically be\n"
      "generated eliminating the need to re-enter after each conversion.",
      r.console);
  EXPECT_EQ(std::vector<std::string>{}, dir.names());
}

// The pattern reaches kitconv unexpanded, because execvp runs no shell. It matches names in any
// case and converts the matches in byte order. Names are shown and maps are written in upper case,
// and other.int is not matched.
TEST(Kitconv, QuotedPatternOverLowerCaseFiles) {
  temp_dir dir;
  std::string grid_cave = zero_cave;
  grid_cave[22] = '\xF0';  // grid row 1: a space cell, shown as G in the first map row
  dir.write("sadcave.cav", grid_cave);
  dir.write("bluecave.cav", zero_cave);
  dir.write("other.int", zero_cave);
  const kitconv_run r = kitconv(dir, {"*.cav"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("BLUECAVE.CAV => BLUECAVE.MAP\nSADCAVE.CAV => SADCAVE.MAP\n", r.console);
  EXPECT_EQ(zero_cave_map("BLUECAVE"), dir.read("BLUECAVE.MAP"));
  std::string expected = zero_cave_map("SADCAVE");
  // Byte 22 with value 0xF0 gives the first cell code 15 and the second code 0. Only the first two
  // map characters change, to "Gr".
  expected.replace(expected.find(std::string(40, 'r')), 2, "Gr");
  EXPECT_EQ(expected, dir.read("SADCAVE.MAP"));
  EXPECT_EQ((std::vector<std::string>{"BLUECAVE.MAP", "SADCAVE.MAP", "bluecave.cav", "other.int", "sadcave.cav"}),
            dir.names());
}

// Arguments are handled in command-line order, and B.CAV given twice is converted twice. The empty
// A.CAV gives the same map as a file of zeros, and CAVE1 gets .MAP appended.
TEST(Kitconv, ArgumentsInOrderAndShortFiles) {
  temp_dir dir;
  dir.write("B.CAV", zero_cave);
  dir.write("A.CAV", "");  // a short file reads as zeros
  dir.write("CAVE1", zero_cave);
  const kitconv_run r = kitconv(dir, {"b.cav", "a.cav", "nothing*.x", "B.CAV", "cave1"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("B.CAV => B.MAP\nA.CAV => A.MAP\nB.CAV => B.MAP\nCAVE1 => CAVE1.MAP\n", r.console);
  EXPECT_EQ(zero_cave_map("A"), dir.read("A.MAP"));
  EXPECT_EQ(zero_cave_map("CAVE1"), dir.read("CAVE1.MAP"));
}

// "*.*" matches a name without a dot (PLAIN) and a link to a file (LINK.CAV). It skips hidden
// names, directories and the broken link, and does not descend into sub.cav.
TEST(Kitconv, StarDotStarPassesOverDirectoriesAndHiddenFiles) {
  temp_dir dir;
  dir.write("cave.cav", zero_cave);
  dir.write("plain", zero_cave);
  dir.write(".hidden.cav", zero_cave);
  dir.write("sub.cav/inner.cav", zero_cave);
  std::filesystem::create_symlink("nowhere", dir.work() / "broken.cav");
  std::filesystem::create_symlink("cave.cav", dir.work() / "link.cav");
  const kitconv_run r = kitconv(dir, {"*.*"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("CAVE.CAV => CAVE.MAP\nLINK.CAV => LINK.MAP\nPLAIN => PLAIN.MAP\n", r.console);
  EXPECT_FALSE(dir.exists("sub.cav/INNER.MAP"));
  EXPECT_FALSE(dir.exists(".HIDDEN.MAP"));
}

// Patterns and names that match nothing print nothing, and the status is still 0. These include a
// missing directory, a directory name and "cave", which does not match cave.int.
TEST(Kitconv, NothingMatchedPrintsNothing) {
  temp_dir dir;
  dir.write("cave.int", zero_cave);
  dir.write("sub/x.cav", zero_cave);
  const kitconv_run r = kitconv(dir, {"*.cav", "missing\\*.cav", "sub", "cave"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.console);
}

// The drive letter is given in lower case and the path with backslashes. The output repeats the
// path in upper case after an upper-case drive. "Z:*.CAV" or "C:*.CAV" searches the current
// directory.
TEST(Kitconv, DriveLetterPatterns) {
  temp_dir dir;
  dir.write("caves/Cave.Cav", zero_cave);
  dir.write("here.cav", zero_cave);
  std::string absolute = (dir.work() / "caves").string();
  std::replace(absolute.begin(), absolute.end(), '/', '\\');
  const std::string drive(1, root_drive());
  const kitconv_run r = kitconv(dir, {ascii_lower_for_test(drive) + ":" + absolute + "\\*.cav", drive + ":*.CAV"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(drive + ":" + ascii_upper_for_test(absolute) + "\\CAVE.CAV => " + drive + ":" +
                ascii_upper_for_test(absolute) + "\\CAVE.MAP\n" + drive + ":HERE.CAV => " + drive + ":HERE.MAP\n",
            r.console);
  EXPECT_EQ(zero_cave_map("CAVE"), dir.read("caves/CAVE.MAP"));
  EXPECT_EQ(zero_cave_map("HERE"), dir.read("HERE.MAP"));
}

// Directory names of 40 characters are kept whole in both the output and the map's path.
TEST(Kitconv, LongDirectoryIsNeverCut) {
  temp_dir dir;
  const std::string long_dir = std::string(40, 'd') + "/" + std::string(40, 'e');
  dir.write(long_dir + "/longname.cav", zero_cave);
  const kitconv_run r = kitconv(dir, {long_dir + "/*.cav"});
  EXPECT_EQ(0, r.status);
  const std::string upper_dir = std::string(40, 'D') + "/" + std::string(40, 'E');
  EXPECT_EQ(upper_dir + "/LONGNAME.CAV => " + upper_dir + "/LONGNAME.MAP\n", r.console);
  EXPECT_EQ(zero_cave_map("LONGNAME"), dir.read(long_dir + "/LONGNAME.MAP"));
}

// old.map matches "*.*" too, and its map name OLD.MAP names the same file, so that conversion is
// refused and the status is 1. CAVE.CAV, which sorts first, is still converted.
TEST(Kitconv, MapFilesAreNeverConvertedOntoThemselves) {
  temp_dir dir;
  dir.write("old.map", "keep me");
  dir.write("cave.cav", zero_cave);
  const kitconv_run r = kitconv(dir, {"*.*"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("CAVE.CAV => CAVE.MAP\nERROR: Cannot write file OLD.MAP: it is the input file.\n", r.console);
  EXPECT_EQ("keep me", dir.read("old.map"));
  EXPECT_FALSE(dir.exists("OLD.MAP"));
}

// Because the map cannot be created, the error comes without the "=>" line. Conversion goes on
// with B.CAV, but the run still ends with status 1.
TEST(Kitconv, MapNameThatIsADirectory) {
  temp_dir dir;
  dir.write("a.cav", zero_cave);
  dir.write("b.cav", zero_cave);
  std::filesystem::create_directory(dir.work() / "A.MAP");
  const kitconv_run r = kitconv(dir, {"*.cav"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("ERROR: Cannot write file A.MAP.\nB.CAV => B.MAP\n", r.console);
  EXPECT_TRUE(std::filesystem::is_directory(dir.work() / "A.MAP"));
  EXPECT_EQ(zero_cave_map("B"), dir.read("B.MAP"));
}

// Creating the map through the link succeeds, so the "=>" line is printed before the write fails.
// The link itself is then removed.
TEST(Kitconv, FailedWriteRemovesTheMapFile) {
  if (windows_programs()) GTEST_SKIP() << "a full disk is made with a link to /dev/full, which Windows has not";
  temp_dir dir;
  dir.write("a.cav", zero_cave);
  dir.write("b.cav", zero_cave);
  std::filesystem::create_symlink("/dev/full", dir.work() / "A.MAP");
  const kitconv_run r = kitconv(dir, {"*.cav"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("A.CAV => A.MAP\nERROR: Cannot write file A.MAP.\nB.CAV => B.MAP\n", r.console);
  EXPECT_FALSE(dir.exists("A.MAP"));
  EXPECT_EQ(zero_cave_map("B"), dir.read("B.MAP"));
}

// An existing map in lower case is written over in place, and no upper-case A.MAP is created
// beside it.
TEST(Kitconv, ExistingMapInOtherCaseIsReplaced) {
  temp_dir dir;
  dir.write("a.cav", zero_cave);
  dir.write("a.map", "old");
  const kitconv_run r = kitconv(dir, {"a.cav"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(zero_cave_map("A"), dir.read("a.map"));
  EXPECT_FALSE(dir.exists("A.MAP"));
}

// With either kind of link, a.cav is A.MAP under another name, so that conversion is refused and
// A.MAP keeps its bytes. b.cav is still converted.
TEST(Kitconv, InputAndMapThatAreOneFileUnderTwoNames) {
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    temp_dir dir;
    dir.write("A.MAP", zero_cave);
    dir.write("b.cav", zero_cave);
    if (symbolic)
      std::filesystem::create_symlink("A.MAP", dir.work() / "a.cav");
    else
      std::filesystem::create_hard_link(dir.work() / "A.MAP", dir.work() / "a.cav");
    const kitconv_run r = kitconv(dir, {"*.cav"});
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("ERROR: Cannot write file A.MAP: it is the input file.\nB.CAV => B.MAP\n", r.console);
    EXPECT_EQ(zero_cave, dir.read("A.MAP"));
    EXPECT_EQ(zero_cave_map("B"), dir.read("B.MAP"));
  }
}
