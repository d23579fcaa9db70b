#include "wildcard.h"

#include <gtest/gtest.h>

TEST(DosWildcardMatch, Table) {
  struct Case {
    std::string_view pattern, name;
    bool matches;
  };
  const Case cases[] = {
      {"*.cav", "SADCAVE.CAV", true},
      {"*.CAV", "sadcave.cav", true},
      {"*.cav", "sadcave.int", false},
      {"*", "sadcave", true},
      {"*", "sadcave.cav", false},  // a pattern without a dot wants no extension
      {"*.*", "sadcave", true},
      {"*.*", "a.b.c", true},
      {"*.c", "a.b.c", true},  // split at the last dot
      {"sad?ave.cav", "SADCAVE.CAV", true},
      {"sad?ave.cav", "SADAVE.CAV", false},
      {"cave?.cav", "CAVE.CAV", true},  // "?" at the end of a part matches nothing
      {"cave??.cav", "CAVE1.CAV", true},
      {"cave?", "CAVE12", false},
      {"c*x.cav", "CAVE.CAV", true},  // what follows "*" in a part is ignored
      {"*.c*", "a.cav", true},
      {"*.", "readme", true},
      {"*.", "readme.txt", false},
      {"cave.cav", "CAVE.CAV", true},
      {"cave.cav", "CAVE.CAVE", false},
      {"?.cav", ".cav", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + std::string(c.name));
    EXPECT_EQ(c.matches, dos_wildcard_match(c.pattern, c.name));
  }
}
