#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "tools/dbgen/Diagnostics.h"
#include "tools/dbgen/SourceModel.h"

namespace Kestrova::DbGen {

// Checks of the content that a well-formed source can still get wrong: two persons with the
// same name in one language, a Russian, Korean, Japanese or Chinese name outside its script, a
// disambiguation such as "(politician)" in a shown name, and pages outside their language's
// encyclopaedia. Prints the counts per language and the names marked for review. Faults are
// warnings, or errors when strict (the content check run with the tests).
class ContentCheck {
public:
    static void Run(const QuizSource& source, bool strict, std::ostream& out,
                    Diagnostics& diagnostics);

    // The host and path every page of a language starts with, e.g. "pl.wikipedia.org/wiki/".
    static std::string PagePrefix(std::string_view languageCode);
};

}  // namespace Kestrova::DbGen
