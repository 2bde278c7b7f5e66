#pragma once
// The type name of a component as screen data writes it, so receivers of a named message can be
// addressed by the type of a component they carry.

#include <string>
#include <string_view>

namespace engine {
class Component;
}

class ComponentTypeName {
public:
    // The qualified name of the component's own class, "Kestrova::Utils::LabelAdjuster".
    static std::string Of(const engine::Component& component);
    // True when `name` names the component's own class: bare ("LabelAdjuster"), or qualified
    // with "::" or with "." ("Kestrova.Utils.LabelAdjuster"). Base classes do not match.
    static bool Matches(const engine::Component& component, std::string_view name);
};
