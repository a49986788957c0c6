/*
 * Fetches or stores a player's vCard and writes a picture found in the reply to disk. SendGetVcard
 * and SendSetVcard take over the caller's record through Take and note in m_isSet which of them
 * ran. ExtractFromPacket picks the matching reader by that flag, lets it complete the record and
 * releases it to the receiver.
 */
#include "GetVcardInfoTask.h"

#include <cctype>
#include <cstring>
#include <fstream>

#include "xmpp/tasks/GameParse_internal.h"
#include "jingle/buzz/SaslMechanism.h"
#include "jingle/talk_base/Logging.h"

namespace buzz {

namespace {
using Zuver_Ediriz::internal::Child;

QName N(const char* local) { return QName(GetVcardInfoTask::kNamespace, local); }

const QName& QnQuery() {
  static const QName name = N("query");
  return name;
}

// A file name that stays inside its folder.
bool IsPlainFileName(const std::string& name) {
  // Both separators are refused on every platform. A NUL is refused because a C string path would
  // end there.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// The type becomes the file extension: "png" and "jpeg" pass, "image/png" fails.
bool IsPictureType(const std::string& type) {
  if (type.empty() || type.size() > 8) return false;
  // Unsigned, because isalnum is undefined for negative char values.
  for (unsigned char c : type) {
    if (!std::isalnum(c)) return false;
  }
  return true;
}

void ReplaceFirst(std::string* path, const std::string& what) {
  const std::size_t at = path->find(what);
  if (at != std::string::npos) path->erase(at, what.size());
}

// Decodes `base64` and writes it to `path` (created or emptied first); a
// file that cannot be opened or text that is not Base64 is skipped.
void WritePicture(const std::string& path, const std::string& base64) {
  std::string bytes;
  // Decoded before the file is opened, as opening empties it; bad text leaves an existing file as
  // it was.
  if (!SaslMechanism::Base64Decode(base64, &bytes)) {
    LOG(LS_WARNING) << "vcard picture is not Base64; not written";
    return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void AddChildText(XmlElement* parent, const QName& name, const std::string& text) {
  auto* child = new XmlElement(name);
  child->SetBodyText(text);
  parent->AddElement(child);
}
}  // namespace

// Ownership passes only with XMPP_RETURN_OK; after either error the caller still owns the record.
XmppReturnStatus GetVcardInfoTask::Take(VCardInfoStrt* info) {
  if (GetState() != STATE_INIT) return XMPP_RETURN_BADSTATE;
  if (!info) return XMPP_RETURN_BADARGUMENT;
  m_info.reset(info);
  return XMPP_RETURN_OK;
}

XmppReturnStatus GetVcardInfoTask::SendGetVcard(VCardInfoStrt* info, const Jid& to) {
  const XmppReturnStatus status = Take(info);
  if (status != XMPP_RETURN_OK) return status;
  m_isSet = false;
  auto* query = new XmlElement(QnQuery(), true);
  if (!info->domain.empty()) AddChildText(query, N("domain"), info->domain);
  AddChildText(query, N("fb_id"), info->fb_id);
  MakePacket(STR_GET, to)->AddElement(query);
  return XMPP_RETURN_OK;
}

XmppReturnStatus GetVcardInfoTask::SendSetVcard(VCardInfoStrt* info, const Jid& to) {
  const XmppReturnStatus status = Take(info);
  if (status != XMPP_RETURN_OK) return status;
  m_isSet = true;
  auto* query = new XmlElement(QnQuery(), true);
  AddChildText(query, N("fb_id"), info->fb_id);
  auto* vcard = new XmlElement(N("vcard"));
  auto* photo = new XmlElement(N("PHOTO"));
  AddChildText(photo, N("TYPE"), "png");
  if (info->photoData) {
    // Length 0 means the data is measured as a C string and must end in NUL; data with zero bytes
    // inside needs its length given.
    const std::size_t length = info->photoDataLength ? info->photoDataLength : std::strlen(info->photoData);
    AddChildText(photo, N("BINVAL"), SaslMechanism::Base64EncodeFromArray(info->photoData, length));
  } else {
    AddChildText(photo, N("BINVAL"), info->BINVAL);
  }
  vcard->AddElement(photo);
  if (!info->NICKNAME.empty()) AddChildText(vcard, N("NICKNAME"), info->NICKNAME);
  query->AddElement(vcard);
  MakePacket(STR_SET, to)->AddElement(query);
  return XMPP_RETURN_OK;
}

VCardInfoStrt* GetVcardInfoTask::ExtractFromPacket(bool, const XmlElement* reply) {
  // The record is given away with the first reply, so a further call returns null.
  if (!m_info) return nullptr;
  if (m_isSet) {
    ReadStoreReply(reply, m_info.get());
  } else {
    ReadFetchReply(reply, m_info.get());
  }
  return m_info.release();
}

void GetVcardInfoTask::ReadStoreReply(const XmlElement* reply, VCardInfoStrt* info) const {
  const XmlElement* photo = Child(Child(Child(reply, QnQuery()), N("vcard")), N("PHOTO"));
  const XmlElement* binval = Child(photo, N("BINVAL"));
  if (!binval || binval->BodyText().empty()) return;
  const std::string node = reply ? Jid(reply->Attr(QN_TO)).node() : std::string();
  const std::string type = Zuver_Ediriz::internal::Text(photo, N("TYPE"));
  if (!IsPlainFileName(node) || !IsPictureType(type)) {
    LOG(LS_WARNING) << "vcard picture with an unusable file name or type; not written";
    return;
  }
  // Plain joining, so photoPath must bring its own separator: "pics/" and node "anna.jpg" with
  // type "png" become "pics/anna.png".
  std::string path = info->photoPath + node;
  if (path.find(".png") != std::string::npos) {
    ReplaceFirst(&path, ".png");
  } else {
    ReplaceFirst(&path, ".jpg");
  }
  path += "." + type;
  // Set before the write and kept if that is skipped, so a path here does not prove that the file
  // exists.
  info->photoPath = path;
  WritePicture(path, binval->BodyText());
}

void GetVcardInfoTask::ReadFetchReply(const XmlElement* reply, VCardInfoStrt* info) const {
  const XmlElement* query = Child(reply, QnQuery());
  if (!query) return;
  // Read before the picture checks, so the nickname arrives even without a usable picture.
  Zuver_Ediriz::internal::TextIfPresent(query, N("NICKNAME"), &info->NICKNAME);
  const XmlElement* vcard = query->FirstNamed(N("vcard"));
  // Here the Base64 is the text of "vcard" itself, not of a nested "BINVAL" as in the store reply.
  if (!vcard || vcard->BodyText().empty()) return;
  if (!IsPlainFileName(info->fb_id)) {
    LOG(LS_WARNING) << "vcard picture for an unusable player id; not written";
    return;
  }
  std::string path = info->photoPath + info->fb_id;
  // The id "1001" becomes "1001.jpg", while "1001.png" stays as it is; the picture's real format
  // is not looked at.
  if (path.size() < 4 || (path.find(".png") == std::string::npos && path.find(".jpg") == std::string::npos)) {
    path += ".jpg";
  }
  info->photoPath = path;
  WritePicture(path, vcard->BodyText());
}

}  // namespace buzz
