#include "FileCopy.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string MakeSiblingTempFile(const std::string& path)
{
    // A short name of its own in the same folder, so that the rename stays on one file system. O_EXCL
    // with a fresh name each try: never reuses or follows a file that is already there.
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp = folder + (folder.back() == '/' ? "" : "/") + ".lwpatch-" + std::to_string(getpid()) + "-"
                           + std::to_string(counter++) + ".tmp";
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            return temp;
        }
        if (errno != EEXIST)
            return std::string();
    }
    return std::string();
}

std::string FollowLinks(const std::string& path)
{
    // A linked workspace is replaced where it lives, and the link stays.
    struct stat link;
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* real = realpath(path.c_str(), nullptr)) {
            std::string resolved = real;
            std::free(real);
            return resolved;
        }
    }
    return path;
}

bool ReplaceWithTempFile(const std::string& temp, const std::string& path)
{
    struct stat existing;
    if (stat(path.c_str(), &existing) == 0)
        chmod(temp.c_str(), existing.st_mode & 07777);
    if (rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

namespace {
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;
}

bool CopyWholeFile(const std::string& source, const std::string& to)
{
    const std::string destination = FollowLinks(to);
    File in(std::fopen(source.c_str(), "rb"));
    if (!in)
        return false;
    const std::string temp = MakeSiblingTempFile(destination);
    if (temp.empty())
        return false;
    File out(std::fopen(temp.c_str(), "wb"));
    bool ok = out != nullptr;

    // A short read or write, or a size that cannot be taken, is a failed copy, never a half backup.
    long size = -1;
    if (ok && std::fseek(in.get(), 0, SEEK_END) == 0)
        size = std::ftell(in.get());
    ok = ok && size >= 0 && std::fseek(in.get(), 0, SEEK_SET) == 0;
    if (ok && size > 0) {
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
        ok = buffer && std::fread(buffer.get(), 1, size, in.get()) == static_cast<size_t>(size)
             && std::fwrite(buffer.get(), 1, size, out.get()) == static_cast<size_t>(size);
    }
    if (out && std::fclose(out.release()) != 0)
        ok = false;
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    return ReplaceWithTempFile(temp, destination);
}
