/*
 * Settles whether a start is a new game and keeps save files that are damaged, or about to be
 * repaired, from being lost. The new-game answer comes from the held decision when there is one,
 * otherwise from the folder, where the first-save marker outweighs the record files. Files put
 * aside stay beside the original under a free name stamped with the UTC time. Failures are logged
 * and returned, not thrown.
 */
#include "data/svr/SvrStore.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "data/config/SaveDataPath.h"
#include "foundation/DateUtil.h"
#include "foundation/DebugLogUtil.h"
#include "platform/core/FileSystem.h"

namespace game {

namespace {
// gmtime_r fills the local tm, so no static buffer is shared between callers. A timestamp of 0
// gives 19700101-000000, 15 characters, well within the 32 of buf.
std::string UtcStamp() {
    std::time_t secs = static_cast<std::time_t>(DateUtil::GetTimestamp());
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// "<path>.<tag>-<stamp>", or with "-2", "-3", ... when that name is taken.
std::string FreeSideName(const std::string& path, const char* tag) {
    std::string base = path + "." + tag + "-" + UtcStamp();
    std::string target = base;
    // The check needs the full path, while the name returned stays a store path. With the plain
    // name and "-2" both taken, n goes on to 3 and the result ends in "-3".
    for (int n = 2; platform::FileSystem::FileExists(StoreUtil::GetFullPath(target)); ++n)
        target = base + "-" + std::to_string(n);
    return target;
}

// Empty until a decision is set; setting it back to nothing makes IsNewGame ask the folder again.
std::optional<bool> g_newGame;
}  // namespace

// FolderHoldsNewGame looks at these paths alone, so a record missing from the list could not show
// that a game was saved.
const std::vector<std::string>& SvrStore::RecordPaths() {
    static const std::vector<std::string> paths = {
        SaveDataPath::USER_DATA_SAVE_PATH,           SaveDataPath::USER_EQ_DATA_SAVE_PATH,
        SaveDataPath::USER_LEVEL_DATA_SAVE_PATH,     SaveDataPath::USER_ITEM_SVR_DATA_SAVE_PATH,
        SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH, SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH,
        SaveDataPath::USER_ENTRUST_Data_SAVE_PATH,   SaveDataPath::USER_SHOP_DATA_SAVE_PATH,
        SaveDataPath::USER_RED_POINT_DATA_SAVE_PATH, SaveDataPath::USER_BATTLE_DATA_SAVE_PATH,
        SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH,
    };
    return paths;
}

bool SvrStore::FolderHoldsNewGame() {
    // Tested before the records: a first save that was cut short may have written some of them,
    // and those must not make the folder count as a saved game.
    if (FileExists(FIRST_SAVE_PENDING_PATH)) return true;
    for (const std::string& path : RecordPaths())
        if (FileExists(path)) return false;
    return true;
}

bool SvrStore::IsNewGame() { return g_newGame ? *g_newGame : FolderHoldsNewGame(); }

void SvrStore::SetNewGameDecision(std::optional<bool> newGame) { g_newGame = newGame; }

bool SvrStore::MarkFirstSavePending() {
    if (FileExists(FIRST_SAVE_PENDING_PATH)) return true;
    // Written (and its folder synced) before any record: a kill from here on leaves the marker.
    return FileUtil::WriteFile(StoreUtil::GetFullPath(FIRST_SAVE_PENDING_PATH), "");
}

bool SvrStore::ClearFirstSavePending() {
    const std::string full = StoreUtil::GetFullPath(FIRST_SAVE_PENDING_PATH);
    std::string error;
    // The folder is synced only after the removal succeeded, so false can also mean that the
    // marker is gone but its removal may not be on disk yet.
    if (!platform::FileSystem::RemoveFile(full, &error) ||
        !platform::FileSystem::SyncDir(platform::FileSystem::DirName(full), &error)) {
        DebugLogUtil::LogWarning("exception=" + error);
        return false;
    }
    return true;
}

bool SvrStore::FileExists(const std::string& path) {
    return platform::FileSystem::FileExists(StoreUtil::GetFullPath(path));
}

// Looks only at the first character that is not blank: "  {" passes, while "null", "[1]" and blank
// text fail. Whether the rest parses is left to the JSON reader.
bool SvrStore::IsObjectText(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '{';
}

std::string SvrStore::MoveAsideDamaged(const std::string& path) {
    StoreUtil::ForgetCommitted(path);  // whatever happens to the file, the next save writes it
    // Two damaged starts within one second must not overwrite the first copy.
    std::string target = FreeSideName(path, "damaged");
    std::error_code ec;
    std::filesystem::rename(StoreUtil::GetFullPath(path), StoreUtil::GetFullPath(target), ec);
    if (ec) {
        DebugLogUtil::LogError("save file " + path + " cannot be read and cannot be moved aside (" + ec.message() +
                               "); a new record is used");
        return "";
    }
    DebugLogUtil::LogError("save file " + path + " cannot be read; kept as " + target + ", a new record is used");
    return target;
}

std::string SvrStore::CopyAsideBeforeRepair(const std::string& path) {
    // A missing file is no failure, so nothing is logged.
    if (!FileExists(path)) return "";
    std::string target = FreeSideName(path, "repaired");
    std::error_code ec;
    // Without options copy_file refuses to overwrite an existing target and reports that in ec.
    // The original stays where it is.
    std::filesystem::copy_file(StoreUtil::GetFullPath(path), StoreUtil::GetFullPath(target), ec);
    if (ec) {
        DebugLogUtil::LogError("save file " + path + " is repaired but cannot be copied aside (" + ec.message() + ")");
        return "";
    }
    DebugLogUtil::LogWarning("save file " + path + " is repaired from the other records; its former text is kept as " + target);
    return target;
}

}  // namespace game
