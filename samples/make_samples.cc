// make_samples.cc: writes the project's sample cave files, drawn below as map rows,
// into the directory given as the only argument.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// A cell character's code is its index in this string, so 'r' gives 0, 'W' gives 4, 'P' gives 14
// and the blank gives 15.
constexpr std::string_view cell_chars = "rdmwWxF.QcasHXP ";

// One cave file as drawn here: main packs rows into the grid and copies each byte field to its own
// fixed offset in a 498-byte block.
struct sample_cave {
  const char* file_name;
  std::array<std::string_view, 22> rows;  // map rows, top first, 40 cells each
  // Each value is written to the file as one byte, exactly as given, with no range check.
  std::uint8_t delay, time, require, dpoints, dextra, permeability, amoeba_rate, milltime, intermission;
  std::array<std::uint8_t, 5> colours;
};

// Every row must be exactly 40 characters long, because main reads indices 0 to 39 of each row
// when it packs it.
const sample_cave caves[] = {
    {"diamond.cav",
     {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "WP.......r......d.......r..............W",
      "W..rr....r..d.........r.r....d.........W",
      "W..rr.........ddd.......r..............W",
      "W......wwwwwwwwwwwwwww.................W",
      "W....d.................r....d....r.....W",
      "W.........r....Q.......r...............W",
      "W...r.....r............rrr.....d.......W",
      "W...r..d..........wwwwwwwww............W",
      "W.............d..........d.......r.....W",
      "W....rrr.....................c.........W",
      "W.......d.....r........r...............W",
      "Wwwwwwwwwwwwwww.........wwwwwwwwwwwwwwwW",
      "W.....d.......r..d..........r..........W",
      "W..r......aa.........d.............d...W",
      "W..r......aa......r....................W",
      "W.....d........r.........mmmmmm........W",
      "W.........r.......d..........r.........W",
      "W...d.................r.........d......W",
      "W.......r......d..................r...XW",
      "W..................d...................W",
      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
     5, 150, 12, 10, 15, 9, 30, 0, 0, {3, 10, 7, 1, 2}},
    {"maze.int",
     {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "WP   w     w       w   d    w     d    W",
      "W ww w www w wwwww w wwwwww w wwwww ww W",
      "W  w   w   w     w   w    w   w     w  W",
      "Ww w w w wwwwwww wwwww ww wwwww www w wW",
      "W  w w w d     w       w      w   w w  W",
      "W ww w wwwwwww w wwwwwww wwww www w ww W",
      "W    w       w w     d w    w     w    W",
      "Wwwwww wwwww w wwwwwww w ww wwwwwww wwwW",
      "W    w w   w w       w w  w       w    W",
      "W ww w w w w wwwww w w ww wwwww w www wW",
      "W  w   w w       w w      w   w w   w  W",
      "Ww wwwww wwwwwww w wwwwwwww w w www w wW",
      "W  d   w       w w        w w w   w w  W",
      "W wwww w wwwww w wwwwwwww w w www w ww W",
      "W    w w w   w w        w   w   w w    W",
      "Wwww w w w w w wwwwwwww wwwwwww w wwwwwW",
      "W    w   w w w        w     d   w     XW",
      "W wwwwwwww w wwwwwwww wwwwwwwwwww wwwwwW",
      "W          w        d                  W",
      "W                                      W",
      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
     3, 60, 5, 20, 0, 0, 0, 5, 1, {0, 5, 14, 9, 4}},
};

// 'G' is given the same code as the blank, 15. Any character missing from cell_chars gets code 0,
// the same code as 'r'.
std::uint8_t code_of(char cell) {
  const std::size_t code = cell == 'G' ? 15 : cell_chars.find(cell);
  return code == std::string_view::npos ? 0 : static_cast<std::uint8_t>(code);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_samples DIRECTORY\n", stderr);
    return 2;
  }
  for (const sample_cave& cave : caves) {
    // The block starts all zero, so any byte main does not set stays 0. Bytes 2 to 441 hold 22
    // grid rows of 20 bytes each, two cells per byte.
    std::array<std::uint8_t, 498> block{};
    for (std::size_t map_row = 0; map_row < 22; ++map_row) {
      // The last map row is the first grid row of the file.
      const std::size_t grid_row = (map_row + 1) % 22;
      // Cells 2i and 2i+1 share byte i, with the left cell in the high nibble. For example, "WP"
      // packs W (code 4) and P (code 14) into the byte 0x4E.
      for (std::size_t i = 0; i < 20; ++i)
        block[2 + 20 * grid_row + i] = static_cast<std::uint8_t>(code_of(cave.rows[map_row][2 * i]) << 4 |
                                                                  code_of(cave.rows[map_row][2 * i + 1]));
    }
    // The byte fields go to the even offsets from 442 to 456, all after the 440 grid bytes.
    block[442] = cave.delay;
    block[444] = cave.time;
    block[446] = cave.require;
    block[448] = cave.dpoints;
    block[450] = cave.dextra;
    block[452] = cave.permeability;
    block[454] = cave.amoeba_rate;
    block[456] = cave.milltime;
    block[476] = cave.intermission;
    // The five colours go to offsets 477, 479, 481, 483 and 485.
    for (std::size_t i = 0; i < cave.colours.size(); ++i) block[477 + 2 * i] = cave.colours[i];

    // The directory must already exist, because it is not created here.
    const std::string path = std::string(argv[1]) + "/" + cave.file_name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // The steps short-circuit, so the first failure stops the program with status 1. Any cave
    // files written before the failure are kept.
    if (!file || std::fwrite(block.data(), 1, block.size(), file) != block.size() || std::fclose(file) != 0) {
      std::fprintf(stderr, "make_samples: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
