/*
 * Replaces several files as a unit by means of a record that says which new versions belong
 * together. Commit writes the new versions, then the record, then renames the files into place;
 * RollForward reads a leftover record and either completes those renames or discards the new
 * versions. The record's arrival under its final name is the dividing line: before it a failure is
 * undone, after it the work is carried forward. Sizes and checksums tell RollForward how far an
 * interrupted commit got.
 */
#include "platform/core/FileCommit.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string name;
    size_t size = 0;
    uint32_t crc = 0;
};

constexpr const char* kHeader = "commit 1";
constexpr const char* kFooter = "end";
constexpr size_t kMaxRecordBytes = 64u << 10;

// The record separates its fields by whitespace and its entries by lines, so a space or control
// character in a name would break parsing. Barring separators and dot names keeps each entry
// inside the folder, and barring the record's own name keeps a change from overwriting it.
bool PlainName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name == FileCommit::kRecordName) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}

std::string RecordText(const std::vector<FileCommit::Change>& changes) {
    std::ostringstream out;
    out << kHeader << '\n';
    char crc[16];
    for (const auto& c : changes) {
        // Padded to eight digits because ParseRecord insists on that length: a checksum of 0xbeef
        // is written as "0000beef".
        std::snprintf(crc, sizeof crc, "%08x", FileCommit::Crc32(c.bytes));
        out << c.name << ' ' << c.bytes.size() << ' ' << crc << '\n';
    }
    out << kFooter << '\n';
    return out.str();
}

// The entries of a whole record, or nothing for one that is cut or malformed.
std::optional<std::vector<Entry>> ParseRecord(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    std::vector<Entry> entries;
    while (std::getline(in, line)) {
        // The footer proves that the text was not cut short. An entry line cannot be mistaken for
        // it, since a file called "end" still has its size and checksum on the line.
        if (line == kFooter) return entries.empty() ? std::nullopt : std::optional(entries);
        std::istringstream fields(line);
        Entry e;
        std::string crc;
        if (!(fields >> e.name >> e.size >> crc) || !PlainName(e.name) || crc.size() != 8) return std::nullopt;
        char* end = nullptr;
        unsigned long v = std::strtoul(crc.c_str(), &end, 16);
        // strtoul stops at the first character that is not a hex digit, so anything left over
        // means a malformed checksum.
        if (*end != '\0') return std::nullopt;
        e.crc = static_cast<uint32_t>(v);
        entries.push_back(std::move(e));
    }
    return std::nullopt;  // no footer: not whole
}

bool Matches(const std::string& path, const Entry& e) {
    if (!FileSystem::FileExists(path)) return false;
    // The expected size is also the read limit, so a larger file is refused without being read
    // whole.
    auto bytes = FileSystem::ReadAll(path, nullptr, e.size);
    return bytes && bytes->size() == e.size && FileCommit::Crc32(*bytes) == e.crc;
}

void RemoveQuietly(const std::string& path) {
    if (FileSystem::FileExists(path)) FileSystem::RemoveFile(path, nullptr);
}

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The standard reflected CRC-32, one table lookup per byte. The text "123456789" gives 0xcbf43926.
// Changing it would make records already on disk fail to match.
uint32_t FileCommit::Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

