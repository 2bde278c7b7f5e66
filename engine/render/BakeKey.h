#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/RectF.h"

namespace engine {

// Builds the key of a baked drawing (Renderer::DrawBaked) from what the drawing depends on:
// FNV-1a over the bytes added, in order.
class BakeKey {
public:
    BakeKey& Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ = (value_ ^ bytes[i]) * 0x100000001B3ull;
        }
        return *this;
    }
    BakeKey& Add(float number) { return Add(&number, sizeof number); }
    BakeKey& Add(std::uint64_t number) { return Add(&number, sizeof number); }
    BakeKey& Add(std::string_view text) { return Add(text.data(), text.size()); }
    BakeKey& Add(const Color& color) { return Add(color.r).Add(color.g).Add(color.b).Add(color.a); }
    BakeKey& Add(const RectF& rect) {
        return Add(rect.x).Add(rect.y).Add(rect.width).Add(rect.height);
    }

    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace engine
