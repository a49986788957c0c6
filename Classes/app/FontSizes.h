#pragma once
// The font sizes every screen sizes its labels with, and the safe-area
// arithmetic that keeps a node clear of the screen's cut-outs.
//
// Plain functions over plain values: the application object reads the host's
// font scale, the engine view's vertical scale, the host's layout size type
// and the visible width on the main thread and hands them in. Namespace
// appcore: the application core's plain decisions.

namespace appcore {

// The base sizes of RummyApplication's font-size getters, in design units
// of the 960 x 640 design resolution.
inline constexpr float kFontBaseVerySmall = 5.0f;      // GET_FONT_SIZE_VERY_SMALL
inline constexpr float kFontBaseVerySmallest = 9.0f;   // GET_FONT_SIZE_VERY_SMALLEST
inline constexpr float kFontBaseSmallest = 10.0f;      // GET_FONT_SIZE_SMALLEST
inline constexpr float kFontBaseSmaller = 12.0f;       // GET_FONT_SIZE_SMALLER
inline constexpr float kFontBaseSmall = 14.0f;         // GET_FONT_SIZE_SMALL
inline constexpr float kFontBaseRegular = 16.0f;       // GET_FONT_SIZE_REGULAR
inline constexpr float kFontBaseHeading = 17.0f;       // GET_FONT_SIZE_HEADING
inline constexpr float kFontBaseLarge = 17.0f;         // GET_FONT_SIZE_LARGE
inline constexpr float kFontBaseLarger = 19.0f;        // GET_FONT_SIZE_LARGER
inline constexpr float kFontBaseVeryVeryLarge = 25.0f; // GET_FONT_SIZE_VERY_VERY_LARGE

// What a font size depends on; nothing is cached, each getter reads them anew.
struct FontMetrics {
  float deviceFontScale = 1.0f;  // the host's font scale factor (GameHelper::getDeviceScaleFactorForFont)
  float viewScaleY = 1.0f;       // the engine view's vertical scale (frame pixels per design unit)
  float layoutFactor = 1.0f;     // CMainApp::isDeviceLayoutTypeLarge: 1.4 for type 3, 1.7 for type 4, else 1.0
};

// base x deviceFontScale / viewScaleY x layoutFactor. A factor that is not a
// finite number above 0 counts as 1, so an empty view (scale 0) or a broken
// host answer gives the base size rather than an infinite or vanishing one.
float fontSizeFor(float base, const FontMetrics& metrics);

// The two safe-area records of the application object (zero at start).
// safeArea: (first value, second value, left inset, right inset);
// androidSafeArea: the host's four numbers in the order the host passed them.
struct SafeAreaRecord {
  float first = 0.0f;
  float second = 0.0f;
  float leftInset = 0.0f;
  float rightInset = 0.0f;
};

// What setSafeArea stores of the host's four numbers.
struct SafeAreaReport {
  SafeAreaRecord safeArea;         // (p1, 0, 0, 0)
  SafeAreaRecord androidSafeArea;  // (p1, p2, p3, p4)
};
SafeAreaReport safeAreaFromHost(float p1, float p2, float p3, float p4);

// The x of a node at x with the anchor's x and the node's width: when its
// left edge (x - anchorX x width) lies left of the left inset, moved right
// to 10 units clear of the inset; otherwise x unchanged.
float leftPositionXAsPerSafeArea(float x, float anchorX, float width, float leftInset);

// The x of a node whose right edge (x + (1 - anchorX) x width) passes the
// visible width minus the right inset, moved left onto that limit (no
// margin); otherwise x unchanged.
float rightPositionXAsPerSafeArea(float x, float anchorX, float width, float visibleWidth, float rightInset);

}  // namespace appcore
