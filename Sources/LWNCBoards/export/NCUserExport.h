#pragma once
// The NC export run between the confirmed export dialog and the written files: the settings taken from
// the dialog, an exporter that collects the workpieces (measured cabinets on their part layout layers,
// or the NC objects of the active layer) and writes one program each through the machine template, the
// template's list files and the NC log, and the message that tells the user how it went.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class AbstractNCExportDialog;
class NCMachineTemplate;
class NCProgramLists;
struct NCExportSettings;

// One workpiece of the group being exported.
struct WerkstueckInfo {
    MCObjectHandle object = nullptr;
    TXString programName;
    // May end with the side suffix "-H" or "-V".
    TXString objectId;
    TXString partName;
    // For a "-H" entry: whether its twin is in the group.
    bool paired = true;
    // -1 until numbered.
    int16_t counter = -1;
};

class WerkstueckInfos {
public:
    static constexpr uint16_t kNotFound = 0xFFFF;

    void Add(std::unique_ptr<WerkstueckInfo> info) { fEntries.push_back(std::move(info)); }
    void Clear();
    size_t GetSize() const { return fEntries.size(); }
    WerkstueckInfo& GetAt(size_t index) const { return *fEntries[index]; }

    // The last entry other than skip whose object id, less its side suffix, equals the id less its own.
    uint16_t FindByObjectId(const TXString& objectId, uint16_t skip = kNotFound) const;
    bool ContainsProgramName(const TXString& name) const;

    // Pairs back sides, numbers equal names and gives the numbered names their final form.
    void Finish(const NCMachineTemplate& tmpl);
    void PairBackSides();
    void NumberDuplicates();
    void FinishProgramNames(const NCMachineTemplate& tmpl);

private:
    std::vector<std::unique_ptr<WerkstueckInfo>> fEntries;
};

class NCUserExport {
public:
    // Opens the template of the settings; a list export refuses a template that is not a list template.
    explicit NCUserExport(const NCExportSettings& settings);
    virtual ~NCUserExport();
    NCUserExport(const NCUserExport&) = delete;
    NCUserExport& operator=(const NCUserExport&) = delete;

    // Collects the workpieces and writes their programs.
    virtual bool Collect() { return false; }
    // The folder the programs went to.
    virtual TXString GetExportPath();

    // The list files, each when its switch is on, the export is no list export and the template has
    // the section; the name is made unique in the list folder. False when a list could not be written.
    bool WriteArbeitsinfo();
    bool WriteZuschnittsinfo();
    bool WriteProduktionsliste();
    TXString GetListFolder();
    // The export path through the system shell.
    void OpenExportFolder();
    // "Units.txt" beside the programs once they are all in place (WriteNCExportFiles, when nothing failed):
    // the export's name and each unit with the folder of its programs, as the export named them (trimmed,
    // without the template's forbidden characters, numbered), for a reader that goes from a unit to its
    // programs. False when it could not be written; nothing to write when Collect named no unit.
    bool WriteUnitFolders() const;

    // The job folder told finished (its marker removed): every file of the job stands at its name.
    void FinishJob();
    // The folders of earlier exports into the export folder that did not finish (FindEarlierUnfinished).
    void FindEarlierUnfinished();
    const std::vector<TXString>& GetEarlierUnfinished() const { return fEarlierUnfinished; }

    NCMachineTemplate* GetTemplate() const { return fTemplate.get(); }
    NCProgramLists* GetListWriter() const { return fListWriter.get(); }
    const NCExportSettings& GetSettings() const { return *fSettings; }

protected:
    // Marks the folder the programs go to as unfinished until FinishJob.
    void BeginJob(const TXString& folder);
    // Collect's units, each with its folder relative to fUnitFoldersBase ("." for that folder itself).
    void AddUnitFolder(const TXString& unit, const TXString& folder);

    const NCExportSettings* fSettings;
    TXString fUnitFoldersBase;
    std::vector<std::pair<TXString, TXString>> fUnitFolders;
    // Declared before the template: the template goes first.
    std::unique_ptr<NCProgramLists> fListWriter;
    std::unique_ptr<NCMachineTemplate> fTemplate;

private:
    bool WriteList(bool wanted, const char* section, const TXString& fileName, int which);

    TXString fJobFolder;
    std::vector<TXString> fEarlierUnfinished;
};

// The NC objects of a layer (the active one when created), by the export kind of the settings.
class NCUserExportObjects : public NCUserExport {
public:
    NCUserExportObjects(MCObjectHandle layer, const NCExportSettings& settings);
    bool Collect() override;

private:
    MCObjectHandle fLayer;
};

// The measured cabinets: the part layout layers of every chosen unit, group by group.
class NCUserExportMeasuredKM : public NCUserExport {
public:
    NCUserExportMeasuredKM(const NCExportSettings& settings, const TXString& layerNamePrefix);
    bool Collect() override;
    TXString GetExportPath() override { return fExportPath; }

    // The export folder with the run's subfolder, created; empty, after the alert, when the export
    // folder does not exist.
    TXString BuildExportFolder();
    // One group's name, or the run's name for several.
    TXString GetListName() const;
    bool LayerMatchesGroup(MCObjectHandle layer, size_t group) const;
    void CollectLayer(MCObjectHandle layer, size_t group);
    // The part name less "LW-", or the program name of its front side + "-Back".
    TXString MakeProgramName(const TXString& partName, const TXString& objectId) const;
    void DeleteGroupLayers(size_t group);
    WerkstueckInfos& GetInfos() { return fInfos; }

private:
    WerkstueckInfos fInfos;
    TXString fExportPath;
    TXString fLayerNamePrefix;
};

// Export kind 1 the measured cabinets, 2 to 4 the objects of the active layer; null otherwise.
std::unique_ptr<NCUserExport> CreateNCUserExport(const NCExportSettings& settings);

// A name typed by the user or taken from a unit, fit to be one folder below another: blanks trimmed at
// both ends, drives, "." and ".." parts, separators and the template's forbidden characters dropped.
TXString MakeSubfolderName(const NCMachineTemplate& tmpl, const TXString& name);

// The NC log as that file of the user folder (created first), then the log is emptied.
void WriteNCLogFile(const TXString& fileName = "LWNCLog.txt", bool askOnErrors = true);

// The files of the export as one job: the programs (Collect), then the list files and the export formats.
// Every folder is read once for the names' case and the files are synced together when the job ends (a
// failed sync is logged as an error); an earlier file is still only replaced by a whole program on the
// disk. False, nothing written after the programs, when Collect fails. The job's folder is marked
// unfinished until every file stands at its name; earlier exports into the export folder that did not
// finish are logged first (and their stopped writes' temporary files removed).
bool WriteNCExportFiles(NCUserExport& exporter);

// The run of a confirmed (or to be confirmed) export dialog: true when programs were written and no
// error was logged.
bool RunNCExport(AbstractNCExportDialog& dialog);
