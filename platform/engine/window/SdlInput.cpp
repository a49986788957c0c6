#include "engine/core/Director.h"
#include "engine/core/EventKeyboard.h"
#include "engine/window/SdlInput_internal.h"

namespace engine::internal {
namespace {

struct KeyMapping {
  SDL_Keycode sdl;
  KeyCode key;
};

struct EditingKeyMapping {
  SDL_Keycode sdl;
  Director::EditingKey editing;
  KeyCode otherwise;
};

// The keyboard's editing keys: they act on the field being edited, and are these keys when
// none is (Backspace is then the back key, as Escape always is).
constexpr EditingKeyMapping kEditingKeys[] = {
    {SDLK_BACKSPACE, Director::EditingKey::DeleteBackward, KeyCode::KEY_BACK},
    {SDLK_RETURN, Director::EditingKey::Return, KeyCode::KEY_ENTER},
    {SDLK_KP_ENTER, Director::EditingKey::Return, KeyCode::KEY_ENTER},
};

// Keys passed to the game.
constexpr KeyMapping kKeys[] = {
    {SDLK_ESCAPE, KeyCode::KEY_BACK},      {SDLK_AC_BACK, KeyCode::KEY_BACK},
    {SDLK_SPACE, KeyCode::KEY_SPACE},
    {SDLK_TAB, KeyCode::KEY_TAB},          {SDLK_DELETE, KeyCode::KEY_DELETE},
    {SDLK_HOME, KeyCode::KEY_HOME},        {SDLK_END, KeyCode::KEY_END},
    {SDLK_LEFT, KeyCode::KEY_LEFT_ARROW},  {SDLK_RIGHT, KeyCode::KEY_RIGHT_ARROW},
    {SDLK_UP, KeyCode::KEY_UP_ARROW},      {SDLK_DOWN, KeyCode::KEY_DOWN_ARROW},
    {SDLK_MENU, KeyCode::KEY_MENU},        {SDLK_PAUSE, KeyCode::KEY_PAUSE},
};

KeyCode keyFor(SDL_Keycode sdl) {
  for (const KeyMapping& m : kKeys) {
    if (m.sdl == sdl) return m.key;
  }
  if (sdl >= SDLK_a && sdl <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + (sdl - SDLK_a));
  }
  if (sdl >= SDLK_0 && sdl <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + (sdl - SDLK_0));
  }
  if (sdl >= SDLK_F1 && sdl <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_F1) + (sdl - SDLK_F1));
  }
  return KeyCode::KEY_NONE;
}

const EditingKeyMapping* editingKeyFor(SDL_Keycode sdl) {
  for (const EditingKeyMapping& m : kEditingKeys) {
    if (m.sdl == sdl) return &m;
  }
  return nullptr;
}

void queueMouse(EventTouch::EventCode code, int x, int y, const PictureFit& fit) {
  toPicturePixel(fit, x, y);
  Director* director = Director::getInstance();
  director->queueTouch(code, 0, director->convertToGL(Vec2(static_cast<float>(x), static_cast<float>(y))));
}

}  // namespace

WindowEventResult translateSdlEvent(const SDL_Event& event, bool& mouseDown, const PictureFit& fit) {
  switch (event.type) {
    case SDL_QUIT:
      return WindowEventResult::kQuit;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || mouseDown) return WindowEventResult::kNone;
      mouseDown = true;
      queueMouse(EventTouch::EventCode::BEGAN, event.button.x, event.button.y, fit);
      return WindowEventResult::kInput;
    case SDL_MOUSEMOTION:
      if (!mouseDown) return WindowEventResult::kNone;
      queueMouse(EventTouch::EventCode::MOVED, event.motion.x, event.motion.y, fit);
      return WindowEventResult::kInput;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !mouseDown) return WindowEventResult::kNone;
      mouseDown = false;
      queueMouse(EventTouch::EventCode::ENDED, event.button.x, event.button.y, fit);
      return WindowEventResult::kInput;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown) {
        mouseDown = false;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        queueMouse(EventTouch::EventCode::CANCELLED, x, y, fit);
        return WindowEventResult::kInput;
      }
      return WindowEventResult::kNone;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return WindowEventResult::kNone;
      const bool pressed = event.type == SDL_KEYDOWN;
      if (const EditingKeyMapping* editing = editingKeyFor(event.key.keysym.sym)) {
        Director::getInstance()->queueEditingKey(editing->editing, editing->otherwise, pressed);
        return WindowEventResult::kInput;
      }
      const KeyCode key = keyFor(event.key.keysym.sym);
      if (key == KeyCode::KEY_NONE) return WindowEventResult::kNone;
      Director::getInstance()->queueKey(key, pressed);
      return WindowEventResult::kInput;
    }
    case SDL_TEXTINPUT:
      // Typed text, UTF-8 (SDL sends it only while text input is on: followTextInputTarget).
      if (event.text.text[0] == '\0') return WindowEventResult::kNone;
      Director::getInstance()->queueText(event.text.text);
      return WindowEventResult::kInput;
    default:
      return WindowEventResult::kNone;
  }
}

void followTextInputTarget() {
  const bool wanted = Director::getInstance()->getTextInputTarget() != nullptr;
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace engine::internal
