// kitconv_e2e.h: what the end-to-end tests of kitconv share: a zero cave, its map, a run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e.h"

inline const std::string zero_cave(498, '\0');

// The map of a cave of 498 zero bytes named `name`, followed by `notes` (raw bytes).
inline std::string zero_cave_map(const std::string& name, const std::string& notes = "") {
  std::vector<std::string> lines = {"# KitGrid v2.50", "name " + name, "width 40", "height 22", "mapstart"};
  lines.insert(lines.end(), 22, std::string(40, 'r'));
  for (const char* line : {"mapend", "delay 0", "time 0", "require 0", "dpoints 0", "dextra 0", "permeable 9",
                           "amrate1 1", "milltime 999", "colour1 0", "colour2 0", "colour3 0", "colour4 0",
                           "colour5 0"})
    lines.push_back(line);
  return crlf_lines(lines) + notes;
}

inline std::string ascii_upper_for_test(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

inline std::string ascii_lower_for_test(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

struct kitconv_run {
  int status;
  std::string console;  // after the banner
};

inline kitconv_run kitconv(const temp_dir& dir, const std::vector<std::string>& args) {
  const run_result r = dir.run(kitconv_program(), args);
  EXPECT_EQ("", r.err) << "nothing goes to standard error";
  return {r.status, after_banner(r.out, "KITCONV", "v2.50")};
}

