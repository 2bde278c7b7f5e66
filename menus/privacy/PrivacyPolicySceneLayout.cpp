/*
 * Builds the privacy screen's widgets under the given canvas and returns pointers to the parts
 * that are wired up elsewhere; no click listeners or translations are added here. The blocks are
 * stacked from the top, each top constant being derived from the block above, so a new description
 * height moves the counter and the links along with it. The save button hangs from the bottom edge
 * instead and stays where it is.
 */
#include "menus/privacy/PrivacyPolicySceneLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/TextContentFit.h"
#include "look/Theme.h"
#include "look/WidgetsPanels.h"
#include "menus/privacy/PrivacyPolicyTexts.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

constexpr float DESCRIPTION_TOP = Theme::TOP_BAR_HEIGHT + Theme::SPACE_L;
constexpr float DESCRIPTION_HEIGHT = 820.f;
constexpr float DESCRIPTION_PADDING = 36.f;
// The text is long; it may shrink below the body's usual range before it is cut.
constexpr int DESCRIPTION_MIN_SIZE_PX = 24;
constexpr int TITLE_MIN_SIZE_PX = 34;
// The counter's value is a word here ("Desactivado"), not a number: it may go smaller.
constexpr int SWITCH_VALUE_MIN_SIZE_PX = 24;
// The counter begins 820 plus one SPACE_L below the description's top, and the links follow one
// row height and another SPACE_L further down.
constexpr float COUNTER_TOP = DESCRIPTION_TOP + DESCRIPTION_HEIGHT + Theme::SPACE_L;
constexpr float LINKS_TOP = COUNTER_TOP + Theme::ROW_HEIGHT + Theme::SPACE_L;
constexpr float LINK_GAP = Theme::SPACE_S;

// One link button: the name its node gets under "Links", and its caption.
struct LinkLook {
    const char* name;
    const char* text;
};

// The maker's page has a translated caption; the network's pages show their addresses.
constexpr std::array<LinkLook, PRIVACY_LINK_COUNT> LINKS{{
    {"MakerPolicyButton", "Privacy Policy"},
    {"AdNetworkPolicyButton", "policies.google.com/technologies/ads"},
    {"AdNetworkPartnersButton", "policies.google.com/technologies/partner-sites"},
    {"AdNetworkOptOutButton", "adssettings.google.com"},
}};

// Centres a block of full content width at a distance from the canvas's top edge; top grows
// downwards.
void PlaceTop(engine::RectTransform& rect, float height, float top) {
    rect.Place(TOP_CENTER, {Theme::CONTENT_WIDTH, height}, {0.f, top});
}

}  // namespace

PrivacyPolicySceneParts BuildPrivacyPolicyLayout(engine::GameObject& canvas) {
    PrivacyPolicySceneParts parts;
    Look::MakeScreenBackground(canvas);
    parts.topBar = Look::MakeTopBar(canvas, "TopBar", "Privacy Policy Settings", Look::Icon::Back);
    // A long title ("Datenschutz-Einstellungen") shrinks before it is shortened.
    parts.topBar.title->SetMinSize(TITLE_MIN_SIZE_PX);

    Look::PanelParts panel =
        Look::MakePanel(canvas, "DescriptionPanel", {Theme::CONTENT_WIDTH, DESCRIPTION_HEIGHT});
    // MakePanel was given only a size; this sets the position as well.
    PlaceTop(*panel.rect, DESCRIPTION_HEIGHT, DESCRIPTION_TOP);
    // The text scrolls in the panel when large text makes it longer than the panel.
    engine::GameObject& scroll = Look::MakeNode(*panel.root, "Scroll");
    scroll.AddComponent<engine::Image>().SetColor(engine::Color::CLEAR);  // drags anywhere
    engine::GameObject& content = scroll.CreateChild("Content");
    auto& contentRect = engine::RectTransform::Of(content);
    // The content starts at the panel's own height of 820; the fit component added below works
    // from there once the label exists.
    contentRect.Place(TOP_CENTER, {Theme::CONTENT_WIDTH, DESCRIPTION_HEIGHT});
    auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
    scrollRect.SetContent(&contentRect);
    scrollRect.SetViewport(&engine::RectTransform::Of(scroll));
    parts.description =
        &Look::MakeLabel(content, "Text", std::string(PRIVATE_POLICY_ADS_DIALOG_TEXT_DEFAULT),
                         Look::TextRole::Body, Theme::TEXT, engine::HorizontalAlign::Left);
    parts.description->SetMinSize(DESCRIPTION_MIN_SIZE_PX);
    // 36 on each side leaves the label 72 less than the content in both directions, so 748 of the
    // initial 820 in height.
    engine::RectTransform::Of(parts.description->gameObject())
        .Stretch(DESCRIPTION_PADDING, DESCRIPTION_PADDING, DESCRIPTION_PADDING,
                 DESCRIPTION_PADDING);
    auto& fit = content.AddComponent<Look::TextContentFit>();
    fit.label = parts.description;
    fit.viewport = &engine::RectTransform::Of(scroll);
    // Must equal the padding the label was stretched with, or the fit would reckon with a
    // different text area from the one the label has.
    fit.paddingPx = DESCRIPTION_PADDING;
    // Runs last, because label, viewport and padding have to be set before the first fit.
    fit.Fit();

    parts.personalisedAds =
        Look::MakeCounterRow(canvas, "PersonalisedAdsCounter", "Personalised Ads", "Off");
    PlaceTop(*parts.personalisedAds.rect, Theme::ROW_HEIGHT, COUNTER_TOP);
    parts.personalisedAds.value->SetMinSize(SWITCH_VALUE_MIN_SIZE_PX);

    engine::GameObject& links = Look::MakeNode(canvas, "Links");
    // Relies on LINKS having an entry for each index. Raising PRIVACY_LINK_COUNT without adding
    // one still compiles, but leaves null name and text pointers at the end.
    for (std::size_t i = 0; i < PRIVACY_LINK_COUNT; ++i) {
        Look::ButtonParts link =
            Look::MakeButton(links, LINKS[i].name, LINKS[i].text, Look::ButtonStyle::Secondary,
                             {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT_SMALL},
                             i == 0 ? Look::Icon::Shield : Look::Icon::Info);
        // The button is one small height, so the caption has to stay on a single line.
        link.label->SetWrap(false);
        // Each button sits one button height and one gap below the previous one: i = 0 lands on
        // LINKS_TOP, i = 2 two such steps lower.
        PlaceTop(*link.rect, Theme::BUTTON_HEIGHT_SMALL,
                 LINKS_TOP + static_cast<float>(i) * (Theme::BUTTON_HEIGHT_SMALL + LINK_GAP));
        // Keeps the order of LINKS, so index 0 is the maker's policy and 3 the advert settings.
        parts.links[i] = link;
    }

    parts.saveButton =
        Look::MakeButton(canvas, "SaveButton", "OK", Look::ButtonStyle::Primary,
                         {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, Look::Icon::Check);
    // The offset is measured from the bottom edge, and the negative value lifts the button by the
    // margin.
    parts.saveButton.rect->Place(BOTTOM_CENTER, {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT},
                                 {0.f, -Theme::SCREEN_MARGIN});
    return parts;
}

}  // namespace Kestrova
