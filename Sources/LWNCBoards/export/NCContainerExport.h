#pragma once
// The export of the NC objects of one container (the active layer): by export kind, each group holding
// one workpiece object (kind 2), each selected part (3) or each part not selected (4) becomes a program.
// When more than one part is selected, the proposed names are numbered "-01", "-02", ...

#include <cstdint>
#include <memory>
#include <vector>

#include "LWNCBoards/machinings/NCSortBySurfaceEntries.h"

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class NCMachineTemplate;
class NCProgramLists;
class NCWerkzeugIDFile;
struct NCExportSettings;

// The template values a group's settings may change, saved before its export and put back after it:
// the template leaves the group as it entered it.
class NCTemplateSettingsSnapshot {
public:
    void Take(const NCMachineTemplate& tmpl);
    void Restore(NCMachineTemplate& tmpl) const;

private:
    int16_t fStopCorner = 0;
    NCSortBySurfaceEntries fSortGroups;
    std::shared_ptr<NCWerkzeugIDFile> fTools;  // the table itself
    int16_t fMinLochreihe = 0;
    int16_t fProgramNumber = 0;
    TXString fProgramNumberFormat;
    TXString fProgramNamePattern;
};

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

    // The acceptance test's groups. A setting is the rest after the first ":" of the first text object of
    // the container that begins with the key (letter case as written) and has a non-empty rest.
    TXString GetGroupSetting(const TXString& key) const;
    // ANSCHLAG-X:/ANSCHLAG-Y: (both), ORDER:, WERKZEUGE:, MINLOCHREIHE:, PRGNR_START:, PRGNR_FORMAT:,
    // PRG_NAME:, each when set.
    void ApplyGroupSettings(NCMachineTemplate& tmpl) const;
    // Every member group's program into the folder under the proposed name (numbered "01", "02", ...
    // when the container holds more than one part), with the container's settings applied for them and
    // the template put back after; records each program's path, its reference path (reference folder,
    // program name, suffix, extension) and the group.
    void ExportSubGroups(const TXString& folder, const TXString& proposedName, NCMachineTemplate& tmpl,
                         const TXString& referenceFolder, const TXString& referenceSuffix);
    // Every member group into a file of its own, named by its workpiece's object id ("-Back" after an id
    // ending in "-H"); records the paths and the group.
    void ExportSubGroupsToFiles(const TXString& folder, const TXString& referenceFolder, NCMachineTemplate& tmpl);

    // Members that hold exactly one workpiece object and are selected, not selected, or either.
    int16_t CountSelectedParts() const;
    int16_t CountUnselectedParts() const;
    int16_t CountParts() const;

    int32_t GetProgramCount() const { return int32_t(fProgramPaths.size()); }
    TXString GetProgramPath(int32_t index) const { return fProgramPaths[size_t(index)]; }
    TXString GetReferencePath(int32_t index) const { return fReferencePaths[size_t(index)]; }
    MCObjectHandle GetObject(int32_t index) const { return fObjects[size_t(index)]; }
    // Whether the group exports wrote the program of the index (false for the other exports).
    bool WasWritten(int32_t index) const { return size_t(index) < fWritten.size() && fWritten[size_t(index)]; }
    TXString GetName() const { return fName; }

private:
    // 1 selected, 0 not selected, -1 either.
    int16_t Count(int selected) const;

    MCObjectHandle fContainer;
    TXString fName;
    std::vector<TXString> fProgramPaths;
    std::vector<TXString> fReferencePaths;
    std::vector<MCObjectHandle> fObjects;
    std::vector<bool> fWritten;
};
