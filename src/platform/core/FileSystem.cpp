/*
 * Wraps POSIX and std::filesystem calls so that failures come back as a false or empty result with
 * an optional text. WriteAtomic builds on the lower steps: write and flush a temporary file,
 * rename it over the target, then sync the folder so that the rename itself lasts. WriteDurable
 * stops after the flush, and AppendWhole adds to a file in place without flushing. Hooks in the
 * static fields can observe or refuse single steps, and a refused step reports its error through
 * errno like a real system call.
 */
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

// The first hook stops WriteAtomic when it returns false, the second is told of a folder before
// its sync, and the third returns 0 to allow a step or an errno value to fail it.
std::function<bool(const std::string&)> FileSystem::beforeRenameHook;
std::function<void(const std::string&)> FileSystem::dirSyncHook;
std::function<int(FileSystem::IoStep, const std::string&)> FileSystem::ioHook;

namespace {
std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// False with errno set when the test hook refuses the step.
bool StepAllowed(FileSystem::IoStep step, const std::string& path) {
    if (!FileSystem::ioHook) return true;
    int code = FileSystem::ioHook(step, path);
    if (code == 0) return true;
    errno = code;
    return false;
}

bool WriteAllFd(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked: if it takes 4 of 10, the next round starts 4
        // further on with 6 left. An interrupted call is simply repeated.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Opens `path` for writing with `flags` (created when missing) once the write step is allowed;
// -1 with the reason otherwise.
int OpenForWrite(const std::string& path, int flags, std::string* error) {
    if (!StepAllowed(FileSystem::IoStep::Write, path)) {
        if (error) *error = ErrnoText("cannot write", path);
        return -1;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (fd < 0 && error) *error = ErrnoText("cannot open", path);
    return fd;
}

// Creates or truncates `path`, writes `bytes` and flushes them; on failure the file is removed.
bool WriteAndFlush(const std::string& path, std::string_view bytes, std::string* error) {
    int fd = OpenForWrite(path, O_TRUNC, error);
    if (fd < 0) return false;
    // The error text is built first, because close and unlink may overwrite errno.
    auto fail = [&](const char* what) {
        if (error) *error = ErrnoText(what, path);
        ::close(fd);
        ::unlink(path.c_str());
        return false;
    };
    if (!WriteAllFd(fd, bytes)) return fail("cannot write");
    if (!StepAllowed(FileSystem::IoStep::Fsync, path) || ::fsync(fd) != 0) return fail("cannot flush");
    // Does not go through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        if (error) *error = ErrnoText("cannot close", path);
        ::unlink(path.c_str());
        return false;
    }
    return true;
}
}  // namespace

bool FileSystem::SyncDir(const std::string& dir, std::string* error) {
    // DirName of a bare file name is empty, which here means the current folder.
    const std::string d = dir.empty() ? "." : dir;
    if (dirSyncHook) dirSyncHook(d);
    if (!StepAllowed(IoStep::DirSync, d)) {
        if (error) *error = ErrnoText("cannot sync the folder", d);
        return false;
    }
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
        // With a limit of 10 and a file of 25 bytes this asks for 11, which ends the loop and
        // shows that the file is too large without reading the rest.
        size_t want = std::min(sizeof chunk, maxBytes + 1 - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
    }
    // Tests bad and not fail, because a short last read at the end of the file also sets fail.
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
    if (!WriteAndFlush(tmp, bytes, error)) return false;
    // Leaves the temporary file behind, as a crash at this point would.
    if (beforeRenameHook && !beforeRenameHook(path)) {
        if (error) *error = "write of " + path + " interrupted before the rename";
        return false;
    }
    // The temporary file sits beside its target, and the rename replaces the target in one step,
    // so a reader sees the old content or the new, not a mixture.
    if (!Rename(tmp, path, error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    // False here can mean that the new content is in place but its rename may not survive a power
    // loss.
    return SyncDir(DirName(path), error);
}

bool FileSystem::WriteDurable(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteAndFlush(path, bytes, error);
}

bool FileSystem::AppendWhole(const std::string& path, std::string_view bytes, std::string* error) {
    int fd = OpenForWrite(path, O_APPEND, error);
    if (fd < 0) return false;
    // Remembers the old end so that a failed append can be undone: if 20 of 50 bytes reach a
    // 200-byte file, it is cut back to 200.
    const off_t before = ::lseek(fd, 0, SEEK_END);
    bool ok = WriteAllFd(fd, bytes);
    if (!ok) {
        if (error) *error = ErrnoText("cannot write", path);
        // Half a line would run into the next one.
        if (before >= 0 && ::ftruncate(fd, before) != 0 && error) *error += " (and cannot cut it back)";
    }
    // Closes in either case, but reports a close error only when the write worked, so the first
    // error is kept.
    if (::close(fd) != 0 && ok) {
        if (error) *error = ErrnoText("cannot close", path);
        ok = false;
    }
    return ok;
}

bool FileSystem::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (!StepAllowed(IoStep::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0) {
        if (error) *error = ErrnoText("cannot replace", to);
        return false;
    }
    return true;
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
    if (!StepAllowed(IoStep::Remove, path)) {
        if (error) *error = ErrnoText("cannot remove", path);
        return false;
    }
    std::error_code ec;
    // A file that does not exist is no error for fs::remove, so removing it again succeeds.
    fs::remove(path, ec);
    return Succeeded(ec, error);
}

bool FileSystem::RemoveDirAll(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::remove_all(path, ec);
    return Succeeded(ec, error);
}

std::string FileSystem::DirName(const std::string& path) { return fs::path(path).parent_path().string(); }

// An absolute second part replaces the first: joining "a" and "/b" gives "/b".
std::string FileSystem::Join(std::string_view a, std::string_view b) { return (fs::path(a) / fs::path(b)).string(); }

}  // namespace platform
