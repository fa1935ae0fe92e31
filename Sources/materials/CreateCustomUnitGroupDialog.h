#pragma once
// Asks for a new custom unit group's name and, optionally, the group or part kind whose settings it
// starts from. OK stays disabled while the name could not be a file name.

#include <memory>
#include <vector>

#include "core/files/FolderWalks.h"
#include "dialogs/LayoutManagerDialog.h"
#include "materials/UnitGroupViews.h"

// The custom unit groups of the folder as references (id -99, the file name without ".txt"), sorted.
class MyCustomUnitGroupsLoader : public FilesInFolderProcessor {
public:
    ~MyCustomUnitGroupsLoader() override = default;
    void ProcessFile(const TXString& name) override;
    void Load();
    const std::vector<ConstructionGroupRef>& GetGroups() const { return fGroups; }

private:
    std::vector<ConstructionGroupRef> fGroups;
};

class CreateCustomUnitGroupPresenter {
public:
    explicit CreateCustomUnitGroupPresenter(CreateCustomUnitGroupView* view) : fView(view) {}
    // The custom groups and a separator when there are any, then every part kind of the table.
    void FillSources();

private:
    CreateCustomUnitGroupView* fView;
};

class CreateCustomUnitGroupDialog : public LayoutManagerDialog, public CreateCustomUnitGroupView {
public:
    enum : int16_t { kNameLabel = 4, kName = 5, kCopy = 6, kSource = 7 };

    CreateCustomUnitGroupDialog();
    ~CreateCustomUnitGroupDialog() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;

    void AddSourceGroups(const std::vector<ConstructionGroupRef>& groups) override;
    void AddSeparator() override;

    // Read after Run answered true.
    TXString GetName() const { return fName; }
    bool IsCopy() const { return fCopy; }
    // Empty unless "Copy of" was ticked.
    TXString GetCopySource() const { return fSource; }
    // Before Run: the check box and the popup stay disabled.
    void DisableCopy() { fCopyAllowed = false; }

private:
    TXString fName;
    TXString fSource;
    bool fCopy = false;
    bool fCopyAllowed = true;
    int16_t fSourceCount = 0;
    std::unique_ptr<CreateCustomUnitGroupPresenter> fPresenter;
};

// The dialog, then on OK a new custom unit group of the entered name (a copy of the chosen one's file when
// "Copy of" is ticked), written to its file; the name, or empty when cancelled or not a plain file name.
TXString CreateCustomUnitGroupFromDialog();
