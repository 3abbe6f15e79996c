#pragma once
// What every configuration manager shares: loading a record or a list from `Config/`, the
// level-indexed row rule, and the compact texts ("|" between entries, "," between fields).
//
// Managers are plain singletons created on first use: `SkillConfigMgr::instance()` returns the
// one object, a function-local static, so no manager depends on another file's static
// initialisation order. Tests start clean by assigning a fresh object to `instance()`.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ResourceUtil.h"

namespace game {

struct ConfigUtil {
    // An empty text is one empty entry; "a|" is "a" and "".
    static std::vector<std::string> Split(std::string_view text, char separator);
    // Decimal numbers; blanks around them are allowed, anything else reads as 0.
    static int ParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);

    // A tagged parameter ("F2.5", "A5" ...): the value after `tag`. An entry of another tag gives
    // the fallback after `warn(entry)`; an absent or empty entry gives the fallback silently, its
    // index error having been logged already.
    template <class R, class Parse, class Warn>
    static R ReadTagged(const std::optional<std::string>& entry, char tag, R fallback, Parse parse, Warn warn) {
        if (!entry || entry->empty()) return fallback;
        if ((*entry)[0] == tag) return parse(std::string_view(*entry).substr(1));
        warn(*entry);
        return fallback;
    }

    // One record, or null when the resource is missing or does not decode. A number its field
    // cannot hold makes the table not decode: a table is ours to fix, not to guess at.
    template <class T>
    static std::shared_ptr<T> LoadRecord(std::string_view path) {
        json::ReadScope scope(std::string(path), json::NumberPolicy::Reject);
        auto record = ResourceUtil::LoadJson<T>(std::string(path));
        if (!record) return nullptr;
        return std::make_shared<T>(std::move(*record));
    }

    // A JSON array of records, each row shared from then on; nothing when it does not load.
    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> LoadList(std::string_view path) {
        json::ReadScope scope(std::string(path), json::NumberPolicy::Reject);
        auto rows = ResourceUtil::LoadJson<std::vector<T>>(std::string(path));
        if (!rows) return std::nullopt;
        std::vector<std::shared_ptr<T>> list;
        list.reserve(rows->size());
        for (auto& row : *rows) list.push_back(std::make_shared<T>(std::move(row)));
        return list;
    }

    // The per-id tables: the cached record, or the record loaded from prefix + id. A miss is
    // kept too, as null, so a missing id does not read the disk on every call; a fresh manager
    // (as tests make) forgets both.
    template <class T>
    static std::shared_ptr<T> GetOrLoad(std::map<int, std::shared_ptr<T>>& dict, std::string_view prefix, int id) {
        if (auto it = dict.find(id); it != dict.end()) return it->second;
        auto record = LoadRecord<T>(std::string(prefix) + std::to_string(id));
        dict.emplace(id, record);
        return record;
    }

    // Row n-1 for level n. Above the end: the last row, after `aboveLog` when it is not empty
    // (logged as `aboveLevel`). At 0 or below: the first row with a warning, as there is no row
    // before it. An empty list gives null.
    enum class LogKind { None, Warning, Error };
    template <class T>
    static std::shared_ptr<T> RowByLevel(const std::vector<std::shared_ptr<T>>& list, int level,
                                         std::string_view operation, LogKind aboveLevel, std::string_view aboveLog) {
        return RowAt(list, RowIndexByLevel(list.size(), level, operation, aboveLevel, aboveLog));
    }

    // The same for a row counted from 0 (below 0 is clamped to the first row with a warning).
    template <class T>
    static std::shared_ptr<T> RowByIndex(const std::vector<std::shared_ptr<T>>& list, int index,
                                         std::string_view operation) {
        return RowAt(list, RowIndexFromZero(list.size(), index, operation));
    }

    // The error of a fallback lookup whose default record is missing too.
    static void LogDefaultMissing(std::string_view operation, int defaultId);
    // The start-up error of an eager table that did not load; its lookups then see an empty list.
    static void LogTableNotLoaded(std::string_view manager, std::string_view path);
    // How many tables LogTableNotLoaded has reported so far.
    static int TablesNotLoaded();

private:
    static int RowIndexByLevel(size_t count, int level, std::string_view operation, LogKind aboveLevel,
                               std::string_view aboveLog);
    static int RowIndexFromZero(size_t count, int index, std::string_view operation);
    template <class T>
    static std::shared_ptr<T> RowAt(const std::vector<std::shared_ptr<T>>& list, int index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
        return list[static_cast<size_t>(index)];
    }
};

}  // namespace game
