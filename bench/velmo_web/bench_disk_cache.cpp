// A disk-cache hit of the web manager (lookup of the record, whole-file read,
// entry in the memory cache, response and callback) against reading the same
// content file with plain POSIX calls (open, one read() into a buffer kept
// between reads, close). Each key is served from disk once; after a round
// over all keys the manager is made afresh (outside the timing), so every
// timed request is a disk hit. The counter "ratio" is the time of a cache hit
// divided by the time of the plain read.
//
// BM_DiskCacheHitRounds times the same two sides in rounds on this thread's
// CPU clock, which a machine shared with other builds does not stretch: each
// round makes a fresh manager (untimed), then serves every key once from disk
// and reads every content file once plainly, the blocks taking turns first.
// Its counters, in one run:
// - "ratio": the best round's hit over the best round's plain read (open,
//   one read() into a buffer kept between reads, close), as the stanza
//   benchmarks take the best round of each contender; "mean_ratio" is the
//   ratio of the sums over all rounds. This is the figure the target names:
//   everything a hit does beside a bare read of bytes already paid for.
// - "median_ratio": the median over the rounds of each round's hit over the
//   same round's plain read. The two sides of a round run within a few
//   milliseconds of each other, so a machine that slows down for a while
//   slows both; the best-round ratio takes its two figures from different
//   rounds.
// - "vs_owned_read": the hit over a plain read into a new buffer of its own
//   (allocated, not zeroed) that is kept, as the memory cache keeps a hit's
//   bytes: the cost of the cache itself without the cost of owning the bytes,
//   which no cache that keeps what it read can avoid.
// - "cache_read_ratio": the disk cache's own read of the same file
//   (WebManagerDiskCache::readFile, its bytes kept) over the plain read.
// - "vs_whole_file_read": the hit over what any reader of a whole file of
//   unknown size does with plain POSIX calls (open, the size from lseek, a
//   new buffer of that size that is kept, one pread, close): the cost of the
//   cache's records, request, memory cache and callback on their own.
// After each round the parts of a hit beside the read are timed on their own
// (the keys are then in the memory cache): "memory_hit_ns" (the same request
// answered from the memory cache), "network_check_ns" (the host's network
// answer every request asks for) and "request_ns" (the request made, its key
// and url, released).
//
// The host bridge's call log, a record for tests that a phone does not keep,
// is off while the benchmarks run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <time.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "velmo/MD5.h"
#include "velmo/DeviceHelper.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "velmo/WebManagerDiskCache.h"
#include "engine/core/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

namespace {

constexpr int kKeys = 256;
constexpr std::size_t kBytes = 16 * 1024;

// A writable folder with kKeys cached files and their records, a desktop
// host reporting the network, and a fresh web manager.
class CacheFolder {
 public:
  CacheFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-disk-cache-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    folder_ = std::string(::mkdtemp(buffer.data())) + "/";
    engine::FileUtils::getInstance()->setWritablePath(folder_);
    host_ = std::make_unique<host::DesktopHost>(host::HostBridge::getInstance(), folder_);
    host::HostBridge::getInstance().setCallLogging(false);  // as on a phone: its Java side logs no calls
    const std::string content(kBytes, 'x');
    std::ofstream records(folder_ + velmo::WebManager::kRecordsFileName);
    const long expiry = static_cast<long>(std::time(nullptr)) + 86400;
    for (int i = 0; i < kKeys; ++i) {
      keys_.push_back("http://cache.test/picture-" + std::to_string(i) + ".png");
      paths_.push_back(folder_ + velmo::md5(keys_.back()) + ".vimg");
      std::ofstream(paths_.back(), std::ios::binary) << content;
      records << keys_.back() << ' ' << expiry << '\n';
    }
  }
  ~CacheFolder() {
    host::HostBridge::getInstance().setCallLogging(true);
    velmo::WebManager::destroyInstanceForTesting();
    host_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::string& key(int i) const { return keys_[i]; }
  // Made beforehand, so the plain read is timed alone.
  const std::string& path(int i) const { return paths_[i]; }

 private:
  std::string folder_;
  std::unique_ptr<host::DesktopHost> host_;
  std::vector<std::string> keys_;
  std::vector<std::string> paths_;
};

std::size_t cacheHit(const std::string& key) {
  std::size_t size = 0;
  auto* request = new velmo::VRequest(
      key, [&size](velmo::VResponse* response) { size = response->data ? response->data->size() : 0; }, "",
      false, 86400, false);
  if (velmo::WebManager::getInstance()->getWebPage(request) != 0) std::abort();  // not a cache hit
  return size;
}

std::size_t directRead(const std::string& path, unsigned char* buffer) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  const ssize_t n = ::read(fd, buffer, kBytes);
  ::close(fd);
  if (n != static_cast<ssize_t>(kBytes)) std::abort();
  return static_cast<std::size_t>(n);
}

