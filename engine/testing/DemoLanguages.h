#pragma once

#include <array>
#include <string_view>

#include "engine/platform/SystemLanguage.h"
#include "engine/render/TextStyle.h"

namespace engine::testing {

// The demo scene's texts in each of the fourteen interface languages.
struct DemoLanguage {
    std::string_view code;  // the game's language code
    std::string_view chip;  // short label of the language button
    std::string_view nativeName;
    TextLanguage hint;
    SystemLanguage system;
    std::string_view question;
    std::string_view tap;
    std::string_view disabled;
    std::string_view openPanel;
    std::string_view close;
    std::string_view taps;
    std::string_view fade;
    std::string_view panelBody;
};

inline constexpr std::size_t DEMO_LANGUAGE_COUNT = 14;

const std::array<DemoLanguage, DEMO_LANGUAGE_COUNT>& DemoLanguages();
// The entry of a code; English for an unknown one.
const DemoLanguage& DemoLanguageForCode(std::string_view code);
// The entry of the device language; English when it is none of the fourteen.
const DemoLanguage& DemoLanguageForSystem(SystemLanguage language);

}  // namespace engine::testing
