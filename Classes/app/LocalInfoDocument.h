#pragma once
// The local information file of the static content server, read into plain
// values, and the small rules the application applies to them. No side
// effects: RummyApplication_LocalInfo.cpp stores and shows what these give.
//
// The document is a JSON object. A section is kept when its key is present
// and holds an array ("Orientation", "Att", "GooglePlayConfirmation" and
// "WelcomeMsg" also need at least one element; "WebviewHeader" needs an
// object first). Array elements that are not objects are skipped; a member
// that is missing reads as empty text, a string as itself, an integer as its
// decimal text, anything else as empty text. Other keys are ignored.

#include <optional>
#include <string>
#include <vector>

struct LocalInfoDocument {
  struct Orientation {
    std::string date;  // "day/month/year"
    std::string ori;   // orientation word
  };
  struct SignUpLine {
    std::string image;
    std::string text;
  };
  struct AttPrompt {
    std::string header;
    std::string msg;
    std::string btntxt;
  };
  struct StoreConfirmation {
    std::string title;
    std::string textNew;
    std::string buttonLabel;
    std::string permissionDisclosure;  // decimal digits
    std::string ageGetting;            // decimal digits
  };
  struct Welcome {
    std::string platform;
    std::string minappversion;
    std::string maxappversion;
    std::string text;
  };
  struct WebviewHeader {
    std::string r;
    std::string g;
    std::string b;
    std::string a;
    std::string txtColor;
  };

  bool parsed = false;  // the text was a JSON object
  std::optional<std::vector<Orientation>> orientation;
  std::optional<std::vector<SignUpLine>> signUpInfo;
  std::optional<std::vector<AttPrompt>> att;
  std::optional<std::vector<StoreConfirmation>> googlePlayConfirmation;
  std::optional<std::vector<Welcome>> welcomeMsg;
  std::optional<WebviewHeader> webviewHeader;

  // Never throws; text that is not a JSON object gives parsed false and no section.
  static LocalInfoDocument parse(const std::string& text);

  // Days from the local midnight of the date "day/month/year" to the local
  // midnight of the day `nowSeconds` (seconds since 1970) falls on: positive
  // for a past date, 0 for today, negative for a future one. None when the
  // date is not three numbers separated by "/" (day 1-31, month 1-12, year
  // 1900-9999).
  static std::optional<double> daysSince(const std::string& date, double nowSeconds);

  // A welcome text is for this app when its platform is the host's and the
  // app version is above its minimum and not above its maximum, compared as
  // plain strings byte by byte.
  static bool welcomeMatches(const Welcome& welcome, const std::string& platform, const std::string& appVersion);

  // A consent switch: none when the text is empty or holds anything but
  // decimal digits; otherwise accepted exactly when the number is 0.
  static std::optional<bool> consentAccepted(const std::string& digits);

  // Where a full reading turns the screen when the stored orientation
  // changes: "landscape" after "portrait", "portrait" after anything else.
  static std::string rotationTargetAfter(const std::string& previous);
};
