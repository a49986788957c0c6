// Predefined chat messages (the player's own, kept in a property-list file,
// and the server's) and the lobby buttons whose pictures could not be shown.

#include "RummyApplication.h"

#include <algorithm>

#include "PredefinedMessages.h"
#include "velmo/Log.h"
#include "xmpp/records/GamePdmsStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/tasks/lobby/ButtonOrderErrorNotifiertask.h"
#include "engine/core/FileUtils.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";

std::string pdmFilePath() { return engine::FileUtils::getInstance()->getWritablePath() + appcore::kPdmFileName; }

}  // namespace

void RummyApplication::readLocallySavedPdms() {
  std::vector<std::string> saved;
  // A missing file reads as "" and so as no dictionary.
  if (!appcore::readPdmPlist(engine::FileUtils::getInstance()->getStringFromFile(pdmFilePath()), &saved)) return;
  appcore::mergeSavedPdms(saved, &m_localSavedPdms, &m_pdmsArray);
}

void RummyApplication::writeLocallySavedPdms() {
  if (!engine::FileUtils::getInstance()->writeStringToFile(appcore::writePdmPlist(m_localSavedPdms),
                                                           pdmFilePath())) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, kLogTag, "predefined messages not written");
  }
}

void RummyApplication::OnGetPdmsSuccess(const Zuver_Ediriz::GamePdmsStruct* list) {
  m_pdmsArray.clear();
  readLocallySavedPdms();
  if (list == nullptr) return;
  m_pdmsArray.insert(m_pdmsArray.end(), list->pdm.begin(), list->pdm.end());
}

bool RummyApplication::isPdmExist(const std::string& message) const {
  return std::find(m_localSavedPdms.begin(), m_localSavedPdms.end(), message) != m_localSavedPdms.end() ||
         std::find(m_pdmsArray.begin(), m_pdmsArray.end(), message) != m_pdmsArray.end();
}

void RummyApplication::pushDataIntoPdmArray(const std::string& message) {
  m_pdmsArray.insert(m_pdmsArray.begin(), message);
  m_localSavedPdms.push_back(message);
  writeLocallySavedPdms();
}

void RummyApplication::popDataIntoPdmArray(const std::string& message) {
  appcore::removeLastOccurrence(&m_pdmsArray, message);
  appcore::removeLastOccurrence(&m_localSavedPdms, message);
  writeLocallySavedPdms();
}

void RummyApplication::setButtonWhichHaveIssue(const std::string& entry) {
  appcore::appendUnique(&m_buttonsWithIssue, entry);
}

void RummyApplication::sendIssueButtonsToServer() {
  if (m_buttonsWithIssue.empty()) return;
  CJabber* jabber = CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr;
  if (jabber == nullptr) return;
  const std::vector<std::string> names = m_buttonsWithIssue;
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  // Runs on the XMPP thread with its own copy; the task's callback runs on
  // the main thread, and only while this object lives.
  jabber->StartNotifierTask([names, alive, self] {
    auto* task = new Zuver_Ediriz::ButtonOrderErrorNotifiertask();
    task->sendButtonOrderIssue(names);
    task->callback = [alive, self](bool ok, std::string* reply) {
      std::unique_ptr<std::string> owned(reply);
      if (alive->alive()) self->onIssueButtonsReported(ok);
    };
    task->Start();
  });
}

void RummyApplication::onIssueButtonsReported(bool /*ok*/) { m_buttonsWithIssue.clear(); }
