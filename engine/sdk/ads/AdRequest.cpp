/*
 * Appends extras to a request being built and looks one up by scanning from the newest entry back,
 * so a repeated key yields its latest value.
 */
#include "engine/sdk/ads/AdRequest.h"

namespace engine::ads {

AdRequest::Builder& AdRequest::Builder::AddExtra(std::string key, std::string value) {
    extras_.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string AdRequest::ExtraValue(std::string_view key) const {
    for (auto it = extras_.rbegin(); it != extras_.rend(); ++it) {
        if (it->first == key) {
            return it->second;
        }
    }
    return {};
}

}  // namespace engine::ads
