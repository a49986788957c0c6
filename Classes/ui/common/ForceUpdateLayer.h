#pragma once
// ForceUpdateLayer: the full-screen compulsory update page over the lobby:
// logo, the update text and one OK button; then "Downloading...", a progress
// bar and a percentage; "Download completed" at the end. It only draws and
// reports: OK asks the application for the update (RummyApplication::updateForGame),
// the application's download code drives startDownloadApk and the progress.
//
// Main thread. The caller tags and adds it (the lobby: tag 26, z-order 51);
// it builds itself on entering the running scene, swallows every touch and
// is never removed by itself.

#include <string>

#include "engine/core/Layer.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class ForceUpdateLayer : public engine::Layer {
 public:
  // The page's tag in the lobby (MainScene::getForceUpdateLayer finds it by it).
  static constexpr int kLobbyTag = 26;
  static ForceUpdateLayer* showForceUpdateLayer();

  // The OK button: the breadcrumb, then RummyApplication::updateForGame.
  void ohkButtonPressed(engine::Ref* sender);
  // OK hidden, the download widgets built afresh, "Download completed" at
  // once when an earlier download completed (this page's or the
  // application's flag); otherwise RummyApplication::downloadApk fetches the
  // package, reporting to the page then in the lobby. Returns the address.
  std::string startDownloadApk();
  // The download's end: a path goes to installDownloadedPackage; "" (failed)
  // shows "Download failed" and OK again.
  void packageArrived(const std::string& path);
  void addDownloadingLabel();
  void addProgressBar();
  void downloadPercentageLabel();
  // One progress report (nothing before the bar exists).
  void updateDownloadPercentagelabel(int percent);
  void disableOhkBtn();
  // The downloaded package: installed only once the host has verified it
  // (UpdatePackage); a refused package is deleted and the page says
  // "Update could not be verified". True when it went to the installer.
  bool installDownloadedPackage(const std::string& path);
  bool isDownloadCompleted() const { return completed_; }

  engine::ui::Button* okButton() const { return okButton_; }
  engine::Label* messageLabel() const { return messageLabel_; }
  engine::Label* downloadingLabel() const { return downloadingLabel_; }
  engine::Label* percentageLabel() const { return percentageLabel_; }
  engine::ProgressTimer* progressTimer() const { return progressTimer_; }

  void onEnter() override;
  std::string getDescription() const override { return "ForceUpdateLayer"; }

 private:
  ForceUpdateLayer() = default;
  void build();
  void acceptTouchesOnPopUp();
  void removeDownloadWidgets();

  bool built_ = false;
  bool completed_ = false;
  engine::Size visibleSize_;
  engine::Sprite* background_ = nullptr;
  engine::ProgressTimer* progressTimer_ = nullptr;
  engine::Label* downloadingLabel_ = nullptr;
  engine::Label* percentageLabel_ = nullptr;
  engine::ui::Button* okButton_ = nullptr;
  engine::Sprite* progressBar_ = nullptr;
  engine::Label* messageLabel_ = nullptr;
};
