#pragma once
// PopUpDialog: the one modal dialog of every screen. A dimmed full-screen
// backdrop, a white panel centred on the screen with an optional blue title
// header, a scrolling message and a row of up to two buttons: the green
// (positive) one and the yellow (negative) one.
//
// Main thread. Building a dialog attaches it to the running scene's own layer
// (its second child) at z-order 5000, so it shows at once; without a running
// scene or such a layer it stays unattached and shows nothing. The static
// factories hand the dialog to the engine's reference counting (the tree owns
// it once attached) and give it the caller's tag; the public constructor
// leaves the creating reference with the caller, who releases it after
// removeDialog.
//
// Node tags: the dialog carries the factory's tag; backdrop 10100, panel
// 10101 (child of the backdrop), header 10102 and inner panel 10103 (children
// of the panel), message scroll view 10107 (on the inner panel) holding the
// message label 10106 and the subtitle label 10105, the join-error row 101
// (z 101 on the inner panel, its buttons 2102), button row 2100 (z 100 on the
// panel) with the green button 2101 and the yellow button 2102, cross row
// 2120 (z 50 on the panel).
//
// Callback values (PopupCallback): 2 the green button, 1 the yellow one, 0
// the cross, the back key or a tap outside the panel of a cancelable dialog.
// The callback runs just before the dialog closes; the dialog stays alive
// until the handler returns, also when the callback itself removes it.
// Modal: the backdrop swallows every touch while the dialog is shown (its
// own buttons get their touches first), and every key release stops at it.

#include <functional>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "DialogHooks.h"
#include "DialogLayout.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "xmpp/records/JoinTableErrorButtons.h"

namespace engine {
class Event;
class MenuItem;
class Ref;
class Scale9Sprite;
class Touch;
namespace ui {
class RichText;
}
}  // namespace engine

class PopUpDialog : public engine::Layer, public AppPopUpDialog {
 public:
  static constexpr int kDialogZOrder = 5000;
  static constexpr int kBackdropTag = 10100;
  static constexpr int kPanelTag = 10101;
  static constexpr int kHeaderTag = 10102;
  static constexpr int kInnerPanelTag = 10103;
  static constexpr int kSubtitleLabelTag = 10105;
  static constexpr int kMessageLabelTag = 10106;
  static constexpr int kErrorRowTag = 101;
  static constexpr int kMessageScrollTag = 10107;
  static constexpr int kButtonRowTag = 2100;
  static constexpr int kPositiveButtonTag = 2101;
  static constexpr int kNegativeButtonTag = 2102;
  static constexpr int kCrossRowTag = 2120;
  static constexpr int kCrossButtonTag = 2121;
  static constexpr int kTablePictureTag = 10108;
  static constexpr int kSecondTablePictureTag = 10109;
  static constexpr int kUnselectedDoubleTag = 10207;
  static constexpr int kSelectedDoubleTag = 10208;
  static constexpr int kUnselectedSingleTag = 10209;
  static constexpr int kSelectedSingleTag = 10210;
  static constexpr int kTierChoiceTag = 6999;      // closing sends the layout to the server
  static constexpr int kSubLayerResetTag = 3216;   // closing resets the application's sub-layer
  static constexpr int kWebContainerTag = 10202;   // the tournament-winner page and the welcome content
  static constexpr int kWebViewTag = 9999999;
  static constexpr int kTableShuffleSubLayer = 27;
  // The stored setting that closing the card-layout choice sets to false.
  static constexpr const char* kWatcherFtueKey = "is_Watcher_User_FTUE";
  // The welcome pages (PopUpDialog_Welcome.cpp).
  static constexpr int kWelcomeBackgroundTag = 10200;
  static constexpr int kWelcomeHeaderTag = 10210;
  static constexpr int kWelcomeMenuTag = 10205;
  static constexpr int kWelcomeActionTag = 10204;
  static constexpr int kWelcomeActionLabelTag = 10203;
  static constexpr int kWelcomePreviousTag = 10211;
  static constexpr int kWelcomeNextTag = 10212;
  static constexpr int kWelcomeCrossTag = 10213;
  static constexpr int kWelcomeImageMenuTag = 10214;

  // The application operations the dialogs reach through hooks (DialogHooks.h).
  static void setHooks(DialogHooks hooks);
  static const DialogHooks& hooks();

