#pragma once
// Inputs for readers that take a file: one private scratch folder per process, and the input written
// into it.
#include <stdlib.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzCheck.h"

namespace lwfuzz {

// "<temp>/<prefix>-XXXXXX", made on the first call (which names it) and removed at exit.
inline const std::filesystem::path& ScratchFolder(const char* prefix)
{
    // Never destroyed: the exit handler runs after static destruction may have begun.
    static const std::filesystem::path* folder = [prefix] {
        std::string name = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        LW_FUZZ_CHECK(::mkdtemp(name.data()) != nullptr);
        const auto* made = new std::filesystem::path(name);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(""), ec);
        });
        return made;
    }();
    return *folder;
}

// Replaces the file's content with the bytes; false when they could not all be written.
inline bool WriteInput(const std::filesystem::path& file, const void* data, size_t size)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return out.good();
}

}  // namespace lwfuzz
