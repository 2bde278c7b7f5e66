#pragma once
// Start-up of the quiz database: brings the working copy in the data folder up to date with
// the packaged copy and runs the start-up statements on it.
//
// The working copy is (re)written when the app version differs from the one stored under
// "savedDBAtAppVersionKey", when it does not exist, or when the packaged copy was written later.
// A packaged location containing "://" lies inside the app archive and is fetched through the
// engine's WebRequest. Writes go to a temporary file renamed over the working copy, so a failed
// write never leaves half a database. A working copy that is damaged (not a database, corrupt,
// or not ours) is set aside as "<file>.damaged-<time>" and rewritten from the packaged copy
// once; one that cannot be used now (an I/O error, a read-only folder) is kept as it is and
// the start fails. Anything other than a file in its place is moved aside. The version is
// stored only after a successful write.

#include <string_view>

#include "database/SQLiteDatabase.h"

namespace SQLiter {

class DatabaseProvisioner {
public:
    static constexpr std::string_view SAVED_DB_VERSION_KEY = "savedDBAtAppVersionKey";

    // True when the working copy (workingCopy.path()) is ready for queries; false, with an error
    // logged, when the database is unusable for this run.
    static bool Provision(std::string_view packagedLocation, const SQLiteDatabase& workingCopy,
                          std::string_view appVersion);
};

}  // namespace SQLiter
