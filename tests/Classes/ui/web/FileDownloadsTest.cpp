// Downloads into a temporary download folder: free names, a file that is
// there already, names from pages kept inside the folder, and the errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Classes/ui/web/FileDownloads.h"

using Texts = std::vector<std::string>;

// Fixture whose port records requests, page scripts and notices instead of performing them. A
// transfer finishes only when the test calls the stored reply, so each test picks the order and
// the outcome.
class FileDownloadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/downloads-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    web::FileDownloads::Port port;
    // The port's lambdas capture the fixture and read its fields at call time, so a test can
    // change network_, folderGiven_ or folder_ after the downloads object is built.
    port.networkAvailable = [this] { return network_; };
    port.downloadFolder = [this] { return folderGiven_ ? folder_ : std::string(); };
    port.get = [this](const std::string& address, std::function<void(bool, const std::string&)> done) {
      requested_.push_back(address);
      replies_.push_back(std::move(done));
    };
    port.evaluateInPage = [this](const std::string& script) { page_.push_back(script); };
    port.notify = [this](const std::string& message) { notices_.push_back(message); };
    downloads_ = std::make_unique<web::FileDownloads>(port);
  }
  void TearDown() override {
    // The downloads object goes first, while the folder and the fields its port uses still exist.
    downloads_.reset();
    std::filesystem::remove_all(folder_);
  }
  std::string contentOf(const std::string& name) const {
    // A missing file reads as an empty string, so comparing with non-empty text also proves that
    // the file exists.
    std::ifstream in(folder_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  Texts filesInFolder() const {
    Texts names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order; sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string folder_;
  bool network_ = true;
  bool folderGiven_ = true;
  Texts requested_, page_, notices_;
  // Same index as requested_: replies_[n] completes the request for requested_[n].
  std::vector<std::function<void(bool, const std::string&)>> replies_;
  std::unique_ptr<web::FileDownloads> downloads_;
};

TEST_F(FileDownloadsTest, DownloadsInFlightGetFreeNamesOfTheirOwn) {
  downloads_->requestFileDownloadFromUrl("https://d.test/a/1", "report.pdf");
  downloads_->requestFileDownloadFromUrl("https://d.test/a/2", "report.pdf");
  downloads_->requestFileDownloadFromUrl("https://d.test/a/3", "summary.txt");
  ASSERT_EQ(requested_.size(), 3u);
  // Replies arrive third, first, second. The notices follow that order, while each body must land
  // under its own request's name.
  replies_[2](true, "S");
  replies_[0](true, "one");
  replies_[1](true, "two");
  EXPECT_EQ(filesInFolder(), (Texts{"report.pdf", "report_1.pdf", "summary.txt"}));
  EXPECT_EQ(contentOf("report.pdf"), "one");
  EXPECT_EQ(contentOf("report_1.pdf"), "two");
  EXPECT_EQ(notices_, (Texts{"summary\nsaved to QD_Downloads directory", "report\nsaved to QD_Downloads directory",
                             "report_1\nsaved to QD_Downloads directory"}));
  EXPECT_EQ(page_.front(), "hideShowLoaderClient(1);");
  EXPECT_EQ(page_.back(), "hideShowLoaderClient();");

  // A name that is there already: told at once, nothing sent.
  downloads_->requestFileDownloadFromUrl("https://d.test/a/4", "report_1.pdf");
  // Unlike a name still in flight, which gets a suffix, one already on disk starts no transfer.
  EXPECT_EQ(requested_.size(), 3u) << "report_1.pdf is there: nothing is sent";
  EXPECT_EQ(notices_.back(), "report_1\nsaved to QD_Downloads directory");
}

TEST_F(FileDownloadsTest, NamesFromPagesAndAddresses) {
  struct Case {
    std::string address, fileName, saved;
  };
  // An empty name falls back to the address's last segment, and a given name loses its path parts,
  // with either slash. When neither yields a name, as with ".." and an address ending in a slash,
  // "download" is used.
  const Case cases[] = {
      {"https://d.test/files/list.csv", "", "list.csv"},
      {"https://d.test/files/list.csv", "notes", "notes"},
      {"https://d.test/x", "../../escape.txt", "escape.txt"},
      {"https://d.test/x", "..\\..\\win.txt", "win.txt"},
      {"https://d.test/files/", "..", "download"},
      {"plainname", "", "plainname"},
  };
  for (const Case& c : cases) {
    // The count must grow by one, or replies_.back() would be an earlier case's reply. Saved names
    // must therefore differ between cases, since an existing file sends nothing.
    const std::size_t before = replies_.size();
    downloads_->requestFileDownloadFromUrl(c.address, c.fileName);
    ASSERT_EQ(replies_.size(), before + 1) << c.saved;
    replies_.back()(true, c.saved);
    EXPECT_EQ(contentOf(c.saved), c.saved);
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder_).parent_path() / "escape.txt"));
  // The extension starts at the last dot and includes it.
  EXPECT_EQ(web::savedNameFor("a.b.c", "").extension, ".c");
}

TEST_F(FileDownloadsTest, FailuresTellThePlayer) {
  struct Case {
    const char* name;
    bool ok;
    bool folderGiven;
    std::string subfolder;  // a folder that does not exist: the file cannot be made
    std::string notice;
  };
  const Case cases[] = {
      {"transfer failed", false, true, "", "File download failed !!!"},
      {"no folder", true, false, "", "Permission to write in a file is Denied"},
      {"folder gone", true, true, "/missing", "Failed to create file on download directory"},
  };
  const std::string base = folder_;
  for (const Case& c : cases) {
    folderGiven_ = c.folderGiven;
    // For "/missing" the port names a folder that was never created, so opening the file there
    // fails.
    folder_ = base + c.subfolder;
    // Cleared per case, so the comparisons below cover exactly one download: a single notice, and
    // the loader shown and then hidden despite the failure.
    notices_.clear();
    page_.clear();
    downloads_->requestFileDownloadFromUrl("https://d.test/f.bin", "f.bin");
    replies_.back()(c.ok, "data");
    EXPECT_EQ(notices_, Texts{c.notice}) << c.name;
    EXPECT_EQ(page_, (Texts{"hideShowLoaderClient(1);", "hideShowLoaderClient();"})) << c.name;
  }
  // Back to the real folder, which filesInFolder lists here and TearDown removes.
  folder_ = base;
  EXPECT_TRUE(filesInFolder().empty());

  network_ = false;
  page_.clear();
  downloads_->requestFileDownloadFromUrl("https://d.test/f.bin", "f.bin");
  EXPECT_TRUE(page_.empty()) << "without network nothing happens";
}

TEST_F(FileDownloadsTest, AReplyAfterTheDownloadsAreGoneIsDropped) {
  downloads_->requestFileDownloadFromUrl("https://d.test/late.txt", "");
  downloads_.reset();
  // The stored reply outlives its downloads object. The fixture's folder still exists, so a file
  // written by the late reply would show up in the listing.
  replies_.back()(true, "late");
  EXPECT_TRUE(filesInFolder().empty());
}
