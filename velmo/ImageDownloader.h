#pragma once
// One picture download of ImageManager over the engine's asynchronous HTTP
// client: a GET of the url whose completion receives the body when the
// server answered 200, else null.
//
// Main thread only. Owned by ImageManager; cancel() (and the destructor)
// detach the engine request's handler, so a late reply finds nothing. The
// completion's bytes belong to the downloader for the call only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::network {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace engine::network

namespace velmo {

class ImageDownloader {
 public:
  using Completion = std::function<void(std::vector<unsigned char>* bytes)>;

  explicit ImageDownloader(std::string url);
  ~ImageDownloader();
  ImageDownloader(const ImageDownloader&) = delete;
  ImageDownloader& operator=(const ImageDownloader&) = delete;

  void setCompletion(Completion completion) { completion_ = std::move(completion); }
  const std::string& url() const { return url_; }

  // Sends the GET at the back (start) or the front (startPriority) of the
  // engine client's queue.
  void start();
  void startPriority();
  // Drops the engine request's handler and the completion.
  void cancel();
  // The engine's answer, on the main thread.
  void onRequestComplete(engine::network::HttpClient* client, engine::network::HttpResponse* response);

 private:
  void send(bool immediate);

  std::string url_;
  Completion completion_;
  std::shared_ptr<engine::network::HttpRequest> request_;
};

}  // namespace velmo
