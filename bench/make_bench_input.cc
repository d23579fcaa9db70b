// make_bench_input.cc: benchmark inputs from a fixed seed, so every run measures the
// same bytes.
//   make_bench_input caves DIR N   N cave files DIR/caveNNNNN.cav and DIR/cavedata.txt
//                                  with sections for every tenth cave
//   make_bench_input level FILE    a level of width 88 and 32,767 rows
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Binary mode, so the host adds no line-end translation. True only when the open, the full write
// and the close all succeed; a failed open skips fclose.
bool write_file(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return (file && std::fclose(file) == 0) && ok;
}

// The number is padded to at least five digits, e.g. 7 gives "cave00007.cav".
std::string cave_name(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "cave%05d.cav", i);
  return name;
}

// All caves draw from one generator seeded once, so the first caves have the same bytes whatever
// `count` is. Stops with 1 at the first file that cannot be written. Caves 0, 10, 20 and so on get
// a section keyed by the upper-cased file name, e.g. "[CAVE00010.CAV]".
int make_caves(const std::string& dir, int count) {
  std::mt19937 random(20261212);
  std::string notes = "; benchmark notes\n";
  for (int i = 0; i < count; ++i) {
    std::string cave(498, '\0');
    for (char& byte : cave) byte = static_cast<char>(random() & 0xFF);
    if (!write_file(dir + "/" + cave_name(i), cave)) return 1;
    if (i % 10 == 0) {
      std::string key = cave_name(i);
      for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      notes += "[" + key + "]\nauthor Bench Author " + std::to_string(i) + "\nname Cave " + std::to_string(i) + "\n";
    }
  }
  return write_file(dir + "/cavedata.txt", notes) ? 0 : 1;
}

// Each cell is picked by random() % 16 from the 16-character set. The rows come to 32,767 × 89 =
// 2,916,263 bytes behind the header line.
int make_level(const std::string& path) {
  constexpr int rows = 32767, width = 88;
  const std::string cells = " BESWbdeglnprtwx";
  std::mt19937 random(20261212);
  std::string level = std::to_string(rows) + " " + std::to_string(width) + " 10 12 10 15 200 5000 1500 Bench 0 Bench\n";
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < width; ++c) level += cells[random() % cells.size()];
    level += '\n';
  }
  return write_file(path, level) ? 0 : 1;
}

}  // namespace

// Exit status 0 on success, 1 when a write fails, 2 on wrong arguments. A count that atoi cannot
// read gives 0, so only cavedata.txt with its first line is written.
int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "caves" && argc == 4) return make_caves(argv[2], std::atoi(argv[3]));
  if (what == "level" && argc == 3) return make_level(argv[2]);
  std::fputs("usage: make_bench_input caves DIR N | level FILE\n", stderr);
  return 2;
}
