/*
 * Runs the web manager against a local test server and checks where each answer comes from: memory
 * first, then disk, then the network. getWebPage returns 0 when a cache has already answered, a
 * positive id when a transfer will answer later, and -1 when it refuses. Each callback copies its
 * answer into a Seen, which the test reads after pumping the engine. Destroying the shared manager
 * loses its memory cache but leaves the folder, and that is how the tests play a restart. Expiry
 * depends on now_, which they move by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "velmo/Log.h"
#include "velmo/LuaHelper.h"
#include "velmo/MD5.h"
#include "velmo/UrlPlaceholders.h"
#include "velmo/WebManager.h"
#include "WebTestSupport.h"
#include "host/HostClasses.h"

namespace {

using velmo::VRequest;
using velmo::VResponse;
using velmo::WebManager;

// What one request was told, in order.
struct Seen {
  std::vector<std::string> events;  // "progress" or "result"
  // Counts calls instead of keeping a flag, so that a second answer to the same request would
  // show.
  int results = 0;
  VResponse response;
  std::string bytes;
  bool done() const { return results > 0; }
};

class WebManagerTest : public velmo_web_test::WebFixture {
 protected:
  void forgetManagers() override { WebManager::destroyInstanceForTesting(); }

  static WebManager* web() { return WebManager::getInstance(); }

  // Builds a request on the heap for the manager to take; no test touches the pointer again after
  // handing it in. The callback writes through seen, which therefore has to stay alive, and at the
  // same address, until the answer has come or the request is cancelled.
  static VRequest* request(const std::string& address, Seen* seen, std::uint32_t ttl = 3600,
                           const std::string& tag = "t", bool withProgress = false) {
    auto* r = new VRequest(
        address,
        [seen](VResponse* response) {
          seen->events.push_back("result");
          ++seen->results;
          seen->response = *response;
          // The copied response outlives the callback and the request need not, so the pointer is
          // cleared rather than left dangling.
          seen->response.request = nullptr;
          // The data pointer may be null, and bytes then stays empty.
          if (response->data) seen->bytes.assign(response->data->begin(), response->data->end());
        },
        tag, false, ttl, false);
    if (withProgress) {
      r->progressCallback = [seen](velmo::ProgressUpdate*) { seen->events.push_back("progress"); };
    }
    return r;
  }

  // Asks for the address and waits for the answer; the return code too.
  int fetch(const std::string& address, Seen* seen, std::uint32_t ttl = 3600) {
    // A refused request calls nobody, so the wait below could not succeed; tests of refusals call
    // getWebPage directly instead.
    const int id = web()->getWebPage(request(address, seen, ttl));
    EXPECT_TRUE(pump([seen] { return seen->done(); }));
    return id;
  }
};

TEST_F(WebManagerTest, AnswersFromNetworkThenMemoryThenDiskAfterRestart) {
  const std::string address = url("/pic");
  Seen first;
  EXPECT_GT(fetch(address, &first), 0);
  EXPECT_EQ(first.response.medium, VResponse::NETWORK);
  EXPECT_FALSE(first.response.isError);
  EXPECT_EQ(first.bytes, "picture-bytes");
  // The content file is named after the MD5 of the cache key, which is the plain address when
  // there is no extra key.
  const std::string name = velmo::md5(address) + ".vimg";
  EXPECT_EQ(first.response.filePath, folder_ + name);
  EXPECT_EQ(readText(name), "picture-bytes");
  // A record is the key, one space and the absolute second of expiry, here kStart + 3600.
  EXPECT_EQ(readText("webcache.data"), address + " " + std::to_string(kStart + 3600) + "\n");

  Seen second;
  // 0 means that the callback has already run inside this call, so nothing needs pumping.
  EXPECT_EQ(web()->getWebPage(request(address, &second)), 0);
  EXPECT_EQ(second.results, 1);  // answered before getWebPage returned
  EXPECT_EQ(second.response.medium, VResponse::MEMORY);
  EXPECT_EQ(second.response.responseCode, 200);
  EXPECT_EQ(second.response.requestId, 0);
  EXPECT_EQ(second.bytes, "picture-bytes");

  // The new manager starts with an empty memory cache and knows the address only from the records
  // file, so the answer has to come from disk.
  WebManager::destroyInstanceForTesting();
  Seen third;
  EXPECT_EQ(web()->getWebPage(request(address, &third)), 0);
  EXPECT_EQ(third.response.medium, VResponse::DISK);
  EXPECT_EQ(third.bytes, "picture-bytes");
  // Of the three requests only the first reached the server.
  EXPECT_EQ(fetches("/pic"), 1u);
}

// The records file lists its keys in ascending byte order, whatever order they came in.
TEST_F(WebManagerTest, RecordsFileKeepsItsKeysInByteOrder) {
  // In bytes "B" is 66, "a" is 97 and "c" is 99, so the file must list the indexes 1, 2, 0; an
  // order that ignores case would put "a" first.
  const std::string keys[] = {url("/pic?c"), url("/pic?B"), url("/pic?a")};
  for (const auto& key : keys) {
    Seen seen;
    fetch(key, &seen, 100);
  }
  const std::string line = " " + std::to_string(kStart + 100) + "\n";
  EXPECT_EQ(readText("webcache.data"), keys[1] + line + keys[2] + line + keys[0] + line);
}

TEST_F(WebManagerTest, FetchFillsTheCachesWithoutACallback) {
  const std::string address = url("/pic?prefetch");
  int called = 0;
  web()->fetchWebPage(new VRequest(address, [&called](VResponse*) { ++called; }, "", false, 3600, false));
  // No callback will tell when a prefetch ends, so the test waits until its address leaves the
  // list of requested ones.
  ASSERT_TRUE(pump([&] { return web()->getAllRequestedUrls().empty(); }));
  Seen seen;
  EXPECT_EQ(web()->getWebPage(request(address, &seen)), 0);
  EXPECT_EQ(seen.response.medium, VResponse::MEMORY);
  // The request did carry a callback, and fetchWebPage must not call it.
  EXPECT_EQ(called, 0);
}

TEST_F(WebManagerTest, ExpiresAfterItsTimeToLive) {
  const std::string address = url("/pic?ttl");
  Seen a, b, c;
  fetch(address, &a, 60);
  // Stored at kStart with 60 s to live, the entry expires at kStart + 60; at kStart + 59 it is
  // still served.
  now_ += 59;
  EXPECT_EQ(web()->getWebPage(request(address, &b, 60)), 0);
  EXPECT_EQ(b.response.medium, VResponse::MEMORY);
  now_ += 1;  // the expiry second itself is stale
  EXPECT_GT(fetch(address, &c, 60), 0);
  EXPECT_EQ(c.response.medium, VResponse::NETWORK);
  // The count goes by path without the query: the first download and the one after expiry.
  EXPECT_EQ(fetches("/pic"), 2u);
}

TEST_F(WebManagerTest, RecordAtTheCurrentSecondSurvivesStartUpButIsStaleAtLookup) {
  const std::string address = url("/pic?edge");
  Seen a;
  fetch(address, &a, 60);
  WebManager::destroyInstanceForTesting();
  // The clock now equals the recorded expiry. The start-up pass drops only records whose expiry
  // lies before the current second, while a lookup needs one that lies after it, so the record is
  // kept in the file and still gives a miss.
  now_ += 60;
  web();  // start-up pass
  EXPECT_NE(readText("webcache.data").find(address), std::string::npos);
  Seen b;
  EXPECT_GT(fetch(address, &b), 0);
  EXPECT_EQ(b.response.medium, VResponse::NETWORK);
}

TEST_F(WebManagerTest, DeletedContentFileIsDownloadedAgain) {
  const std::string address = url("/pic?rogue");
  Seen a, b;
  fetch(address, &a);
  WebManager::destroyInstanceForTesting();
  // The file goes while no manager runs, so the records file still lists the address when the next
  // one starts.
  ASSERT_EQ(std::remove((folder_ + velmo::md5(address) + ".vimg").c_str()), 0);
  EXPECT_GT(fetch(address, &b), 0);
  EXPECT_EQ(b.response.medium, VResponse::NETWORK);
  EXPECT_EQ(b.bytes, "picture-bytes");
}

// A hit reads the content file whole, whatever its size (one read of the size its end gives).
TEST_F(WebManagerTest, DiskHitGivesTheWholeContentFileOfAnySize) {
  // Empty, one byte, 16 KiB, and 1 MiB plus 7 bytes, which no round block size divides.
  const std::size_t sizes[] = {0, 1, 16 * 1024, 1024 * 1024 + 7};
  std::string records;
  std::vector<std::string> contents;
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    const std::string key = "http://cache.test/size-" + std::to_string(i);
    std::string content(sizes[i], '\0');
    // The pattern repeats only after 256 bytes and i shifts it for each file: the last one begins
    // 3, 34, 65. Bytes lost, moved or taken from another file therefore show.
    for (std::size_t b = 0; b < content.size(); ++b) content[b] = static_cast<char>(b * 31 + i);
    writeText(velmo::md5(key) + ".vimg", content);
    records += key + " " + std::to_string(kStart + 100) + "\n";
    contents.push_back(content);
  }
  // The records are written before the loop first calls web(), because start-up is when the
  // manager reads them.
  writeText("webcache.data", records);
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    Seen seen;
    // The empty file must count as a hit too: 0 bytes is valid content, not a missing file.
    EXPECT_EQ(web()->getWebPage(request("http://cache.test/size-" + std::to_string(i), &seen)), 0) << sizes[i];
    EXPECT_EQ(seen.response.medium, VResponse::DISK) << sizes[i];
    // Comparing inside EXPECT_TRUE keeps a failure from printing a megabyte of bytes.
    EXPECT_TRUE(seen.bytes == contents[i]) << sizes[i];
    // The memory cache now holds the same bytes.
    Seen again;
    EXPECT_EQ(web()->getWebPage(request("http://cache.test/size-" + std::to_string(i), &again)), 0);
    EXPECT_EQ(again.response.medium, VResponse::MEMORY);
    EXPECT_TRUE(again.bytes == contents[i]) << sizes[i];
  }
}

// A directory where a content file should be is not content: the record goes and the
// address is downloaded again (the write then fails, and the answer still arrives).
TEST_F(WebManagerTest, DirectoryInPlaceOfAContentFileIsDownloadedAgain) {
  const std::string address = url("/pic?directory");
  // The directory takes the very name of the content file, so something exists at that path but
  // cannot be read as a file.
  std::filesystem::create_directories(folder_ + velmo::md5(address) + ".vimg");
  writeText("webcache.data", address + " " + std::to_string(kStart + 100) + "\n");
  Seen seen;
  EXPECT_GT(fetch(address, &seen), 0);
  EXPECT_EQ(seen.response.medium, VResponse::NETWORK);
  EXPECT_EQ(seen.bytes, "picture-bytes");
  // The space after the address ends the key, so a longer key with the same beginning would not
  // match.
  EXPECT_EQ(readText("webcache.data").find(address + " "), std::string::npos);
}

// The manager remembers its folder instead of checking it on every hit; when the folder is
// removed under it, the next write makes it again and a hit on a file that went with it
// becomes a download.
TEST_F(WebManagerTest, CacheFolderRemovedWhileRunningIsMadeAgain) {
  const std::string kept = url("/pic?kept");
  const std::string fresh = url("/pic?fresh");
  Seen first;
  fetch(kept, &first);
  // Without this restart the kept address would be answered from memory, and its lost file would
  // go unnoticed.
  WebManager::destroyInstanceForTesting();
  web();  // the next start-up takes the folder
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  ASSERT_FALSE(std::filesystem::exists(folder_));

  Seen second;  // never cached: straight to the network, then written
  EXPECT_GT(fetch(fresh, &second), 0);
  EXPECT_EQ(second.response.medium, VResponse::NETWORK);
  EXPECT_EQ(second.response.filePath, folder_ + velmo::md5(fresh) + ".vimg");
  EXPECT_EQ(readText(velmo::md5(fresh) + ".vimg"), "picture-bytes");
  // The records file has to be made again as well as the content file, or the next start would not
  // know the address.
  EXPECT_NE(readText("webcache.data").find(fresh + " "), std::string::npos);

  Seen third;  // recorded, but its file went with the folder
  EXPECT_GT(fetch(kept, &third), 0);
  EXPECT_EQ(third.response.medium, VResponse::NETWORK);
  EXPECT_EQ(third.bytes, "picture-bytes");

  // Another restart empties the memory cache, so both addresses must now come from the files in
  // the remade folder.
  WebManager::destroyInstanceForTesting();
  for (const std::string& address : {kept, fresh}) {
    Seen again;
    EXPECT_EQ(web()->getWebPage(request(address, &again)), 0) << address;
    EXPECT_EQ(again.response.medium, VResponse::DISK) << address;
    EXPECT_EQ(again.bytes, "picture-bytes") << address;
  }
  // Three downloads: kept, fresh, and kept once more after its file was lost. The reads after the
  // last restart add none.
  EXPECT_EQ(fetches("/pic"), 3u);
}

// The manager keeps its folder open and opens content files relative to it. When the folder is
// removed and made anew at the same place by someone else, the files there are still served
// from disk (looked for by path), and a file that is really gone is still a miss.
TEST_F(WebManagerTest, FolderMadeAnewAtTheSamePlaceStillServesItsFiles) {
  const std::string kept = url("/pic?anew-kept");
  const std::string gone = url("/pic?anew-gone");
  writeText(velmo::md5(kept) + ".vimg", "kept-bytes");
  writeText(velmo::md5(gone) + ".vimg", "gone-bytes");
  writeText("webcache.data",
            kept + " " + std::to_string(kStart + 100) + "\n" + gone + " " + std::to_string(kStart + 100) + "\n");
  web();  // start-up opens the folder
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  std::filesystem::create_directories(folder_);
  // The text differs from the first one, so the answer shows which folder was read: the old bytes
  // would mean the removed one was still in use.
  writeText(velmo::md5(kept) + ".vimg", "kept-bytes, again");

  Seen hit;
  EXPECT_EQ(web()->getWebPage(request(kept, &hit)), 0);
  EXPECT_EQ(hit.response.medium, VResponse::DISK);
  EXPECT_EQ(hit.bytes, "kept-bytes, again");
  Seen miss;  // recorded, but its file went with the old folder
  EXPECT_GT(fetch(gone, &miss), 0);
  EXPECT_EQ(miss.response.medium, VResponse::NETWORK);
  // These bytes come from the server; "gone-bytes" would have come from the removed folder.
  EXPECT_EQ(miss.bytes, "picture-bytes");
}

TEST_F(WebManagerTest, RequestsForOneKeyJoinOneTransfer) {
  const std::string address = url("/slow?join");
  // Sized before the loop, since each callback keeps a pointer to its element and a growing vector
  // would move them.
  std::vector<Seen> seen(3);
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) {
    // The times to live are 100, 200 and 300, so the stored expiry tells which request set it.
    ids.push_back(web()->getWebPage(request(address, &seen[i], 100 * (i + 1), "tag" + std::to_string(i))));
  }
  ASSERT_TRUE(pump([&] { return seen[0].done() && seen[1].done() && seen[2].done(); }));
  EXPECT_EQ(fetches("/slow"), 1u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(seen[i].results, 1);
    // One transfer serves all three, yet each answer must carry the id and tag of its own request.
    EXPECT_EQ(seen[i].response.requestId, ids[i]);
    EXPECT_EQ(seen[i].response.tag, "tag" + std::to_string(i));
    EXPECT_EQ(seen[i].bytes, "slow-bytes");
  }
  // Stored once, with the expiry of the last request to join.
  EXPECT_EQ(readText("webcache.data"), address + " " + std::to_string(kStart + 300) + "\n");
}

TEST_F(WebManagerTest, CancellingOneWaiterLeavesTheOthersTheirAnswer) {
  const std::string address = url("/slow?cancel-one");
  Seen kept, cancelled;
  web()->getWebPage(request(address, &kept));
  const int id = web()->getWebPage(request(address, &cancelled));
  // Cancelling by id removes one waiter only; the transfer goes on because the first request still
  // needs it.
  web()->cancelRequest(id);
  ASSERT_TRUE(pump([&] { return kept.done(); }));
  EXPECT_FALSE(kept.response.isError);
  EXPECT_EQ(kept.bytes, "slow-bytes");
  // Gives a late callback for the cancelled request time to appear before its count is checked.
  driver_->advance(0.1);
  EXPECT_EQ(cancelled.results, 0);
}

TEST_F(WebManagerTest, CancellingEveryWaiterAbortsAndALaterRequestStillSucceeds) {
  const std::string address = url("/slow?cancel-all");
  Seen gone1, gone2, later;
  web()->getWebPage(request(address, &gone1, 3600, "gone"));
  web()->getWebPage(request(address, &gone2, 3600, "gone"));
  // Let the transfer start, then drop both by tag.
  ASSERT_TRUE(pump([&] { return fetches("/slow") == 1; }));
  // A string cancels by tag, a number by id. Both waiters carry "gone", so this leaves the
  // transfer with nobody to answer.
  web()->cancelRequest(std::string("gone"));
  // The same key is asked for right after the abort. The new request needs a transfer of its own:
  // joining the dying one would hand it that one's failure.
  EXPECT_GT(fetch(address, &later), 0);
  EXPECT_FALSE(later.response.isError) << later.response.errorMessage;
  EXPECT_EQ(later.bytes, "slow-bytes");
  // Checked after the later answer has arrived, so callbacks of the dropped requests have had time
  // to show.
  EXPECT_EQ(gone1.results + gone2.results, 0);
  EXPECT_TRUE(web()->getAllRequestedUrls().empty());
}

TEST_F(WebManagerTest, ProgressReachesEveryWaiterBeforeTheResult) {
  const std::string address = url("/progress");
  Seen first, joined;
  web()->getWebPage(request(address, &first, 3600, "t", true));
  web()->getWebPage(request(address, &joined, 3600, "t", true));
  ASSERT_TRUE(pump([&] { return first.done() && joined.done(); }));
  for (const Seen* seen : {&first, &joined}) {
    // With a single result that comes last, two or more events mean that at least one progress
    // call came before it.
    ASSERT_GE(seen->events.size(), 2u);
    EXPECT_EQ(seen->events.back(), "result");
    EXPECT_EQ(std::count(seen->events.begin(), seen->events.end(), "result"), 1);
  }
}

TEST_F(WebManagerTest, FailuresAreReportedAndNothingIsCached) {
  // Both limits are in milliseconds; short ones keep the server that never answers from holding up
  // the test.
  velmo::VHttpClient::getInstance()->setTimeoutsForTesting(400, 400);
  const std::map<std::string, std::string> cases = {
      {"404", url("/missing")},
      {"refused", "http://127.0.0.1:" + std::to_string(velmo_test::closedPort()) + "/pic"},
      {"time-out", url("/hang")},
      {"bad certificate", peer_->wrongHostUrl() + "/pic"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Seen seen;
    // The id is positive even for a request that will fail: it was accepted, and the error arrives
    // through the callback.
    EXPECT_GT(fetch(c.second, &seen), 0);
    EXPECT_TRUE(seen.response.isError);
    EXPECT_EQ(seen.response.medium, VResponse::NETWORK);
    EXPECT_TRUE(seen.response.filePath.empty());
  }
  // Checked once after all cases, so that none of them may have left an entry in either cache.
  EXPECT_EQ(web()->memoryCacheSizeForTesting(), 0u);
  EXPECT_TRUE(web()->diskCacheForTesting().records().empty());
}

// A server that stalls (16 bytes a second,
// under a floor of 1,000 for 1 s) fails at the floor and caches nothing, and
// the request queued behind it arrives, long before the whole-transfer
// time-out (60 s here).
TEST_F(WebManagerTest, AStalledDownloadEndsAtTheFloorAndTheNextOneArrives) {
  velmo::VHttpClient::getInstance()->setTimeoutsForTesting(60000, 60000);
  velmo::VHttpClient::getInstance()->setLowSpeedLimitForTesting(1000, 1);
  Seen stalled, quick;
  EXPECT_GT(web()->getWebPage(request(url("/stalled"), &stalled)), 0);
  EXPECT_GT(web()->getWebPage(request(url("/slow"), &quick)), 0);
  // The limit of 15 s lies well below the 60 s whole-transfer time-out, so that time-out cannot be
  // what ends the stalled download in a passing run.
  ASSERT_TRUE(velmo_net_test::pumpUntil(*driver_, [&] { return stalled.done() && quick.done(); }, 15.0));
  EXPECT_TRUE(stalled.response.isError);
  EXPECT_EQ(stalled.response.curlCode, 28);  // the client's time-out code, which the button packages retry on
  EXPECT_FALSE(web()->isFileExist(url("/stalled")));
  EXPECT_FALSE(quick.response.isError) << quick.response.errorMessage;
  EXPECT_EQ(quick.bytes, "slow-bytes");
}

TEST_F(WebManagerTest, RefusesWithMinusOneAndCallsNobody) {
  const std::string address = url("/pic?refuse");
  Seen cached;
  // Caches the address first, so the refusals below are seen to come before a fresh memory hit.
  fetch(address, &cached);
  Seen seen;
  EXPECT_EQ(web()->getWebPage(nullptr), -1);
  // A request without a callback is refused, as nobody could receive its answer.
  EXPECT_EQ(web()->getWebPage(new VRequest(address, nullptr, "", false, 60, false)), -1);
  EXPECT_EQ(web()->getWebPage(request("", &seen)), -1);
  web()->setInBackground(true);
  EXPECT_EQ(web()->getWebPage(request(address, &seen)), -1);  // even fresh in memory
  web()->setInBackground(false);
  // The background flag is already off again, so this refusal is due to the network answer alone.
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
  EXPECT_EQ(web()->getWebPage(request(address, &seen)), -1);
  // One Seen served all the refused requests, so zero covers every callback among them.
  EXPECT_EQ(seen.results, 0);
}

TEST_F(WebManagerTest, RestartSanitisesADamagedRecordsFile) {
  const std::string good = "http://h/a b?x y";  // white space in a key
  const std::string badExpiry = "http://h/bad";
  const std::string expired = "http://h/old";
  for (const auto& key : {good, badExpiry, expired}) writeText(velmo::md5(key) + ".vimg", "content");
  // Only the first line may stay. Its key holds spaces, so the expiry has to be split off at the
  // last one. The others fail in turn: "12x" is no number, kStart - 1 has passed, one line has no
  // space, one is empty, and 99999999999 exceeds the 32-bit limit of 4294967295.
  writeText("webcache.data", good + " " + std::to_string(kStart + 50) + "\n" + badExpiry + " 12x\n" + expired +
                                 " " + std::to_string(kStart - 1) + "\nno-space-at-all\n\n" + badExpiry +
                                 " 99999999999\n");
  writeText("temp", "left over");
  // Start-up alone does the cleaning; no request is made in this test.
  web();
  EXPECT_EQ(readText("webcache.data"), good + " " + std::to_string(kStart + 50) + "\n");
  EXPECT_TRUE(exists(velmo::md5(good) + ".vimg"));
  // Content files of dropped records go with them, or they would stay in the folder with no record
  // naming them.
  EXPECT_FALSE(exists(velmo::md5(badExpiry) + ".vimg"));
  EXPECT_FALSE(exists(velmo::md5(expired) + ".vimg"));
  EXPECT_FALSE(exists("temp"));
  std::uint32_t expiry = 0;
  EXPECT_TRUE(web()->diskCacheForTesting().findRecord(good, &expiry));
  // The expiry comes back as the number that stood in the file, not as a newly counted one.
  EXPECT_EQ(expiry, kStart + 50);
}

TEST_F(WebManagerTest, KeyWithWhiteSpaceSurvivesARestart) {
  const std::string address = url("/pic");
  Seen first;
  VRequest* r = request(address, &first);
  // The key becomes the address, "?" and this text, so its record line holds several spaces.
  r->extraKey = "name with spaces";
  web()->getWebPage(r);
  ASSERT_TRUE(pump([&] { return first.done(); }));
  WebManager::destroyInstanceForTesting();
  Seen again;
  r = request(address, &again);
  // The same extra key has to be set again; without it the lookup would use another key and miss.
  r->extraKey = "name with spaces";
  EXPECT_EQ(web()->getWebPage(r), 0);
  EXPECT_EQ(again.response.medium, VResponse::DISK);
  // Here the address and the extra key go in separately, and a name comes back only if they are
  // joined as in the request.
  EXPECT_FALSE(web()->getCompleteFileName(address, "name with spaces").empty());
}

TEST_F(WebManagerTest, TokenNeverEntersTheCacheKey) {
  auto hosts = velmo::UrlPlaceholders::defaultOwnHosts();
  // The test server is made one of the own hosts, so that the token placeholder in its address
  // gets filled.
  hosts.makerDomains[0] = "127.0.0.1";
  velmo::UrlPlaceholders::setOwnHosts(hosts);
  velmo::UrlPlaceholders::setValueSource([](const std::string& name) {
    return name == "$FBTOKEN$" ? std::string("secret-token") : std::string();
  });
  const std::string address = url("/pic?token=$FBTOKEN$");
  std::string logged;
  const std::uint32_t mask = velmo::Log::getInstance()->getLogMask();
  // A wider mask lets the manager's own messages through to the sink below.
  velmo::Log::getInstance()->setLogMask(0x3f);
  velmo::Log::setConsoleSinkForTesting(
      [&logged](int, const std::string& tag, const std::string& line) { logged += tag + line; });
  Seen seen;
  fetch(address, &seen);
  Seen again;
  EXPECT_EQ(web()->getWebPage(request(address, &again)), 0);
  // The sink refers to the local string, so it is removed before the test ends.
  velmo::Log::setConsoleSinkForTesting(nullptr);
  velmo::Log::getInstance()->setLogMask(mask);
  // Shows that the sink really caught the manager's lines; without this, finding no token in them
  // would prove nothing.
  EXPECT_NE(logged.find("from memory cache"), std::string::npos);
  EXPECT_EQ(logged.find("secret-token"), std::string::npos);
  // Hosts and value source are shared by the whole process. They are put back before the ASSERT
  // below, which would leave the test early if it failed.
  velmo::UrlPlaceholders::setOwnHosts(velmo::UrlPlaceholders::defaultOwnHosts());
  velmo::UrlPlaceholders::setValueSource(nullptr);
  ASSERT_EQ(peer_->records("/pic").size(), 1u);
  EXPECT_EQ(peer_->records("/pic")[0].query, "token=secret-token");  // filled on the wire
  EXPECT_EQ(readText("webcache.data").find("secret-token"), std::string::npos);
  // The file name is the MD5 of the address with the placeholder still in it, so a new token value
  // does not change the key.
  EXPECT_TRUE(exists(velmo::md5(address) + ".vimg"));
}

// Placeholders are filled only where an address holds one: an own address without any
// asks no device value, on the wire nor on its later cache hits, and is sent as it is.
TEST_F(WebManagerTest, OwnAddressWithoutPlaceholdersAsksNoDeviceValue) {
  auto hosts = velmo::UrlPlaceholders::defaultOwnHosts();
  hosts.makerDomains[0] = "127.0.0.1";
  velmo::UrlPlaceholders::setOwnHosts(hosts);
  int asked = 0;
  velmo::UrlPlaceholders::setValueSource([&asked](const std::string&) {
    ++asked;
    return std::string("v");
  });
  const std::string plain = url("/pic?a=1");
  Seen seen, again;
  fetch(plain, &seen);
  EXPECT_EQ(web()->getWebPage(request(plain, &again)), 0);
  // Covers both the download and the memory hit that followed it.
  EXPECT_EQ(asked, 0);
  Seen filled;
  fetch(url("/pic?n=$appName$"), &filled);
  EXPECT_GT(asked, 0);
  velmo::UrlPlaceholders::setOwnHosts(velmo::UrlPlaceholders::defaultOwnHosts());
  velmo::UrlPlaceholders::setValueSource(nullptr);
  const auto sent = peer_->records("/pic");
  // The memory hit never reached the server, so two requests remain: the plain one, sent
  // unchanged, and the one whose placeholder became "v".
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].query, "a=1");
  EXPECT_EQ(sent[1].query, "n=v");
}

TEST_F(WebManagerTest, UploadsAnswerTheirCallbackAndRefusalsAtOnce) {
  Seen posted;
  auto* upload = new VRequest();
  upload->url = url("/upload");
  upload->postData = {{"Data", "x"}};
  // An upload answers through uploadCallback, and the server's text is read from body, not data.
  upload->uploadCallback = [&posted](VResponse* response) {
    ++posted.results;
    posted.response = *response;
  };
  EXPECT_GT(web()->uploadData(upload), 0);
  ASSERT_TRUE(pump([&] { return posted.done(); }));
  EXPECT_FALSE(posted.response.isError);
  EXPECT_EQ(posted.response.body, "stored\n");

  Seen refused;
  // The url is left empty, which is reason enough to refuse the upload.
  auto* empty = new VRequest();
  empty->uploadCallback = [&refused](VResponse* response) {
    ++refused.results;
    refused.response = *response;
  };
  EXPECT_EQ(web()->uploadData(empty), -1);
  // Unlike a refused getWebPage, a refused upload does call its callback, and does so before
  // uploadData returns, as nothing has been pumped.
  EXPECT_EQ(refused.results, 1);
  EXPECT_EQ(refused.response.errorMessage, "Either url is empty or network not available or app is in background");
}

TEST_F(WebManagerTest, CancelAllDropsDownloadsAndUploadsWithoutCallbacks) {
  Seen download, upload;
  web()->getWebPage(request(url("/slow?all"), &download));
  auto* post = new VRequest();
  post->url = url("/upload");
  post->uploadCallback = [&upload](VResponse*) { ++upload.results; };
  web()->uploadData(post);
  web()->cancelAll();
  // The list is empty at once, without waiting for the transfers to wind down.
  EXPECT_TRUE(web()->getAllRequestedUrls().empty());
  // A later request runs behind both cancelled transfers and is answered.
  Seen later;
  EXPECT_GT(fetch(url("/pic?after-all"), &later), 0);
  EXPECT_FALSE(later.response.isError);
  // Pumping for the later answer gave both cancelled transfers time to call back, so zero means
  // that they stayed silent.
  EXPECT_EQ(download.results + upload.results, 0);
}

TEST_F(WebManagerTest, InstallsItselfAsTheScriptBridgeDownloads) {
  velmo::LuaBridgeHooks before = velmo::LuaHelper::bridgeHooks();
  int packets = 0;
  // The packet hook is set before the manager installs its own hooks; the check below wants it
  // still filled next to the five for downloads and uploads.
  before.sendLuaInfo = [&packets](const velmo::LuaObject&, velmo::LuaBridgeHooks::PacketDone) { ++packets; };
  velmo::LuaHelper::setBridgeHooks(before);
  WebManager::installLuaBridgeHooks();
  const velmo::LuaBridgeHooks& hooks = velmo::LuaHelper::bridgeHooks();
  ASSERT_TRUE(hooks.getWebPage && hooks.cancelRequest && hooks.isFileExist && hooks.getCompleteFileName &&
              hooks.uploadData && hooks.sendLuaInfo);
  const std::string address = url("/pic?lua");
  Seen seen;
  EXPECT_GT(hooks.getWebPage(request(address, &seen)), 0);
  ASSERT_TRUE(pump([&] { return seen.done(); }));
  EXPECT_TRUE(hooks.isFileExist(address));
  // The script side gets the same path that an answer would carry in filePath.
  EXPECT_EQ(hooks.getCompleteFileName(address, ""), folder_ + velmo::md5(address) + ".vimg");
  // The hooks are shared by the whole process, and the packet hook refers to a local counter, so
  // an empty set replaces them before the test ends.
  velmo::LuaHelper::setBridgeHooks(velmo::LuaBridgeHooks());
}

}  // namespace
