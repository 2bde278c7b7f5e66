#pragma once
// Whether a portrait is a photograph or an artwork, read from what its manifest row says
// (credit, caption, the licence's basis) and, when that says nothing, from the person's
// dates: no one who died before photography was announced was photographed.

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "tools/dbgen/PortraitManifest.h"
#include "tools/dbgen/SourceModel.h"

namespace Kestrova::DbGen {

class PortraitLook {
public:
    static constexpr int FIRST_PHOTOGRAPH_YEAR = 1839;

    // An artwork's words win over a photograph's: a photograph of a bust shows a bust, and a
    // caption may say a drawing was mistaken for a photograph.
    static PortraitLookKind Read(std::string_view text, std::optional<int> died);

    // The year of death in the manifest's died column ("-323", "1827"), else in the person's
    // dates ("1473–1543", "469–399 BCE", "?–1547"); nothing when neither gives one.
    static std::optional<int> DeathYear(std::string_view diedColumn, std::string_view dates);

    static std::string_view Name(PortraitLookKind look);

    // Gives each person in play (active) the look of its manifest row and prints how many of
    // each look there are, naming the pictures of unknown look.
    static void Apply(QuizSource& source, const PortraitManifest& manifest,
                      const std::vector<bool>& active, std::ostream& out);
};

}  // namespace Kestrova::DbGen
