#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace Kestrova::DbGen::Testing {

using test_support::TempFolder;

// A small valid source: two categories, three persons named in all fourteen languages, and
// a manifest.tsv crediting their portraits under two licences. Tests break one file at a time.
std::map<std::string, std::string> ValidSourceFiles();
// Writes each file under folder/subfolder.
void WriteSource(const TempFolder& folder, const std::map<std::string, std::string>& files,
                 const std::filesystem::path& subfolder = {});

// Every row of a query as texts (NULL as "NULL"); empty when the file or query fails.
inline test_support::SqlRows Query(const std::filesystem::path& database, const std::string& sql) {
    return test_support::QueryRows(database, sql);
}

}  // namespace Kestrova::DbGen::Testing
