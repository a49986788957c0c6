#pragma once

// What a request's callback receives on the main thread. Filled on the network
// thread before it is posted; read-only afterwards.

#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {
namespace network {

class HttpResponse : public std::enable_shared_from_this<HttpResponse> {
 public:
  explicit HttpResponse(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}

  HttpRequest* getHttpRequest() const { return request_.get(); }
  const std::shared_ptr<HttpRequest>& getHttpRequestShared() const { return request_; }

  // True only when the server answered with a 2xx status. A reply with another
  // status (404, 500...) is not a success: its code and body are still kept.
  bool isSucceed() const { return succeeded_; }
  // The HTTP status; 0 when no reply arrived (refused, time-out, bad address).
  long getResponseCode() const { return responseCode_; }
  const std::vector<char>& getResponseData() const { return body_; }
  std::string getResponseDataString() const { return std::string(body_.begin(), body_.end()); }
  // The raw header lines of the reply (status line included), as received.
  const std::vector<char>& getResponseHeader() const { return header_; }
  // Why it failed: the transfer's error text, or "HTTP <code>"; empty on success.
  const std::string& getErrorBuffer() const { return error_; }

  // Filled by the client's network thread.
  void setSucceed(bool succeeded) { succeeded_ = succeeded; }
  void setResponseCode(long code) { responseCode_ = code; }
  std::vector<char>& mutableResponseData() { return body_; }
  std::vector<char>& mutableResponseHeader() { return header_; }
  void setErrorBuffer(const std::string& error) { error_ = error; }

 private:
  std::shared_ptr<HttpRequest> request_;
  bool succeeded_ = false;
  long responseCode_ = 0;
  std::vector<char> body_;
  std::vector<char> header_;
  std::string error_;
};

}  // namespace network
}  // namespace engine
