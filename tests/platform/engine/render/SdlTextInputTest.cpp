// Typing through the desktop window: SDL events go through the window's translation and the
// Director's input queue into a real EditBox on the running scene (SDL's "dummy" video driver,
// no display needed).
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/Scene.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/EditBox.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/SdlInput_internal.h"

namespace engine {
namespace {

using ui::EditBox;
using ui::EditBoxDelegate;

// The box lies at the middle of the 960 x 640 frame; frame pixels have a top-left origin.
constexpr int kBoxX = 480;
constexpr int kBoxY = 320;

class EndLog : public EditBoxDelegate {
 public:
  void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction action) override {
    ends.push_back(action == EditBoxEndAction::RETURN ? "return" : "other");
  }
  void editBoxReturn(EditBox*) override {}
  std::vector<std::string> ends;
};

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, bool down = true) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event text(const char* typed) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, typed, sizeof(e.text.text));
  return e;
}

// One press and release of a key, as a keyboard sends it.
std::vector<SDL_Event> stroke(SDL_Keycode sym) { return {key(sym), key(sym, false)}; }

// What a player does: tap the box, type a character at a time (SDL sends the key and then
// its text), with the key strokes a keyboard sends alongside.
std::vector<SDL_Event> tapBox() { return {mouse(SDL_MOUSEBUTTONDOWN, kBoxX, kBoxY), mouse(SDL_MOUSEBUTTONUP, kBoxX, kBoxY)}; }

std::vector<SDL_Event> typed(const std::string& characters) {
  std::vector<SDL_Event> events;
  for (char c : characters) {
    const char one[2] = {c, '\0'};
    events.push_back(key(static_cast<SDL_Keycode>(c)));
    events.push_back(text(one));
    events.push_back(key(static_cast<SDL_Keycode>(c), false));
  }
  return events;
}

std::vector<SDL_Event> operator+(std::vector<SDL_Event> a, const std::vector<SDL_Event>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class SdlTextInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Scene* scene = Scene::create();
    box_ = EditBox::create(Size(300, 40), static_cast<Scale9Sprite*>(nullptr));
    box_->setPosition(Vec2(kBoxX, 640 - kBoxY));
    box_->setDelegate(&delegate_);
    scene->addChild(box_);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode k, Event*) { keys_.push_back(name(k) + " down"); };
    keys->onKeyReleased = [this](KeyCode k, Event*) { keys_.push_back(name(k) + " up"); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
    Director::getInstance()->runWithScene(scene);
    driver_.tick();
  }
  static std::string name(KeyCode k) {
    if (k == KeyCode::KEY_BACK) return "back";
    if (k == KeyCode::KEY_ENTER) return "enter";
    return "key " + std::to_string(static_cast<int>(k));
  }
  // Translates the events as the window does, one frame per call.
  void frame(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) internal::translateSdlEvent(e, mouseDown_, fit_);
    driver_.tick();
  }
  // Only the back key and Enter: the letters' and digits' own key events are not what a
  // case is about.
  std::vector<std::string> backAndEnter() const {
    std::vector<std::string> out;
    for (const std::string& k : keys_) {
      if (k.rfind("back", 0) == 0 || k.rfind("enter", 0) == 0) out.push_back(k);
    }
    return out;
  }

  TestDriver driver_;
  EditBox* box_ = nullptr;
  EndLog delegate_;
  std::vector<std::string> keys_;
  bool mouseDown_ = false;
  internal::PictureFit fit_;
};

struct TypingCase {
  const char* name;
  EditBox::InputMode mode;
  int maxLength;
  std::vector<std::vector<SDL_Event>> frames;  // the window's frames, each ticked
  const char* text;                            // the box's text after them
  bool editing;                                // still editing after them
  std::vector<std::string> keys;               // back and Enter events the game got
  std::vector<std::string> ends;               // how editing ended
};

