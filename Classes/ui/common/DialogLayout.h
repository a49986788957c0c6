#pragma once
// The layout decisions of the shared dialogs, as plain functions over plain
// values: the modal dialog's panel size, button texts and message area, the
// button faces, the loading box and the notice banner. PopUpDialog,
// LoadingDialog and NotificationLayer measure, ask here, then build.
//
// Static members without state; any thread.

#include <string>

#include "engine/core/Types.h"

class DialogLayout {
 public:
  // The construction variants of PopUpDialog that the factories use.
  enum class PopupVariant {
    kDefault,         // (): title "Quandrelo", a yellow "Close", no message
    kMessageOnly,     // (message): title "Quandrelo", a yellow "Close"
    kMessage,         // (title, message): a yellow "Close"
    kTwoButtons,      // (title, message, positive, negative, callback)
    kOrderedButtons,  // (..., cross, callback, tag, positiveFirst)
    kLinks,           // (..., callback, rich text, tag, cancelable)
    kSubtitle,        // (title, subtitle, message, positive, negative, callback)
    kCustom,          // the subtitle kind with its own touch handling and cross
    kJoinError,       // (title, message, error buttons, int callback)
    kTierChoice,      // the message kind while the card-layout choice is pending
    kTableShuffle,    // (title, message, seconds): no buttons, opaque backdrop
  };

  // The panel's width and height as fractions of the visible size.
  struct Fractions {
    float width = 0;
    float height = 0;
  };
  // "Important Confirmation!" with buttons gets a taller panel in portrait.
  static Fractions popupPanelFractions(PopupVariant variant, bool portrait, bool hasButtons, const std::string& title);

  // The yellow button's text: the given one, "Close" when it is empty; the
  // links kind keeps an empty text (no yellow button).
  static std::string negativeButtonText(PopupVariant variant, const std::string& negative);

  // The height kept for the button row under the message while the panel is
  // built: 8% of the panel in the message and join-error kinds, none in the
  // button kinds.
  static float initialButtonBand(PopupVariant variant, float panelHeight);

  // The green and yellow texts while the interactive tutorial runs: only
  // "Tap to Continue" in green, except for the tutorial's own questions
  // ("Exit tutorial now?", "Are you ready to declare", "tutorial session
  // again?", "Do you want to declare"), which get "Yes" and "No".
  struct ButtonTexts {
    std::string positive;
    std::string negative;
  };
  static ButtonTexts tutorialButtonTexts(const std::string& message);

  // A button face around its label: 200 wide and label height + 25 high, or
  // label width + 20 wide for a label wider than 180; in portrait label
  // width + 120 by label height + 30.
  static engine::Size buttonFaceSize(const engine::Size& label, bool portrait);

  // The message scroll view: its height (available minus the subtitle block
  // minus band + 45, or 10 without a band), the y of its centre on the inner
  // panel, and the height of its content (the view's, or the label's + 20
  // when the label is taller).
  static float messageScrollHeight(float available, float subtitleBlock, float band);
  static float messageScrollCentreY(float scrollHeight, float band);
  static float messageContentHeight(float scrollHeight, float labelHeight);

  // The top of the subtitle line on the inner panel: 20 under its top edge,
  // over the message's scroll view (which leaves the subtitle's height + 20).
  static float subtitleTopY(float innerHeight);

  // The join-error kind's message scroll view: 0.6 of the panel's height.
  static float errorScrollHeight(float panelHeight);
  // The y of the join-error button row's centre on the inner panel: 0.2 of
  // the panel's height, raised when needed so that the row stands clear
  // above the "Close" row (centred at 0.9 x band, as high as the band) with
  // a gap of 10; a row of `rowHeight` (0 before the band is known: 0.2).
  static float errorRowCentreY(float panelHeight, float band = 0, float rowHeight = 0);

  // The links kind's rich text: the panel's height between the title bar
  // and the button row (centred at 0.9 x band, as high as the band), 10 clear
  // of each, and the y of its centre on the panel. Without a title or a
  // button row the text reaches that edge of the panel (still 10 clear).
  struct TextBox {
    float centreY;
    float height;
  };
  static TextBox richTextBox(float panelHeight, float headerHeight, float band);

  // The gap between and around the items of a button row.
  static float buttonRowGap(float panelWidth, float totalItemWidth, int itemCount);

  // The loading box's side: half the smaller visible side, kept between 160
  // and 230; 290 in portrait.
  static float loadingBoxSide(const engine::Size& visible, bool portrait);

  // The notice banner layer's height: 0.15 of the visible height over the
  // tablet factor (1.33 on large screens, else 1).
  static float bannerLayerHeight(float visibleHeight, float tabletFactor);
  // A text whose box (1.2 x its width) would be wider than the screen wraps.
  static bool bannerWraps(float textWidth, float visibleWidth);
  // The red box: 1.2 x the text's width by 1.8 x its height; a wrapping
  // text (measured wrapped) gets the screen's width by 1.5 x its height.
  static engine::Size bannerBoxSize(const engine::Size& text, bool wraps, float visibleWidth);
};
