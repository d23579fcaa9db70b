/*
 * Tests the section key and the notes scan. run_notes feeds notes text from memory through
 * append_cave_notes and returns what reached the map and the console. The table test covers each
 * state change: header found, copying, and the "[" line that ends a section. The other tests show
 * that a cave without an extension needs its own key, that each call rescans from the start, and
 * that a missing notes file writes nothing.
 */
#include "cave_notes.h"

#include <gtest/gtest.h>

TEST(SectionKey, FromTheFinalComponent) {
  EXPECT_EQ("[SADCAVE.CAV]", section_key("D:\\CAVES\\SADCAVE.CAV"));
  EXPECT_EQ("[SADCAVE]", section_key("SADCAVE"));
  // The name is cut to 8 characters and the extension, dot included, to 4.
  EXPECT_EQ("[VERYLONG.CAV]", section_key("VERYLONGNAME.CAVE"));
  // The 90-character directory is removed by final_component before splitting, so its length never
  // reaches the name limit.
  EXPECT_EQ("[CAVE.CAV]", section_key(std::string(90, 'D') + "/CAVE.CAV"));
}

namespace {

struct notes_result {
  std::string map, console;
};

notes_result run_notes(std::string_view cave_path, std::string_view notes_text) {
  memory_source source{std::string(notes_text)};
  text_reader notes(source);
  memory_sink map_sink, console;
  {
    // The writer has its own block so that it is gone before map_sink.bytes is read.
    text_writer map(map_sink);
    append_cave_notes(cave_path, &notes, map, console);
    EXPECT_TRUE(map.flush());
  }
  return {map_sink.bytes, console.bytes};
}

}  // namespace

TEST(AppendCaveNotes, StateMachine) {
  struct Case {
    const char* what;
    std::string notes, map, console;
  };
  // 300 characters arrive as pieces of at most 255, yet the test expects them copied back to back
  // with one line end.
  const std::string long_line = std::string(300, 'x') + "\n";
  // The second piece starts with "[", so it ends the section: only the first 255 x's are copied,
  // with no line end, and "author A" is never reached.
  const std::string long_bracket = std::string(255, 'x') + "[rest\nauthor A\n";
  const Case cases[] = {
      {"help text example", "; Comment line\n[SADCAVE.CAV]\nauthor Mr Nobody\nname The Sad Cave\n[BLUECAVE.CAV]\nauthor Mrs Fenwarrow\n",
       "author Mr Nobody\r\nname The Sad Cave\r\n", " (Entry Found)"},
      {"lower case header, remark after key", "[sadcave.cav] remark\nauthor A\n", "author A\r\n", " (Entry Found)"},
      {"keys that do not match", " [SADCAVE.CAV]\nx\n[SADCAVE.CA]\ny\n[SADCAVE.CAVX\nz\n", "", ""},
      {"comments dropped, empty lines kept", "[SADCAVE.CAV]\n;c\n\na%d\n", "\r\na%d\r\n", " (Entry Found)"},
      {"second section of the same cave", "[SADCAVE.CAV]\na\n[OTHER.CAV]\nb\n[SADCAVE.CAV]\nc\n", "a\r\nc\r\n",
       " (Entry Found) (Entry Found)"},
      {"consecutive sections: the second header is used up", "[SADCAVE.CAV]\na\n[SADCAVE.CAV]\nb\n", "a\r\n",
       " (Entry Found)"},
      {"last line without a line feed", "[SADCAVE.CAV]\na\nlast", "a\r\nlast", " (Entry Found)"},
      {"CR LF notes", "[SADCAVE.CAV]\r\na\r\n\r\n", "a\r\n\r\n", " (Entry Found)"},
      {"Ctrl-Z ends the notes", "[SADCAVE.CAV]\na\n\x1a" "b\n[SADCAVE.CAV]\n", "a\r\n", " (Entry Found)"},
      {"a long line is copied whole", "[SADCAVE.CAV]\n" + long_line, std::string(300, 'x') + "\r\n", " (Entry Found)"},
      {"a piece that begins with [ ends the section", "[SADCAVE.CAV]\n" + long_bracket, std::string(255, 'x'),
       " (Entry Found)"},
      {"no section", "[OTHER.CAV]\na\n", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case uses the same cave, whose key is "[SADCAVE.CAV]".
    const notes_result result = run_notes("D:\\CAVES\\SADCAVE.CAV", c.notes);
    EXPECT_EQ(c.map, result.map);
    EXPECT_EQ(c.console, result.console);
  }
}

TEST(AppendCaveNotes, CaveWithoutExtensionWantsItsOwnKey) {
  EXPECT_EQ("", run_notes("SADCAVE", "[SADCAVE.CAV]\na\n").map);
  EXPECT_EQ("b\r\n", run_notes("SADCAVE", "[SADCAVE]\nb\n").map);
}

TEST(AppendCaveNotes, EveryCaveRescansFromTheStart) {
  memory_source source("[B.CAV]\nb\n[A.CAV]\na\n");
  // A reader that keeps the notes in memory, so each call must rewind to the start to find its
  // section.
  text_reader notes(source, 1 << 20);
  memory_sink console;
  for (const char* cave : {"A.CAV", "B.CAV", "A.CAV"}) {
    memory_sink map_sink;
    {
      text_writer map(map_sink);
      append_cave_notes(cave, &notes, map, console);
    }
    // Adding 32 to 'A' gives 'a', so each map must hold just its own cave's content line; B.CAV
    // after A.CAV shows that its earlier header is found again.
    EXPECT_EQ(std::string(1, static_cast<char>(cave[0] + 32)) + "\r\n", map_sink.bytes) << cave;
  }
}

TEST(AppendCaveNotes, NoNotesFile) {
  memory_sink map_sink, console;
  {
    text_writer map(map_sink);
    append_cave_notes("A.CAV", nullptr, map, console);
  }
  // A null notes reader writes nothing to either the map or the console.
  EXPECT_EQ("", map_sink.bytes + console.bytes);
}
