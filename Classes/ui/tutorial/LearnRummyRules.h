#pragma once
// The rows of the learn menu (LearnRummy): titles in display order, which are
// section headers, web pages or lessons, their journey events, the cell
// sizes by orientation and the FAQ address. Pure functions.

#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace learn {

enum class RowKind { kHeader, kWebPage, kLesson };
enum class Lesson { kNone, kInteractive, kPickCard, kThrowCard, kDeclareCards };

struct Row {
  const char* title;
  RowKind kind;
  const char* journeyEvent;  // "" for headers
  Lesson lesson;             // kNone for headers and web pages
};

const std::vector<Row>& rows();
// A row is a header when its title is one of the three header titles.
bool isSectionTitle(const std::string& title);
// The lesson of a chosen title (kNone for any other text).
Lesson lessonForTitle(const std::string& title);

engine::Size rowSize(float visibleWidth, bool portrait);
engine::Size sectionSize(float visibleWidth, bool portrait);

// <login domain>/faqs.php?os=<platform>
std::string faqAddress(const std::string& loginDomain, const std::string& platform);

// The help layers' tags on the menu.
constexpr int kPickAndThrowTag = 583;
constexpr int kDeclarationTag = 584;
// The menu's tag on the lobby.
constexpr int kMenuTag = 113;

}  // namespace learn
