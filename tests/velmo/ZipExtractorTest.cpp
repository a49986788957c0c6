/*
 * Writes small zip archives with minizip and checks what ZipExtractor does with them: the reported
 * result and root, the tree left on disk and the refusals. In most tests archive() builds the
 * file, extract() starts the work and ticks the driver until the report arrives, and the callback
 * leaves its values in fixture fields that the test then compares. The limits test calls
 * extractTo() itself because it passes its own limits. Loops that use extract() must set reports_
 * back to 0 before each round, since the helper expects no report before the first tick.
 */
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
  // A failed step turns ok false and the && chains then skip the remaining minizip calls. zipClose
  // stands first in the final expression so that the handle is closed after a failure too.
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr) return false;
  bool ok = true;
  for (const auto& entry : entries) {
    zip_fileinfo info{};
    ok = ok && zipOpenNewFileInZip64(zip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    // Folder entries have no content, so they are opened and closed without a write.
    if (ok && !entry.second.empty()) {
      ok = zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size())) == ZIP_OK;
    }
    ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// A file that cannot be opened reads as an empty string, so a comparison with "kept" also fails
// when the file has vanished.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every path under the folder, relative, sorted.
std::vector<std::string> listTree(const fs::path& folder) {
  std::vector<std::string> found;
  // Folders are listed as entries of their own, so "x/y/z.txt" on disk gives "x", "x/y" and
  // "x/y/z.txt".
  for (const auto& item : fs::recursive_directory_iterator(folder)) found.push_back(fs::relative(item.path(), folder));
  // Directory iteration has no specified order; sorting lets the tests compare with a fixed list.
  std::sort(found.begin(), found.end());
  return found;
}

// Holds a scratch folder with the writable folder inside it. Archives and the files that must not
// be touched lie beside the writable folder, so a listing of dest_ shows only what was put into
// it.
class ZipExtractorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dest_ = folder_.path() + "writable/";
    fs::create_directories(dest_);
    // FileUtils is a process-wide singleton, so TearDown takes this path out again before the next
    // test.
    engine::FileUtils::getInstance()->setWritablePath(dest_);
  }
  void TearDown() override { engine::FileUtils::getInstance()->setWritablePath(""); }

  // Extracts on the worker thread and waits for the one report on the main thread.
  void extract(const std::string& archive) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // The callback writes the fields without a lock. That relies on delivery on the main thread,
    // which onMainThread_ records and the last check verifies.
    ZipExtractor::unCompressZipedFile(archive, [this, mainThread](bool ok, const std::string& root) {
      ++reports_;
      ok_ = ok;
      root_ = root;
      onMainThread_ = std::this_thread::get_id() == mainThread;
    });
    EXPECT_EQ(reports_, 0);  // only a tick delivers it
    // A failed ASSERT leaves only this helper, not the calling test, which would go on with the
    // values of an earlier report.
    ASSERT_TRUE(velmo_net_test::pumpUntil(driver_, [this] { return reports_ > 0; }));
    // One more tick gives a second, unwanted report the chance to arrive before the count is
    // checked.
    driver_.tick();
    EXPECT_EQ(reports_, 1);
    EXPECT_TRUE(onMainThread_);
  }

  std::string archive(const Entries& entries) {
    // The counter gives each archive of a test its own name, archive1.zip, then archive2.zip, so
    // no case reads the file of another.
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
  // Starts as a value no test expects, so a root that was never reported differs from one reported
  // as empty.
  std::string root_ = "unset";
};

// The root is the path of the first entry, not the common folder: "pack/" first gives dest_ +
// "pack" without the slash, while "pack/top.txt" first gives that file's path. Parent folders that
// have no entry must be created as well.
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
      {"file first", {{"pack/top.txt", "T"}, {"pack/b/c.txt", "B"}}, "pack/top.txt",
       {"pack", "pack/b", "pack/b/c.txt", "pack/top.txt"}},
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
  // The folder is cleared at the start of each round, so this reads what the last case left. The
  // deep file case has to stay last.
  EXPECT_EQ(readFile(dest_ + "x/y/z.txt"), "Z");
}

