#pragma once

// One HTTP request of the engine's asynchronous client. Shared between the
// caller and the client (std::shared_ptr): the client keeps it alive until its
// completion has run on the main thread.
//
// Thread: built and changed on the main thread before HttpClient::send. After
// send, the network thread reads the url, type, data and headers, so only the
// response callback may still be changed (on the main thread; it is read there
// when the completion runs, so clearing it drops the reply).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace network {

class HttpClient;
class HttpResponse;

class HttpRequest {
 public:
  enum class Type { GET, POST, PUT, DELETE, UNKNOWN };

  // Runs on the main thread with the client and the response; the response is
  // freed after the callback returns unless the callback keeps a reference
  // (response->shared_from_this()).
  using ResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

  static std::shared_ptr<HttpRequest> create() { return std::make_shared<HttpRequest>(); }

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }

  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }

  // The body sent with POST and PUT (ignored for GET and DELETE).
  void setRequestData(const char* data, std::size_t size) { data_.assign(data, data + size); }
  void setRequestData(const std::string& data) { data_.assign(data.begin(), data.end()); }
  const std::vector<char>& getRequestData() const { return data_; }

  // Whole header lines, "Name: value".
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& getHeaders() const { return headers_; }

  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }

  void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
  const ResponseCallback& getResponseCallback() const { return callback_; }

  // Caller's data, carried untouched; the caller owns what it points at.
  void setUserData(void* userData) { userData_ = userData; }
  void* getUserData() const { return userData_; }

 private:
  std::string url_;
  Type type_ = Type::UNKNOWN;
  std::vector<char> data_;
  std::vector<std::string> headers_;
  std::string tag_;
  ResponseCallback callback_;
  void* userData_ = nullptr;
};

// True when the address starts with "https:" (any case). A transfer that
// starts on https may be redirected only to https.
inline bool isHttpsUrl(const std::string& url) {
  static const char kScheme[] = "https:";
  if (url.size() < sizeof(kScheme) - 1) return false;
  for (size_t i = 0; i + 1 < sizeof(kScheme); ++i) {
    const char c = url[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kScheme[i]) return false;
  }
  return true;
}

}  // namespace network
}  // namespace engine