// A whole file of a size not known beforehand, its bytes kept.
std::unique_ptr<unsigned char[]> wholeFileRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  const off_t size = ::lseek(fd, 0, SEEK_END);
  if (size != static_cast<off_t>(kBytes)) std::abort();
  std::unique_ptr<unsigned char[]> bytes(new unsigned char[static_cast<std::size_t>(size)]);  // not zeroed
  const ssize_t n = ::pread(fd, bytes.get(), static_cast<std::size_t>(size), 0);
  ::close(fd);
  if (n != size) std::abort();
  return bytes;
}

void BM_DiskCacheHitVersusDirectRead(benchmark::State& state) {
  CacheFolder folder;
  velmo::WebManager::getInstance();
  using Clock = std::chrono::steady_clock;
  Clock::duration cached{}, direct{};
  std::vector<unsigned char> buffer(kBytes);
  int next = 0;
  for (auto _ : state) {
    if (next == kKeys) {
      state.PauseTiming();
      velmo::WebManager::destroyInstanceForTesting();  // empties the memory cache
      velmo::WebManager::getInstance();                 // start-up (records file) untimed
      next = 0;
      state.ResumeTiming();
    }
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(cacheHit(folder.key(next)));
    const auto t1 = Clock::now();
    // Half a round away, so both sides read a file last touched equally long ago.
    benchmark::DoNotOptimize(directRead(folder.path((next + kKeys / 2) % kKeys), buffer.data()));
    const auto t2 = Clock::now();
    cached += t1 - t0;
    direct += t2 - t1;
    ++next;
  }
  const double directSeconds = std::chrono::duration<double>(direct).count();
  if (directSeconds > 0) state.counters["ratio"] = std::chrono::duration<double>(cached).count() / directSeconds;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBytes) * 2);
}
double threadNanos() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// One side of a round: every key once.
enum class Side { kHit, kPlainRead, kOwnedRead, kCacheRead, kWholeRead };
constexpr Side kSides[] = {Side::kHit, Side::kPlainRead, Side::kOwnedRead, Side::kCacheRead, Side::kWholeRead};
constexpr int kSideCount = 5;

// The parts of a hit beside the read, timed after each round (the keys are
// then in the memory cache): a memory hit (request, url, network check,
// lookup, response, callback), the network check alone, and the request
// alone (made, its cache key and url worked out, released).
enum class Part { kMemoryHit, kNetworkCheck, kRequest };
constexpr int kPartCount = 3;

// Runs `step` for every key and answers the time per key; `best` keeps the lowest.
template <typename Step>
double timeBest(double& best, bool first, Step step) {
  const double start = threadNanos();
  for (int i = 0; i < kKeys; ++i) step(i);
  const double nanos = (threadNanos() - start) / kKeys;
  if (first || nanos < best) best = nanos;
  return nanos;
}