// The old text has 26 characters and the new one 3. Writing over it without truncating would leave
// 23 old characters behind "new".
TEST_F(ZipExtractorTest, ReplacesAnExistingFile) {
  fs::create_directories(dest_ + "pack");
  std::ofstream(dest_ + "pack/top.txt") << "old content that is longer";
  extract(archive({{"pack/top.txt", "new"}}));
  EXPECT_TRUE(ok_);
  EXPECT_EQ(readFile(dest_ + "pack/top.txt"), "new");
}

TEST_F(ZipExtractorTest, HostileEntryNamesRefuseTheWholeArchive) {
  const std::string outside = folder_.path() + "evil.txt";
  // The good entry comes first on purpose: an extractor that checked names while writing would
  // already have left pack/fine.txt. From the writable folder, both "../evil.txt" and
  // "pack/../../evil.txt" lead to the path in outside.
  const std::vector<Entries> hostile = {
      {{"pack/fine.txt", "ok"}, {"../evil.txt", "x"}},
      {{"pack/fine.txt", "ok"}, {"pack/../../evil.txt", "x"}},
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
  // The name check alone accepts a leading "./". An archive that uses "." as its package folder is
  // still refused, as the next test shows, so that is a separate rule.
  EXPECT_TRUE(ZipExtractor::isSafeEntryName("a..b/c..txt"));  // dots inside a name are fine
  EXPECT_TRUE(ZipExtractor::isSafeEntryName("./a.txt"));
}

// A package unpacks into its own folder only: the app's stores beside it in
// the writable folder, and anything a planted link leads to, stay as they are.
TEST_F(ZipExtractorTest, EntriesOutsideThePackagesOwnFolderRefuseTheWholeArchive) {
  const std::vector<std::string> stores = {"UserDefault.txt", "SecureStore.txt", "chat_bd_test.sqlite",
                                           "webcache.data", "0123456789abcdef.vimg", "PDM_PLIST_NAME"};
  for (const std::string& store : stores) std::ofstream(dest_ + store) << "kept";
  const std::string outside = folder_.path() + "outside/";
  fs::create_directories(outside);
  std::ofstream(outside + "target.txt") << "kept";
  fs::create_directories(dest_ + "real");
  // Following this link, the entry "linked/target.txt" would overwrite outside/target.txt,
  // although its name contains no "..".
  fs::create_symlink(outside, dest_ + "linked");                   // a planted folder link
  fs::create_symlink(outside + "target.txt", dest_ + "real/file");  // a planted file link
  struct Case {
    std::string name;
    Entries entries;
  };
  const std::vector<Case> cases = {
      {"the key-value store", {{"UserDefault.txt", "evil"}}},
      {"the protected store after a good entry", {{"pack/a.png", "A"}, {"SecureStore.txt", "evil"}}},
      {"the chat database", {{"pack/", ""}, {"chat_bd_test.sqlite", "evil"}}},
      {"a web cache file", {{"0123456789abcdef.vimg", "evil"}}},
      {"the web cache records", {{"pack/a.png", "A"}, {"webcache.data", "evil"}}},
      {"a second top-level folder", {{"pack/a.png", "A"}, {"other/b.png", "B"}}},
      {"\".\" as the package's folder", {{"./UserDefault.txt", "evil"}}},
      {"through a planted folder link", {{"linked/target.txt", "evil"}}},
      {"onto a planted file link", {{"real/file", "evil"}}},
  };
  // The stores and links are set up once for all cases, so damage done by one case also shows in
  // those after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports_ = 0;
    extract(archive(c.entries));
    EXPECT_FALSE(ok_);
    EXPECT_EQ(root_, "");
    // Some cases begin with a valid pack/a.png; its folder must be absent too, because the refusal
    // covers the whole archive.
    EXPECT_FALSE(fs::exists(dest_ + "pack"));
    EXPECT_FALSE(fs::exists(dest_ + "other"));
    for (const std::string& store : stores) EXPECT_EQ(readFile(dest_ + store), "kept") << store;
    EXPECT_EQ(readFile(outside + "target.txt"), "kept");
  }
}

