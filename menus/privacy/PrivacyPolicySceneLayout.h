#pragma once
// The privacy screen's look on the 1080 x 1920 canvas, top to bottom: the top bar with the back
// button and the title, the consent text on a panel, the personalised-adverts counter, the four
// link buttons and, in the thumb's reach at the bottom, the save button. English texts in
// place; PrivacyPolicyScene.cpp wires the components to it.
//
// Paths under the canvas "PrivacyPolicyCanvas": TopBar/Row/{LeadingButton, Title},
// DescriptionPanel/Scroll/Content/Text, PersonalisedAdsCounter/{Label, Value, MinusButton,
// PlusButton}, Links/{MakerPolicyButton, AdNetworkPolicyButton, AdNetworkPartnersButton,
// AdNetworkOptOutButton}, SaveButton.

#include <array>

#include "look/WidgetsBars.h"
#include "look/WidgetsButtons.h"
#include "look/WidgetsRows.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova {

inline constexpr std::size_t PRIVACY_LINK_COUNT = 4;

struct PrivacyPolicySceneParts {
    Look::TopBarParts topBar;
    engine::Text* description = nullptr;
    Look::CounterRowParts personalisedAds;
    // The maker's policy, the network's data use, its partner data, its advert settings.
    std::array<Look::ButtonParts, PRIVACY_LINK_COUNT> links;
    Look::ButtonParts saveButton;
};

PrivacyPolicySceneParts BuildPrivacyPolicyLayout(engine::GameObject& canvas);

}  // namespace Kestrova