  // ---- Factories (each builds, attaches and tags one new dialog) ----
  // Title "Quandrelo", no message, a yellow "Close"; no callback.
  static void createAndShowPopUpDialog(int tag);
  // Title "Quandrelo", the message, a yellow "Close"; no callback.
  static void createAndShowPopUpDialog(const std::string& message, int tag);
  // A message with a yellow "Close"; no callback.
  static void createAndShowPopUpDialog(const std::string& title, const std::string& message, int tag);
  // The message dialog, also removed from its parent `seconds` later (no
  // callback; closing it earlier stops the pending removal).
  static void createAndShowPopUpDialogWithAutoDismiss(const std::string& title, const std::string& message,
                                                      float seconds, int tag);
  // The same dialog as createAndShowPopUpDialog(title, message, tag); no cross shows.
  static void createAndShowPopUpDialogWithCrossButton(const std::string& title, const std::string& message, int tag);
  // Green `positive` (none when empty) and yellow `negative` ("Close" when
  // empty); green 2, yellow 1, back key or a tap outside the panel 0.
  static void createAndShowPopUpDialog(const std::string& title, const std::string& message,
                                       const std::string& positive, const std::string& negative,
                                       const PopupCallback& callback, int tag);
  // As the previous, with the green button on the left when positiveFirst
  // (else on the right) and the close cross shown when `cross`; taps outside
  // the panel do nothing, the back key and the cross give 0. Returns the dialog.
  static PopUpDialog* createAndShowPopUpDialog(const std::string& title, const std::string& message,
                                               const std::string& positive, const std::string& negative, bool cross,
                                               const PopupCallback& callback, int tag, bool positiveFirst);
  // The two-button form with a subtitle line (10105) over the message.
  static void createAndShowPopUpDialog(const std::string& title, const std::string& subTitle,
                                       const std::string& message, const std::string& positive,
                                       const std::string& negative, const PopupCallback& callback, int tag);
  // A row of one button per element over the yellow "Close": a row button
  // leaves the dialog open (its link needs the application's deep-link
  // handling, not offered to screens yet); "Close" gives 1, the back key or a
  // tap outside the panel 0.
  static void createAndShowPopUpDialogWithErrorBtns(const std::string& title, const std::string& message,
                                                    const std::vector<Zuver_Ediriz::JoinTableErrorButtons>& buttons,
                                                    const std::function<void(int)>& callback, int tag);
  // The subtitle kind. With acceptTouches the back key and taps outside give
  // 0 (standard handling); without, every touch is swallowed and keys do
  // nothing. With showCross the cross shows; it runs `crossCallback` when set,
  // else `callback` with 0.
  static void createAndShowCustomPopUpDialog(const std::string& title, const std::string& subTitle,
                                             const std::string& message, const std::string& positive,
                                             const std::string& negative, const PopupCallback& callback,
                                             const std::function<void()>& crossCallback, int tag, bool acceptTouches,
                                             bool showCross);
  // As the two-button form but an empty `negative` gives no yellow button;
  // the rich text (may be null) sits in the middle of the panel; the back key
  // and taps outside give 0 only when cancelable. Returns the dialog.
  static PopUpDialog* createAndShowPopUpDialogWithLinks(const std::string& title, const std::string& message,
                                                        const std::string& positive, const std::string& negative,
                                                        const PopupCallback& callback, engine::ui::RichText* richText,
                                                        int tag, bool cancelable);
  // The personalised-experience picture with its Proceed button, at z-order 5;
  // Proceed closes it (the flag has no effect). No back key, no tap outside.
  static void createPersonalisedExpPopup(const std::string& title, const std::string& body,
                                         const std::string& buttonText, bool flag, int tag);
  // The card-layout choice: "Choose your preferred card layout" with the
  // double and single tier pictures, the current layout shown as chosen.
  // Choosing the other layout stores it, re-synchronises the table and
  // closes; the chosen one does nothing. Cancelable; no button row. Opened
  // with tag 6999, every closing sends the current layout to the server.
  static void createTierSelectionPopup(int tag);
  // The table-shuffle dialog: title, message and two table pictures that
  // swap places every 2.0 s (from 1.0 s on) until its owner removes it; an
  // opaque backdrop, every touch swallowed, no back key. `seconds` has no
  // effect. Records sub-layer 27 and the table-shuffle flag.
  static void createPersonalisedTableShufflePopup(const std::string& title, const std::string& message,
                                                  float seconds, int tag);
  // The tournament-winner page: a default dialog with an in-app web page of
  // the address (only an address of the game's own hosts loads) and a green
  // cross; the cross and the back key close it. Keeps the engine's default tag.
  static void createAndShowTourneyWinenrPopup(const std::string& url);
  // The pushed welcome pages (DialogHooks::welcomePages) in a pager; nothing
  // without pages. The other form shows the given pages.
  static void createAndShowWelcomePopup();
  static void createAndShowWelcomePopup(const std::vector<Zuver_Ediriz::WelcomePopupData>& pages);

