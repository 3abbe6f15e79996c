#include "platform/core/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

std::function<bool(const std::string&)> FileSystem::beforeRenameHook;
std::function<void(const std::string&)> FileSystem::dirSyncHook;

namespace {
std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// The open batches and the folders their writes renamed into, in first-written order.
thread_local int t_batchDepth = 0;
thread_local std::vector<std::string> t_pendingDirs;
}  // namespace

bool FileSystem::SyncDir(const std::string& dir, std::string* error) {
    const std::string d = dir.empty() ? "." : dir;
    if (dirSyncHook) dirSyncHook(d);
    int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = ErrnoText("cannot open the folder", d);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok && error) *error = ErrnoText("cannot sync the folder", d);
    ::close(fd);
    return ok;
}

FileSystem::DirSyncBatch::DirSyncBatch() { ++t_batchDepth; }

FileSystem::DirSyncBatch::~DirSyncBatch() { Finish(nullptr); }

bool FileSystem::DirSyncBatch::Finish(std::string* error) {
    if (finished_) return true;
    finished_ = true;
    if (--t_batchDepth > 0) return true;
    std::vector<std::string> dirs;
    dirs.swap(t_pendingDirs);
    bool ok = true;
    for (const std::string& dir : dirs) {
        std::string why;
        if (SyncDir(dir, &why)) continue;
        if (error) *error += (ok ? "" : "; ") + why;
        ok = false;
    }
    return ok;
}

bool FileSystem::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileSystem::DirExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::string> FileSystem::ReadAll(const std::string& path, std::string* error, size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = ErrnoText("cannot open", path);
        return std::nullopt;
    }
    // Read in chunks up to one byte past the limit: the size a file reports cannot be trusted
    // (devices, /proc, files growing while read).
    std::string bytes;
    char chunk[64 * 1024];
    while (in && bytes.size() <= maxBytes) {
        size_t want = std::min(sizeof chunk, maxBytes + 1 - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        if (error) *error = "file " + path + " is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    return bytes;
}

bool FileSystem::WriteAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = ErrnoText("cannot open", tmp);
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = ErrnoText("cannot write", tmp);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        if (error) *error = ErrnoText("cannot flush", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        if (error) *error = ErrnoText("cannot close", tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    if (beforeRenameHook && !beforeRenameHook(path)) {
        if (error) *error = "write of " + path + " interrupted before the rename";
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = ErrnoText("cannot replace", path);
        ::unlink(tmp.c_str());
        return false;
    }
    const std::string dir = DirName(path);
    if (t_batchDepth > 0) {
        if (std::find(t_pendingDirs.begin(), t_pendingDirs.end(), dir) == t_pendingDirs.end()) t_pendingDirs.push_back(dir);
        return true;
    }
    return SyncDir(dir, error);
}

namespace {
bool Succeeded(const std::error_code& ec, std::string* error) {
    if (ec && error) *error = ec.message();
    return !ec;
}
}  // namespace

bool FileSystem::CreateDirs(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return Succeeded(ec, error);
}

bool FileSystem::RemoveFile(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::remove(path, ec);
    return Succeeded(ec, error);
}

bool FileSystem::RemoveDirAll(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::remove_all(path, ec);
    return Succeeded(ec, error);
}

std::string FileSystem::DirName(const std::string& path) { return fs::path(path).parent_path().string(); }

std::string FileSystem::Join(std::string_view a, std::string_view b) { return (fs::path(a) / fs::path(b)).string(); }

}  // namespace platform
