// e2e.h: running the built programs for end-to-end tests. Each run gets a fresh
// temporary directory as its current directory; console output and files are compared
// byte for byte.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct run_result {
  int status = -1;
  std::string out;  ///< standard output
  std::string err;  ///< standard error
};

/// A fresh temporary directory, removed with everything in it at the end of the test.
/// Programs run in work(); their console output is kept outside it.
class temp_dir {
 public:
  temp_dir();
  ~temp_dir();
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;

  const std::filesystem::path& work() const { return work_; }
  /// Writes `bytes` to the file `name` below work(), making its directories.
  void write(const std::string& name, std::string_view bytes) const;
  /// The bytes of the file `name` below work(), or "<missing>".
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  /// The names in work(), sorted.
  std::vector<std::string> names() const;

  /// Runs `program` with `args` in work().
  run_result run(const std::string& program, const std::vector<std::string>& args) const;

 private:
  std::filesystem::path root_, work_;
};

/// Paths of the programs under test.
std::string kitconv_program();
std::string levconv_program();

/// True when the programs under test are Windows builds (run under Wine). Their console
/// lines end with CR LF, which run() checks and turns into LF; map files are the same.
bool windows_programs();

/// The drive letter under which a Windows program sees the host's root directory and
/// the test's working directory (Wine's Z:); any letter for the host's own programs.
char root_drive();

/// `output` without its banner line and the empty line after it; the banner must read
/// "<program> <version> - Tolvane HH:MM:SS Mmm dd yyyy".
std::string after_banner(const std::string& output, std::string_view program, std::string_view version);

/// `lines` each ended with CR LF, as map files end their lines.
std::string crlf_lines(const std::vector<std::string>& lines);