  // The message popup with a yellow "Close", attached at once; the caller
  // holds the creating reference.
  PopUpDialog(const std::string& title, const std::string& message);

  // ---- AppPopUpDialog ----
  // Replaces the message label's text (the layout stays); nothing without it.
  void setMessage(const std::string& text) override;
  // Calls RummyApplication::removeMessageDialogWithTimeout every `seconds`
  // until the dialog leaves the scene (one such timer; a second call only
  // changes its interval).
  void dismissDialogIn(int seconds) override;
  // Detaches the dialog from its parent, stopping its actions and timers.
  void removeDialog() override;

  // Stores the callback and shows the button row, built once: a second call
  // only swaps the callback and shows the existing row.
  void showPositiveNegativeButtons(const PopupCallback& callback);
  // A single green "Ok" (closes, then the callback); clears the cancel callback.
  void showOkButton(const std::function<void()>& callback);
  // A single green "Cancel" block (closes, then the callback); clears the other two callbacks.
  void showCancelButton(const std::function<void()>& callback);
  // The rating row: "ratenow.png" (2101, reports 2) and "ratelater.png" (2102, reports 1), built once.
  void showRatingbuttons(const PopupCallback& callback);
  // The welcome pager's page index (0 when it opens).
  int getWelcomePageIndex() const { return welcomePageIndex_; }

  bool getIsCancelable() const { return isCancelable_; }
  void setIsCancelable(bool cancelable) { isCancelable_ = cancelable; }
  bool isShowingCloseButton() const { return showingCloseButton_; }
  void setCrossButtonCallback(const std::function<void()>& callback) { crossCallback_ = callback; }
  const std::string& getMessage() const { return message_; }

  // Leaving the running scene cancels every timer scheduled on the dialog.
  void onExit() override;
  std::string getDescription() const override { return "PopUpDialog"; }

 private:
  struct Content {
    DialogLayout::PopupVariant variant = DialogLayout::PopupVariant::kMessage;
    std::string title;
    std::string subTitle;
    std::string message;
    std::string positive;
    std::string negative;
    PopupCallback callback;
    bool cross = false;
    bool positiveFirst = false;
    bool cancelable = true;
    bool acceptTouches = true;  // the custom kind: standard touch handling
    std::vector<Zuver_Ediriz::JoinTableErrorButtons> errorButtons;
  };
  // The content of a kind with texts and a callback (every factory's set-up).
  static Content textContent(DialogLayout::PopupVariant variant, const std::string& title, const std::string& subTitle,
                       const std::string& message, const std::string& positive, const std::string& negative,
                       const PopupCallback& callback);
  // Builds the dialog of the content and gives it the tag.
  static PopUpDialog* show(const Content& content, int tag);
  explicit PopUpDialog(const Content& content);
  void applyTutorialTexts(DialogLayout::PopupVariant variant);
  void raiseErrorRowAboveButtons();
  void runVariantCalls(const Content& content);
  // The personalised kind builds its own layout (PopUpDialog_Personalised.cpp).
  struct Personalised {};
  PopUpDialog(Personalised, const std::string& title, const std::string& body, const std::string& buttonText);

  // ---- Building (PopUpDialog.cpp) ----
  // The full-screen backdrop with the panel centred on it (not yet on the dialog).
  engine::Node* makeBackdrop(const engine::Color4B& colour);
  // Header, message area, then the backdrop onto the dialog and the dialog
  // onto the scene layer.
  void createAndShowPopUp(engine::Node* backdropNode);
  void addHeader(engine::Node* panelNode);
  void addMessageArea(engine::Node* panelNode, float headerHeight);
  // The subtitle label on the inner panel; returns the height it takes (0 without one).
  float addSubtitle(engine::Node* inner);
  void addErrorButtons(engine::Node* inner);
  // Removes the dialog `seconds` later, without removeDialog.
  void autoDismissPopup(float seconds);
  void attachToSceneLayer(int zOrder);
  void addRichtext(engine::ui::RichText* richText);
  engine::Node* backdrop() const;
  engine::Node* panel() const;

