/*
 * Turns faults into finished lines of text and keeps errors and warnings in separate lists, in the
 * order they arrive. Fault picks the list by its strict flag, so the checks need not branch on it
 * themselves.
 */
#include "tools/dbgen/Diagnostics.h"

namespace Kestrova::DbGen {

namespace {

std::string Locate(const SourcePosition& where, std::string_view field, std::string_view message) {
    std::string text = where.file;
    if (where.line > 0) {
        text += ":" + std::to_string(where.line);
    }
    if (!text.empty()) {
        text += ": ";
    }
    if (!field.empty()) {
        text += std::string(field) + ": ";
    }
    text += message;
    return text;
}

}  // namespace

void Diagnostics::Error(const SourcePosition& where, std::string_view field,
                        std::string_view message) {
    errors_.push_back(Locate(where, field, message));
}

void Diagnostics::Error(std::string_view message) {
    errors_.emplace_back(message);
}

void Diagnostics::Warning(const SourcePosition& where, std::string_view field,
                          std::string_view message) {
    warnings_.push_back(Locate(where, field, message));
}

void Diagnostics::Fault(bool strict, const SourcePosition& where, std::string_view field,
                        std::string_view message) {
    if (strict) {
        Error(where, field, message);
    } else {
        Warning(where, field, message);
    }
}

}  // namespace Kestrova::DbGen
