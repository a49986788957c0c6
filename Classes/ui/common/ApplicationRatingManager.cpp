/*
 * Keeps the state behind the rating prompt in the engine's UserDefault and leaves the decisions to
 * RatingRules. Every operation loads a fresh RatingState, and those that change it store it whole
 * again; no copy is held between calls, so a change that is not stored is lost.
 */
#include "ApplicationRatingManager.h"

#include <chrono>

#include "Classes/app/CommonFace.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "velmo/DeviceHelper.h"

namespace {

// These keys name values saved on players' devices: with a key renamed, load() would no longer
// find the old value and would fall back to its default.
constexpr const char* kLaunches = "kARMAppLaunchesCount";
constexpr const char* kVersion = "kARMCurrentAppVersion";
constexpr const char* kRated = "kARMRatedCurrentVersion";
constexpr const char* kConfigured = "kARMApplicationConfigured";
constexpr const char* kNextPrompt = "kARMNextPromptTime";
constexpr const char* kLastPrompt = "kARMLastPromptTime";
constexpr int kRatingHolderTag = 121;

}  // namespace

ApplicationRatingManager* ApplicationRatingManager::getInstance() {
  static ApplicationRatingManager instance;
  return &instance;
}

// Seconds since the system clock's epoch, with fractions: 1500 milliseconds give 1.5. Wall time is
// needed because prompt times are saved and compared in later runs. A set clock_ replaces it.
double ApplicationRatingManager::now() const {
  if (clock_) return clock_();
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

// On a first run no key exists, so the state comes back unconfigured, unrated and with zero counts
// and times.
RatingState ApplicationRatingManager::load() {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  RatingState state;
  state.launches = settings->getIntegerForKey(kLaunches, 0);
  state.version = settings->getStringForKey(kVersion, "");
  state.ratedCurrent = settings->getBoolForKey(kRated, false);
  state.configured = settings->getBoolForKey(kConfigured, false);
  state.nextPromptTime = settings->getDoubleForKey(kNextPrompt, 0);
  state.lastPromptTime = settings->getDoubleForKey(kLastPrompt, 0);
  return state;
}

void ApplicationRatingManager::store(const RatingState& state) {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  settings->setIntegerForKey(kLaunches, state.launches);
  settings->setStringForKey(kVersion, state.version);
  settings->setBoolForKey(kRated, state.ratedCurrent);
  settings->setBoolForKey(kConfigured, state.configured);
  settings->setDoubleForKey(kNextPrompt, state.nextPromptTime);
  settings->setDoubleForKey(kLastPrompt, state.lastPromptTime);
  // Writes the settings out now rather than leaving the new values in memory.
  settings->flush();
}

void ApplicationRatingManager::applicationLaunched() {
  RatingState state = load();
  RatingRules::launched(state, velmo::DeviceHelper::getAppVersion());
  // Must come before performCalculations(), which loads its own copy and would otherwise miss this
  // launch.
  store(state);
  performCalculations();
}

bool ApplicationRatingManager::performCalculations() {
  RatingState state = load();
  const bool prompt = RatingRules::performCalculations(state, now());
  // Stored whatever the answer, so that changes the rules make to the state also last when no
  // prompt is due.
  store(state);
  return prompt;
}

// The rules get a temporary copy here, so asking saves nothing.
bool ApplicationRatingManager::canRate() const { return RatingRules::canRate(load(), now()); }

bool ApplicationRatingManager::canRateOnTheBasisOfTime() const {
  return RatingRules::canRateOnTheBasisOfTime(load(), now());
}

bool ApplicationRatingManager::canRateOnTheBasisOfNumberOfLaunches() const {
  return RatingRules::canRateOnTheBasisOfNumberOfLaunches(load());
}

// Returns the saved flag as it is; no version is compared here.
bool ApplicationRatingManager::userAlreadyRatedCurrentVersion() const { return load().ratedCurrent; }

void ApplicationRatingManager::incrementAndUpdateValues() {
  RatingState state = load();
  RatingRules::promptShown(state, now());
  store(state);
}

// Sets the flag alone; the launch count and prompt times stay as they were.
void ApplicationRatingManager::userAgreeToRate() {
  RatingState state = load();
  state.ratedCurrent = true;
  store(state);
}

void ApplicationRatingManager::hideRatingLayer() {
  CommonFace* app = CommonFace::current();
  // The holder's tag is looked up on the lobby's layer only, as the number could mean another node
  // elsewhere.
  if (!app || app->getSceneLayerKind() != appcore::SceneLayerKind::kLobby) return;
  engine::Node* lobby = app->getSceneLayer();
  if (engine::Node* holder = lobby ? lobby->getChildByTag(kRatingHolderTag) : nullptr) {
    // The holder itself stays in the lobby, so a second call just finds it empty.
    holder->removeAllChildrenWithCleanup(true);
  }
}
