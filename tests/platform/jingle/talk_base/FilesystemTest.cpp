/*
 * Checks folder creation on the real disk, inside a temporary root made for each test and deleted
 * with it.
 */
#include "jingle/talk_base/Filesystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using talk_base::Filesystem;

class FilesystemTest : public ::testing::Test {
 protected:
  FilesystemTest() {
    // mkdtemp replaces the X's in place, so it needs a writable string rather than a literal.
    std::string templ = (std::filesystem::temp_directory_path() / "jingle_fs_XXXXXX").string();
    root_ = ::mkdtemp(&templ[0]);
  }
  ~FilesystemTest() override { std::filesystem::remove_all(root_); }
  std::string root_;
};

TEST_F(FilesystemTest, CreatesMissingParentsAndAcceptsAnExistingFolder) {
  const std::string deep = root_ + "/a/b/c";
  EXPECT_TRUE(Filesystem::CreateFolder(deep));
  EXPECT_TRUE(Filesystem::IsFolder(deep));
  EXPECT_TRUE(Filesystem::CreateFolder(deep));        // already there
  EXPECT_TRUE(Filesystem::CreateFolder(deep + "/"));  // trailing slash
  // Keeps just the write bit for others, which must be off in a newly made folder.
  auto perms = std::filesystem::status(deep).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::others_write, std::filesystem::perms::none);
}

TEST_F(FilesystemTest, RefusesAnEmptyPathOrAFileInTheWay) {
  EXPECT_FALSE(Filesystem::CreateFolder(""));
  const std::string file = root_ + "/plain";
  std::FILE* f = std::fopen(file.c_str(), "w");
  // Stops the test here, since fclose must not get a null pointer.
  ASSERT_TRUE(f);
  std::fclose(f);
  EXPECT_FALSE(Filesystem::CreateFolder(file));
  // A regular file cannot serve as a parent folder.
  EXPECT_FALSE(Filesystem::CreateFolder(file + "/below"));
}

}  // namespace
