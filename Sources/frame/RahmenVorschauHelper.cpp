/*
 * Holds the section names, resize flag and construction groups of a frame and moves them between
 * front elements, presets, the section dialog and the tab's controls. Everything is addressed by
 * position: one control id array is split into ranges for button, previews, name labels and group
 * popups, so the name and part orders must match those ranges. Loading from an element changes the
 * stored values only; labels, previews and popups follow through their own calls. A partition
 * symbol that was not in the drawing is fetched for the preview and tracked by handle and name, so
 * that it can be deleted again when the partition changes or the helper goes.
 */
#include "frame/RahmenVorschauHelper.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "frame/RahmenMopsenDialogLW.h"
#include "frame/RahmenResourceList.h"
#include "fronts/division/FrontElement.h"
#include "materials/MaterialPopup.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int16_t kCtlChoose = 23462;

// Help names of the 24 controls and the two radios, in control order.
constexpr const char* kHelpNames[RahmenVorschauHelper::kIdCount] = {
    "rahmenMopsenHLP",        "aufteilungPreviewHLP",     "querschnittPreviewHLP",  "querschnittHorPreviewHLP",
    "mittelFriesPreviewHLP",  "fuellungPreviewHLP",       "altFuellungPreviewHLP",  "glasleisteVPreviewHLP",
    "glasleisteHPreviewHLP",  "aufteilungNameHLP",        "querschnittNameHLP",     "querschnittHorNameHLP",
    "mittelFriesNameHLP",     "fuellungNameHLP",          "altFuellungNameHLP",     "glasleisteVNameHLP",
    "glasleisteHNameHLP",     "friesLaengsBaugruppeHLP",  "friesQuerBaugruppeHLP",  "mittelFriesBaugruppeHLP",
    "fuellungsBaugruppeHLP",  "altFuellungsBaugruppeHLP", "glasleisteVBaugruppeHLP", "glasleisteHBaugruppeHLP",
    "rahmenKlassischRadioHLP", "rahmenPIORadioHLP",
};

// The element's construction group numbers of the parts (the middle stile's group is kept twice).
constexpr int kElementGroup[RahmenVorschauHelper::kPartCount] = {4, 3, 8, 2, 5, 6, 7};
// Written from the same stored group as entry 8 of the table above; loading reads only 8.
constexpr int kElementCenterStileSecondGroup = 9;

}  // namespace

RahmenVorschauHelper::RahmenVorschauHelper(const PictureItemOwner& owner) : fOwner(owner) {}

// May delete an object in the drawing, so the host document must still be reachable when the
// helper is destroyed.
RahmenVorschauHelper::~RahmenVorschauHelper() { DeletePartitionPreview(); }

// Also creates the group popups, which are null until then; that is why the other methods test
// them. A second call replaces them and loses their selections, so InitControls has to follow to
// bind and fill the new ones.
void RahmenVorschauHelper::SetControlIds(const std::array<int16_t, kIdCount>& ids)
{
    fControlIds = ids;
    for (auto& popup : fGroupPopups)
        popup = std::make_unique<MaterialPopup>();
}

void RahmenVorschauHelper::ResetControlIds() { fControlIds.fill(0); }

void RahmenVorschauHelper::SetHelpTextIds(const LWDictionary<TXString, short>& helpTexts)
{
    for (size_t i = 0; i < kIdCount; ++i) {
        short id = 0;
        // A help name that is not in the dictionary leaves the id 0 instead of keeping an earlier
        // one.
        fHelpIds[i] = helpTexts.Lookup(TXString(kHelpNames[i]), id) ? id : int16_t(0);
    }
}

// Slots 1 and 2 are crossed against the Part order: slot 1 goes to kRail (index 1), slot 2 to
// kStile (index 0). From 3 on the index is slot - 1, so slot 3 is kCenterStile and slot 7
// kBackBead. Other slots are ignored.
void RahmenVorschauHelper::SetPopupGroup(int slot, int kind)
{
    if (slot == 1)
        fPartKinds[kRail] = kind;
    else if (slot == 2)
        fPartKinds[kStile] = kind;
    else if (slot >= 3 && slot <= int(kPartCount))
        fPartKinds[size_t(slot - 1)] = kind;
}

