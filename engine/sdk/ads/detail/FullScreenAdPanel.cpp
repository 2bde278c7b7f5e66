/*
 * Runs one full-screen advert from its appearance to its closing. Show builds the nodes, Update
 * counts down, FinishCountdown swaps the counter for the close button and posts the reward, and
 * Close posts the closed event and destroys the object. The events go through AdvertisingSdk::Post
 * and are not called from here; each is moved out of its field as it is posted, so it is sent at
 * most once. The count of open panels is shared by all panels and follows Awake and OnDestroy.
 */
#include "engine/sdk/ads/detail/FullScreenAdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/KeyShortcut.h"
#include "engine/sdk/ads/AdvertisingSdk.h"
#include "engine/sdk/ads/detail/AdLook.h"
#include "engine/time/Time.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::ads::detail {

namespace {

using namespace engine::anchors;
constexpr float MARGIN = 56.f;
constexpr float BADGE_WIDTH = 120.f;
constexpr float BADGE_HEIGHT = 72.f;
constexpr float ROUND_BUTTON = 128.f;
constexpr float CARD_WIDTH = 900.f;
constexpr float CARD_HEIGHT = 1180.f;
constexpr float LOGO_SIZE = 560.f;
constexpr float PROGRESS_HEIGHT = 16.f;
constexpr const char* OBJECT_NAME = "AdvertisingSdkFullScreenAd";

}  // namespace

FullScreenAdPanel& FullScreenAdPanel::Show(AdKind kind, const HouseAdvert& advert,
                                           float countdownSeconds, Events events) {
    GameObject& root = MakeOverlayCanvas(OBJECT_NAME, AdLook::FULL_SCREEN_SORTING_ORDER);
    auto& panel = root.AddComponent<FullScreenAdPanel>();
    panel.events_ = std::move(events);
    // Must be set before Build, which decides from it whether to make the check mark and which
    // colour the progress bar gets.
    panel.rewarding_ = static_cast<bool>(panel.events_.onReward);
    // A negative countdown counts as zero.
    panel.totalSeconds_ = std::max(0.f, countdownSeconds);
    panel.remainingSeconds_ = panel.totalSeconds_;
    panel.Build(kind, advert);
    // Without a countdown the advert can be closed at once. This has to follow Build, because
    // FinishCountdown uses the nodes made there, and it also keeps Update from dividing by a total
    // of zero.
    if (panel.totalSeconds_ <= 0.f) {
        panel.FinishCountdown();
    }
    return panel;
}

void FullScreenAdPanel::CloseAll() {
    if (!Runtime::Exists()) {
        return;
    }
    for (Component* component : Runtime::Current().components()) {
        if (auto* panel = dynamic_cast<FullScreenAdPanel*>(component)) {
            // Emptying the events drops the reward and closed callbacks unsent, and closed_ makes
            // a later Close on this panel return early.
            panel->events_ = {};
            panel->closed_ = true;
            engine::Destroy(panel->gameObject());
        }
    }
}

// Like a phone's full-screen advert, the panel holds the input: the screen behind it does not
// act on Back while it shows.
void FullScreenAdPanel::Awake() {
    ++openPanels_;
    Input::HoldForSystemView(true);
}

// Undoes Awake here and not in Close, so the count and the input hold are also given back when
// CloseAll or anything else destroys the object.
void FullScreenAdPanel::OnDestroy() {
    --openPanels_;
    Input::HoldForSystemView(false);
}

