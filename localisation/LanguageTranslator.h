#pragma once
// Finds the label of a button on the loaded scenes, so that code which only knows a button by
// its object name can translate its caption. Holds no state of its own.

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class LanguageTranslator : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "LanguageTranslator";

    // The first text label inside the button of the active object named buttonName; nullptr
    // (with a warning) when there is no such button or it holds no label.
    static engine::Text* FindBtnTextOnScene(std::string_view buttonName);
};