// Sizes are capped by what the archive declares (refused before anything
// is written) and by what is unpacked.
TEST_F(ZipExtractorTest, ArchivesOverTheirLimitsFail) {
  // All three limits are inclusive: 1000 + 1000 + 500 = 2500 bytes passes and 501 in the last
  // entry fails. Folder entries count, so "pack/" and three files reach the limit of 4.
  ZipExtractor::Limits small;
  small.maxEntryBytes = 1000;
  small.maxTotalBytes = 2500;
  small.maxEntries = 4;
  struct Case {
    std::string name;
    Entries entries;
    ZipExtractor::Limits limits;
    bool ok;
  };
  const std::string kb(1000, 'k');
  const std::vector<Case> cases = {
      {"entries at the entry limit", {{"pack/a", kb}, {"pack/b", kb}}, small, true},
      {"an entry one byte over", {{"pack/a", kb + "!"}}, small, false},
      {"a total at the limit", {{"pack/a", kb}, {"pack/b", kb}, {"pack/c", std::string(500, 'c')}}, small, true},
      {"a total one byte over", {{"pack/a", kb}, {"pack/b", kb}, {"pack/c", std::string(501, 'c')}}, small, false},
      {"entries at the count limit", {{"pack/", ""}, {"pack/a", "a"}, {"pack/b", "b"}, {"pack/c", "c"}}, small, true},
      {"one entry too many", {{"pack/", ""}, {"pack/a", "a"}, {"pack/b", "b"}, {"pack/c", "c"}, {"pack/d", "d"}},
       small, false},
      // A small archive that unpacks far: 17 MiB of zeros, and five entries
      // of 15 MiB, against the default limits.
      {"an entry over the default limit", {{"pack/zeros", std::string(17 << 20, '\0')}}, ZipExtractor::Limits(), false},
      {"a total over the default limit",
       {{"pack/1", std::string(15 << 20, '\0')}, {"pack/2", std::string(15 << 20, '\0')},
        {"pack/3", std::string(15 << 20, '\0')}, {"pack/4", std::string(15 << 20, '\0')},
        {"pack/5", std::string(15 << 20, '\0')}},
       ZipExtractor::Limits(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dest_);
    fs::create_directories(dest_);
    const std::string path = archive(c.entries);
    // Zeros deflate to roughly a thousandth, so even 75 MiB stays below this size. The refusal
    // therefore comes from the unpacked size, not from the file's own.
    EXPECT_LT(fs::file_size(path), 200000u);
    int reports = 0;
    // Starts as the opposite of the expected result, so only a real report can make the check
    // pass.
    bool ok = !c.ok;
    ZipExtractor::extractTo(path, dest_, [&](bool success, const std::string&) {
      ++reports;
      ok = success;
    }, c.limits);
    ASSERT_TRUE(velmo_net_test::pumpUntil(driver_, [&] { return reports > 0; }));
    EXPECT_EQ(ok, c.ok);
    if (!c.ok) {
      EXPECT_TRUE(listTree(dest_).empty());  // refused before anything was written
    }
  }
}

// A root can accompany a failure: the blocked case reports the first entry's path although it was
// not written, so callers must look at the flag and not at the root. An archive that cannot be
// read gives an empty root.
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

// "pack" has its own entry while "pack/deep" and "pack/deep/er" are only implied by the file name,
// so both ways of creating a folder are covered.
TEST_F(ZipExtractorTest, FoldersGetOrdinaryPermissions) {
  extract(archive({{"pack/", ""}, {"pack/deep/er/file.txt", "f"}}));
  ASSERT_TRUE(ok_);
  for (const char* folder : {"pack", "pack/deep", "pack/deep/er"}) {
    struct stat info;
    ASSERT_EQ(::stat((dest_ + folder).c_str(), &info), 0) << folder;
    // The owner needs all three bits to list, enter and later replace the package.
    EXPECT_EQ(info.st_mode & S_IRWXU, S_IRWXU) << folder;
    EXPECT_EQ(info.st_mode & (S_IWGRP | S_IWOTH), 0u) << folder;  // never writable by others
  }
}

}  // namespace
