#include "ImageDownloader.h"

#include "DeviceHelper.h"
#include "engine/net/HttpClient.h"

namespace velmo {

ImageDownloader::ImageDownloader(std::string url) : url_(std::move(url)) {
  DeviceHelper::getInstance()->preventFileFromiCloudStorage(url_);
}

ImageDownloader::~ImageDownloader() { cancel(); }

void ImageDownloader::start() { send(false); }
void ImageDownloader::startPriority() { send(true); }

void ImageDownloader::send(bool immediate) {
  cancel();
  request_ = engine::network::HttpRequest::create();
  request_->setUrl(url_);
  request_->setRequestType(engine::network::HttpRequest::Type::GET);
  request_->setResponseCallback(
      [this](engine::network::HttpClient* client, engine::network::HttpResponse* response) {
        onRequestComplete(client, response);
      });
  auto* client = engine::network::HttpClient::getInstance();
  if (immediate) {
    client->sendImmediate(request_);
  } else {
    client->send(request_);
  }
}

void ImageDownloader::cancel() {
  if (request_) request_->setResponseCallback(nullptr);
  request_.reset();
}

void ImageDownloader::onRequestComplete(engine::network::HttpClient*, engine::network::HttpResponse* response) {
  request_.reset();
  Completion completion = completion_;  // the completion may release this downloader's owner entry
  if (!completion) return;
  if (response != nullptr && response->getResponseCode() == 200) {
    const std::vector<char>& body = response->getResponseData();
    std::vector<unsigned char> bytes(body.begin(), body.end());
    completion(&bytes);
  } else {
    completion(nullptr);
  }
}

}  // namespace velmo
