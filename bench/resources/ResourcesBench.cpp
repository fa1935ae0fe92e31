// Resource index files: loading one of n lines and looking up every name through the index file list,
// against a std::unordered_map built from the same file. MD5 of a 256 MB file through the host's raw
// file, against the md5sum program.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/CADIndexFile.h"
#include "core/text/MD5Digest.h"
#include "host/HeadlessHost.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/NativePath.h"

namespace {

// The digest file's size is 268,435,456 bytes, a whole number of 1 MiB blocks, so the write loop
// in DigestFile ends exactly on it after 256 blocks. It is 64-bit because it gets multiplied by
// the iteration count.
constexpr int64_t kDigestBytes = int64_t(256) << 20;

// Owns the host and the temporary folder that all benchmarks here share. The process id in the
// folder name keeps parallel runs apart.
struct BenchFolder {
    std::filesystem::path root;
    HeadlessHost host;

    BenchFolder()
    {
        root = std::filesystem::temp_directory_path() / ("lwbench-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "user");
        host.environment().programFolder = (root / "program").string() + "/";
        host.environment().userFolder = (root / "user").string() + "/";
        host.environment().currentFolder = host.environment().userFolder;
        InstallHost(&host);
    }
    ~BenchFolder()
    {
        // The host is a member and dies right after this body, so it is uninstalled first. The
        // error_code overload keeps a failed removal from throwing out of the destructor.
        InstallHost(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Libraries\lw\Lines<n>\Index.lwx with n resource lines; answers the names.
    std::vector<TXString> IndexFile(int64_t lines)
    {
        const auto folder = root / "program" / "Libraries" / "lw" / ("Lines" + std::to_string(lines));
        std::vector<TXString> names;
        std::filesystem::create_directories(folder);
        // The stream is closed on return, so a caller can read the complete file at once. A second
        // call for the same n rewrites the same content.
        std::ofstream out(folder / "Index.lwx", std::ios::binary);
        out << "# bench\r\nID\tSupplierID\tDescription\tWidth\r\n";
        for (int64_t i = 0; i < lines; ++i) {
            // The multiplier scatters the names so that the file is not in sorted order: with
            // 1,250 lines they start Symbol-0-0, Symbol-419-1, Symbol-838-2, Symbol-7-3. The
            // trailing i makes each name unique whatever the remainder is.
            const std::string name = "Symbol-" + std::to_string((i * 7919) % lines) + "-" + std::to_string(i);
            out << name << "\tS" << i << "\tDescription of " << name << "\t" << 300 + i % 900 << "\r\n";
            names.emplace_back(name);
        }
        return names;
    }

    // Written on the first call only, so both digest benchmarks read the same bytes and neither
    // times the writing.
    std::filesystem::path DigestFile()
    {
        const auto path = root / "digest.bin";
        if (!std::filesystem::exists(path)) {
            std::ofstream out(path, std::ios::binary);
            std::string block(1 << 20, '\0');
            // The shifted term changes every 128 bytes and breaks the 256-byte period that the
            // product alone would have in its low byte: at i = 128 the product gives 0x80 and the
            // result is 0x81.
            for (size_t i = 0; i < block.size(); ++i)
                block[i] = char((i * 131) ^ (i >> 7));
            for (int64_t written = 0; written < kDigestBytes; written += int64_t(block.size()))
                out.write(block.data(), std::streamsize(block.size()));
        }
        return path;
    }
};

// Built on first use and kept until the program exits, so the host is installed once for all
// benchmarks.
BenchFolder& Folder()
{
    static BenchFolder folder;
    return folder;
}

void BM_IndexFileListLookUpAll(benchmark::State& state)
{
    const std::vector<TXString> names = Folder().IndexFile(state.range(0));
    const TXString relative = TXString("Lines") << static_cast<long long>(state.range(0));
    for (auto _ : state) {
        // A new list in each iteration puts the loading inside the measured time, as the map
        // benchmark does with its parsing.
        CADIndexFileList list;
        list.LoadFolder(relative, true);
        TXString value;
        size_t found = 0;
        for (const TXString& name : names)
            found += list.LookUp(name, "Description", value);
        // A missed name would make the look-ups look cheaper than they are, so a short count
        // invalidates the run.
        if (found != names.size())
            state.SkipWithError("a name was not found");
        benchmark::DoNotOptimize(value);
    }
    state.SetComplexityN(state.range(0));
}

// The floor: the file read and split into an unordered_map by name, then every name looked up.
void BM_UnorderedMapLookUpAll(benchmark::State& state)
{
    const std::vector<TXString> names = Folder().IndexFile(state.range(0));
    const auto path = Folder().root / "program" / "Libraries" / "lw" / ("Lines" + std::to_string(state.range(0))) /
                      "Index.lwx";
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::unordered_map<std::string, std::string> lines;
        std::string line;
        while (std::getline(bytes, line)) {
            // The lines end in CR LF and getline strips only the LF. Left in place, the CR would
            // stick to the last field.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Drops the "# bench" line. The column header is not filtered out and lands in the map
            // under "ID", which no look-up asks for.
            if (line.empty() || line[0] == '#')
                continue;
            lines.emplace(line.substr(0, line.find('\t')), line);
        }
        size_t found = 0;
        std::string value;
        for (const TXString& name : names) {
            auto it = lines.find(name.bytes());
            if (it == lines.end())
                continue;
            // Cuts out the third field, the description. For "Symbol-0-0", "S0", "Description of
            // Symbol-0-0", "300" the tabs are at 10, 13 and 39, so a is 14 and 25 characters are
            // taken.
            const size_t a = it->second.find('\t', it->second.find('\t') + 1) + 1;
            value = it->second.substr(a, it->second.find('\t', a) - a);
            ++found;
        }
        if (found != names.size())
            state.SkipWithError("a name was not found");
        benchmark::DoNotOptimize(value);
    }
    state.SetComplexityN(state.range(0));
}

void BM_MD5FileDigest(benchmark::State& state)
{
    const auto path = Folder().DigestFile();
    auto file = QueryHostInterface<IFileIdentifier>();
    file->Set(NativePath::FromNative(path.string()));
    // An MD5 digest is 16 bytes, written as 32 hex digits; any other length counts as a failed
    // read.
    for (auto _ : state)
        if (MD5FileDigest(*file).GetLength() != 32)
            state.SkipWithError("no digest");
    state.SetBytesProcessed(state.iterations() * kDigestBytes);
}

void BM_Md5sumProgram(benchmark::State& state)
{
    const auto path = Folder().DigestFile();
    // Checked before the timed loop, so a machine without the program reports a skipped benchmark
    // and not a time for failing commands.
    if (std::system("which md5sum > /dev/null 2>&1") != 0) {
        state.SkipWithError("md5sum is not installed");
        return;
    }
    // The quotes keep the path one shell word. The measured time includes starting the shell and
    // the program, which is small beside hashing 256 MB.
    const std::string command = "md5sum '" + path.string() + "' > /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("md5sum failed");
    state.SetBytesProcessed(state.iterations() * kDigestBytes);
}

// Range takes both ends and the powers of 4 between them, so n is 1250, 4096, 16384 and 20000.
BENCHMARK(BM_IndexFileListLookUpAll)->RangeMultiplier(4)->Range(1250, 20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_UnorderedMapLookUpAll)->RangeMultiplier(4)->Range(1250, 20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
// Wall time is needed for the comparison: md5sum works in a child process, whose CPU time is not
// counted for the benchmark's own.
BENCHMARK(BM_MD5FileDigest)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Md5sumProgram)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
