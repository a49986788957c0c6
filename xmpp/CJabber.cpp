#include "CJabber.h"

CJabber* CJabber::m_jabber = nullptr;

CJabber* CJabber::getInstance() { return m_jabber; }

CJabber* CJabber::createInstance() {
  if (!m_jabber) m_jabber = new CJabber();
  return m_jabber;
}

void CJabber::destroyInstance() {
  delete m_jabber;
  m_jabber = nullptr;
}

CJabber::CJabber() : m_friendStore(std::make_unique<CFriendStore>()) {}

CJabber::~CJabber() = default;

void CJabber::StartNotifierTask(const std::function<void()>& job) {
  if (m_state.load() != kStateOpen || !job) return;
  std::lock_guard<std::recursive_mutex> lock(m_jobLock);
  m_jobQueue.push_back(job);
}

bool CJabber::RunNextJob_x() {
  std::function<void()> job;
  {
    std::lock_guard<std::recursive_mutex> lock(m_jobLock);
    if (m_jobQueue.empty()) return false;
    job = std::move(m_jobQueue.front());
    m_jobQueue.pop_front();
  }
  job();
  return true;
}

std::size_t CJabber::PendingJobCount() const {
  std::lock_guard<std::recursive_mutex> lock(m_jobLock);
  return m_jobQueue.size();
}

std::string CJabber::GetMyJid() const {
  std::lock_guard<std::mutex> lock(m_jidLock);
  return m_myJid;
}

void CJabber::SetMyJid(const std::string& jid) {
  std::lock_guard<std::mutex> lock(m_jidLock);
  m_myJid = jid;
}