void RahmenVorschauHelper::SetPresetKeys(int16_t listId, const std::array<int16_t, 8>& keyIds)
{
    fPresetKeyList = listId;
    fPresetKeys = keyIds;
}

// Hands out pointers to the members, so the result shows later changes of the names and must not
// outlive the helper. Entry i belongs to preview control 1 + i and label control 9 + i; the middle
// stile, entry 3, has controls 4 and 12.
std::array<const TXString*, 8> RahmenVorschauHelper::PreviewNames() const
{
    return {&fPartition, &fStile, &fRail, &fCenterStile, &fPanel, &fAltPanel, &fFrontBead, &fBackBead};
}

void RahmenVorschauHelper::SetButtonText()
{
    fOwner.SetItemText(fControlIds[kButton], GetDialogControlString(kCtlChoose));
}

void RahmenVorschauHelper::InitControls()
{
    // Each popup is tied to its control before SetupGroupPopups fills it.
    for (size_t p = 0; p < kPartCount; ++p)
        if (fGroupPopups[p])
            fGroupPopups[p]->SetControl(fOwner, fControlIds[kFirstGroupPopup + p]);
    SetupGroupPopups();
    UpdateNameLabels();
}

void RahmenVorschauHelper::SetupGroupPopups()
{
    for (size_t p = 0; p < kPartCount; ++p) {
        if (!fGroupPopups[p])
            continue;
        // Fill comes first because the group is selected among the entries it puts in.
        fGroupPopups[p]->Fill(fPartKinds[p]);
        fGroupPopups[p]->SelectGroup(fGroups[p]);
    }
}

void RahmenVorschauHelper::RegisterHelpTexts()
{
    // Runs over all 26 ids, the two radios included; showing, hiding and the help state stop at
    // the first 24.
    for (size_t i = 0; i < kIdCount; ++i)
        fOwner.AddHelpItem(fHelpIds[i], fControlIds[i]);
}

void RahmenVorschauHelper::SetHelpActive(bool active)
{
    for (size_t i = 0; i < kControlCount; ++i)
        fOwner.SetHelpActiveWhenHidden(fControlIds[i], active);
}

void RahmenVorschauHelper::ShowControls(bool show)
{
    for (size_t i = 0; i < kControlCount; ++i)
        fOwner.ShowItem(fControlIds[i], show);
}

void RahmenVorschauHelper::EnableControls(bool enable)
{
    // Covers the button, the previews and the labels, indices 0 to 16. The partition's label,
    // index 9, is then set again, because it stays disabled while no partition is chosen.
    for (size_t i = kButton; i < kFirstGroupPopup; ++i)
        fOwner.EnableItem(fControlIds[i], enable);
    fOwner.EnableItem(fControlIds[kFirstNameLabel], enable && !fPartition.IsEmpty());
    const TXString* partNames[kPartCount] = {&fStile, &fRail, &fCenterStile, &fPanel, &fAltPanel, &fFrontBead, &fBackBead};
    // A popup is usable only while its part has a name: with an empty middle stile name (p = 2),
    // control 19 stays disabled even when enable is true.
    for (size_t p = 0; p < kPartCount; ++p)
        fOwner.EnableItem(fControlIds[kFirstGroupPopup + p], enable && !partNames[p]->IsEmpty());
}

void RahmenVorschauHelper::DrawPreviews(CDC* dc, bool blank, int width, int height)
{
    if (blank)
        return;
    const auto names = PreviewNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (!names[i]->IsEmpty())
            fOwner.DrawResourcePreview(dc, fControlIds[kFirstPreview + i], *names[i], width, height);
}

void RahmenVorschauHelper::RedrawPreviews()
{
    // Empty names are redrawn too, since DrawPreviews leaves their controls without a picture.
    for (size_t i = 0; i < 8; ++i)
        fOwner.RedrawItem(fControlIds[kFirstPreview + i], true);
}

