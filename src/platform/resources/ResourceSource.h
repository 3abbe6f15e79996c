#pragma once
// Where packaged resources come from: a folder (the assets folder) or, in tests, memory.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class ResourceSource {
public:
    virtual ~ResourceSource() = default;
    // Paths are relative to the resource root and carry their extension.
    virtual std::optional<std::string> ReadFile(const std::string& path) const = 0;
    virtual bool FileExists(const std::string& path) const = 0;
};

class FolderResourceSource : public ResourceSource {
public:
    // Tables and texts: far above the biggest the game ships (well under 1 MiB), so only a
    // broken or hostile file meets it.
    static constexpr size_t kTextReadLimit = 16u << 20;

    explicit FolderResourceSource(std::string root) : root_(std::move(root)) {}
    std::optional<std::string> ReadFile(const std::string& path) const override;
    bool FileExists(const std::string& path) const override;
    const std::string& Root() const { return root_; }

private:
    std::string root_;
};

// Tests state exactly which files exist.
class MemoryResourceSource : public ResourceSource {
public:
    MemoryResourceSource& Add(std::string path, std::string content) {
        files_[std::move(path)] = std::move(content);
        return *this;
    }
    void Remove(const std::string& path) { files_.erase(path); }
    std::optional<std::string> ReadFile(const std::string& path) const override;
    bool FileExists(const std::string& path) const override { return files_.count(path) > 0; }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace platform
