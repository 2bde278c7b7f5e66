/*
 * Picks an entry's constant name; the view may point into Key, so changing that string invalidates
 * it.
 */
#include "localisation/KeyText.h"

std::string_view KeyText::KeyNameToUse() const {
    return Key.empty() ? ToString(KeyEnum) : std::string_view(Key);
}
