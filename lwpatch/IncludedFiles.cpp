/*
 * Decides which files the includes of a parse may read, and checks their bytes before they are
 * parsed. IncludePolicy resolves the document's folder once; Read then resolves an href against
 * the including file, requires the real path to lie in that folder, and charges the bytes to a
 * budget that lasts as long as the policy object. CheckIncludedDocument runs a SAX pass over such
 * bytes to measure their depth without building a tree. Refusals leave as ParseRefused, while an
 * empty optional or a depth of 0 hands an ordinary failure back to the caller.
 */
#include "IncludedFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

using namespace xercesc;

std::string TooDeepMessage()
{
    return "Document nested deeper than " + std::to_string(kMaxNestingDepth) + " levels, refused";
}

namespace {

// Empty when the path cannot be resolved, which the callers never take for a path inside the
// folder. With a null buffer realpath allocates the result, hence the free.
std::string RealPath(const std::string& path)
{
    std::string resolved;
    if (char* real = realpath(path.c_str(), nullptr)) {
        resolved = real;
        std::free(real);
    }
    return resolved;
}

// Works on the text alone: "a/b.xml" gives "a", "/b.xml" gives "/" and "b.xml" gives ".".
std::string Folder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// "scheme:" at the start, as a URI has it.
bool HasScheme(const std::string& href)
{
    size_t i = 0;
    while (i < href.size() && (std::isalnum(static_cast<unsigned char>(href[i])) || href[i] == '+' || href[i] == '-'
                               || href[i] == '.'))
        ++i;
    // "http:x" has a scheme; "1a:b" has none, as it starts with a digit, nor has "dir/a:b", where
    // the slash ends the scan before the colon.
    return i > 0 && i < href.size() && href[i] == ':' && std::isalpha(static_cast<unsigned char>(href[0]));
}

// Compares whole steps between slashes, so "a/../b" is caught and "a..b" is not.
bool HasParentStep(const std::string& href)
{
    size_t start = 0;
    while (start <= href.size()) {
        size_t end = href.find('/', start);
        if (end == std::string::npos)
            end = href.size();
        if (href.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// The local path of a base URI: the library's "file:" URI of a local file (the path as it is, not
// escaped) or an absolute path; empty for anything else.
std::string LocalPath(const std::string& uri)
{
    if (!uri.empty() && uri[0] == '/')
        return uri;
    if (uri.compare(0, 8, "file:///") == 0)
        return uri.substr(7);
    return std::string();
}

// Sole owner of the descriptor: it is closed on each return or throw in Read, and copying is
// deleted because a second owner would close it twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fFd(fd) {}
    ~FileDescriptor()
    {
        if (fFd >= 0)
            close(fFd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fFd; }

private:
    int fFd;
};

}  // namespace

// A folder that cannot be resolved leaves fFolder empty, and then no path counts as inside.
IncludePolicy::IncludePolicy(const std::string& document) : fFolder(RealPath(Folder(document))) {}

std::optional<std::string> IncludePolicy::Read(const std::string& href, const std::string& baseUri, std::string& path)
{
    // Always throws; the return type only lets callers write "return refuse(...)".
    auto refuse = [&href](const std::string& why) -> std::optional<std::string> {
        throw ParseRefused("Include of '" + href + "' refused: " + why);
    };
    // The character after the prefix must be a slash: folder "/w/user" takes in "/w/user/a.xml"
    // but not "/w/user2/a.xml". The root already ends in its slash and is excepted. `orFolder`
    // admits the folder itself, which a parent folder may be but a file to read may not.
    auto inside = [this](const std::string& real, bool orFolder) {
        if (fFolder.empty() || real.compare(0, fFolder.size(), fFolder) != 0)
            return false;
        if (real.size() == fFolder.size())
            return orFolder;
        return fFolder == "/" || real[fFolder.size()] == '/';
    };

    if (href.empty())
        return refuse("it names no file");
    if (href[0] == '/')
        return refuse("an absolute path");
    if (HasScheme(href))
        return refuse("not a file of the including file's folder");
    if (HasParentStep(href))
        return refuse("a path with \"..\"");
    const std::string base = LocalPath(baseUri);
    if (base.empty())
        return refuse("the including file is no local file");

    const std::string candidate = Folder(base) + "/" + href;
    struct stat entry;
    // lstat also finds a link whose target is gone; that link then fails to resolve below and is
    // refused, not reported as missing.
    if (lstat(candidate.c_str(), &entry) != 0) {
        // Nothing of that name where the folders that do exist on its way are inside: a missing resource,
        // for the include's fallback.
        std::string existing = Folder(candidate);
        std::string real = RealPath(existing);
        // Climbs to the nearest folder that resolves: for "/w/a/b/c.xml" with only "/w" there, it
        // tries "/w/a/b", "/w/a", then "/w". The test for "/" is needed because Folder("/") is "/"
        // again.
        while (real.empty() && existing != "/" && existing.find('/') != std::string::npos) {
            existing = Folder(existing);
            real = RealPath(existing);
        }
        if (inside(real, true))
            return std::nullopt;
        return refuse("outside the including file's folder");
    }
    // Links are resolved before the comparison, so a link in the folder that leads out of it is
    // refused.
    const std::string real = RealPath(candidate);
    if (real.empty() || !inside(real, false))
        return refuse("outside the including file's folder");
    // Looked at before it is opened: opening a device or a pipe may already do harm or never return.
    struct stat info;
    if (stat(real.c_str(), &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode))
        return refuse("not a regular file");
    const std::string tooLarge = "more than " + std::to_string(kIncludedBytesLimit) + " bytes of included files";
    if (static_cast<unsigned long long>(info.st_size) > fBytesLeft)
        return refuse(tooLarge);

    // The path may have changed since the stat: O_NOFOLLOW fails on a link now in its place, and
    // O_NONBLOCK keeps the open from waiting on a pipe.
    FileDescriptor file(open(real.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return std::nullopt;
    struct stat opened;
    // Equal device and inode numbers show that the open file is the one examined above.
    if (fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != info.st_dev
        || opened.st_ino != info.st_ino)
        return refuse("the file changed while it was opened");
    // A file that grows while it is read still stops at the bound.
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        if (bytes.size() + static_cast<size_t>(got) > fBytesLeft)
            return refuse(tooLarge);
        bytes.append(buffer, static_cast<size_t>(got));
    }
    // Charged only after a complete read. After a 10 MiB file, 6 of the 16 MiB are left, and a
    // file included twice is charged twice.
    fBytesLeft -= bytes.size();
    path = real;
    return bytes;
}

namespace {

// Tracks the current and the greatest depth. ParseRefused is not a Xerces exception, so when
// thrown here it passes the catch clauses around the parse and reaches the caller.
class IncludedDocumentScan : public DefaultHandler {
public:
    IncludedDocumentScan(const std::string& path, int maxDepth) : fPath(path), fMaxDepth(maxDepth) {}

    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const, const Attributes&) override
    {
        // The root is level 1 and siblings do not add up: "<a><b/><c/></a>" has a depth of 2.
        if (++fDepth > fMaxDepth)
            throw ParseRefused(TooDeepMessage() + " (with the included file '" + fPath + "')");
        if (fDepth > deepest)
            deepest = fDepth;
    }
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { --fDepth; }
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override
    {
        throw ParseRefused("Included file '" + fPath + "' refused: it declares a document type");
    }
    // Recorded rather than thrown, so the parse can return normally; the flag then turns the
    // answer into 0.
    void fatalError(const SAXParseException&) override { sawFatalError = true; }

    int deepest = 0;
    bool sawFatalError = false;

private:
    std::string fPath;
    int fMaxDepth;
    int fDepth = 0;
};

}  // namespace

int CheckIncludedDocument(const std::string& bytes, const std::string& path, int maxDepth)
{
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    // As the library's parser of included documents reads them, but loading nothing.
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setFeature(XMLUni::fgXercesLoadSchema, false);
    SecurityManager securityManager;
    reader->setProperty(XMLUni::fgXercesSecurityManager, &securityManager);
    IncludedDocumentScan scan(path, maxDepth);
    reader->setContentHandler(&scan);
    // startDTD is reported through the lexical handler; without this line a document type would go
    // unnoticed.
    reader->setLexicalHandler(&scan);
    reader->setErrorHandler(&scan);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), path.c_str());
    try {
        reader->parse(source);
    } catch (const XMLException&) {
        return 0;
    } catch (const SAXException&) {
        return 0;
    }
    return scan.sawFatalError ? 0 : scan.deepest;
}
