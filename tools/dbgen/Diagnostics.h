#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/dbgen/SourceModel.h"

namespace Kestrova::DbGen {

// Collects every fault found in a source so that one run reports all of them, each as
// "file:line: field: message" (the form editors and CI logs turn into links).
class Diagnostics {
public:
    void Error(const SourcePosition& where, std::string_view field, std::string_view message);
    void Error(std::string_view message);
    void Warning(const SourcePosition& where, std::string_view field, std::string_view message);
    // Content faults: errors for the strict content check, warnings in a normal build.
    void Fault(bool strict, const SourcePosition& where, std::string_view field,
               std::string_view message);

    bool HasErrors() const { return !errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace Kestrova::DbGen