void RahmenVorschauHelper::UpdateNameLabels()
{
    const auto names = PreviewNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // The conversion changes the text in place, so it works on a copy; the stored name is also
        // the key for finding the symbol and must stay as it is.
        TXString text = *names[i];
        ConvertTextToWindowsCharset(text);
        fOwner.SetItemText(fControlIds[kFirstNameLabel + i], text);
    }
}

void RahmenVorschauHelper::DeletePartitionPreview()
{
    if (!fPreviewSymbol)
        return;
    // The handle is only compared until the lookup by name has returned the same object, so one
    // that no longer belongs to that name is never passed to DeleteObject. Both fields are cleared
    // either way, which makes a repeated call harmless.
    IHostDocument& doc = Host().Document();
    // Only the symbol brought in here, and only while it still bears the partition's name.
    if (doc.GetNamedObject(fPreviewName) == fPreviewSymbol)
        doc.DeleteObject(fPreviewSymbol, false);
    fPreviewSymbol = nullptr;
    fPreviewName.Clear();
}

void RahmenVorschauHelper::ImportPartitionPreview()
{
    // The old preview symbol has to go first: if the same partition is loaded again, its symbol
    // would otherwise count as present and would no longer be remembered for deletion.
    DeletePartitionPreview();
    // Must be asked before FindPartition, which can bring the symbol into the drawing and so
    // change the answer.
    const bool missing = !fPartition.IsEmpty() && RahmenResourceList::IsMissingSymbol(fPartition);
    RahmenMopsenDialogLW dialog;
    RememberPreview(dialog.FindPartition(fPartition), missing);
}

void RahmenVorschauHelper::RememberPreview(MCObjectHandle symbol, bool broughtIn)
{
    // A symbol that was already in the drawing is stored as null, so DeletePartitionPreview leaves
    // it alone.
    fPreviewSymbol = broughtIn ? symbol : nullptr;
    fPreviewName = fPreviewSymbol ? Host().Document().GetObjectName(fPreviewSymbol) : TXString();
}

bool RahmenVorschauHelper::OnFrameSectionButton()
{
    DeletePartitionPreview();
    RahmenMopsenDialogLW dialog;
    dialog.SetPartitionName(fPartition);
    dialog.SetStileName(fStile);
    dialog.SetRailName(fRail);
    dialog.SetCenterStileName(fCenterStile);
    dialog.SetPanelName(fPanel);
    dialog.SetAltPanelName(fAltPanel);
    dialog.SetFrontBeadName(fFrontBead);
    dialog.SetBackBeadName(fBackBead);
    dialog.SetResizeAltPanel(fResizeAltPanel);
    if (!dialog.Run()) {
        // Cancel changes nothing: the partition's preview comes back.
        ImportPartitionPreview();
        RedrawPreviews();
        return false;
    }
    fPartition = dialog.GetPartitionName();
    fStile = dialog.GetStileName();
    fRail = dialog.GetRailName();
    fCenterStile = dialog.GetCenterStileName();
    fPanel = dialog.GetPanelName();
    fAltPanel = dialog.GetAltPanelName();
    fFrontBead = dialog.GetFrontBeadName();
    fBackBead = dialog.GetBackBeadName();
    fResizeAltPanel = dialog.GetResizeAltPanel();
    const bool missing = !fPartition.IsEmpty() && RahmenResourceList::IsMissingSymbol(fPartition);
    // From here on the new names are in place; the labels and the enabled state below are derived
    // from them.
    RememberPreview(dialog.FindPartition(fPartition), missing);
    RedrawPreviews();
    UpdateNameLabels();
    EnableControls(true);
    ShowControls(true);
    return true;
}

