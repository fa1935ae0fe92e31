#pragma once
// The bounds of what a parsed file may make the parser read or build: its nesting depth, and the files
// its XIncludes name.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

// Deeper than any real workspace; bounds the parser's and the serializer's recursion.
inline constexpr int kMaxNestingDepth = 256;
// All the files that the includes of one parse read, together.
inline constexpr size_t kIncludedBytesLimit = 16u << 20;

// A parse given up on purpose: the document is deeper than the bound or names an include it may not.
struct ParseRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message of a document deeper than the bound.
std::string TooDeepMessage();

// What the includes of one parsed file may read: regular files inside that file's own folder.
class IncludePolicy {
public:
    explicit IncludePolicy(const std::string& document);

    // The bytes of the file that `href` names relative to `baseUri` (the including element's base), and
    // its real path in `path`. Nothing when the folder holds no such file, which is the include's own
    // resource error. Throws ParseRefused for an absolute path, a URI, a "..", a file outside the folder,
    // a special file, or more bytes than the bound leaves.
    std::optional<std::string> Read(const std::string& href, const std::string& baseUri, std::string& path);

private:
    std::string fFolder;
    size_t fBytesLeft = kIncludedBytesLimit;
};

// Checks the bytes of an included file before the library parses them as XML with its own, unbounded
// parser: a document type declaration (which that parser would load and expand) or more than `maxDepth`
// levels throws ParseRefused. Answers the depth, or 0 when the bytes are not well-formed XML (the library
// then fails on them as well, before reaching anything it would load).
int CheckIncludedDocument(const std::string& bytes, const std::string& path, int maxDepth);
