/*
 * Asks what to do when a new material thickness does not fit existing unit groups, in one dialog
 * for a list of groups and one for a single group. Both work alike: DoModal reads the preference
 * file and returns a kept answer without showing anything, otherwise InitDialog sets the texts and
 * ShowValues fills in names and thicknesses. OnOK stores the choice before closing. The dialogs
 * only report the decision; the groups are not changed here.
 */
#include "materials/ErrorMaterialStaerke.h"

#include "core/settings/DialogPreferences.h"
#include "core/settings/HostDocumentUnits.h"
#include "model/unit/UnitGroup.h"

namespace {

const char* const kMultiFile = "InconsistentMaterialThickness.txt";
const char* const kSingleFile = "InconsistentMaterialThicknessSingle.txt";
const char* const kKeyAlways = "AlwaysDoWhatISaid";
const char* const kKeyChange = "ChangeMaterials";
const char* const kKeySame = "SameThickness";
constexpr int kBitmapQuestion = 2441;

const char* const kTitle = "Check material thickness...";
const char* const kTextConflicts = "Thickness %s of material %s conflicts with these unit groups:";
const char* const kTextChange = "Change thickness of these unit groups to %s";
const char* const kTextDontChange = "Don't change material for these unit groups";
const char* const kTextAlways = "Always do the selected action, don't ask again";
const char* const kTextChosen =
    "You have chosen %s (%s) as the new material. This unit group %s uses a conflicting material thickness %s.";
const char* const kTextUseNew = "Use new material thickness %s for this unit group?";

// The first "%s" of the pattern replaced by each text in turn.
TXString Fill(TXString pattern, std::initializer_list<TXString> texts)
{
    for (const TXString& text : texts) {
        const size_t at = pattern.FindExact("%s");
        if (at == TXString::npos)
            break;
        pattern = pattern.Left(at) + text + pattern.Mid(at + 2);
    }
    return pattern;
}

}  // namespace

// ---- ErrorMaterialStaerke ----

ErrorMaterialStaerke::ErrorMaterialStaerke(CWnd* parent, const std::vector<UnitGroup*>& groups,
                                           const TXString& material, double newThickness)
    : ExternalDialog(nullptr, kTemplateId, parent), fMaterial(material), fNewThickness(newThickness), fGroups(groups)
{
}

intptr_t ErrorMaterialStaerke::DoModal()
{
    DialogPreferencesReader reader(kMultiFile);
    const bool always = reader.GetBool(kKeyAlways, false);
    const bool change = reader.GetBool(kKeyChange, false);
    // Read before the early return, so that IsSameThicknessOnly also gives the kept choice when
    // the dialog is not shown.
    fSameThicknessOnly = reader.GetBool(kKeySame, false);
    // The results match the buttons: 1 for OK and 2 for Cancel. A file that has the "always" key
    // but no "change" key gives 2.
    if (always)
        return change ? 1 : 2;
    return ExternalDialog::DoModal();
}

void ErrorMaterialStaerke::OnOK()
{
    // Stored here and not on Cancel, and before the base class closes the dialog, since
    // StoreValues reads the check boxes.
    StoreValues();
    ExternalDialog::OnOK();
}

bool ErrorMaterialStaerke::InitDialog()
{
    SetTitle(kTitle);
    SetStandardTexts();
    // This sets the raw pattern; ShowValues, called at the end, replaces it with the text that
    // contains the thickness.
    SetItemTextString(kChangeThickness, kTextChange);
    SetItemTextString(kSameThicknessOnly, kTextDontChange);
    SetItemTextString(kAlways, kTextAlways);
    // The list must be bound and have its columns before ShowValues adds rows.
    fList.Bind(this, kList);
    fList.SetFullRowSelect();
    fList.AddColumn("Unit Groups", 150);
    fList.AddColumn("Thickness", 70);
    ShowValues();
    return true;
}

void ErrorMaterialStaerke::Draw(CDC* dc) { DrawTransparentBitmap(dc, kAnchor, kPicture, kBitmapQuestion); }

