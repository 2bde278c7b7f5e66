#pragma once
// The platform's wish for less motion, read once for the first-start value of the game's own
// setting: the web build follows the browser's prefers-reduced-motion; the desktop has no such
// wish to read and says false (engine/platform's per-platform services answer).

namespace engine {

bool SystemPrefersReducedMotion();

}  // namespace engine
