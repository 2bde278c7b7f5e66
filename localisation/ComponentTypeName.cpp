/*
 * Reads a component's run-time class name and compares it with a name from screen data. Of
 * demangles the name that typeid gives, and Matches tests that result in its qualified, dotted and
 * bare forms.
 */
#include "localisation/ComponentTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"

namespace {

// __cxa_demangle allocates its result with malloc, so it must be released with free, not delete.
struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

std::string DottedName(std::string_view qualified) {
    std::string dotted;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified.compare(i, 2, "::") == 0) {
            dotted += '.';
            // Skips the second colon, so "A::B" becomes "A.B" with a single dot.
            ++i;
        } else {
            dotted += qualified[i];
        }
    }
    return dotted;
}

}  // namespace

std::string ComponentTypeName::Of(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, FreeDeleter> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status));
    return status == 0 && demangled != nullptr ? std::string(demangled.get())
                                               : std::string(mangled);
}

bool ComponentTypeName::Matches(const engine::Component& component, std::string_view name) {
    if (name.empty()) {
        return false;
    }
    const std::string qualified = Of(component);
    if (name == qualified || name == DottedName(qualified)) {
        return true;
    }
    // A class outside any namespace has no "::"; its bare name is its full name and was already
    // compared above.
    const std::size_t colon = qualified.rfind("::");
    return colon != std::string::npos && name == std::string_view(qualified).substr(colon + 2);
}
