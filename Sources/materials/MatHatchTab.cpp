/*
 * Lets the user pick a hatch for a unit group from the hatches found in the document, or bring in
 * new ones from a library. SetGroup and ShowGroup copy the group's hatch name and lock into
 * members and controls, and StoreValues writes them back. The popup's selection is the leading
 * value: ReadControls, called before storing and on each drawing, takes the name from it. The
 * popup must therefore be filled before a name can be shown.
 */
#include "materials/MatHatchTab.h"

#include "materials/ResourceLibraryChoosers.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/unit/UnitGroup.h"
#include "materials/MaterialDialogLW.h"
#include "sdk/IHost.h"
#include "sdk/IHostResources.h"
#include "sdk/MCObjectHandle.h"

namespace {

enum : int16_t { kTextHatch = 19660, kTextOthers = 19769,
                 kHelpDefault = 1400 };

// The last entry with that name, 0 when none.
int FindEntry(CMatHatchTab& page, const TXString& name)
{
    // Runs backwards so that a hatch named like one of the two fixed entries at the top is found
    // before them. The comparison is exact, so "oak" doesn't find "Oak" and gives 0, the first
    // entry.
    for (int i = page.GetComboCount(CMatHatchTab::kPopup) - 1; i >= 0; --i)
        if (page.GetComboTextString(CMatHatchTab::kPopup, i).EqualExact(name.view()))
            return i;
    return 0;
}

}  // namespace

CMatHatchTab::CMatHatchTab(CTabbedDialog* owner) : CMatDialogTab(nullptr, kTemplateId, owner)
{
    BeginMessageMap();
    OnCommandId(kPopup, ui::CBN_SELCHANGE, [this] {
        if (!IsUpdating())
            OnHatchChosen();
    });
    OnCommandId(kOthers, ui::BN_CLICKED, [this] { OnImportHatch(); });
    OnCommandId(kAssign, ui::BN_CLICKED, [this] { UpdateControls(); });
}

bool CMatHatchTab::InitDialog()
{
    SetItemTextString(kLabel, GetDialogControlString(kTextHatch));
    SetItemTextString(kOthers, GetDialogControlString(kTextOthers));
    SetHelpTextItem(-1, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kPopup, 5003}, {kOthers, 5002}, {kAssign, 5000}})
        AddHelpItem(control, help);
    // The lock and the preview are pictures drawn over hidden statics: their help shows all the same.
    AddHelpItem(kLock, 5001, -1, true);
    AddHelpItem(kPreview, 5004, -1, true);
    // Has to precede ShowValues, which looks for the group's hatch name among the entries.
    FillHatchPopup();
    SelectComboIndex(kPopup, 0);
    if (!fLockItem) {
        fLockItem = new LockPictureItem(this, kLock);
        AddPictureItem(fLockItem);
    }
    ShowValues();
    UpdateControls();
    RedrawItem(kPreview, true);
    RedrawItem(kLock, true);
    OnPresetApplied();
    UpdateControls();
    OnShown();
    return true;
}

void CMatHatchTab::FillHatchPopup()
{
    UpdatingGuard guard(this);
    ClearCombo(kPopup);
    // These two always take positions 0 and 1; the sorting below relies on that and starts at 2.
    AddComboEntry(kPopup, GetCommonString(kCommonNone2));
    AddComboEntry(kPopup, GetCommonString(kCommonSeparator));
    IHostDocument& doc = Host().Document();
    // Walks the containers beside the root object and their direct members; a hatch nested deeper
    // is not listed.
    for (MCObjectHandle container = Host().Resources().ResourceRoot(); container; container = doc.NextObject(container)) {
        if (doc.GetObjectType(container) != ObjectType::kResourceContainer)
            continue;
        for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m)) {
            if (doc.GetObjectType(m) != ObjectType::kHatch)
                continue;
            const TXString name = doc.GetObjectName(m);
            // In name order behind the first two entries, each name once.
            int at = GetComboCount(kPopup);
            bool present = false;
            for (int i = 2; i < GetComboCount(kPopup); ++i) {
                const TXString entry = GetComboTextString(kPopup, i);
                if (entry.EqualExact(name.view())) {
                    present = true;
                    break;
                }
                // Only the first larger entry sets the position, since at then differs from the
                // count. With Brick at 2 and Sand at 3, Oak gets position 3 and goes between them;
                // if none is larger it goes to the end. Names differing only in case are both
                // kept.
                if (at == GetComboCount(kPopup) && entry.CompareNoCase(name.view()) > 0)
                    at = i;
            }
            if (!present)
                InsertComboEntry(kPopup, at, &name);
        }
    }
    // Refilling loses the previous selection, so the caller has to select the wanted hatch again.
    SelectComboIndex(kPopup, 0);
}

