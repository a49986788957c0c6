#include <gtest/gtest.h>

#include <minizip/zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "VelmoNetTestHelpers.h"
#include "velmo/ZipExtractor.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TestDriver.h"

namespace {

namespace fs = std::filesystem;
using velmo::ZipExtractor;
using Entries = std::vector<std::pair<std::string, std::string>>;  // name (folder: ends in "/"), content

// Writes a zip archive with the entries as given (names unchanged, also hostile ones).
bool writeZip(const std::string& path, const Entries& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr) return false;
  bool ok = true;
  for (const auto& entry : entries) {
    zip_fileinfo info{};
    ok = ok && zipOpenNewFileInZip64(zip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    if (ok && !entry.second.empty()) {
      ok = zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size())) == ZIP_OK;
    }
    ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every path under the folder, relative, sorted.
std::vector<std::string> listTree(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& item : fs::recursive_directory_iterator(folder)) found.push_back(fs::relative(item.path(), folder));
  std::sort(found.begin(), found.end());
  return found;
}

class ZipExtractorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dest_ = folder_.path() + "writable/";
    fs::create_directories(dest_);
    engine::FileUtils::getInstance()->setWritablePath(dest_);
  }
  void TearDown() override { engine::FileUtils::getInstance()->setWritablePath(""); }

  // Extracts on the worker thread and waits for the one report on the main thread.
  void extract(const std::string& archive) {
    const std::thread::id mainThread = std::this_thread::get_id();
    ZipExtractor::unCompressZipedFile(archive, [this, mainThread](bool ok, const std::string& root) {
      ++reports_;
      ok_ = ok;
      root_ = root;
      onMainThread_ = std::this_thread::get_id() == mainThread;
    });
    EXPECT_EQ(reports_, 0);  // only a tick delivers it
    ASSERT_TRUE(velmo_net_test::pumpUntil(driver_, [this] { return reports_ > 0; }));
    driver_.tick();
    EXPECT_EQ(reports_, 1);
    EXPECT_TRUE(onMainThread_);
  }

  std::string archive(const Entries& entries) {
    const std::string path = folder_.path() + "archive" + std::to_string(++archives_) + ".zip";
    EXPECT_TRUE(writeZip(path, entries));
    return path;
  }

  engine::TestDriver driver_;
  velmo_net_test::TempFolder folder_;
  std::string dest_;
  int archives_ = 0;
  int reports_ = 0;
  bool ok_ = false;
  bool onMainThread_ = false;
  std::string root_ = "unset";
};

TEST_F(ZipExtractorTest, ExtractsArchivesAndReportsTheirRoot) {
  struct Case {
    std::string name;
    Entries entries;
    std::string root;  // relative to the writable folder; "-" for an empty root
    std::vector<std::string> tree;
  };
  const std::vector<Case> cases = {
      {"empty archive", {}, "-", {}},
      {"folder first", {{"pack/", ""}, {"pack/a.txt", "A"}}, "pack", {"pack", "pack/a.txt"}},
      {"file first", {{"top.txt", "T"}, {"pack/b.txt", "B"}}, "top.txt", {"pack", "pack/b.txt", "top.txt"}},
      {"deep file without folder entries", {{"x/y/z.txt", "Z"}}, "x/y/z.txt", {"x", "x/y", "x/y/z.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dest_);
    fs::create_directories(dest_);
    reports_ = 0;
    extract(archive(c.entries));
    EXPECT_TRUE(ok_);
    EXPECT_EQ(root_, c.root == "-" ? std::string() : dest_ + c.root);
    EXPECT_EQ(listTree(dest_), c.tree);
  }
  EXPECT_EQ(readFile(dest_ + "x/y/z.txt"), "Z");
}

TEST_F(ZipExtractorTest, ReplacesAnExistingFile) {
  std::ofstream(dest_ + "top.txt") << "old content that is longer";
  extract(archive({{"top.txt", "new"}}));
  EXPECT_TRUE(ok_);
  EXPECT_EQ(readFile(dest_ + "top.txt"), "new");
}

TEST_F(ZipExtractorTest, HostileEntryNamesRefuseTheWholeArchive) {
  const std::string outside = folder_.path() + "evil.txt";
  const std::vector<Entries> hostile = {
      {{"fine.txt", "ok"}, {"../evil.txt", "x"}},
      {{"fine.txt", "ok"}, {"pack/../../evil.txt", "x"}},
      {{outside, "x"}},
      {{"..", "x"}},
      {{std::string(600, 'n'), "x"}},  // too long for the name buffer
  };
  for (const Entries& entries : hostile) {
    SCOPED_TRACE(entries.back().first.substr(0, 40));
    reports_ = 0;
    extract(archive(entries));
    EXPECT_FALSE(ok_);
    EXPECT_EQ(root_, "");
    EXPECT_TRUE(listTree(dest_).empty());  // nothing written, not even the fine entry
    EXPECT_FALSE(fs::exists(outside));
  }
  EXPECT_TRUE(ZipExtractor::isSafeEntryName("a..b/c..txt"));  // dots inside a name are fine
  EXPECT_TRUE(ZipExtractor::isSafeEntryName("./a.txt"));
}

TEST_F(ZipExtractorTest, FailuresAreReportedOnce) {
  std::ofstream(folder_.path() + "not-a-zip.zip") << "plain text";
  std::ofstream(dest_ + "blocker") << "a file where a folder must go";
  struct Case {
    std::string name;
    std::string archive;
    std::string root;
  };
  const std::vector<Case> cases = {
      {"missing archive", folder_.path() + "none.zip", ""},
      {"not a zip archive", folder_.path() + "not-a-zip.zip", ""},
      {"parent folder cannot be made", archive({{"blocker/x.txt", "x"}}), dest_ + "blocker/x.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports_ = 0;
    extract(c.archive);
    EXPECT_FALSE(ok_);
    EXPECT_EQ(root_, c.root);
  }
}

TEST_F(ZipExtractorTest, FoldersGetOrdinaryPermissions) {
  extract(archive({{"pack/", ""}, {"deep/er/file.txt", "f"}}));
  ASSERT_TRUE(ok_);
  for (const char* folder : {"pack", "deep", "deep/er"}) {
    struct stat info;
    ASSERT_EQ(::stat((dest_ + folder).c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & S_IRWXU, S_IRWXU) << folder;
    EXPECT_EQ(info.st_mode & (S_IWGRP | S_IWOTH), 0u) << folder;  // never writable by others
  }
}

}  // namespace
