#include "core/TextLookup.h"

#include <memory>
#include <mutex>

namespace Kestrova {

namespace {

// Held through a shared pointer so a lookup in progress keeps its function alive while another
// thread installs a new one, and the call itself runs outside the lock.
struct LookupSlot {
    std::mutex mutex;
    std::shared_ptr<const TextLookup::LookupFunction> lookup;
};

LookupSlot& Slot() {
    static LookupSlot slot;
    return slot;
}

}  // namespace

void TextLookup::Install(LookupFunction lookup) {
    auto installed = lookup ? std::make_shared<const LookupFunction>(std::move(lookup)) : nullptr;
    std::lock_guard lock(Slot().mutex);
    Slot().lookup = std::move(installed);
}

void TextLookup::Reset() {
    Install(nullptr);
}

bool TextLookup::IsInstalled() {
    std::lock_guard lock(Slot().mutex);
    return Slot().lookup != nullptr;
}

std::string TextLookup::GetLangStringWithDefault(std::string_view key,
                                                 std::string_view defaultText) {
    std::shared_ptr<const LookupFunction> lookup;
    {
        std::lock_guard lock(Slot().mutex);
        lookup = Slot().lookup;
    }
    if (!lookup) {
        return std::string(defaultText);
    }
    return (*lookup)(key, defaultText);
}

}  // namespace Kestrova