FileCommit::Recovery FileCommit::RollForward(const std::string& dir, std::string* error) {
    Recovery r;
    const std::string record = FileSystem::Join(dir, kRecordName);
    std::vector<std::string> keep;  // new versions still owed to their files
    if (FileSystem::FileExists(record)) {
        r.hadRecord = true;
        auto text = FileSystem::ReadAll(record, nullptr, kMaxRecordBytes);
        auto entries = text ? ParseRecord(*text) : std::nullopt;
        std::vector<const Entry*> pending;
        bool whole = entries.has_value();
        if (entries) {
            for (const Entry& e : *entries) {
                // An entry is accounted for in two ways: its new version still waits, or the file
                // already holds it because an earlier run renamed it. After a crash between the
                // renames of a and b, a matches in place and b is pending. One entry with neither
                // makes the record not whole.
                if (Matches(FileSystem::Join(dir, e.name + kNewSuffix), e))
                    pending.push_back(&e);
                else if (!Matches(FileSystem::Join(dir, e.name), e))
                    whole = false;
            }
        }
        if (whole) {
            std::string why;
            for (const Entry* e : pending) {
                const std::string from = FileSystem::Join(dir, e->name + kNewSuffix);
                // A failed rename does not stop the loop, so the other files still get their new
                // versions, and the caller learns through readFrom where the failed one can be
                // read.
                if (FileSystem::Rename(from, FileSystem::Join(dir, e->name), &why)) continue;
                r.finished = false;
                r.readFrom.emplace_back(e->name, from);
                keep.push_back(from);
            }
            // The renames must be on disk before the record goes; otherwise a power loss could
            // keep the removal and lose a rename, with nothing left to finish it.
            if (r.finished && !pending.empty() && !FileSystem::SyncDir(dir, &why)) r.finished = false;
            if (r.finished && !FileSystem::RemoveFile(record, &why)) r.finished = false;
            if (!r.finished) {
                // The record stays, and with it every new version it names, for the next try.
                for (const Entry& e : *entries) keep.push_back(FileSystem::Join(dir, e.name + kNewSuffix));
                if (error) *error = "the commit in " + dir + " cannot be finished: " + why;
            }
        } else {
            Log::Warning("commit record " + record + " is not whole: its new versions are discarded");
            std::string why;
            if (!FileSystem::RemoveFile(record, &why)) {
                r.finished = false;
                if (error) *error = why;
            }
        }
    }
    std::error_code ec;
    // Sweeps up leftovers, including the temporary files of WriteAtomic. A folder that cannot be
    // listed ends the loop without an error.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = it->path().string();
        if (!EndsWith(path, kNewSuffix) && !EndsWith(path, ".tmp")) continue;
        if (std::find(keep.begin(), keep.end(), path) != keep.end()) continue;
        if (FileSystem::RemoveFile(path, nullptr)) ++r.discarded;
    }
    return r;
}

bool FileCommit::Commit(const std::string& dir, const std::vector<Change>& changes, std::string* error) {
    if (changes.empty()) return true;
    for (const auto& c : changes) {
        if (PlainName(c.name)) continue;
        if (error) *error = "not a file name of the folder: " + c.name;
        return false;
    }
    const std::string record = FileSystem::Join(dir, kRecordName);
    // A later commit must not be overtaken by an older one finished at the next start.
    if (FileSystem::FileExists(record) && !RollForward(dir, error).finished) return false;
    if (changes.size() == 1) return FileSystem::WriteAtomic(FileSystem::Join(dir, changes[0].name), changes[0].bytes, error);

    std::vector<std::string> written;
    const std::string recordTmp = record + ".tmp";
    // Also takes away a record that was renamed into place but whose folder sync failed, so that a
    // commit reported as failed is not finished later. A file whose own write failed is not in the
    // list, as WriteDurable removes it itself.
    auto abandon = [&] {
        RemoveQuietly(recordTmp);
        RemoveQuietly(record);
        for (const auto& path : written) RemoveQuietly(path);
        return false;
    };
    for (const auto& c : changes) {
        const std::string path = FileSystem::Join(dir, c.name + kNewSuffix);
        if (!FileSystem::WriteDurable(path, c.bytes, error)) return abandon();
        written.push_back(path);
    }
    if (!FileSystem::WriteDurable(recordTmp, RecordText(changes), error) ||
        !FileSystem::Rename(recordTmp, record, error) || !FileSystem::SyncDir(dir, error))
        return abandon();
    // The commit holds: what is left is finished by the next start if it stops here.
    for (const auto& c : changes)
        if (!FileSystem::Rename(FileSystem::Join(dir, c.name + kNewSuffix), FileSystem::Join(dir, c.name), error)) return false;
    if (!FileSystem::SyncDir(dir, error)) return false;
    std::string why;
    // Only a warning, since the files already hold their new versions; the next RollForward finds
    // them matching and tries the removal again.
    if (!FileSystem::RemoveFile(record, &why)) Log::Warning("commit record " + record + " cannot be removed: " + why);
    return true;
}

}  // namespace platform
