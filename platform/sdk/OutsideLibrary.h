#pragma once
// An outside program's library, loaded by its file name for one run; its functions looked up by name.
// Only the program folder is searched, so a library of that name planted elsewhere is never loaded.

#include <functional>
#include <memory>
#include <string>

class OutsideLibrary {
public:
    virtual ~OutsideLibrary() = default;
    // The function's address; null when the library has no function of that name.
    virtual void* Function(const char* name) = 0;
};

namespace OutsideLibraries {

using Loader = std::function<std::unique_ptr<OutsideLibrary>(const std::string& fileName)>;
// Tests install a stand-in; an empty loader restores the real one.
void SetLoader(Loader loader);
// The library of that file name in the program folder; null when it is not there or does not load.
std::unique_ptr<OutsideLibrary> Load(const std::string& fileName);

}  // namespace OutsideLibraries
