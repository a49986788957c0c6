/*
 * Keeps the learn menu as one fixed table and answers questions about it by exact title. The menu
 * copies the titles in table order, then comes back with a title to learn whether it is a header
 * or which lesson it opens. Cell sizes and the FAQ address are worked out from the arguments
 * alone.
 */
#include "LearnRummyRules.h"

namespace learn {

// Built on the first call and kept, so the returned reference stays valid. Titles act as keys and
// must stay distinct.
const std::vector<Row>& rows() {
  static const std::vector<Row> kRows = {
      {"Quandrelo Rules", RowKind::kHeader, "", Lesson::kNone},
      {"Learn Rummy", RowKind::kWebPage, "Lobby_Rules_Learn_Rummy", Lesson::kNone},
      {"Quandrelo FAQ", RowKind::kWebPage, "Lobby_Rules_Quandrelo_FAQ", Lesson::kNone},
      {"Watch Video Tutorial", RowKind::kWebPage, "Lobby_Rules_Watch_Video_Tutorial", Lesson::kNone},
      {"Quick Quandrelo Tutorial", RowKind::kWebPage, "Lobby_Rules_Quick_Quandrelo_Tutorial", Lesson::kNone},
      {"Safe & Secure Platform", RowKind::kHeader, "", Lesson::kNone},
      {"How do we protect the game?", RowKind::kWebPage, "Lobby_Rules_Video_Protect_Game", Lesson::kNone},
      {"How do we shuffle the deck?", RowKind::kWebPage, "Lobby_Rules_Video_Shuffle_Deck", Lesson::kNone},
      {"User Interface Options", RowKind::kHeader, "", Lesson::kNone},
      {"Learn Quandrelo interactively", RowKind::kLesson, "Lobby_Rules_Learn_Quandrelo_Interactively",
       Lesson::kInteractive},
      {"How to pick a card?", RowKind::kLesson, "Lobby_Rules_Interface_Options_Pick_Card", Lesson::kPickCard},
      {"How to throw a card?", RowKind::kLesson, "Lobby_Rules_Interface_Options_Throw_Card", Lesson::kThrowCard},
      {"How to declare cards?", RowKind::kLesson, "Lobby_Rules_Interface_Options_Declare_Card", Lesson::kDeclareCards},
  };
  return kRows;
}

bool isSectionTitle(const std::string& title) {
  for (const Row& row : rows()) {
    if (row.kind == RowKind::kHeader && title == row.title) return true;
  }
  return false;
}

// Headers, web pages and an empty title give kNone, which the menu takes as "no lesson".
Lesson lessonForTitle(const std::string& title) {
  for (const Row& row : rows()) {
    if (row.kind == RowKind::kLesson && title == row.title) return row.lesson;
  }
  return Lesson::kNone;
}

engine::Size rowSize(float visibleWidth, bool portrait) { return engine::Size(visibleWidth, portrait ? 130 : 80); }

engine::Size sectionSize(float visibleWidth, bool portrait) { return engine::Size(visibleWidth, portrait ? 100 : 50); }

// Joined as given: domain D and platform P make D/faqs.php?os=P, so the domain should come without
// a closing slash.
std::string faqAddress(const std::string& loginDomain, const std::string& platform) {
  return loginDomain + "/faqs.php?os=" + platform;
}

}  // namespace learn
