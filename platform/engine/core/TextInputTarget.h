// TextInputTarget: what a phone's on-screen keyboard types into.
//
// A text field that starts editing sets itself as the Director's text-input
// target (Director::setTextInputTarget) and clears it when editing ends; the
// platform's keyboard input (the desktop window's typed text, Backspace and
// Return) reaches it through the Director's input queue, in order with
// touches and keys. At most one target at a time. Main thread only.
#pragma once

#include <string>

namespace engine {

class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    // Text typed (UTF-8, one or more characters).
    virtual void insertText(const std::string& typed) = 0;
    // The keyboard's delete key: removes the character before the caret.
    virtual void deleteBackward() = 0;
    // The keyboard's return ("done") key: ends editing.
    virtual void pressReturn() = 0;
};

}  // namespace engine
