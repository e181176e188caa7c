/*
 * Draws the test ads: a full-screen card driven by a clock of its own, and a plain banner strip.
 * The screen builds its card in awake, then counts time in update and rewrites the texts and the
 * close button from that time. It decides nothing about the ad's outcome; it tells the SDK when
 * the ad has been watched or close is pressed, and the SDK takes the screen down.
 */
#include "platform/ads_sim/simulated_ad_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads_sim/simulated_mediation_sdk.h"
#include "platform/engine.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/ui_layout.h"

namespace convoy::platform {
namespace {

using namespace layout;

constexpr Color kBackdrop{14, 16, 22, 255};
constexpr Color kCard{246, 246, 242, 255};
constexpr Color kInk{34, 38, 46, 255};
constexpr Color kMuted{104, 110, 122, 255};
constexpr Color kRing{60, 130, 220, 255};
constexpr Color kCloseFace{70, 74, 84, 255};
constexpr Color kBannerFace{252, 214, 74, 255};

TextLabel& Line(SceneObject& parent, std::string name, Vec2 position, Vec2 size, float fontSize, Color color,
                bool bold, std::string_view text) {
    SceneObject& object = Element(parent, std::move(name), kTop, kCentre, position, size);
    TextLabel& label = Text(object, fontSize, color, bold);
    label.setText(text);
    return label;
}

}  // namespace

// sdk is kept as a reference, so it must outlive the screen.
SimulatedAdScreen::SimulatedAdScreen(SimulatedMediationSdk& sdk, MediationFormat format, double adSeconds,
                                     double closeAfterSeconds)
    : sdk_(sdk), format_(format), adSeconds_(adSeconds), closeAfterSeconds_(closeAfterSeconds) {}

double SimulatedAdScreen::remainingSeconds() const { return std::max(0.0, adSeconds_ - elapsed_); }

void SimulatedAdScreen::awake() {
    SceneObject& root = sceneObject();
    Plain(Cover(root, "Backdrop"), kBackdrop, true);
    SceneObject& card = Element(root, "Card", kCentre, kCentre, {0.0f, 0.0f}, {440.0f, 600.0f});
    Plain(card, kCard, true);
    const bool rewarded = format_ == MediationFormat::Rewarded;
    Line(card, "Title", {0.0f, -70.0f}, {380.0f, 60.0f}, 46.0f, kInk, true, "Test ad");
    Line(card, "Format", {0.0f, -130.0f}, {380.0f, 36.0f}, 26.0f, kMuted, false,
         rewarded ? "Rewarded video" : "Interstitial");
    SceneObject& ring = Element(card, "Ring", kTop, kCentre, {0.0f, -290.0f}, {170.0f, 170.0f});
    Plain(ring, kRing, false);
    SceneObject& count = Element(ring, "Count", kCentre, kCentre, {0.0f, 0.0f}, {150.0f, 110.0f});
    countdown_ = count.refTo(Text(count, 80.0f, kWhite, true));
    TextLabel& note = Line(card, "Note", {0.0f, -440.0f}, {400.0f, 40.0f}, 24.0f, kMuted, false, "");
    note_ = note.sceneObject().refTo(note);
    Line(card, "Fine", {0.0f, -540.0f}, {400.0f, 30.0f}, 18.0f, kMuted, false, "Simulated ad network");
    SceneObject& close = Element(card, "Close", kTopRight, kCentre, {-40.0f, -40.0f}, {56.0f, 56.0f});
    Plain(close, kCloseFace, true);
    SceneObject& cross = Element(close, "Cross", kCentre, kCentre, {0.0f, 2.0f}, {56.0f, 56.0f});
    Text(cross, 34.0f, kWhite, true).setText("X");
    // The press goes to the SDK, which checks isCloseUp again before it closes anything.
    close.addComponent<Button>("ad.close").addOnClick([this] { sdk_.PressClose(); });
    close_ = close.ref();
    // Run once the references are set, so that the count is right and the close button has its
    // proper state before the first update.
    Refresh();
}

// Unscaled time keeps the ad running while the game's time scale is zero. watched_ is set before
// the call, so the SDK hears of the full view just once.
void SimulatedAdScreen::update() {
    elapsed_ += engine().time().unscaledDeltaTime();
    if (!watched_ && elapsed_ >= adSeconds_) {
        watched_ = true;
        sdk_.OnScreenWatched();
    }
    Refresh();
}

void SimulatedAdScreen::Refresh() {
    // Rounded up, so with 4.2 seconds left the count shows 5, and 0 appears only when the whole
    // time has passed.
    const int left = static_cast<int>(std::ceil(remainingSeconds()));
    if (countdown_) countdown_->setText(std::to_string(left));
    if (close_) close_->setActive(isCloseUp());
    if (!note_) return;
    // An interstitial's note follows the close button, a rewarded ad's follows the full view; the
    // two times are set separately.
    if (format_ != MediationFormat::Rewarded) {
        note_->setText(isCloseUp() ? "You may close the ad" : "The ad can be closed soon");
    } else {
        note_->setText(watched_ ? "Reward earned" : "Watch to the end for the reward");
    }
}

SceneObject& BuildSimulatedBanner(bool atTop, float height) {
    Engine& engine = Engine::current();
    SceneObject& root = engine.createObject("SimulatedBanner");
    engine.dontDestroyOnLoad(root);
    // The standard phone banner, 320 by 50, centred on its edge inside the safe area, as networks place
    // theirs. It lets touches through: the simulated network counts no clicks.
    const Vec2 edge = atTop ? kTop : kBottom;
    const ScreenRect safe = SafeArea();
    // The strip's pivot is on the same edge as its anchor, so the inset is the gap itself. On a
    // screen 1000 high with a safe area 900 high starting at 40, a top banner moves down 40 and a
    // bottom one up 60.
    const float inset = atTop ? -safe.top : kFullScreen.height - safe.top - safe.height;
    SceneObject& strip = Element(root, "TestBanner", edge, edge, {0.0f, inset}, {320.0f, height});
    Plain(strip, kBannerFace, false);
    SceneObject& text = Cover(strip, "Text");
    Text(text, 22.0f, kInk, true).setText("Test banner");
    return root;
}

}  // namespace convoy::platform
