// console.cc: standard output through C's stdio, whose buffering suits a run that
// prints one line per file.
#include "console.h"

#include <cstdio>

namespace {

class stdout_sink final : public byte_sink {
 public:
  bool write(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  }
};

}  // namespace

byte_sink& standard_output() {
  static stdout_sink sink;
  return sink;
}
