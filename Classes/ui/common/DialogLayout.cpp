/*
 * Works out dialog and banner sizes, positions and button texts from its arguments alone, without
 * keeping state or touching a node. Heights are measured up from the panel's bottom edge. Several
 * functions share the idea of a button band, a strip reserved at the bottom: a band of 0 means
 * none, and the content then reaches almost down to the edge.
 */
#include "DialogLayout.h"

#include <algorithm>

namespace {

constexpr const char* kImportantConfirmationTitle = "Important Confirmation!";

}  // namespace

DialogLayout::Fractions DialogLayout::popupPanelFractions(PopupVariant variant, bool portrait, bool hasButtons,
                                                          const std::string& title) {
  // An exact match, so a title differing in one character counts as ordinary. It only matters for
  // variants that leave the switch, and only in portrait.
  const bool important = title == kImportantConfirmationTitle;
  switch (variant) {
    case PopupVariant::kDefault:
    case PopupVariant::kMessageOnly:
      return portrait ? Fractions{0.9f, 0.28f} : Fractions{0.55f, 0.55f};
    case PopupVariant::kMessage:
      return portrait ? Fractions{0.9f, 0.5f} : Fractions{0.55f, 0.55f};
    case PopupVariant::kOrderedButtons:
    case PopupVariant::kSubtitle:
    case PopupVariant::kCustom:
    case PopupVariant::kJoinError:
      return portrait ? Fractions{0.9f, 0.32f} : Fractions{0.65f, 0.65f};
    case PopupVariant::kTierChoice:
      return portrait ? Fractions{0.9f, 0.5f} : Fractions{0.6f, 0.6f};
    case PopupVariant::kTableShuffle:
      return portrait ? Fractions{1.0f, 0.45f} : Fractions{0.75f, 0.75f};
    // Links with buttons share the two-button sizes below the switch.
    case PopupVariant::kLinks:
      if (!hasButtons) return portrait ? Fractions{0.9f, 0.48f} : Fractions{0.55f, 0.55f};
      break;
    case PopupVariant::kTwoButtons:
      break;
  }
  if (!portrait) return Fractions{0.65f, 0.65f};
  return important ? Fractions{0.9f, 0.55f} : Fractions{0.9f, 0.48f};
}

std::string DialogLayout::negativeButtonText(PopupVariant variant, const std::string& negative) {
  // These two variants drop the negative button even if a text was given. Links keep an empty text
  // as it is, and the rest turn it into "Close".
  if (variant == PopupVariant::kTierChoice || variant == PopupVariant::kTableShuffle) return "";
  if (!negative.empty() || variant == PopupVariant::kLinks) return negative;
  return "Close";
}

DialogLayout::ButtonTexts DialogLayout::tutorialButtonTexts(const std::string& message) {
  // Finds the phrase anywhere in the message, with case mattering. Any other message gets one
  // button, the empty second text standing for none.
  for (const char* question :
       {"Exit tutorial now?", "Are you ready to declare", "tutorial session again?", "Do you want to declare"}) {
    if (message.find(question) != std::string::npos) return ButtonTexts{"Yes", "No"};
  }
  return ButtonTexts{"Tap to Continue", ""};
}

float DialogLayout::initialButtonBand(PopupVariant variant, float panelHeight) {
  const bool banded = variant == PopupVariant::kMessage || variant == PopupVariant::kMessageOnly ||
                      variant == PopupVariant::kJoinError || variant == PopupVariant::kTierChoice;
  return banded ? 0.08f * panelHeight : 0.0f;
}

// Panel 500, header 60 and band 40 give top 430, bottom 66, height 364 and centre 248. A panel too
// low for its header and band gets height 0, not a negative one.
DialogLayout::TextBox DialogLayout::richTextBox(float panelHeight, float headerHeight, float band) {
  const float top = panelHeight - headerHeight - 10;
  const float bottom = (band > 0 ? 1.4f * band : 0) + 10;
  const float height = std::max(0.0f, top - bottom);
  return TextBox{bottom + height / 2, height};
}

float DialogLayout::subtitleTopY(float innerHeight) { return innerHeight - 20; }

float DialogLayout::errorScrollHeight(float panelHeight) { return 0.6f * panelHeight; }

float DialogLayout::errorRowCentreY(float panelHeight, float band, float rowHeight) {
  // Keeps the row's lower edge 10 above 1.4 bands. In a panel of 500 with band 40, a row 60 high
  // needs 96 and stays at 100; one 80 high moves up to 106.
  const float clear = band > 0 ? 1.4f * band + 10 + rowHeight / 2 : 0;
  return std::max(0.2f * panelHeight, clear);
}

engine::Size DialogLayout::buttonFaceSize(const engine::Size& label, bool portrait) {
  if (portrait) return engine::Size(label.width + 120, label.height + 30);
  // The two rules meet at a label width of 180, where both give 200, so the width never jumps.
  const float width = label.width > 180 ? label.width + 20 : 200;
  return engine::Size(width, label.height + 25);
}

// With 400 available, a subtitle block of 50 and band 40 the height is 265; without a band it is
// 340.
float DialogLayout::messageScrollHeight(float available, float subtitleBlock, float band) {
  return available - subtitleBlock - (band > 0 ? band + 45 : 10);
}

// Has to agree with messageScrollHeight: 265 with band 40 gives centre 212.5, so the area runs
// from 80 to 345, 5 below the subtitle block. Changing one set of margins means changing the
// other.
float DialogLayout::messageScrollCentreY(float scrollHeight, float band) {
  return scrollHeight / 2 + 5 + (band > 0 ? band + 35 : 0);
}

float DialogLayout::messageContentHeight(float scrollHeight, float labelHeight) {
  // Never lower than the scroll area, so a short text still fills it.
  return std::max(scrollHeight, labelHeight + 20);
}

float DialogLayout::buttonRowGap(float panelWidth, float totalItemWidth, int itemCount) {
  // Counts the gaps at both ends too: two items 300 wide together in a panel of 600 leave three
  // gaps of 100.
  return (panelWidth - totalItemWidth) / static_cast<float>(itemCount + 1);
}

float DialogLayout::loadingBoxSide(const engine::Size& visible, bool portrait) {
  if (portrait) return 290;
  const float side = 0.5f * std::min(visible.width, visible.height);
  // A landscape screen 800 by 400 gives 200; at 300 high, half is 150 and is raised to 160.
  return std::clamp(side, 160.0f, 230.0f);
}

float DialogLayout::bannerLayerHeight(float visibleHeight, float tabletFactor) {
  // A factor of zero or less counts as 1, which avoids the division by zero.
  return 0.15f * visibleHeight / (tabletFactor > 0 ? tabletFactor : 1.0f);
}

bool DialogLayout::bannerWraps(float textWidth, float visibleWidth) { return 1.2f * textWidth > visibleWidth; }

// wraps should be bannerWraps' answer for the same widths: text 900 wide on a screen of 1000 needs
// 1080 and so takes the full-width box.
engine::Size DialogLayout::bannerBoxSize(const engine::Size& text, bool wraps, float visibleWidth) {
  if (wraps) return engine::Size(visibleWidth, 1.5f * text.height);
  return engine::Size(1.2f * text.width, 1.8f * text.height);
}
