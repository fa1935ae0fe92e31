#include "PluginLoader.h"

#include <dlfcn.h>
#include <sys/stat.h>

PluginLoader::~PluginLoader()
{
    Unload();
}

bool PluginLoader::Load(const std::string& path)
{
    Unload();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        fError = "plug-in library not found: " + path;
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        fError = "plug-in library is not a file: " + path;
        return false;
    }
    // RTLD_LOCAL keeps the library's own copies of the platform code apart from the host's.
    fHandle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!fHandle) {
        const char* why = ::dlerror();
        fError = "cannot load plug-in library " + path + ": " + (why ? why : "unknown error");
        return false;
    }
    fMain = reinterpret_cast<PluginMainFn>(::dlsym(fHandle, kPluginMainSymbol));
    if (!fMain) {
        fError = "plug-in library " + path + " has no entry point " + kPluginMainSymbol;
        Unload();
        return false;
    }
    fRegister = reinterpret_cast<PluginRegisterFn>(::dlsym(fHandle, kPluginRegisterSymbol));
    fCommand = reinterpret_cast<PluginCommandFn>(::dlsym(fHandle, kPluginCommandSymbol));
    fError.clear();
    return true;
}

void PluginLoader::Unload()
{
    if (fHandle)
        ::dlclose(fHandle);
    fHandle = nullptr;
    fMain = nullptr;
    fRegister = nullptr;
    fCommand = nullptr;
}

int32_t PluginLoader::Call(int32_t action, int32_t message, int32_t* data, IHost* host) const
{
    return fMain ? fMain(action, message, data, host) : 0;
}

std::vector<PluginComponent> PluginLoader::Components(IHost* host) const
{
    std::vector<PluginComponent> components;
    if (fRegister)
        fRegister(host, &components);
    return components;
}

int32_t PluginLoader::RunCommand(const std::string& name, IHost* host) const
{
    return fCommand ? fCommand(host, name.c_str()) : -1;
}