  // ---- The card-layout choice, the table shuffle and the tournament winner (PopUpDialog_Kinds.cpp) ----
  void addTierButtons(engine::Node* panelNode);
  // Shows the pictures of the chosen layout: double when `doubleChosen`.
  void showTierChoice(engine::Node* panelNode, bool doubleChosen);
  void chooseTier(bool doubleTier);
  void addTablePictures(engine::Node* scroll, float innerHeight);
  void animateImagesWithDelay(float elapsed);
  void showTourneyWinnerPopUp(const std::string& url);
  // The back action of an open web page (the welcome content or the winner page): it is removed.
  void closeWebPage();
  // The closing steps of the tags 6999 and 3216.
  void runClosingSteps();

  // ---- The welcome pages (PopUpDialog_Welcome.cpp) ----
  void showWelcomePopup();
  void showNextLayer(engine::Node* background);
  void addButtonsOnWelcomePopup(engine::Node* background);
  void addWelcomeContent(engine::Node* background, const Zuver_Ediriz::WelcomePopupData& page);
  void updateWelcomeActionButton(engine::Node* background, const Zuver_Ediriz::WelcomePopupData& page);
  void welcomeStep(int delta);
  void welcomeActionPressed();
  void welcomeImagePressed(const std::string& link);
  void openUrl(const std::string& address);
  engine::Node* welcomeBackground() const;

  // ---- Buttons, touches, keys and closing (PopUpDialog_Buttons.cpp) ----
  void showCrossButton();
  void removeCrossBtn();
  // A nine-slice face of the picture (a loaded sheet frame, else the file)
  // with the text in its centre; null without the picture.
  engine::Scale9Sprite* getSpriteWithText(const std::string& text, const std::string& picture,
                                          const engine::Color3B& color) const;
  // The standard handling: taps outside the panel close a cancelable dialog
  // as the back key does; plus the key listener.
  void acceptTouchesOnPopUp();
  // A listener that claims and swallows every touch and does nothing else.
  void swallowTouches(engine::Node* target);
  void addKeyListener();
  // Key releases stop at the dialog and do nothing, so the screen under it
  // does not act on them (its back key would ask to exit over the dialog).
  void swallowKeys();
  void onBackdropTouchEnded(engine::Touch* touch);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  void positiveNegativePressed(engine::Ref* sender);
  void crossPressed(engine::Ref* sender);
  void actionBtnPressed(const std::string& link);
  void proceedPressed(engine::Ref* sender);
  // The back key's closing: the cancel callback, else the ok callback, else
  // the callback with 0; then removeDialog.
  void closeWithoutChoice();
  void addSingleButton(engine::MenuItem* item, float heightFactor);
  // Stores the row's callback (clearing the single buttons' ones) and shows
  // an existing row; returns the panel when the row is still to be built,
  // else null.
  engine::Node* takeRowCallback(const PopupCallback& callback);
  void schedulerCallBack(float elapsed);

  bool isCancelable_ = true;
  std::string title_;
  std::string subTitle_;
  std::string message_;
  std::vector<Zuver_Ediriz::JoinTableErrorButtons> errorButtons_;
  std::function<void()> crossCallback_;
  std::string fontName_ = "roboto_regular.ttf";
  float fontSize_ = 0;
  float panelWidth_ = 0;
  float panelHeight_ = 0;
  float buttonBandHeight_ = 0;
  std::string positiveText_;
  std::string negativeText_;
  bool positiveFirst_ = false;
  engine::Size visibleSize_;
  PopupCallback callback_;
  std::function<void()> okCallback_;
  std::function<void()> cancelCallback_;
  bool showingCloseButton_ = false;
  bool tierChoice_ = false;
  bool showTableImages_ = false;
  bool tableImagesSwapped_ = false;
  int welcomePageIndex_ = 0;
  std::vector<Zuver_Ediriz::WelcomePopupData> welcomePages_;
};
