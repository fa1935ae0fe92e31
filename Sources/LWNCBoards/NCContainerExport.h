#pragma once
// The export of the NC objects of one container (the active layer): by export kind, each group holding
// one workpiece object (kind 2), each selected part (3) or each part not selected (4) becomes a program.
// When more than one part is selected, the proposed names are numbered "-01", "-02", ...

#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class NCMachineTemplate;
class NCProgramLists;
struct NCExportSettings;

class NCContainerExport {
public:
    explicit NCContainerExport(MCObjectHandle container);
    NCContainerExport(const NCContainerExport&) = delete;
    NCContainerExport& operator=(const NCContainerExport&) = delete;

    // The host name of the object into the text, or into the container's name without one.
    void ReadName(MCObjectHandle object, TXString* text = nullptr);

    // True when at least one program was written.
    bool ExportObjects(NCMachineTemplate& tmpl, const NCExportSettings& settings, NCProgramLists* lists);
    bool ExportObject(MCObjectHandle member, int16_t& counter, NCMachineTemplate& tmpl,
                      const NCExportSettings& settings, NCProgramLists* lists);
    bool ExportGroup(MCObjectHandle member, int16_t& counter, NCMachineTemplate& tmpl,
                     const NCExportSettings& settings, NCProgramLists* lists);
    bool ExportPart(MCObjectHandle member, int16_t& counter, NCMachineTemplate& tmpl,
                    const NCExportSettings& settings, NCProgramLists* lists);
    // Numbers the name when the counter runs, exports and records the path; a failed program gives its
    // number back.
    bool ExportNamedProgram(MCObjectHandle member, const TXString& proposedName, int16_t& counter,
                            NCMachineTemplate& tmpl, const NCExportSettings& settings, NCProgramLists* lists);

    // Members that hold exactly one workpiece object and are selected, not selected, or either.
    int16_t CountSelectedParts() const;
    int16_t CountUnselectedParts() const;
    int16_t CountParts() const;

    int32_t GetProgramCount() const { return int32_t(fProgramPaths.size()); }
    TXString GetProgramPath(int32_t index) const { return fProgramPaths[size_t(index)]; }
    TXString GetReferencePath(int32_t index) const { return fReferencePaths[size_t(index)]; }
    MCObjectHandle GetObject(int32_t index) const { return fObjects[size_t(index)]; }
    TXString GetName() const { return fName; }

private:
    // 1 selected, 0 not selected, -1 either.
    int16_t Count(int selected) const;

    MCObjectHandle fContainer;
    TXString fName;
    std::vector<TXString> fProgramPaths;
    std::vector<TXString> fReferencePaths;
    std::vector<MCObjectHandle> fObjects;
};
