#pragma once
// The export scripts: Python files (".py") of the data folder's Exports folder and its sub-folders,
// one chosen by name in a small chooser that remembers its place and the last choice
// ("PythonExportDialog.txt"), handed with its folder to the host's Python interpreter.

#include <cstdint>

#include "core/files/FolderWalks.h"
#include "core/text/LWTXStringArray.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

// The name with ".py" appended unless it ends with it already (case ignored).
TXString AppendPyExtension(const TXString& name);

// Collects the scripts of a folder walk: their names and full paths. A script that is a link is not
// taken: only files inside the folder run.
class LWPythonScriptProcessor : public FolderContentProcessor {
public:
    // Walks the folder with its sub-folders.
    void Scan(const TXString& folder);
    void OnFilePath(const TXString& fullPath) override;
    void OnFileName(const TXString& name) override;
    void OnFolderName(const TXString& /*name*/) override {}

    // The names in walk order, a lower-case ".py" ending removed.
    LWTXStringArray GetScriptNames() const;
    // The folder (ending with its separator) of the first script whose file name is the name with ".py"
    // (whole names, case ignored); empty when none is.
    TXString FindScriptFolder(const TXString& scriptName) const;
    // The folder (ending with its separator) and the file name of the script listed at that place of
    // GetScriptNames; false outside the list. Names that differ only in case name different files.
    bool GetScriptAt(size_t index, TXString& folder, TXString& fileName) const;

private:
    TXString fPendingName;
    LWTXStringArray fNames;
    LWTXStringArray fPaths;
};

struct PythonScriptChooserModel {
    int16_t chosenIndex = 0;
    LWTXStringArray names;
};

class PythonScriptChooserView {
public:
    virtual ~PythonScriptChooserView() = default;
    virtual void FillNames(const LWTXStringArray& names) = 0;
    // An index outside the list selects nothing.
    virtual void SelectIndex(int16_t index) = 0;
    virtual void MoveTo(int16_t x, int16_t y) = 0;
    // False when the view has no position to give.
    virtual bool GetPosition(int16_t& x, int16_t& y) = 0;
};

class PythonScriptChooserPresenter {
public:
    PythonScriptChooserPresenter(PythonScriptChooserModel& model, PythonScriptChooserView& view)
        : fModel(model), fView(view) {}
    // The last place and choice, then the list with the choice selected.
    void SetUp();
    void Choose(int16_t index) { fModel.chosenIndex = index; }
    // OK: the place and the choice written anew.
    void Save();

private:
    PythonScriptChooserModel& fModel;
    PythonScriptChooserView& fView;
};

class PythonScriptChooserDialog : public LayoutManagerDialog, public PythonScriptChooserView {
public:
    enum : int16_t { kLabel = 5, kScripts = 6 };

    explicit PythonScriptChooserDialog(PythonScriptChooserModel& model) : fPresenter(model, *this) {}

    int32_t CreateLayout() override;
    void LoadValues() override { fPresenter.SetUp(); }
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void OnOK() override;

    void FillNames(const LWTXStringArray& names) override;
    void SelectIndex(int16_t index) override;
    void MoveTo(int16_t x, int16_t y) override;
    bool GetPosition(int16_t& x, int16_t& y) override;

private:
    PythonScriptChooserPresenter fPresenter;
    int16_t fCount = 0;
};

// The menu command: the chooser over the Exports folder's scripts, then the chosen one run.
void RunPythonExport(void* unused);
// The same in a command run with its folders; answers done whatever the user chose.
int32_t RunPythonExportCommand();

// The members of a container that are drawn: neither of type 0 nor of type 90. Symbol objects gather
// duplicated members into a group when more than one is.
int CountDrawableMembers(MCObjectHandle container);