void ErrorMaterialStaerke::ShowValues()
{
    const TXString thickness = FormatLengthText(fNewThickness);
    SetItemTextString(kMessage, Fill(kTextConflicts, {thickness, fMaterial}));
    SetItemTextString(kChangeThickness, Fill(kTextChange, {thickness}));
    // Cleared first so that a repeated call does not add the groups a second time. Null entries
    // are passed over.
    fList.DeleteAllRows();
    for (UnitGroup* group : fGroups) {
        if (!group)
            continue;
        const TXString groupThickness = FormatLengthText(group->GetThickness());
        fList.AppendRow(group->GetName(), &groupThickness);
    }
    // Leaving the groups alone is preselected, whatever was chosen last time.
    SetCheck(kChangeThickness, false);
    SetCheck(kSameThicknessOnly, true);
}

void ErrorMaterialStaerke::StoreValues()
{
    // The choice between the two options is kept in this flag alone. The "change" key is always
    // written as true, because this code runs for OK, and makes DoModal return 1 for a kept
    // answer.
    fSameThicknessOnly = GetCheck(kSameThicknessOnly) != 0;
    DialogPreferencesWriter writer(kMultiFile, false);
    writer.SetBool(kKeyAlways, GetCheck(kAlways) != 0);
    writer.SetBool(kKeySame, fSameThicknessOnly);
    writer.SetBool(kKeyChange, true);
}

// ---- ErrorMaterialStaerkeSingle ----

ErrorMaterialStaerkeSingle::ErrorMaterialStaerkeSingle(CWnd* parent, const TXString& groupName, double groupThickness,
                                                       const TXString& material, double newThickness)
    : ExternalDialog(nullptr, kTemplateId, parent), fGroupThickness(groupThickness), fNewThickness(newThickness),
      fMaterial(material), fGroupName(groupName)
{
}

// Here the result alone is the answer, so there is no further choice to read back as in the dialog
// for several groups.
intptr_t ErrorMaterialStaerkeSingle::DoModal()
{
    DialogPreferencesReader reader(kSingleFile);
    const bool always = reader.GetBool(kKeyAlways, false);
    const bool change = reader.GetBool(kKeyChange, false);
    if (always)
        return change ? 1 : 2;
    return ExternalDialog::DoModal();
}

void ErrorMaterialStaerkeSingle::OnOK()
{
    StoreValues();
    ExternalDialog::OnOK();
}

bool ErrorMaterialStaerkeSingle::InitDialog()
{
    SetTitle(kTitle);
    SetStandardTexts();
    // The patterns go into the controls first because ShowValues takes them from there, not from
    // the constants.
    SetItemTextString(kMessage, kTextChosen);
    SetItemTextString(kQuestion, kTextUseNew);
    // 1 and 2 are the standard ids of the OK and Cancel buttons, which also are the results of
    // DoModal.
    SetItemTextString(1, "Use");
    SetItemTextString(2, "Don't Use");
    SetItemTextString(kAlways, kTextAlways);
    ShowValues();
    return true;
}

void ErrorMaterialStaerkeSingle::Draw(CDC* dc) { DrawTransparentBitmap(dc, kAnchor, kPicture, kBitmapQuestion); }

void ErrorMaterialStaerkeSingle::ShowValues()
{
    const TXString thickness = FormatLengthText(fNewThickness);
    // Works on the text now in the control, so the marks are used up by the first call; new values
    // would need the patterns set again. The four texts follow the order of kTextChosen: material,
    // new thickness, group name, group thickness.
    SetItemTextString(kMessage, Fill(GetItemText(kMessage), {fMaterial, thickness, fGroupName,
                                                            FormatLengthText(fGroupThickness)}));
    SetItemTextString(kQuestion, Fill(GetItemText(kQuestion), {thickness}));
}

void ErrorMaterialStaerkeSingle::StoreValues()
{
    DialogPreferencesWriter writer(kSingleFile, false);
    writer.SetBool(kKeyAlways, GetCheck(kAlways) != 0);
    // Written only on the Use path, so a kept answer is read back as 1.
    writer.SetBool(kKeyChange, true);
}
