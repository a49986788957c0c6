// The dialogs asking the application itself once the screens are installed:
// the welcome pager shows the pages the application kept from the last push,
// the table-shuffle dialog sets the application's flag, and the running
// tutorial gives dialogs the tutorial's button texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/common/CommonTestApp.h"
#include "xmpp/records/WelcomePopupDataStruct.h"

namespace {

using Page = Zuver_Ediriz::WelcomePopupData;

// Every page made here has the same header address, the one headerFromArt answers with a local
// picture. Pages differ only in their text.
Page textPage(const std::string& text) {
  Page page;
  page.datatype = "text";
  page.top_header_url = "https://cdn.game.test/header-1.png";
  page.text = text;
  page.action_btn_text = "PLAY NOW";
  page.action_btn_link_deeplink = "fennolixquandrelo://lobby?tab=cash";
  return page;
}

class ApplicationDialogHooksTest : public ScreenHarness {
 protected:
  // The header picture stands for a placeholder of the art folder; the other
  // hooks stay as the screens' installation filled them.
  static void headerFromArt() {
    // Works on a copy of the current hooks and sets the whole back with one member changed.
    // Starting from an empty DialogHooks would drop what the installation filled in.
    DialogHooks hooks = PopUpDialog::hooks();
    hooks.localFileFor = [](const std::string& address) -> std::string {
      return address == "https://cdn.game.test/header-1.png" ? std::string(RUMMY_RESOURCES_DIR) + "/art/Table-1.png"
                                                             : std::string();
    };
    PopUpDialog::setHooks(hooks);
  }
  // The dialogs leave the tree while their hooks are still in place, and only then are the hooks
  // emptied. They are held statically by PopUpDialog, so a later test would otherwise inherit the
  // header picture from this one.
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    PopUpDialog::setHooks(DialogHooks{});
    ScreenHarness::TearDown();
  }
  // Gives the first PopUpDialog on the scene layer, whichever kind it is, or null when there is no
  // layer or no dialog. The tests therefore call it with at most one dialog open.
  PopUpDialog* pager() const {
    engine::Node* layer = sceneLayer();
    if (!layer) return nullptr;
    for (engine::Node* node : layer->getChildren()) {
      if (auto* dialog = dynamic_cast<PopUpDialog*>(node)) return dialog;
    }
    return nullptr;
  }
  // The application keeps a pushed record without showing it yet.
  void keep(std::vector<Page> pages) {
    auto record = std::make_unique<Zuver_Ediriz::WelcomePopupDataStruct>();
    record->popups = std::move(pages);
    app_->welcomePopupDataInfoRecived(record.release(), false);
  }
  // The text sits two levels down: the item's first child is its face, and the face's first child
  // is the label. A null item or a missing level gives an empty string, so a failed lookup shows
  // up as a text mismatch instead of a crash.
  static std::string faceText(engine::Node* item) {
    if (!item || item->getChildren().empty() || item->getChildren().front()->getChildren().empty()) return "";
    auto* label = dynamic_cast<engine::Label*>(item->getChildren().front()->getChildren().front());
    return label ? label->getString() : "";
  }
};

// The pushed flag tells "no record at all" from "a record with no pages"; the page count matters
// only when it is set.
struct KeptCase {
  const char* name;
  bool pushed;
  int pages;
  bool pagerShown;
};

TEST_F(ApplicationDialogHooksTest, TheWelcomePagerShowsWhatTheApplicationKept) {
  const std::vector<KeptCase> cases{
      {"nothing pushed", false, 0, false}, {"an empty push", true, 0, false}, {"two pages", true, 2, true}};
  for (const KeptCase& c : cases) {
    // A new application for each case, so that pages kept in one case cannot show in the next. The
    // header hook follows it, because the start-up fills the dialog hooks again and would
    // overwrite it.
    useApplication<CommonTestApp>();
    headerFromArt();
    runLobby();
    std::vector<Page> pages;
    for (int i = 0; i < c.pages; ++i) pages.push_back(textPage("Page " + std::to_string(i + 1)));
    if (c.pushed) keep(pages);
    PopUpDialog::createAndShowWelcomePopup();
    PopUpDialog* dialog = pager();
    EXPECT_EQ(dialog != nullptr, c.pagerShown) << c.name;
    // The first two cases end here, since without pages no pager opens.
    if (!dialog) continue;
    EXPECT_EQ(dialog->getWelcomePageIndex(), 0) << c.name;
    // Two pages: next goes to the second, and on round to the first.
    driver_->tap(driver_->findByTagPath("10200/10205/" + std::to_string(PopUpDialog::kWelcomeNextTag), dialog));
    EXPECT_EQ(dialog->getWelcomePageIndex(), 1) << c.name;
    screenshot("common", "welcome_kept_pages");
    driver_->tap(driver_->findByTagPath("10200/10205/" + std::to_string(PopUpDialog::kWelcomeNextTag), dialog));
    EXPECT_EQ(dialog->getWelcomePageIndex(), 0) << c.name;
    dialog->removeDialog();
  }
}

TEST_F(ApplicationDialogHooksTest, ANewPushReplacesThePagesThePagerShows) {
  headerFromArt();
  runLobby();
  keep({textPage("Old 1"), textPage("Old 2")});
  // The second record takes the place of the first. Were the pages added up, the pager would hold
  // three and have its next arrow.
  keep({textPage("New only")});
  PopUpDialog::createAndShowWelcomePopup();
  PopUpDialog* dialog = pager();
  ASSERT_NE(dialog, nullptr);
  // One page: no arrows to page with.
  EXPECT_EQ(driver_->findByTagPath("10200/10205/" + std::to_string(PopUpDialog::kWelcomeNextTag), dialog), nullptr);
}

TEST_F(ApplicationDialogHooksTest, TheTableShuffleDialogSetsTheApplicationsFlag) {
  runLobby();
  EXPECT_FALSE(app_->isTableShufflingPopupShowing());
  // The dialog is given no application, so the flag can change only through what the installed
  // screens connected.
  PopUpDialog::createPersonalisedTableShufflePopup("Table shuffle", "Finding you a new table...", 3, 77);
  EXPECT_TRUE(app_->isTableShufflingPopupShowing());
}

TEST_F(ApplicationDialogHooksTest, TheRunningTutorialGivesDialogsItsButtonTexts) {
  runLobby();
  const std::vector<std::pair<bool, std::string>> cases{{false, "Ok"}, {true, "Tap to Continue"}};
  // The first dialog stays on the layer while the second opens. Tags 60 and 61 keep the lookup
  // from finding the earlier one.
  int tag = 60;
  for (const auto& [running, text] : cases) {
    app_->setInteractiveTutorialStarted(running);
    // The caller passes "Ok" in both cases, so "Tap to Continue" in the second comes from the
    // tutorial flag and replaces the caller's text.
    PopUpDialog::createAndShowPopUpDialog("Tutorial", "Pick a card from the deck.", "Ok", "Cancel", [](int) {}, tag);
    auto* dialog = dynamic_cast<PopUpDialog*>(child(tag));
    ASSERT_NE(dialog, nullptr) << running;
    EXPECT_EQ(faceText(driver_->findByTagPath("10100/10101/2100/2101", dialog)), text) << running;
    ++tag;
  }
  app_->setInteractiveTutorialStarted(false);
}

}  // namespace
