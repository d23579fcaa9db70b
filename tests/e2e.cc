// e2e.cc: the end-to-end harness. A program runs in a child process whose standard
// output and error go to files beside (not inside) the working directory.
#include "e2e.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An unreadable file reads as "<missing>", so a missing file compares equal to a file that holds
// exactly those bytes.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// "HH:MM:SS Mmm dd yyyy", the day padded with a blank.
bool is_build_stamp(std::string_view stamp) {
  // In form, '9' needs a digit and '_' needs a digit or a blank. 'M' and 'm' accept any character
  // here and are checked below, and every other character must match itself.
  constexpr std::string_view form = "99:99:99 Mmm _9 9999";
  constexpr std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";
  if (stamp.size() != form.size()) return false;
  for (std::size_t i = 0; i < form.size(); ++i) {
    const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
    if ((form[i] == '9' && !digit) || (form[i] == '_' && !digit && stamp[i] != ' ') ||
        (form[i] != '9' && form[i] != '_' && form[i] != 'M' && form[i] != 'm' && form[i] != stamp[i]))
      return false;
  }
  // The month must be found at an offset that is a multiple of 3. Text that straddles two names,
  // such as "anF" at offset 1, is rejected.
  const std::size_t month = months.find(stamp.substr(9, 3));
  return month != std::string_view::npos && month % 3 == 0;
}

}  // namespace

temp_dir::temp_dir() {
  // mkdtemp replaces the X's in the string's own buffer, so templ holds the new directory's name
  // afterwards.
  std::string templ = (fs::temp_directory_path() / "gravok_e2e.XXXXXX").string();
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  // root_ also holds the stdout and stderr files, placed beside work_, so names() never lists
  // them.
  root_ = templ;
  work_ = root_ / "work";
  fs::create_directory(work_);
}

temp_dir::~temp_dir() {
  std::error_code ignored;
  // The error_code overload is used so that a failed removal cannot throw out of the destructor.
  fs::remove_all(root_, ignored);
}

void temp_dir::write(const std::string& name, std::string_view bytes) const {
  const fs::path path = work_ / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string temp_dir::read(const std::string& name) const { return read_file(work_ / name); }

// symlink_status is used so that a broken symbolic link counts as existing.
bool temp_dir::exists(const std::string& name) const { return fs::exists(fs::symlink_status(work_ / name)); }

std::vector<std::string> temp_dir::names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(work_)) names.push_back(entry.path().filename().string());
  // Sorting is by byte value, so upper-case names come before lower-case ones; "SADCAVE.MAP" sorts
  // before "bluecave.cav".
  std::sort(names.begin(), names.end());
  return names;
}

run_result temp_dir::run(const std::string& program, const std::vector<std::string>& args) const {
  // GRAVOK_E2E_LAUNCHER runs the programs through another program (an emulator, say).
  std::vector<std::string> argv;
  // The launcher is split at whitespace with no quoting, and its words go in front of the
  // program's path.
  if (const char* launcher = std::getenv("GRAVOK_E2E_LAUNCHER"); launcher && *launcher) {
    std::istringstream words(launcher);
    for (std::string word; words >> word;) argv.push_back(word);
  }
  argv.push_back(program);
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> c_argv;
  // c_argv points into the strings of argv, so argv must stay unchanged until execvp.
  for (std::string& arg : argv) c_argv.push_back(arg.data());
  c_argv.push_back(nullptr);

  const std::string out_path = (root_ / "stdout").string(), err_path = (root_ / "stderr").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // In the child, status 126 means a redirect or chdir failed and 127 means execvp failed. Both
    // are told apart only by their numbers.
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(work_.c_str()) != 0) ::_exit(126);
    ::execvp(c_argv[0], c_argv.data());
    ::_exit(127);
  }
  run_result result;
  int status = 0;
  // status stays -1 when fork or waitpid fails or when the child ends by a signal.
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  // Only standard output is checked here. A CR directly before an LF is dropped, an LF with no CR
  // before it is reported as a failure, and a lone CR is kept.
  if (windows_programs()) {
    std::string lf_only;
    for (std::size_t i = 0; i < result.out.size(); ++i) {
      if (result.out[i] == '\r' && i + 1 < result.out.size() && result.out[i + 1] == '\n') continue;
      if (result.out[i] == '\n' && (i == 0 || result.out[i - 1] != '\r')) ADD_FAILURE() << "console line without CR LF";
      lf_only += result.out[i];
    }
    result.out = lf_only;
  }
  return result;
}

std::string kitconv_program() { return GRAVOK_KITCONV; }
std::string levconv_program() { return GRAVOK_LEVCONV; }
bool windows_programs() { return GRAVOK_WINDOWS_PROGRAMS; }
// 'C' is used for host builds.
char root_drive() { return windows_programs() ? 'Z' : 'C'; }

std::string after_banner(const std::string& output, std::string_view program, std::string_view version) {
  // The banner ends at the first empty line, and the text after that empty line is returned.
  const std::size_t end = output.find("\n\n");
  if (end == std::string::npos) {
    ADD_FAILURE() << "no banner in:\n" << output;
    return output;
  }
  const std::string banner = output.substr(0, end);
  const std::string prefix = std::string(program) + " " + std::string(version) + " - Tolvane ";
  // The output must start with prefix, and everything after prefix up to the empty line must be
  // exactly one build stamp.
  EXPECT_TRUE(banner.rfind(prefix, 0) == 0 && is_build_stamp(banner.substr(prefix.size()))) << banner;
  return output.substr(end + 2);
}

std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}