void RahmenVorschauHelper::LoadFromElement(const FrontElement& element)
{
    fPartition = element.GetDivisionName();
    fStile = element.GetStileName();
    fRail = element.GetRailName();
    fCenterStile = element.GetMiddleRailName();
    // Needs only the partition name, so it can run before the remaining names are read.
    ImportPartitionPreview();
    fPanel = element.GetFillingName();
    fAltPanel = element.GetAltFillingName();
    fFrontBead = element.GetFrontBeadName();
    fBackBead = element.GetBackBeadName();
    fResizeAltPanel = element.GetAltFillingFlag();
    // The groups reach the popups only with the next SetupGroupPopups.
    for (size_t p = 0; p < kPartCount; ++p)
        fGroups[p] = element.GetConstructionGroup(kElementGroup[p]);
}

void RahmenVorschauHelper::StoreToElement(FrontElement& element)
{
    element.SetDivisionName(fPartition.c_str());
    element.SetStileName(fStile.c_str());
    element.SetRailName(fRail.c_str());
    element.SetMiddleRailName(fCenterStile.c_str());
    element.SetFillingName(fPanel.c_str());
    element.SetAltFillingName(fAltPanel.c_str());
    element.SetFrontBeadName(fFrontBead.c_str());
    element.SetBackBeadName(fBackBead.c_str());
    element.SetAltFillingFlag(fResizeAltPanel);
    for (size_t p = 0; p < kPartCount; ++p) {
        // Takes over the user's current choice; without a popup the stored group is written back
        // unchanged.
        if (fGroupPopups[p])
            fGroupPopups[p]->CopySelectedGroup(fGroups[p]);
        element.SetConstructionGroup(kElementGroup[p], fGroups[p]);
    }
    // Has to follow the loop, which refreshes the middle stile's group from its popup.
    element.SetConstructionGroup(kElementCenterStileSecondGroup, fGroups[kCenterStile]);
    RahmenMopsenDialogLW dialog;
    dialog.ImportSectionResources(fStile, fRail, fCenterStile, fPanel, fAltPanel, fFrontBead, fBackBead);
}

// The index is not checked and must be below 8.
TXString RahmenVorschauHelper::PresetKey(size_t index) const
{
    return GetResourceString(fPresetKeyList, fPresetKeys[index]);
}

void RahmenVorschauHelper::ReadFromPreset(LWFileReader& reader)
{
    TXString* names[8] = {&fPartition, &fStile, &fRail, &fCenterStile, &fPanel, &fAltPanel, &fFrontBead, &fBackBead};
    // The current name is passed as the default for its key. Construction groups and the resize
    // flag are not part of a preset and keep their values.
    for (size_t i = 0; i < 8; ++i) {
        *names[i] = reader.GetTextDefaultFound(PresetKey(i), *names[i]);
        ConvertTextToMacCharset(*names[i]);
    }
    ImportPartitionPreview();
    RahmenMopsenDialogLW dialog;
    dialog.ImportSectionResources(fStile, fRail, fCenterStile, fPanel, fAltPanel, fFrontBead, fBackBead);
    RedrawPreviews();
    UpdateNameLabels();
}

void RahmenVorschauHelper::WriteToPreset(LWFileWriter& writer)
{
    // Must keep the order used in ReadFromPreset, since a name is tied to its key by position
    // alone.
    const TXString* names[8] = {&fPartition, &fStile, &fRail, &fCenterStile, &fPanel, &fAltPanel, &fFrontBead, &fBackBead};
    for (size_t i = 0; i < 8; ++i)
        writer.WriteText(PresetKey(i), *names[i]);
}

bool RahmenVorschauHelper::HasFrameLibraries()
{
    // The list is built once per helper; stile libraries added later do not change the answer.
    if (!fLibrariesChecked) {
        RahmenResourceList stiles;
        stiles.BuildKindList(FrameLibraryKind::Stiles);
        fLibrariesAvailable = stiles.GetCount() > 0;
        fLibrariesChecked = true;
    }
    return fLibrariesAvailable;
}

// The whole text is compared, so "10" or an empty text gives 'N'.
char RahmenVorschauHelper::FrameTypeLetter(const TXString& text)
{
    if (text == "0")
        return 'V';
    if (text == "1")
        return 'H';
    if (text == "2")
        return 'G';
    return 'N';
}
