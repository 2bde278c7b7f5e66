#include "engine/ui/FocusScope.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Open scopes, oldest first.
std::vector<WeakRef<FocusScope>>& OpenScopes() {
    static std::vector<WeakRef<FocusScope>> scopes;
    return scopes;
}

bool IsUnder(const GameObject& object, const GameObject& root) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at == &root) {
            return true;
        }
    }
    return false;
}

}  // namespace

void FocusScope::SetMainControls(const std::vector<Selectable*>& controls) {
    mainControls_.assign(controls.begin(), controls.end());
}

std::vector<Selectable*> FocusScope::mainControls() const {
    std::vector<Selectable*> controls;
    for (const WeakRef<Selectable>& control : mainControls_) {
        if (Selectable* alive = control.Get()) {
            controls.push_back(alive);
        }
    }
    return controls;
}

FocusScope* FocusScope::Top() {
    auto& scopes = OpenScopes();
    std::erase_if(scopes, [](const WeakRef<FocusScope>& scope) { return !scope; });
    return scopes.empty() ? nullptr : scopes.back().Get();
}

void FocusScope::OnEnable() {
    auto& scopes = OpenScopes();
    std::erase_if(
        scopes, [this](const WeakRef<FocusScope>& scope) { return !scope || scope.Get() == this; });
    scopes.emplace_back(this);
    Selectable* focused = FocusRing::focused();
    focusBefore_ = focused != nullptr && !IsUnder(focused->gameObject(), gameObject())
                       ? WeakRef<Selectable>(focused)
                       : WeakRef<Selectable>();
    waiting_ = true;
}

void FocusScope::OnDisable() {
    std::erase_if(OpenScopes(), [this](const WeakRef<FocusScope>& scope) {
        return !scope || scope.Get() == this;
    });
    waiting_ = false;
    const Selectable* focused = FocusRing::focused();
    Selectable* before = focusBefore_.Get();
    focusBefore_.Reset();
    if (focused != nullptr && !IsUnder(focused->gameObject(), gameObject())) {
        return;  // the focus already left (another scope took it)
    }
    FocusRing::SetFocused(before != nullptr && before->gameObject().activeInHierarchy() ? before
                                                                                        : nullptr);
}

}  // namespace engine
