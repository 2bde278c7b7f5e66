/*
 * Switches a star's two pictures in opposite directions, skipping a picture that is not set.
 */
#include "services/rating/RateStar.h"

#include "engine/core/GameObject.h"

namespace Kestrova {

void RateStar::SetStarMode(bool isActive) {
    if (filledStar != nullptr) {
        filledStar->SetActive(isActive);
    }
    if (emptyStar != nullptr) {
        emptyStar->SetActive(!isActive);
    }
}

}  // namespace Kestrova
