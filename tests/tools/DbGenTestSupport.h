#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Kestrova::DbGen::Testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// A small valid source: two categories, two licences, three persons named in all fourteen
// languages. Tests break one file of it at a time.
std::map<std::string, std::string> ValidSourceFiles();
void WriteSource(const TempFolder& folder, const std::map<std::string, std::string>& files);

// Every row of a query as texts (NULL as "NULL"); empty when the file or query fails.
std::vector<std::vector<std::string>> Query(const std::filesystem::path& database,
                                            const std::string& sql);

}  // namespace Kestrova::DbGen::Testing
