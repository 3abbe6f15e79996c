#pragma once
// Whole-file text reads and writes with logging; nothing is thrown to the caller.
// Files are UTF-8 and start with the byte-order mark, which reads skip.
#include <optional>
#include <string>

namespace game {

struct FileUtil {
    static std::optional<std::string> ReadFile(const std::string& path);
    static bool WriteFile(const std::string& path, const std::string& fileContent);
    static void DeleteFile(const std::string& path);
    static void DeleteDir(const std::string& path);
    // What WriteFile puts in the file for `fileContent`: the byte-order mark, then the text.
    static std::string FileBytes(const std::string& fileContent);
    // Creates the folder with its missing parents (logged); true when it exists afterwards.
    static bool EnsureDir(const std::string& dir);

private:
    static bool CreateDir(const std::string& fullPath);
};

}  // namespace game
