#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ads {

// One advert request: string extras in the order they were added (a key added twice keeps
// both, as the SDK passes them on).
class AdRequest {
public:
    using Extras = std::vector<std::pair<std::string, std::string>>;

    class Builder {
    public:
        Builder& AddExtra(std::string key, std::string value);
        AdRequest Build() const { return AdRequest(extras_); }

    private:
        Extras extras_;
    };

    AdRequest() = default;

    const Extras& extras() const { return extras_; }
    // The last value under key; empty when there is none.
    std::string ExtraValue(std::string_view key) const;

private:
    explicit AdRequest(Extras extras) : extras_(std::move(extras)) {}

    Extras extras_;
};

}  // namespace engine::ads
