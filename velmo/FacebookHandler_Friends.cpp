// FacebookHandler: the invitable and game friends, fetched page by page from
// the Graph API through the framework's Facebook agent.

#include "FacebookHandler.h"

#include <rapidjson/document.h>

#include <utility>

#include "DocumentParse.h"

#include "engine/plugin/FacebookAgent.h"

namespace {

// Both paths start at "/me", so the Graph API picks the person from the session the agent holds.
constexpr const char* kInvitablePath = "/me/invitable_friends";
constexpr const char* kGameFriendsPath = "/me/friends";
// Asked for on each page. The server may send fewer, so the end of the list is judged by the
// paging block and not by the number of entries.
constexpr const char* kPageLimit = "1000";

std::string textMember(const rapidjson::Value& object, const char* name) {
  const auto it = object.FindMember(name);
  // A missing member or one of another type gives an empty text, since GetString may only be
  // called on a string value. An id sent as a number therefore comes back empty.
  return it != object.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString()) : std::string();
}

// picture.data.url, when both containers are objects and the url is a text.
std::string pictureOf(const rapidjson::Value& person) {
  const auto picture = person.FindMember("picture");
  if (picture == person.MemberEnd() || !picture->value.IsObject()) return std::string();
  const auto data = picture->value.FindMember("data");
  if (data == picture->value.MemberEnd() || !data->value.IsObject()) return std::string();
  return textMember(data->value, "url");
}

// The cursor of the next page, or "" on the last one.
std::string nextCursor(const rapidjson::Document& page) {
  const auto paging = page.FindMember("paging");
  if (paging == page.MemberEnd() || !paging->value.IsObject()) return std::string();
  const rapidjson::Value& p = paging->value;
  const auto cursors = p.FindMember("cursors");
  // The "after" cursor alone does not mean more data, as the Graph API can send it on the last
  // page too. Only the presence of "next" lets the fetch go on.
  if (!p.HasMember("next") || cursors == p.MemberEnd() || !cursors->value.IsObject()) return std::string();
  const auto after = cursors->value.FindMember("after");
  if (after == cursors->value.MemberEnd()) return std::string();
  // A cursor that is not a text (or is empty) ends the fetch rather than asking for the first page again.
  return after->value.IsString() ? std::string(after->value.GetString()) : std::string();
}

}  // namespace

void FacebookHandler::getInvitableFriends(FriendsCallback callback) {
  getInvitableFriends(getAccessToken(), std::move(callback));
}

// The token is not used here: the request carries just the limit and the cursor.
void FacebookHandler::getInvitableFriends(const std::string& /*accessToken*/, FriendsCallback callback) {
  // Pages are appended to this list, so it must start empty or the new result would follow
  // leftovers.
  m_invitableFriends.clear();
  requestFriendsPage(true, std::string());
  m_invitableFriendsCallback = std::move(callback);
}

void FacebookHandler::getGameFriends(FriendsCallback callback) { getGameFriends(getAccessToken(), std::move(callback)); }

void FacebookHandler::getGameFriends(const std::string& /*accessToken*/, FriendsCallback callback) {
  m_gameFriends.clear();
  requestFriendsPage(false, std::string());
  m_gameFriendsCallback = std::move(callback);
}

void FacebookHandler::requestFriendsPage(bool invitable, const std::string& cursor) {
  plugin::StringMap params;
  // The first page is asked for without "after"; later pages pass the cursor taken from the page
  // before.
  if (!cursor.empty()) params["after"] = cursor;
  params["limit"] = kPageLimit;
  std::weak_ptr<bool> alive = m_alive;
  plugin::FacebookAgent::getInstance()->api(
      invitable ? kInvitablePath : kGameFriendsPath, plugin::FacebookAgent::HttpMethod::Get, params,
      [this, alive, invitable](int code, const std::string& response) {
        // The answer can arrive after the handler is gone. The lambda holds only a weak reference
        // to m_alive, and this test must come before any use of this.
        if (alive.expired()) return;
        if (invitable) {
          onInvitableFriendsRetrieved(code, response);
        } else {
          onGameFriendsRetrieved(code, response);
        }
      });
}

// The status code is ignored; the body alone decides whether the fetch goes on or ends.
void FacebookHandler::onInvitableFriendsRetrieved(int /*code*/, const std::string& response) {
  onFriendsPage(true, response);
}

void FacebookHandler::onGameFriendsRetrieved(int /*code*/, const std::string& response) {
  onFriendsPage(false, response);
}

// Adds one page to the list, then either asks for the next page or delivers. Pages of 1000, 1000
// and 300 friends give one callback with 2300. If the third body cannot be parsed, the callback
// still comes, with the 2000 collected so far.
void FacebookHandler::onFriendsPage(bool invitable, const std::string& response) {
  std::vector<FacebookFriend>& list = invitable ? m_invitableFriends : m_gameFriends;
  rapidjson::Document page;
  // The object test guards the FindMember calls below, which rapidjson allows only on objects.
  const bool parsed = !velmo::parseJsonDocument(page, response).IsError() && page.IsObject();
  if (parsed) {
    const auto data = page.FindMember("data");
    if (data != page.MemberEnd() && data->value.IsArray()) {
      for (const rapidjson::Value& person : data->value.GetArray()) {
        if (!person.IsObject()) continue;
        // Only invitable friends get a picture address; for game friends the field stays empty.
        list.push_back({textMember(person, "name"), textMember(person, "id"),
                        invitable ? pictureOf(person) : std::string()});
      }
    }
    const std::string cursor = nextCursor(page);
    if (!cursor.empty()) {
      requestFriendsPage(invitable, cursor);
      // Leaves the list and the callback in place for the next answer.
      return;
    }
  }
  std::vector<FacebookFriend> collected;
  // Empties the member before the callback runs, so a callback that starts a new fetch does not
  // disturb the result it was given.
  collected.swap(list);
  // Works on a copy, because the callback may store a new one in the member while it is still
  // running.
  FriendsCallback callback = invitable ? m_invitableFriendsCallback : m_gameFriendsCallback;
  if (callback) callback(std::move(collected));
}
