#pragma once
// Shared set-up of the web manager and image manager tests: the host fixture
// (network reported up, fresh writable folder, virtual-clock engine), one
// scripted HTTP peer per suite, a settable wall clock for expiries, and a
// restart that forgets the managers as a new process would.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "HttpPeer.h"
#include "velmo/VHttpClient.h"
#include "VelmoHostFixture.h"
#include "VelmoNetTestHelpers.h"
#include "velmo/WebManagerDiskCache.h"
#include "engine/net/HttpClient.h"

namespace velmo_web_test {

class WebFixture : public velmo_host_test::HostFixture {
 protected:
  static constexpr std::int64_t kStart = 1700000000;

  static void SetUpTestSuite() {
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) + "/tests/velmo/fixtures/web-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }

  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    peer_->skipExistingRecords();
    now_ = kStart;
    velmo::WebManagerDiskCache::setClockForTesting([this] { return now_; });
    velmo::VHttpClient::getInstance()->setCertificateAuthorityFile(peer_->caFile());
    engine::network::HttpClient::getInstance()->setSSLVerification(peer_->caFile());
  }

  void TearDown() override {
    forgetManagers();
    velmo::VHttpClient::destroyInstance();
    engine::network::HttpClient::destroyInstance();
    velmo::WebManagerDiskCache::setClockForTesting(nullptr);
    HostFixture::TearDown();
  }

  // Deletes the managers of the test (a restart of the process).
  virtual void forgetManagers() = 0;

  bool pump(const std::function<bool()>& done) { return velmo_net_test::pumpUntil(*driver_, done); }

  std::string url(const std::string& path) const { return peer_->httpUrl() + path; }
  std::size_t fetches(const std::string& path) const { return peer_->records(path).size(); }

  std::string readText(const std::string& name) const {
    std::ifstream in(folder_ + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void writeText(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ + name, std::ios::binary) << text;
  }
  bool exists(const std::string& name) const { return std::ifstream(folder_ + name).good(); }

  static velmo_test::HttpPeer* peer_;
  std::int64_t now_ = kStart;
};

inline velmo_test::HttpPeer* WebFixture::peer_ = nullptr;

}  // namespace velmo_web_test
