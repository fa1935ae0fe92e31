#pragma once
// Package archives for the shop tests: a zip written from a map of paths to bytes, and a folder read
// back into such a map.

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <filesystem>
#include <map>
#include <string>

#include "HostFixture.h"

using Files = std::map<std::string, std::string>;  // path inside the archive -> bytes

inline void WriteZip(const std::filesystem::path& path, const Files& files)
{
    std::filesystem::create_directories(path.parent_path());
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : files) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// Every file below the folder, as "Top/relative/path".
inline Files ReadFolder(const std::filesystem::path& folder, const std::string& top)
{
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[top + "/" + std::filesystem::relative(entry.path(), folder).generic_string()] =
                ReadFileBytes(entry.path());
    return files;
}