void BM_DiskCacheHitRounds(benchmark::State& state) {
  CacheFolder folder;
  std::vector<unsigned char> buffer(kBytes);
  std::vector<std::unique_ptr<unsigned char[]>> owned;  // kept, as the memory cache keeps hits
  // The disk cache on its own, reading the same content files; its bytes kept too.
  velmo::WebManagerDiskCache disk("unused.data", "bench");
  std::vector<std::shared_ptr<velmo::WebManagerDiskCache::Bytes>> read;
  std::vector<std::string> names;
  for (int i = 0; i < kKeys; ++i) names.push_back(velmo::WebManagerDiskCache::encodeFilename(folder.key(i)));
  double best[kSideCount] = {}, sum[kSideCount] = {}, part[kPartCount] = {};
  std::vector<double> roundRatios;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    velmo::WebManager::destroyInstanceForTesting();  // empties the memory cache
    velmo::WebManager::getInstance();                 // start-up (records file) untimed
    owned.clear();
    read.clear();
    state.ResumeTiming();
    double thisRound[kSideCount] = {};
    for (int turn = 0; turn < kSideCount; ++turn) {
      const int index = (turn + round) % kSideCount;  // which side goes first takes turns
      thisRound[index] = timeBest(best[index], round == 0, [&](int i) {
        switch (kSides[index]) {
          case Side::kHit:
            benchmark::DoNotOptimize(cacheHit(folder.key(i)));
            break;
          case Side::kPlainRead:
            benchmark::DoNotOptimize(directRead(folder.path(i), buffer.data()));
            break;
          case Side::kOwnedRead:
            owned.emplace_back(new unsigned char[kBytes]);  // not zeroed: read() writes every byte
            benchmark::DoNotOptimize(directRead(folder.path(i), owned.back().get()));
            break;
          case Side::kCacheRead:
            read.push_back(disk.readFile(names[i]));
            if (!read.back()) std::abort();
            break;
          case Side::kWholeRead:
            owned.push_back(wholeFileRead(folder.path(i)));
            benchmark::DoNotOptimize(owned.back().get());
            break;
        }
      });
      sum[index] += thisRound[index];
    }
    if (thisRound[1] > 0) roundRatios.push_back(thisRound[0] / thisRound[1]);
    timeBest(part[0], round == 0, [&](int i) { benchmark::DoNotOptimize(cacheHit(folder.key(i))); });
    timeBest(part[1], round == 0,
             [](int) { benchmark::DoNotOptimize(velmo::DeviceHelper::getInstance()->IsNetworkAvailable()); });
    timeBest(part[2], round == 0, [&](int i) {
      auto request = std::make_unique<velmo::VRequest>(
          folder.key(i), [](velmo::VResponse*) {}, "", false, 86400, false);
      benchmark::DoNotOptimize(request->getHashedUrl());
      velmo::DeviceHelper::formatUrl(request->url);
    });
    ++round;
  }
  if (best[1] > 0) state.counters["ratio"] = best[0] / best[1];
  if (sum[1] > 0) state.counters["mean_ratio"] = sum[0] / sum[1];
  if (!roundRatios.empty()) {
    std::nth_element(roundRatios.begin(), roundRatios.begin() + roundRatios.size() / 2, roundRatios.end());
    state.counters["median_ratio"] = roundRatios[roundRatios.size() / 2];
  }
  if (best[2] > 0) state.counters["vs_owned_read"] = best[0] / best[2];
  if (best[1] > 0) state.counters["cache_read_ratio"] = best[3] / best[1];
  if (best[4] > 0) state.counters["vs_whole_file_read"] = best[0] / best[4];
  state.counters["hit_ns"] = best[0];
  state.counters["read_ns"] = best[1];
  state.counters["owned_read_ns"] = best[2];
  state.counters["cache_read_ns"] = best[3];
  state.counters["whole_file_read_ns"] = best[4];
  state.counters["memory_hit_ns"] = part[0];
  state.counters["network_check_ns"] = part[1];
  state.counters["request_ns"] = part[2];
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kKeys * static_cast<int64_t>(kBytes) *
                         kSideCount);
}
BENCHMARK(BM_DiskCacheHitRounds)->Iterations(60)->Unit(benchmark::kMillisecond);

// With --benchmark_repetitions: the fastest repetition, the steadiest figure on a shared machine.
double fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }
BENCHMARK(BM_DiskCacheHitVersusDirectRead)->ComputeStatistics("min", fastest);

}  // namespace