// Lays out the whole advert in its counting state. The nodes that change later are kept in fields
// for Update and FinishCountdown, so Build has to run before either of them.
void FullScreenAdPanel::Build(AdKind kind, const HouseAdvert& advert) {
    GameObject& root = gameObject();
    GameObject& backdrop = MakeAdNode(root, "Backdrop");
    Fill(backdrop, AdLook::BACKDROP, 0.f);  // the Image swallows taps meant for the screen

    GameObject& card = root.CreateChild("Card");
    PlaceAt(card, CENTER, {CARD_WIDTH, CARD_HEIGHT}, {0.f, 0.f});
    Fill(card, AdLook::CARD, 48.f);
    GameObject& logo = card.CreateChild("Logo");
    PlaceAt(logo, TOP_CENTER, {LOGO_SIZE, LOGO_SIZE}, {0.f, 110.f});
    auto& logoImage = logo.AddComponent<Image>();
    logoImage.SetPreserveAspect(true);
    logoImage.SetRaycastTarget(false);
    if (!advert.logoResource.empty()) {
        logoImage.SetSprite(Sprite::FromResource(advert.logoResource));
    } else {
        logoImage.SetSprite(Sprite::RoundedRect(64.f));
        logoImage.SetColor(AdLook::ACCENT);
    }
    Text& title = MakeAdLabel(card, "Title", advert.title, 72, AdLook::INK, true);
    title.SetWrap(true);
    PlaceAt(title.gameObject(), TOP_CENTER, {CARD_WIDTH - 120.f, 240.f}, {0.f, 720.f});
    GameObject& accent = card.CreateChild("Accent");
    PlaceAt(accent, BOTTOM_CENTER, {CARD_WIDTH - 240.f, 16.f}, {0.f, -110.f});
    // The plain interstitial gets the accent colour; the other kinds get the reward colour.
    Fill(accent, kind == AdKind::Interstitial ? AdLook::ACCENT : AdLook::REWARD, 8.f);

    GameObject& badge = root.CreateChild("AdBadge");
    PlaceAt(badge, TOP_LEFT, {BADGE_WIDTH, BADGE_HEIGHT}, {MARGIN, MARGIN});
    Fill(badge, AdLook::BADGE, 16.f);
    MakeAdLabel(badge, "Label", "Ad", 44, AdLook::INK, true);

    countdown_ = &root.CreateChild("Countdown");
    PlaceAt(*countdown_, TOP_RIGHT, {ROUND_BUTTON, ROUND_BUTTON}, {-MARGIN, MARGIN});
    Fill(*countdown_, AdLook::LIGHT.WithAlpha(0.18f), ROUND_BUTTON * 0.5f);
    countdownText_ = &MakeAdLabel(*countdown_, "Seconds", "", 56, AdLook::LIGHT, true);

    closeButton_ = &root.CreateChild("CloseButton");
    // Takes the very place of the countdown; FinishCountdown hides the one as it shows the other.
    PlaceAt(*closeButton_, TOP_RIGHT, {ROUND_BUTTON, ROUND_BUTTON}, {-MARGIN, MARGIN});
    Fill(*closeButton_, AdLook::LIGHT, ROUND_BUTTON * 0.5f);
    MakeAdLabel(*closeButton_, "Cross", "\u00D7", 96, AdLook::INK, true);
    // The listener holds a weak reference, so a press that outlives the panel finds nothing and
    // does nothing.
    const WeakRef<FullScreenAdPanel> self(this);
    closeButton_->AddComponent<Button>().onClick().AddListener([self] {
        if (FullScreenAdPanel* panel = self.Get()) {
            panel->Close();
        }
    });
    // Back closes the advert once the close button is there, as on a phone.
    closeButton_->AddComponent<KeyShortcut>().Set(KeyCode::Escape);
    closeButton_->SetActive(false);

    if (rewarding_) {
        rewardMark_ = &root.CreateChild("RewardEarned");
        // Left of the close button with a gap of 24: -56 - 128 - 24 = -208 from the right edge.
        PlaceAt(*rewardMark_, TOP_RIGHT, {ROUND_BUTTON, ROUND_BUTTON},
                {-MARGIN - ROUND_BUTTON - 24.f, MARGIN});
        Fill(*rewardMark_, AdLook::REWARD, ROUND_BUTTON * 0.5f);
        MakeAdLabel(*rewardMark_, "Check", "\u2713", 72, AdLook::LIGHT, true);
        rewardMark_->SetActive(false);
    }
    GameObject& track = root.CreateChild("Progress");
    PlaceAt(track, BOTTOM_CENTER, {1080.f, PROGRESS_HEIGHT}, {0.f, 0.f});
    Fill(track, AdLook::LIGHT.WithAlpha(0.15f), 0.f);
    GameObject& bar = track.CreateChild("Bar");
    RectTransform::Of(bar).Stretch();
    progress_ = &bar.AddComponent<Image>();
    progress_->SetColor(rewarding_ ? AdLook::REWARD : AdLook::ACCENT);
    progress_->SetRaycastTarget(false);
    progress_->SetFillAmount(0.f);
    countdownText_->SetText(std::to_string(static_cast<int>(std::ceil(remainingSeconds_))));
}

void FullScreenAdPanel::Update() {
    if (finished_) {
        return;
    }
    // Unscaled time keeps the countdown running when the game has slowed or stopped its own clock.
    remainingSeconds_ -= Time::unscaledDeltaTime();
    if (remainingSeconds_ <= 0.f) {
        FinishCountdown();
        return;
    }
    // Rounded up, so 4.2 seconds left reads 5 and the last second reads 1, not 0.
    countdownText_->SetText(std::to_string(static_cast<int>(std::ceil(remainingSeconds_))));
    // The elapsed share: with 2 of 5 seconds left the bar is filled to 1 - 2 / 5 = 0.6.
    progress_->SetFillAmount(1.f - remainingSeconds_ / totalSeconds_);
}

// Runs once per panel, from Show or from Update. Setting finished_ stops the counting in Update
// and lets Close through.
void FullScreenAdPanel::FinishCountdown() {
    finished_ = true;
    remainingSeconds_ = 0.f;
    progress_->SetFillAmount(1.f);
    countdown_->SetActive(false);
    closeButton_->SetActive(true);
    if (rewardMark_ != nullptr) {
        rewardMark_->SetActive(true);
    }
    if (events_.onReward) {
        // Posted as the countdown ends, while Close can only post onClosed afterwards. The mailbox
        // keeps its order, so the game hears of the reward before the closing.
        AdvertisingSdk::Post(std::exchange(events_.onReward, {}));
    }
}

void FullScreenAdPanel::Close() {
    // closed_ stops a second press from going through the closing again while the object still
    // exists.
    if (!finished_ || closed_) {
        return;
    }
    closed_ = true;
    if (events_.onClosed) {
        AdvertisingSdk::Post(std::exchange(events_.onClosed, {}));
    }
    engine::Destroy(gameObject());
}

}  // namespace engine::ads::detail
