/*
 * Reads and replaces whole files through POSIX calls, and reports failure by return value. `Write`
 * fills a temporary file in the target's folder and then renames it over the target, so a reader
 * finds either the old contents or the new. `OpenFile` owns one descriptor and closes it on every
 * way out.
 */
#include "engine/io/Files.h"

#include <atomic>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huevella::Files {
namespace {

class OpenFile {
public:
    OpenFile(const Path& path, int flags)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    explicit operator bool() const { return descriptor >= 0; }

    std::optional<Bytes> ReadAll() const {
        struct stat status {};
        // Only a regular file has a size that tells how much to read.
        if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return {};
        Bytes contents(status.st_size);
        // A file that shrinks meanwhile ends early, which counts as a failure.
        if (!Transfer(read, std::span(contents))) return {};
        return contents;
    }

    bool WriteAll(ByteView contents) const { return Transfer(write, contents); }
    bool Sync() const { return fsync(descriptor) == 0; }
    // The descriptor is given up before the result is known, so the destructor can't close it a
    // second time.
    bool Close() { return descriptor >= 0 && close(std::exchange(descriptor, -1)) == 0; }

private:
    template <class Call, class Span>
    bool Transfer(Call call, Span rest) const {
        // One call may move less than asked for: if 4 of 10 bytes go, the next call gets the other
        // 6. A call that a signal interrupted is repeated.
        while (!rest.empty()) {
            const auto moved = call(descriptor, rest.data(), rest.size());
            if (moved < 0 && errno == EINTR) continue;
            if (moved <= 0) return false;
            rest = rest.subspan(moved);
        }
        return true;
    }

    int descriptor;
};

/// Beside the file, since a rename does not cross file systems, and apart from any other writer's.
Path TemporaryPathIn(const Path& folder) {
    // The process id tells programs apart, and the count tells apart the writes within one.
    static std::atomic<unsigned> count = 0;
    return folder / fmt::format(".writing-{}-{}", getpid(), ++count);
}

bool WriteInPlace(const Path& path, ByteView contents, Durability durability) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    // Closing is checked as well, since some file systems report a failed write only then.
    return file && file.WriteAll(contents) && (durability != Durability::Synced || file.Sync()) &&
           file.Close();
}

bool Rename(const Path& from, const Path& to) {
    return rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::optional<Bytes> Read(const Path& path) {
    // Without `O_NONBLOCK`, opening a pipe that has no writer would wait. `ReadAll` then rejects
    // it.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    return file ? file.ReadAll() : std::nullopt;
}

std::optional<std::string> ReadText(const Path& path) {
    const auto contents = Read(path);
    if (!contents) return {};
    return std::string(AsText(*contents));
}

bool Write(const Path& path, ByteView contents, Durability durability) {
    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ignored;
    // A failure here needs no check, because the temporary file then can't be opened.
    std::filesystem::create_directories(folder, ignored);

    const Path temporary = TemporaryPathIn(folder);
    if (!WriteInPlace(temporary, contents, durability) || !Rename(temporary, path)) {
        Remove(temporary);
        return false;
    }
    // The new name is a part of the folder, and reaches the disk with it.
    if (durability == Durability::Synced) OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

bool Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool Remove(const Path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    // Removing a file that doesn't exist is no error, so it gives true.
    return !error;
}

bool SetAside(const Path& path) {
    // Tries `name.damaged-1`, then `name.damaged-2` and so on, which keeps the files set aside
    // before.
    for (int number = 1;; ++number) {
        const Path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (!Exists(aside)) return Rename(path, aside);
    }
}

}  // namespace huevella::Files
