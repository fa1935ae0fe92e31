#include "sdk/OutsideLibrary.h"

#include <dlfcn.h>

#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {

class LoadedLibrary : public OutsideLibrary {
public:
    explicit LoadedLibrary(void* handle) : fHandle(handle) {}
    ~LoadedLibrary() override { ::dlclose(fHandle); }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    void* Function(const char* name) override { return ::dlsym(fHandle, name); }

private:
    void* fHandle;
};

OutsideLibraries::Loader& InstalledLoader()
{
    static OutsideLibraries::Loader loader;
    return loader;
}

}  // namespace

void OutsideLibraries::SetLoader(Loader loader) { InstalledLoader() = std::move(loader); }

std::unique_ptr<OutsideLibrary> OutsideLibraries::Load(const std::string& fileName)
{
    if (fileName.empty() || fileName.find_first_of("/\\:") != std::string::npos || fileName == "..")
        return nullptr;
    if (InstalledLoader())
        return InstalledLoader()(fileName);
    const std::string folder = Host().Environment().programFolder;
    if (folder.empty())
        return nullptr;
    void* handle = ::dlopen((folder + fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    return std::make_unique<LoadedLibrary>(handle);
}
