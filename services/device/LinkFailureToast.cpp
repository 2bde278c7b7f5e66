/*
 * Shows a toast whenever the engine reports a link that failed to open. Install registers a
 * listener that calls Show, and Show builds the toast on first need and reuses it afterwards
 * through a weak reference shared by all calls.
 */
#include "services/device/LinkFailureToast.h"

#include <string>

#include "core/TextLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/DialogToast.h"

namespace Kestrova {

namespace {

// Weak, because the scene object owns the toast: once that is destroyed, Get gives null and Show
// builds a new one instead of using a dangling pointer.
engine::WeakRef<Dialogs::DialogToast>& ShownToast() {
    static engine::WeakRef<Dialogs::DialogToast> toast;
    return toast;
}

Dialogs::DialogToast& MakeToast() {
    engine::GameObject& root =
        engine::GameObject::Create(std::string(LinkFailureToast::OBJECT_NAME));
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<engine::Canvas>().SetSortingOrder(LinkFailureToast::SORTING_ORDER);
    // Keeps the canvas across scene changes, so the toast can outlast the screen whose link
    // failed.
    engine::DontDestroyOnLoad(root);
    return Dialogs::BuildDialogToast(root);
}

}  // namespace

void LinkFailureToast::Install() {
    engine::Application::SetLinkFailureListener(
        [](std::string_view, engine::LinkOutcome) { Show(); });
}

void LinkFailureToast::Remove() {
    engine::Application::SetLinkFailureListener({});
}

void LinkFailureToast::Show() {
    // An outcome can arrive while no engine runs, and no object could be created then.
    if (!engine::Runtime::Exists()) {
        return;
    }
    Dialogs::DialogToast* toast = ShownToast().Get();
    if (toast == nullptr) {
        toast = &MakeToast();
        ShownToast() = engine::WeakRef<Dialogs::DialogToast>(toast);
    }
    toast->Show(TextLookup::GetLangStringWithDefault(TEXT_KEY, TEXT_DEFAULT));
}

}  // namespace Kestrova