TEST_F(SdlTextInputTest, TypedTextAndEditingKeysReachTheBoxBeingEdited) {
  using Mode = EditBox::InputMode;
  const std::vector<TypingCase> cases = {
      {"letters", Mode::SINGLE_LINE, 0, {tapBox(), typed("Abc")}, "Abc", true, {}, {}},
      {"digits in a number field", Mode::NUMERIC, 10, {tapBox(), typed("9000000001")}, "9000000001", true, {}, {}},
      {"the number field keeps digits only", Mode::NUMERIC, 0, {tapBox(), typed("4a2-")}, "42", true, {}, {}},
      {"the maximum length holds", Mode::PHONE_NUMBER, 4, {tapBox(), typed("123456")}, "1234", true, {}, {}},
      {"UTF-8 text, counted in characters", Mode::ANY, 3,
       {tapBox(), {text("\xC3\xA9"), text("\xE6\x97\xA5\xE6\x9C\xAC"), text("x")}}, "\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC",
       true, {}, {}},
      {"Backspace while editing deletes, UTF-8 too, and is no back key", Mode::ANY, 0,
       {tapBox(), {text("ab\xC3\xA9")}, stroke(SDLK_BACKSPACE) + stroke(SDLK_BACKSPACE)}, "a", true, {}, {}},
      {"Backspace on an empty box does nothing", Mode::ANY, 0, {tapBox(), stroke(SDLK_BACKSPACE)}, "", true, {}, {}},
      {"Backspace with no box editing is the back key", Mode::ANY, 0, {stroke(SDLK_BACKSPACE)}, "", false,
       {"back down", "back up"}, {}},
      {"text with no box editing goes nowhere", Mode::ANY, 0, {typed("xy")}, "", false, {}, {}},
      {"Return ends editing as the keyboard's done key", Mode::ANY, 0,
       {tapBox(), typed("ab"), stroke(SDLK_RETURN), typed("c"), stroke(SDLK_BACKSPACE)}, "ab", false,
       {"back down", "back up"}, {"return"}},
      {"the keypad's Enter too", Mode::NUMERIC, 0, {tapBox(), typed("7"), stroke(SDLK_KP_ENTER)}, "7", false, {},
       {"return"}},
      {"Return with no box editing is Enter", Mode::ANY, 0, {stroke(SDLK_RETURN)}, "", false, {"enter down", "enter up"},
       {}},
      {"Escape stays the back key while editing", Mode::ANY, 0, {tapBox(), typed("a"), stroke(SDLK_ESCAPE)}, "a", true,
       {"back down", "back up"}, {}},
      {"a tap and the keys after it in one frame act in order", Mode::ANY, 0,
       {tapBox() + typed("hi") + stroke(SDLK_BACKSPACE)}, "h", true, {}, {}},
      {"a key pressed while editing and let go after it ended sends nothing", Mode::ANY, 0,
       {tapBox(), {key(SDLK_BACKSPACE)}, {key(SDLK_RETURN)}, {key(SDLK_BACKSPACE, false), key(SDLK_RETURN, false)}},
       "", false, {}, {"return"}},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    box_->closeKeyboard();
    box_->setText("");
    box_->setInputMode(c.mode);
    box_->setMaxLength(c.maxLength);
    keys_.clear();
    delegate_.ends.clear();
    for (const auto& events : c.frames) frame(events);
    EXPECT_EQ(std::string(box_->getText()), c.text);
    EXPECT_EQ(box_->isEditing(), c.editing);
    EXPECT_EQ(backAndEnter(), c.keys);
    EXPECT_EQ(delegate_.ends, c.ends);
  }
}

// A box that leaves the scene while editing takes no more text, and the back key is Backspace
// again.
TEST_F(SdlTextInputTest, ABoxThatLeftWhileEditingGetsNoText) {
  frame(tapBox() + typed("a"));
  ASSERT_EQ(Director::getInstance()->getTextInputTarget(), box_);
  RefPtr<EditBox> keep(box_);
  box_->removeFromParent();
  EXPECT_EQ(Director::getInstance()->getTextInputTarget(), nullptr);
  frame(typed("b") + stroke(SDLK_BACKSPACE));
  EXPECT_STREQ(keep->getText(), "a");
  EXPECT_EQ(backAndEnter(), (std::vector<std::string>{"back down", "back up"}));
}

// SDL's text input is on while a box edits, as a phone's keyboard is open, and the window's
// own loop types into the box.
TEST_F(SdlTextInputTest, TheWindowTurnsTextInputOnWhileABoxEditsAndTypesIntoIt) {
  ASSERT_TRUE(DesktopWindow::isDisplayAvailable());
  internal::followTextInputTarget();
  EXPECT_FALSE(SDL_IsTextInputActive()) << "off while nothing edits";
  box_->openKeyboard();
  internal::followTextInputTarget();
  EXPECT_TRUE(SDL_IsTextInputActive());
  box_->closeKeyboard();
  internal::followTextInputTarget();
  EXPECT_FALSE(SDL_IsTextInputActive());

  box_->setInputMode(EditBox::InputMode::NUMERIC);
  box_->openKeyboard();
  internal::followTextInputTarget();
  for (SDL_Event e : typed("4249") + stroke(SDLK_BACKSPACE) + typed("2")) ASSERT_EQ(SDL_PushEvent(&e), 1);
  DesktopWindow::Options options;
  options.maxFrames = 2;
  Director::getInstance()->setAnimationInterval(0.001);
  DesktopWindow window(options);
  ASSERT_TRUE(window.run());
  EXPECT_STREQ(box_->getText(), "4242");
  EXPECT_TRUE(backAndEnter().empty());
}

}  // namespace
}  // namespace engine
