#pragma once
// Several files of one folder replaced together: after a crash at any point a restart sees either
// all the old versions or all the new ones.
//
// A commit writes each new version beside its file ("<name>.new") and flushes it, then the commit
// record ("save.commit": each new version's name, size and checksum) through a temporary file
// and a rename, and syncs the folder: from here on the commit holds. Then each new version is
// renamed over its file, the folder synced again and the record removed. A single file needs no
// record: its own atomic write is the commit.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class FileCommit {
public:
    static constexpr const char* kRecordName = "save.commit";
    static constexpr const char* kNewSuffix = ".new";

    struct Change {
        std::string name;   // a file name inside the folder, no separators
        std::string bytes;  // its whole new content
    };

    // Replaces every file of `changes` in `dir` together. An earlier commit still in the folder
    // is finished first; when it cannot be, nothing is written. False with the reason in
    // `error`; a commit that failed before its record held leaves the old files as they were.
    static bool Commit(const std::string& dir, const std::vector<Change>& changes, std::string* error);

    struct Recovery {
        bool hadRecord = false;  // a commit record was found
        bool finished = true;    // every file now holds its commit's version
        // Files whose new version could not be put in place: read them from there.
        std::vector<std::pair<std::string, std::string>> readFrom;  // file name, new version's path
        int discarded = 0;       // new versions or temporary files no whole commit names, removed
    };
    // What a start runs before it reads any file of `dir`: finishes a commit whose record and new
    // versions are all there and match (safe to repeat: a crash during it runs it again next
    // time), and removes new versions and temporary files that no whole commit names.
    static Recovery RollForward(const std::string& dir, std::string* error);

    static uint32_t Crc32(std::string_view bytes);
};

}  // namespace platform
