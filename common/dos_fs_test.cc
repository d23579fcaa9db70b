/*
 * Checks dos_fs path lookup against real directories on the host: each test runs in its own fresh
 * temporary directory, made current, so relative DOS paths resolve inside it. Files are created
 * before or after the first lookup to show which names a cached listing finds and when the
 * upper-case fallback takes over.
 */
#include "dos_fs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A fresh directory under the system's temporary directory, made current for the test.
class DosFsTest : public ::testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX in place, which is why the template is a writable std::string
  // passed through data().
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "dos_fs_test.XXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(templ.data()));
    root_ = templ;
    old_ = fs::current_path();
    // Relative paths in every test resolve against this directory, so nothing outside it is
    // touched.
    fs::current_path(root_);
  }
  // The old directory is restored first, so the temporary one is no longer current when it is
  // deleted.
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(root_);
  }
  static void touch(const fs::path& p) { std::ofstream(p) << "x"; }

  fs::path root_, old_;
};

}  // namespace

// Needs a host file system that tells case apart, or "Caves" and "caves" would be one directory.
TEST_F(DosFsTest, ExactNameWinsThenFirstMatchInByteOrder) {
  fs::create_directory("Caves");
  fs::create_directory("caves");
  touch("caves/sad.cav");
  touch("Caves/SAD.CAV");
  dos_fs dos;
  EXPECT_EQ("caves/sad.cav", dos.resolve("caves\\sad.cav"));
  EXPECT_EQ("Caves/SAD.CAV", dos.resolve("CAVES\\SAD.CAV"));
  // "C:" is dropped; "caves" is found exactly, then "SAD.cav" matches the only file there,
  // sad.cav, ignoring case.
  EXPECT_EQ("caves/sad.cav", dos.resolve("C:caves/SAD.cav"));
  EXPECT_EQ("caves/NEW.MAP", dos.resolve("caves/NEW.MAP"));  // missing: stays as given
}

TEST_F(DosFsTest, DriveAndRoot) {
  dos_fs dos;
  // "TMP" is looked up in the listing of "/" ignoring case; this expects the host to have "/tmp".
  EXPECT_EQ("/tmp", dos.resolve("X:\\TMP"));
  EXPECT_EQ("/", dos.resolve("C:\\"));
  EXPECT_EQ("", dos.resolve("C:"));
}

TEST_F(DosFsTest, TrailingDotsAreDroppedWhenNoEntryHasThem) {
  touch("level001");
  touch("other.");
  dos_fs dos;
  EXPECT_EQ("level001", dos.resolve("level001."));
  EXPECT_EQ("level001", dos.resolve("LEVEL001.."));
  EXPECT_EQ("other.", dos.resolve("other."));
  EXPECT_EQ("missing.", dos.resolve("missing."));
}

TEST_F(DosFsTest, UpperCaseFilesCreatedAfterTheListingAreFound) {
  touch("a.cav");
  dos_fs dos;
  // This first lookup caches the listing, taken before B.MAP exists.
  EXPECT_EQ("b.map", dos.resolve("b.map"));  // lists the directory
  touch("B.MAP");
  // The stale listing has no match, so the upper-cased name "B.MAP" is tried on the host and
  // found.
  EXPECT_EQ("B.MAP", dos.resolve("b.map"));
  // "a.cav" has no slash, so the current directory is searched; A.MAP exists nowhere and stays as
  // given.
  EXPECT_EQ("A.MAP", dos.beside("a.cav", "A.MAP").path);
  EXPECT_FALSE(dos.beside("a.cav", "A.MAP").found);
  // The parent of "./x" is "./", and A.CAV matches the listed a.cav ignoring case.
  EXPECT_EQ("./a.cav", dos.beside("./x", "A.CAV").path);
  EXPECT_TRUE(dos.beside("./x", "A.CAV").found);
}
