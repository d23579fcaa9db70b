// End-to-end runs of kitconv with a cave notes file.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e.h"
#include "kitconv_e2e.h"

namespace {

// This is the example from kitconv's help text, with CR LF line ends.
const std::string help_example =
    "; Comment line\r\n[SADCAVE.CAV]\r\nauthor Mr Nobody\r\nname The Sad Cave\r\n[BLUECAVE.CAV]\r\nauthor Mrs Fenwarrow\r\n";

}  // namespace

// " (Entry Found)" appears once for each matching section that counts. Note lines are written to
// the map with CR LF, whatever the line ends in the notes file.
TEST(KitconvNotes, Sections) {
  struct Case {
    const char* what;
    std::string notes;
    std::string sad_console, sad_notes;    // for sadcave.cav
    std::string blue_console, blue_notes;  // for bluecave.cav
  };
  const std::string long_line = std::string(300, 'L');
  // Per the cases: a repeated section adds its lines in order, and of two consecutive sections
  // with the same key only the first counts. Keys match in any case and may have text after ']'. A
  // leading blank or a partial name does not match, and Ctrl-Z ends reading. A 300-character line
  // is kept whole, and a last line without a line feed is written without CR LF.
  const Case cases[] = {
      {"help text example", help_example, " (Entry Found)", "author Mr Nobody\r\nname The Sad Cave\r\n", " (Entry Found)",
       "author Mrs Fenwarrow\r\n"},
      {"same example with bare line feeds",
       "; Comment line\n[SADCAVE.CAV]\nauthor Mr Nobody\nname The Sad Cave\n[BLUECAVE.CAV]\nauthor Mrs Fenwarrow\n",
       " (Entry Found)", "author Mr Nobody\r\nname The Sad Cave\r\n", " (Entry Found)", "author Mrs Fenwarrow\r\n"},
      {"repeated section", "[SADCAVE.CAV]\na\n[BLUECAVE.CAV]\nb\n[SADCAVE.CAV]\nc\n", " (Entry Found) (Entry Found)",
       "a\r\nc\r\n", " (Entry Found)", "b\r\n"},
      {"consecutive sections", "[SADCAVE.CAV]\na\n[SADCAVE.CAV]\nb\n", " (Entry Found)", "a\r\n", "", ""},
      {"lower case header and a remark", "[sadcave.cav]\na\n[BLUECAVE.CAV] the blue one\nb\n", " (Entry Found)",
       "a\r\n", " (Entry Found)", "b\r\n"},
      {"keys that must not match", "[SADCAVE.CA]\na\n [SADCAVE.CAV]\nb\n[BLUECAVE]\nc\n", "", "", "", ""},
      {"Ctrl-Z ends the notes", "[SADCAVE.CAV]\na\x1a\n[BLUECAVE.CAV]\nb\n", " (Entry Found)", "a", "", ""},
      {"line over 255 characters", "[SADCAVE.CAV]\n" + long_line + "\n", " (Entry Found)", long_line + "\r\n", "", ""},
      {"last line without a line feed", "[BLUECAVE.CAV]\nauthor X", "", "", " (Entry Found)", "author X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    temp_dir dir;
    dir.write("sadcave.cav", zero_cave);
    dir.write("bluecave.cav", zero_cave);
    dir.write("cavedata.txt", c.notes);
    // The two caves are converted in the reverse order of their sections.
    const kitconv_run r = kitconv(dir, {"sadcave.cav", "bluecave.cav"});
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("SADCAVE.CAV => SADCAVE.MAP" + c.sad_console + "\nBLUECAVE.CAV => BLUECAVE.MAP" + c.blue_console + "\n",
              r.console);
    EXPECT_EQ(zero_cave_map("SADCAVE", c.sad_notes), dir.read("SADCAVE.MAP"));
    EXPECT_EQ(zero_cave_map("BLUECAVE", c.blue_notes), dir.read("BLUECAVE.MAP"));
  }
}

// Only the notes file in the current directory is read; a/cavedata.txt is ignored. Sections are
// keyed by the bare file name, so caves in a and b both match, while the extensionless "sadcave"
// does not match [SADCAVE.CAV].
TEST(KitconvNotes, CaveWithoutExtensionAndCavesInOtherDirectories) {
  temp_dir dir;
  dir.write("sadcave", zero_cave);
  dir.write("a/sadcave.cav", zero_cave);
  dir.write("b/sadcave.cav", zero_cave);
  dir.write("a/cavedata.txt", "[SADCAVE.CAV]\nnot this one\n");
  dir.write("cavedata.txt", "[SADCAVE.CAV]\nauthor A\n");
  const kitconv_run r = kitconv(dir, {"sadcave", "a/*.cav", "b\\*.cav"});
  // The directory separator is echoed as typed, '/' or '\\', with the directory name in upper
  // case.
  EXPECT_EQ("SADCAVE => SADCAVE.MAP\nA/SADCAVE.CAV => A/SADCAVE.MAP (Entry Found)\n"
            "B\\SADCAVE.CAV => B\\SADCAVE.MAP (Entry Found)\n",
            r.console);
  EXPECT_EQ(zero_cave_map("SADCAVE"), dir.read("SADCAVE.MAP"));
  EXPECT_EQ(zero_cave_map("SADCAVE", "author A\r\n"), dir.read("a/SADCAVE.MAP"));
  EXPECT_EQ(zero_cave_map("SADCAVE", "author A\r\n"), dir.read("b/SADCAVE.MAP"));
}

// The notes file is found in any case. The exact name "cavedata.txt" wins; otherwise the first
// name in byte order wins, and "CAVEDATA.TXT" comes before "CaveData.txt".
TEST(KitconvNotes, NotesFileNameInAnyCase) {
  struct Case {
    std::vector<std::string> names;  // notes files present; each holds its own name as author
    std::string used;                // "" when no notes are used
  };
  const Case cases[] = {
      {{"CAVEDATA.TXT"}, "CAVEDATA.TXT"},
      {{"CaveData.txt", "CAVEDATA.TXT"}, "CAVEDATA.TXT"},  // first in byte order
      {{"CAVEDATA.TXT", "cavedata.txt"}, "cavedata.txt"},  // the exact name wins
      {{}, ""},
  };
  for (const Case& c : cases) {
    if (windows_programs() && c.names.size() > 1) continue;  // Windows holds one spelling of a name
    temp_dir dir;
    dir.write("x.cav", zero_cave);
    for (const std::string& name : c.names) dir.write(name, "[X.CAV]\nauthor " + name + "\n");
    const kitconv_run r = kitconv(dir, {"x.cav"});
    // Each file names itself as author, so the map shows which spelling was read.
    EXPECT_EQ(zero_cave_map("X", c.used.empty() ? "" : "author " + c.used + "\r\n"), dir.read("X.MAP")) << c.used;
  }
}

// A directory named like the notes file is ignored without an error, and the console shows no "
// (Entry Found)".
TEST(KitconvNotes, DirectoryNamedLikeTheNotesFileIsNoNotesFile) {
  temp_dir dir;
  dir.write("x.cav", zero_cave);
  std::filesystem::create_directory(dir.work() / "cavedata.txt");
  const kitconv_run r = kitconv(dir, {"x.cav"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("X.CAV => X.MAP\n", r.console);
  EXPECT_EQ(zero_cave_map("X"), dir.read("X.MAP"));
}
