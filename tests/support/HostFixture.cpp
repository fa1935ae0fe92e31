/*
 * Gives each test a headless host of its own on folders below a fresh temporary folder. SetUp
 * creates the folders, points the environment at them and installs the host last, keeping the one
 * installed before. TearDown reports unanswered questions as failures, puts the earlier host back
 * and only then destroys its own. The free functions read and write whole files as raw bytes, move
 * the data folder and find the source and build folders.
 */
#include "HostFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X in place, so the pattern must be writable and holds the real name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "lwtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    fPath = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(fPath, ec);
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path MoveDataFolderAside(const std::filesystem::path& userFolder)
{
    const std::filesystem::path lw = userFolder / "lw";
    const std::filesystem::path shop = userFolder / "Shop Data";
    std::filesystem::rename(lw / "LW Resources", shop);
    // Names the moved folder and the Data folder, which stays below lw.
    WriteFileBytes(lw / "LWResourcePath.txt",
                   "ResourcePath:" + shop.string() + "\r\nDataPath:" + (lw / "Data").string() + "\r\n");
    return shop;
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void HostFixture::SetUp()
{
    std::filesystem::create_directories(programDir());
    std::filesystem::create_directories(userDir());
    fHost = std::make_unique<HeadlessHost>();
    env().programFolder = programDir().string() + "/";
    env().userFolder = userDir().string() + "/";
    env().homeFolder = (fRoot.path() / "home").string() + "/";
    env().tempFolder = (fRoot.path() / "tmp").string() + "/";
    env().currentFolder = env().userFolder;
    std::filesystem::create_directories(fRoot.path() / "tmp");
    fPrevious = InstallHost(fHost.get());
}

void HostFixture::TearDown()
{
    if (!fAllowDefaultAnswers) {
        for (const AlertRecord& r : alerts().UnansweredQuestions())
            ADD_FAILURE() << "unexpected question: " << HostAlerts::Describe(r);
    }
    InstallHost(fPrevious);
    fHost.reset();
}

std::filesystem::path SourceDir()
{
    // The environment variable wins over the path built in.
    const char* dir = std::getenv("LW_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(LW_SOURCE_DIR_DEFAULT);
}

std::filesystem::path BinaryDir()
{
    const char* dir = std::getenv("LW_BINARY_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(LW_BINARY_DIR_DEFAULT);
}
