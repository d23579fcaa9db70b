// fuzz_check.h: what every fuzz target checks, and how it stops on a broken property.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

/// Stops the run with `what` when `ok` is false, so the fuzzer keeps the input.
inline void fuzz_check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

/// True when every line feed of `text` comes right after a carriage return.
inline bool line_feeds_after_cr(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  return true;
}
