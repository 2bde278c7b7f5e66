/*
 * Looks up the Text on its own object in Start; label() is null before that.
 */
#include "menus/controls/LetterImg.h"

#include "engine/ui/Text.h"

namespace Kestrova {

void LetterImg::Start() {
    label_ = GetComponent<engine::Text>();
}

}  // namespace Kestrova
