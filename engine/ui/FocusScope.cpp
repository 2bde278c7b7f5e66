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

// Drops the scope from the open ones, with any that were destroyed.
void Unlist(const FocusScope* scope) {
    std::erase_if(OpenScopes(), [scope](const WeakRef<FocusScope>& open) {
        return !open || open.Get() == scope;
    });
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
    Unlist(nullptr);
    const auto& scopes = OpenScopes();
    return scopes.empty() ? nullptr : scopes.back().Get();
}

void FocusScope::OnEnable() {
    Unlist(this);
    OpenScopes().emplace_back(this);
    Selectable* focused = FocusRing::focused();
    focusBefore_ = focused != nullptr && !IsUnder(focused->gameObject(), gameObject())
                       ? WeakRef<Selectable>(focused)
                       : WeakRef<Selectable>();
    waiting_ = true;
}

void FocusScope::OnDisable() {
    Unlist(this);
    waiting_ = false;
    const Selectable* focused = FocusRing::focused();
    Selectable* before = focusBefore_.Get();
    focusBefore_.Reset();
    if (focused == nullptr || !IsUnder(focused->gameObject(), gameObject())) {
        return;  // the focus is not in here (never taken, or another scope has it)
    }
    if (before != nullptr && before->gameObject().activeInHierarchy()) {
        FocusRing::SetFocused(before);
        return;
    }
    FocusRing::SetFocused(nullptr);
    if (!gameObject().activeSelf()) {
        // Closed on a screen still up, with nowhere to go back to: the next key shows the ring
        // on the screen's first control, rather than Enter pressing a control the player never
        // saw focused. (When the screen goes, the next one's first control takes the focus.)
        FocusRing::SetShown(false);
    }
}

}  // namespace engine
