/*
 * Asks for the name of a new custom unit group and, through CreateCustomUnitGroupFromDialog, also
 * creates it and writes its file. The presenter collects the possible sources and passes them to
 * the dialog through the view interface; the dialog handles layout, enabling and the entered
 * texts. Texts change character set at the dialog's border: to the Mac set on the way in, back to
 * the Windows set in OnOK. The getters are therefore meant to be read after Run.
 */
#include "materials/CreateCustomUnitGroupDialog.h"

#include <memory>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/materials/CustomUnitGroupsFolder.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/UnitGroupManager.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kTitleCreateCustomUnitGroup = 19400;  // 11529 "Create custom unit group..."
constexpr int16_t kCtlCopyOf = 19707;                   // 11529 "Copy of"

}  // namespace

void MyCustomUnitGroupsLoader::ProcessFile(const TXString& name)
{
    ConstructionGroupRef group(ConstructionGroupRef::kUserNamed);
    group.SetName(name);
    fGroups.push_back(group);
}

// Appends to fGroups without clearing it, so a loader is good for one Load.
void MyCustomUnitGroupsLoader::Load() { ProcessFolder(GetCustomUnitGroupsFolder(), 1); }

void CreateCustomUnitGroupPresenter::FillSources()
{
    MyCustomUnitGroupsLoader loader;
    loader.Load();
    // The separator depends on custom groups standing above it; otherwise the popup would begin
    // with a dividing line.
    if (!loader.GetGroups().empty()) {
        fView->AddSourceGroups(loader.GetGroups());
        fView->AddSeparator();
    }
    std::vector<ConstructionGroupRef> kinds;
    for (int16_t i = 0; i < GetBoardConstructionGroupCount(); ++i)
        if (const ConstructionGroupRef* entry = GetBoardConstructionGroup(i))
            kinds.push_back(*entry);
    fView->AddSourceGroups(kinds);
}

CreateCustomUnitGroupDialog::CreateCustomUnitGroupDialog()
    : fPresenter(std::make_unique<CreateCustomUnitGroupPresenter>(this))
{
}

CreateCustomUnitGroupDialog::~CreateCustomUnitGroupDialog() = default;

int32_t CreateCustomUnitGroupDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t d = layouts.CreateLayout(GetDialogControlString(kTitleCreateCustomUnitGroup), false,
                                           GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel));
    layouts.CreateStaticText(d, kNameLabel, GetDialogControlString(kCtlName), -1);
    // Each item is created before it is placed, since the placement refers to an earlier one: the
    // name field right of its label, the check box below the name, the popup below the check box.
    layouts.SetFirstLayoutItem(d, kNameLabel);
    layouts.CreateEditText(d, kName, TXString(), 30);
    layouts.SetRightItem(d, kNameLabel, kName, 0, 0);
    layouts.CreateCheckBox(d, kCopy, GetDialogControlString(kCtlCopyOf));
    layouts.SetBelowItem(d, kName, kCopy, 0, 0);
    layouts.CreatePullDownMenu(d, kSource, 30);
    layouts.SetBelowItem(d, kCopy, kSource, 0, 0);
    return d;
}

void CreateCustomUnitGroupDialog::LoadValues()
{
    fPresenter->FillSources();
    // Converts a copy, so fName itself stays in the Windows set.
    SetItemText(kName, MacCharsetCopy(fName));
    // Item 1 is the OK button. It is set here as well because DispatchEvent skips AfterSetup for
    // the setup event.
    EnableItem(1, UnitGroupManager::IsValidGroupName(fName));
    if (!fCopyAllowed) {
        EnableItem(kCopy, false);
        EnableItem(kSource, false);
    }
}

void CreateCustomUnitGroupDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // Remembered before the base call, because item is a reference that the base class may change.
    const int32_t event = item;
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // Apart from setup and OK, each event refreshes the buttons, so typing in the name or ticking
    // "Copy of" takes effect at once.
    if (event != kSetupEvent && event != 1)
        AfterSetup();
}

void CreateCustomUnitGroupDialog::AfterSetup()
{
    EnableItem(kSource, fCopyAllowed && IsItemChecked(kCopy));
    // The name becomes a file name: one that could not be stays unaccepted.
    EnableItem(1, UnitGroupManager::IsValidGroupName(GetItemText(kName)));
}

void CreateCustomUnitGroupDialog::OnOK()
{
    fCopy = fCopyAllowed && IsItemChecked(kCopy);
    // Cleared first, so that no source is left over when "Copy of" is not ticked.
    fSource.Clear();
    if (fCopy) {
        fSource = GetSelectedChoiceText(kSource);
        ConvertTextToWindowsCharset(fSource);
    }
    // The host dialog holds its texts in the host's set; the group's name is a file name of ours.
    fName = GetItemText(kName);
    ConvertTextToWindowsCharset(fName);
}

void CreateCustomUnitGroupDialog::AddSourceGroups(const std::vector<ConstructionGroupRef>& groups)
{
    for (const ConstructionGroupRef& g : groups) {
        TXString name = g.GetName();
        ConvertTextToMacCharset(name);
        // fSourceCount runs on across both group lists and the separator. With two custom groups
        // they take positions 0 and 1, the separator 2 and the first part kind 3.
        InsertChoiceAt(kSource, name, fSourceCount++);
    }
}

void CreateCustomUnitGroupDialog::AddSeparator() { InsertChoiceAt(kSource, "-", fSourceCount++); }

TXString CreateCustomUnitGroupFromDialog()
{
    CreateCustomUnitGroupDialog create;
    if (!create.Run())
        return TXString();
    const TXString name = create.GetName();
    // Checked again on the converted text, since that is what becomes the file name.
    if (!UnitGroupManager::IsValidGroupName(name))
        return TXString();
    ConstructionGroupRef reference(ConstructionGroupRef::kUserNamed);
    reference.SetName(name);
    std::unique_ptr<UnitGroup> group = UnitGroupManager::CreateCustomGroup(reference);
    // A copy of a custom group takes its file's settings.
    const TXString source = create.GetCopySource();
    if (create.IsCopy() && UnitGroupManager::IsValidGroupName(source)) {
        UnitGroupManager::LoadOrCreateGroupFile(*group, source);
        // Set again after the load, so that the file is written under the new name whatever name
        // the load put into the group.
        group->SetName(name);
    }
    UnitGroupManager::WriteGroupFile(*group);
    return name;
}
