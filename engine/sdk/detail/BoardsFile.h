#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine::sdk::detail {

struct BestScore {
    std::string boardId;
    std::int64_t score = 0;
    std::int64_t achievedAtUnixSeconds = 0;
};

// The games-services stand-in's boards: the best score of each board and when it was reached,
// in one SQLite file. A file that is not such a database (not SQLite, failing its quick check,
// a table of another shape) is set aside when it is opened and a new one is made; a row
// with values of the wrong kind is skipped with a warning. Anything else that keeps the file
// from opening (a full disk, an I/O error) leaves it in place and is tried again at the next
// write. In a read-only folder the file is opened read-only: its scores show, none is kept.
// Main thread only.
class BoardsFile {
public:
    explicit BoardsFile(std::filesystem::path file);
    ~BoardsFile();
    BoardsFile(const BoardsFile&) = delete;
    BoardsFile& operator=(const BoardsFile&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return file_; }

    // A reported score: the board's best goes up (with the new moment) when it is higher.
    // False, logged, when it could not be stored.
    bool Record(std::string_view boardId, std::int64_t score, std::int64_t unixSeconds);
    // Every board's best, by board identifier.
    std::vector<BestScore> AllBest() const;

private:
    struct Problem {
        std::string reason;    // empty: the file is ready
        bool damaged = false;  // the file is not a boards database (as opposed to unusable now)
    };
    Problem Check();
    bool Open();
    void Close();
    // Opens and checks the file, setting a damaged one aside; true when it is ready.
    bool OpenChecked();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
};

}  // namespace engine::sdk::detail
