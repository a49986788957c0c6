#include "CallTracker.h"

#include <algorithm>

namespace velmo {

void CallTracker::addListener(CallTrackerListener* listener) {
  if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) return;
  m_listeners.push_back(listener);
}

void CallTracker::removeListener(CallTrackerListener* listener) {
  if (!listener) return;
  const auto found = std::find(m_listeners.rbegin(), m_listeners.rend(), listener);
  if (found != m_listeners.rend()) m_listeners.erase(std::next(found).base());
}

void CallTracker::onCallStateChange(VCallState state) {
  // A copy: a listener may remove itself while being told.
  const std::vector<CallTrackerListener*> listeners = m_listeners;
  for (CallTrackerListener* listener : listeners) listener->onCallStateChanged(state);
}

}  // namespace velmo