void CMatHatchTab::ShowValues()
{
    UpdatingGuard guard(this);
    SetCheck(kAssign, fAssigned);
    // Entry 0 stays selected for an empty name and for one the popup doesn't hold.
    SelectComboIndex(kPopup, 0);
    if (!fHatchName.IsEmpty())
        SelectComboIndex(kPopup, FindEntry(*this, fHatchName));
}

void CMatHatchTab::ReadControls()
{
    fAssigned = GetCheck(kAssign) != 0;
    // A negative index means no selection and gives an empty name; entry 0 gives its own text, not
    // an empty one. The lock has no control and is left as it is.
    const int index = GetComboIndex(kPopup);
    fHatchName = index >= 0 ? GetComboTextString(kPopup, index) : TXString();
}

void CMatHatchTab::StoreValues()
{
    if (!fUnitGroup)
        return;
    ReadControls();
    fUnitGroup->SetHatchChanged(fAssigned);
    fUnitGroup->SetHatchOption(fLocked);
    fUnitGroup->SetHatch(fHatchName);
}

void CMatHatchTab::SetGroup(UnitGroup* group)
{
    fUnitGroup = group;
    ShowGroup();
}

void CMatHatchTab::ShowGroup()
{
    // Without a group the last name and lock stay, but the page is still refreshed.
    if (fUnitGroup) {
        fHatchName = fUnitGroup->GetHatch();
        fLocked = fUnitGroup->GetHatchOption();
    }
    // The assign flag is the box's own.
    fAssigned = GetCheck(kAssign) != 0;
    ShowValues();
    UpdateControls();
    RedrawItem(kPreview, true);
    RedrawItem(kLock, true);
    OnPresetApplied();
}

void CMatHatchTab::UpdateControls()
{
    MaterialDialogLW* dialog = GetDialog();
    const bool documentPreset = dialog && dialog->UsesDocumentPreset();
    ShowItem(kAssign, fMulti);
    // In a multi-selection the label is greyed until the assign box is ticked. The popup doesn't
    // wait for the tick, because choosing in it is what sets the box.
    EnableItem(kLabel, !((!GetCheck(kAssign) && fMulti) || documentPreset));
    EnableItem(kPopup, !(fLocked || documentPreset));
    EnableItem(kOthers, !(fLocked || documentPreset));
    if (fLockItem)
        EnablePictureItem(fLockItem, !(fMulti || documentPreset));
}

void CMatHatchTab::Draw(CDC* dc)
{
    // Read again here so that the preview shows the current selection, even before it is stored.
    ReadControls();
    const CRect preview = GetItemClientRect(kPreview);
    DrawResourcePreview(dc, kPreview, fHatchName, preview.Width(), preview.Height());
    DrawTransparentBitmap(dc, kAnchor, kLock, fMulti || !fLocked ? kBitmapOpen : kBitmapLocked);
}

void CMatHatchTab::OnLockClicked(int16_t pictureId)
{
    // Toggles whatever the id, as this page creates just one lock picture. The group learns of it
    // only in StoreValues.
    fLocked = !fLocked;
    RedrawItem(pictureId, true);
    UpdateControls();
}

void CMatHatchTab::OnHatchChosen()
{
    // A choice is a change: in a multi-selection it ticks the box (choosing twice must not untick it and
    // drop the change).
    SetCheck(kAssign, fMulti);
    UpdateControls();
    RedrawItem(kPreview, true);
}

void CMatHatchTab::OnImportHatch()
{
    const LWTXStringArray names = ChooseHatchesFromLibrary();
    // Nothing was chosen, so popup and selection stay untouched.
    if (names.GetSize() == 0)
        return;
    // The list is rebuilt to include the new hatches, which resets the selection; the first
    // imported name is then selected.
    FillHatchPopup();
    {
        UpdatingGuard guard(this);
        SelectComboIndex(kPopup, FindEntry(*this, names.GetAt(0)));
    }
    // Called directly because the popup's handler does nothing while the guard above is held.
    OnHatchChosen();
}

void CMatHatchTab::SetMultiSelection(bool multi)
{
    // The box is hidden outside a multi-selection but still read, so a tick left over would be
    // stored as an assignment.
    if (!multi)
        SetCheck(kAssign, false);
    fMulti = multi;
    UpdateControls();
    RedrawItem(kLock, true);
}

void CMatHatchTab::OnShown() { FocusItem(kPopup, true); }
