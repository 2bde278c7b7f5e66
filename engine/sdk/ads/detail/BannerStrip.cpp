/*
 * Draws the banner advert as a tree of UI nodes under an overlay canvas of its own. Create makes
 * the canvas, attaches the component, stores the press callback and then has Build lay out the
 * band, the card with its logo, badge, title and arrow, and a dimming layer. The advert is read
 * just once, during Build, so another advert needs another strip.
 */
#include "engine/sdk/ads/detail/BannerStrip.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/sdk/ads/detail/AdLook.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/DialogBackdrop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::ads::detail {

namespace {

using namespace engine::anchors;
// With the strip 150 high, a logo of 118 leaves (150 - 118) / 2 = 16 above and below it, the same
// as PADDING at its side.
constexpr float LOGO_SIZE = 118.f;
constexpr float PADDING = 16.f;
constexpr float BADGE_WIDTH = 76.f;
constexpr float BADGE_HEIGHT = 48.f;
constexpr float ARROW_WIDTH = 90.f;
constexpr const char* OBJECT_NAME = "AdvertisingSdkBanner";

}  // namespace

BannerStrip& BannerStrip::Create(const HouseAdvert& advert, std::function<void()> onPressed) {
    GameObject& root = MakeOverlayCanvas(OBJECT_NAME, AdLook::BANNER_SORTING_ORDER);
    auto& strip = root.AddComponent<BannerStrip>();
    strip.onPressed_ = std::move(onPressed);
    strip.Build(advert);
    return strip;
}

void BannerStrip::Build(const HouseAdvert& advert) {
    GameObject& band = gameObject().CreateChild("Strip");
    PlaceAt(band, BOTTOM_CENTER, {1080.f, AdLook::BANNER_HEIGHT}, {0.f, 0.f});
    Fill(band, AdLook::BACKDROP, 0.f);

    GameObject& banner = band.CreateChild("Banner");
    PlaceAt(banner, {0.5f, 0.5f}, {AdLook::BANNER_WIDTH, AdLook::BANNER_HEIGHT}, {0.f, 0.f});
    Fill(banner, AdLook::CARD, 0.f);
    // The listener points at the component's field and holds no copy of the callback, so it runs
    // whatever the field holds at the press. The button sits under the same root object as the
    // component that owns the field.
    std::function<void()>* pressed = &onPressed_;
    auto& button = banner.AddComponent<Button>();
    button.SetFocusLast(true);  // the screen's own controls come first from the keyboard
    button.onClick().AddListener([pressed] {
        if (*pressed) {
            (*pressed)();
        }
    });

    GameObject& logo = banner.CreateChild("Logo");
    PlaceAt(logo, LEFT_MIDDLE, {LOGO_SIZE, LOGO_SIZE}, {PADDING, 0.f});
    auto& logoImage = logo.AddComponent<Image>();
    logoImage.SetPreserveAspect(true);
    // The picture lets touches through, so a press on the logo counts as a press on the banner.
    logoImage.SetRaycastTarget(false);
    if (!advert.logoResource.empty()) {
        logoImage.SetSprite(Sprite::FromResource(advert.logoResource));
    } else {
        logoImage.SetSprite(Sprite::RoundedRect(24.f));
        logoImage.SetColor(AdLook::ACCENT);
    }
    GameObject& badge = banner.CreateChild("AdBadge");
    PlaceAt(badge, LEFT_MIDDLE, {BADGE_WIDTH, BADGE_HEIGHT}, {2.f * PADDING + LOGO_SIZE, -34.f});
    Fill(badge, AdLook::BADGE, 10.f);
    MakeAdLabel(badge, "Label", "Ad", 30, AdLook::INK, true);

    Text& title = MakeAdLabel(banner, "Title", advert.title, 48, AdLook::INK, true);
    title.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    title.SetWrap(false);
    const float titleLeft = 2.f * PADDING + LOGO_SIZE;
    // What is left between logo and arrow: 960 - 150 - 90 - 16 = 704.
    const float titleWidth = AdLook::BANNER_WIDTH - titleLeft - ARROW_WIDTH - PADDING;
    PlaceAt(title.gameObject(), LEFT_MIDDLE, {titleWidth, 70.f}, {titleLeft, 28.f});

    GameObject& arrow = banner.CreateChild("Open");
    PlaceAt(arrow, RIGHT_MIDDLE, {ARROW_WIDTH - PADDING, ARROW_WIDTH - PADDING}, {-PADDING, 0.f});
    // Half of the side (74 / 2 = 37) as the corner radius turns the square into a circle.
    Fill(arrow, AdLook::ACCENT, (ARROW_WIDTH - PADDING) * 0.5f);
    MakeAdLabel(arrow, "Arrow", "\u203A", 72, AdLook::LIGHT, true);

    // Over the banner: a dialog of the screens below dims it and keeps its touches.
    GameObject& dim = band.CreateChild("Dim");
    RectTransform::Of(dim).Stretch();
    dim.AddComponent<DimUnderDialogs>();
}

}  // namespace engine::ads::detail
