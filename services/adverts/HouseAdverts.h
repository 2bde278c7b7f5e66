#pragma once
// The advertising SDK stand-in's creatives: the maker's other games of the more-games list,
// with their names in the language now in force, their logos and store pages.

#include <vector>

#include "engine/sdk/ads/AdTypes.h"

namespace Kestrova {

std::vector<engine::ads::HouseAdvert> HouseAdvertsOfTheCatalogue();

}  // namespace Kestrova
