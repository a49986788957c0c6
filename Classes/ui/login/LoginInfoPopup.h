#pragma once
// LoginInfoPopup: the account-choice popup of the OTP panel (its dim layer,
// tag 69): the server's message as the title ("LINK ACCOUNT" in portrait),
// the accounts found for the identifier (Facebook accounts, then e-mail
// accounts, then "No, I want to create a new account") in a table, the
// close button and "Link my account" (72, label 71).
//
// Main thread. Built by OtpLayer::createInfoPopup; it swallows every touch
// that begins while it shows. The close button closes the OTP panel with
// it; "Link my account" hands the chosen row to the callback.

#include <functional>
#include <string>
#include <vector>

#include "LoginAccountList.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/extension/TableView.h"

class LoginInfoPopup : public engine::LayerColor,
                       public engine::extension::TableViewDataSource,
                       public engine::extension::TableViewDelegate {
 public:
  static constexpr int kDimTag = 69;
  static constexpr int kBoxTag = 73;
  static constexpr int kLinkTag = 72;
  static constexpr int kLinkLabelTag = 71;
  static constexpr const char* kNewAccountRow = "No, I want to create a new account";

  struct Rows {
    std::vector<Zuver_Ediriz::EmailIDStruct> accounts;
    std::vector<Zuver_Ediriz::EmailIDStruct> fbAccounts;
    std::string message;
  };
  // The rows of the list: every "fb" entry, every "email" entry and the new
  // account row, when there is any account; the first "message" entry.
  static Rows rowsFor(const LoginAccountList& list);

  using LinkCallback = std::function<void(const Zuver_Ediriz::EmailIDStruct& chosen)>;
  static LoginInfoPopup* create(const LoginAccountList& list, bool portrait, LinkCallback onLink);

  const Rows& rows() const { return rows_; }
  // The chosen row (-1: none); touching it again clears the choice.
  int chosenRow() const { return chosen_; }
  // Forgets the choice and hides its mark (the sign-up form was closed).
  void clearChoice();
  static constexpr int kRowBackgroundTag = 70;
  static constexpr int kRowMarkTag = 60;
  static constexpr int kRowLabelTag = 10010;
  // A row text that is part of a Facebook account's name is taken as a
  // Facebook account by the confirm button.
  static bool isFacebookChoice(const Rows& rows, const std::string& text);
  // The confirm button's text after a row was touched: "LOGIN" for a chosen
  // Facebook account, "Create account" for the new-account row, else "Link my account".
  static std::string confirmLabel(const Rows& rows, const std::string& touched, bool chosen);

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView*) override {
    return static_cast<ssize_t>(rows_.accounts.size());
  }
  void tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

  std::string getDescription() const override { return "LoginInfoPopup"; }

 private:
  LoginInfoPopup() = default;
  void build();
  void addTitle(engine::Node* box);
  void addLinkButton(engine::Node* box);

  Rows rows_;
  bool portrait_ = false;
  LinkCallback onLink_;
  int chosen_ = -1;
  engine::Size cellSize_;
};
