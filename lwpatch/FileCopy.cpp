#include "FileCopy.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>

#include "ReplacementFile.h"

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

namespace {
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;
}

bool CopyWholeFile(const std::string& source, const std::string& destination, std::ostream& err)
{
    File in(std::fopen(source.c_str(), "rb"));
    if (!in) {
        err << "Cannot read '" << source << "' for its backup\n";
        return false;
    }
    ReplacementFile out(destination);

    // A short read or write, or a size that cannot be taken, is a failed copy, never a half backup.
    long size = -1;
    bool ok = out.IsOpen();
    if (ok && std::fseek(in.get(), 0, SEEK_END) == 0)
        size = std::ftell(in.get());
    ok = ok && size >= 0 && std::fseek(in.get(), 0, SEEK_SET) == 0;
    if (ok && size > 0) {
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
        ok = buffer && std::fread(buffer.get(), 1, size, in.get()) == static_cast<size_t>(size)
             && out.Write(buffer.get(), static_cast<size_t>(size));
    }
    if (ok && out.Commit())
        return true;
    err << "Cannot write the backup '" << destination << "': "
        << (out.Failure().empty() ? "cannot read the workspace" : out.Failure()) << "\n";
    return false;
}
