/*
 * Holds one contact's data, where an empty name does not replace the one held.
 */
#include "CFriend.h"

CFriend::CFriend(std::string name, std::string id, const std::string& jid, std::string status)
    : m_name(std::move(name)), m_id(std::move(id)), m_status(std::move(status)) {
  if (!jid.empty()) m_jid = buzz::Jid(jid);
}

CFriend::~CFriend() { delete[] m_avatarImage; }

void CFriend::SetFriendName(const std::string& name) {
  if (!name.empty()) m_name = name;
}

// The block must come from new[]; passing the one already held returns early, before it could be
// freed.
void CFriend::SetAvatarImage(unsigned char* image) {
  if (image == m_avatarImage) return;
  delete[] m_avatarImage;
  m_avatarImage = image;
}

bool CFriend::setStatus(const std::string& status) {
  const bool same = status == m_status;
  m_status = status;
  return same;
}
