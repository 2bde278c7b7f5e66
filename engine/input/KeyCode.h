#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys the game reads. The Android Back key arrives as Escape, so Escape is "Back".
enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Period,
    Comma,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    LeftShift,
    RightShift,
    F11,
    Count,  // number of codes, not a key
};

std::string_view ToString(KeyCode key);
// A key by its name, any case: "Escape", "back" (Escape), "enter", "shift", "up" (UpArrow),
// "p", "period", "5" ...; nullopt for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
