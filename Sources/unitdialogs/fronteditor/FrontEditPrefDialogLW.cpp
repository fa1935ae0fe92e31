/*
 * Runs the tabbed dialog that edits the front editor's default values, and the variant that edits
 * one named preset file. InitDialog fills the preset popup, creates the pages, shows their values
 * and then loads the document's preset if the switch asks for it. The pages work on their own
 * copies, which StoreValues hands to FELWPreferences on OK, while the DocPref variant overrides
 * StoreValues to save a preset file instead. The preset object keeps a pointer back to its dialog
 * and passes reading and writing on to the tabs. The page base holds what the pages share:
 * forwarding OK and Cancel, and saving and copying fittings.
 */
#include "unitdialogs/fronteditor/FrontEditPrefDialogLW.h"

#include <cmath>

#include "cabinet/object/DetailDialogIds.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fronts/division/FrontNodeCodes.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "materials/GuiResourceCheck.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/VerbinderPresets.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/main/DocumentPresetChoice.h"
#include "unitdialogs/fronteditor/FrontEditPrefTabs.h"

namespace {

enum : int16_t {
    kStrTitle = 20222, kStrFavorite = 20300, kStrUseDocumentPreset = 20273, kStrDescription = 19425,
    kStrPresetFile = 20688, kStrPresetFolder = 20689,
};
enum : int { kHelpDefault = 1400, kHelpManual = 3914 };

// Tab texts and templates in tab order; a page not built yet has template 0.
struct PageInfo {
    int16_t text;
    int templateId;
};
// Indexed by Page, so a row moved here without the enum would open the wrong template. The row at
// index 7, {20370, 11167}, belongs to kColoursPage. A page added to the enum without a row gets
// text 0 and template 0, and the compiler does not complain.
constexpr PageInfo kPages[FrontEditPrefDialogLW::kPageCount] = {
    {20374, 11171}, {20369, 11166}, {20373, 11170}, {20375, 11172},
    {20376, 11173}, {20371, 11165}, {20372, 11168}, {20370, 11167},
};

FELWPreferences& Prefs() { return *FELWPreferences::Instance(); }

// An empty name and the default favourite both give the bare default file name; another name is
// joined to the preset folder. The name is not checked here, so callers do that first, as
// LoadDocumentPreset does.
TXString FrontDesignPresetPath(const TXString& name)
{
    if (name.IsEmpty() || name == GetCommonString(kCommonDefaultFavorite))
        return GetNameString(kStrPresetFile);
    return PresetFilePath(GetNameString(kStrPresetFolder), name);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Preset

void CFEPrefLWPreset::SetDialog(ExternalDialog* dialog)
{
    CDialogPreset::SetDialog(dialog);
    // The cast gives null for a dialog of another type, and ReadValues and WriteValues then do
    // nothing. It succeeds although the call comes from the constructor of FrontEditPrefDialogLW,
    // because the object already has that type in the constructor's body.
    fPrefDialog = dynamic_cast<FrontEditPrefDialogLW*>(dialog);
}

TXString CFEPrefLWPreset::GetFolder() { return GetNameString(kStrPresetFolder); }
TXString CFEPrefLWPreset::GetDefaultFileName() { return GetNameString(kStrPresetFile); }

bool CFEPrefLWPreset::UsesDocumentPreset(const DocumentPrefData& defaults)
{
    return defaults.GetSwitch(DocumentPrefData::kFrontEditor);
}

void CFEPrefLWPreset::ReadValues(LWFileReader& reader)
{
    if (fPrefDialog)
        fPrefDialog->ReadPreferences(reader, CTabbedDialog::AllTabs{});
}

void CFEPrefLWPreset::WriteValues(LWFileWriter& writer)
{
    if (fPrefDialog)
        fPrefDialog->WritePreferences(writer, CTabbedDialog::AllTabs{});
}

TXString CFEPrefLWPreset::GetDocumentPresetName(const DocumentPrefData& defaults)
{
    // With the switch off the result is empty, even if the document still holds a name for the
    // front editor.
    return defaults.GetSwitch(DocumentPrefData::kFrontEditor) ? defaults.GetName(DocumentPrefData::kFrontEditor)
                                                              : TXString();
}

void CFEPrefLWPreset::MarkDocumentCategory(DocumentPresetMarks& marks)
{
    marks.marks[kDocumentChangeFrontEditor] = 1;
}

// ---------------------------------------------------------------------------------------------
// Page base

CFEPLWDialogTab::CFEPLWDialogTab(int templateId, int32_t partKind, FrontEditPrefDialogLW* dialog)
    : DialogTab(GetInstalledHost(), templateId, dialog), fPrefDialog(dialog), fPartKind(partKind)
{
}

CFEPLWDialogTab::~CFEPLWDialogTab() = default;

// The page does not close itself. The dialog's OnOK stores all pages together and may still refuse
// to close when there is an input error.
void CFEPLWDialogTab::OnOK()
{
    if (fPrefDialog)
        fPrefDialog->OnOK();
}

void CFEPLWDialogTab::OnCancel()
{
    if (fPrefDialog)
        fPrefDialog->OnCancel();
}

void CFEPLWDialogTab::StoreValues()
{
    // The controls have to be read first: StoreToPreferences copies from the members, so the text
    // typed last would otherwise be lost.
    ReadControls();
    StoreToPreferences();
}

CabinetUnit* CFEPLWDialogTab::GetUnit() const { return fPrefDialog ? fPrefDialog->GetCabinetUnit() : nullptr; }

bool CFEPLWDialogTab::DialogUsesDocumentPreset() const { return fPrefDialog && fPrefDialog->UsesDocumentPreset(); }

void CFEPLWDialogTab::EditPartKind() { fMaterialPopup.RunMaterialDialog(GetUnit()); }

void CFEPLWDialogTab::FillMaterialPopup(int16_t controlId)
{
    fMaterialPopup.SetTab(this, controlId);
    fMaterialPopup.Fill(fPartKind);
    // Entry 0 is selected after each fill, so a page that wants another entry has to select it
    // after this call.
    fMaterialPopup.SelectIndex(controlId, 0);
}

TXString CFEPLWDialogTab::CutPartKindName(const TXString& name)
{
    // The name field holds 64 characters with its end; the system character set has one byte each.
    const size_t chars = FELWPreferences::kPartKindNameLength - 1;
    // A name of 70 characters comes back as its first 63; one of exactly 63 is returned unchanged.
    return name.GetLength() > chars ? name.Left(chars) : name;
}

// Upper and lower case are different sides: 'L' gives 10926 and 'l' gives 10932. An unlisted
// character falls to 10912, so the caller gets a field id in every case.
int CFEPLWDialogTab::GetDistanceEditId(char side)
{
    switch (side) {
    case ' ': return 10914;
    case 'L': return 10926;
    case 'R': return 10968;
    case 'l': return 10932;
    case 'r': return 10973;
    default: return 10912;
    }
}

void CFEPLWDialogTab::SaveFittingFamily(LWFileWriter& writer, FittingFamily family, const TXString& suffix,
                                        char side)
{
    // All families select the same records, by side and kCodeFAUF, and differ in how the saver
    // learns its key names. There is no default case: a new FittingFamily value needs a case here
    // as well as an entry in kFittingFamilies, or nothing is written for it.
    switch (family) {
    case kConnectors: {
        VerbinderPresetSaver connectors(writer, fFittings);
        connectors.SetKeys(VerbinderPresetKeys::FrontEditor());
        connectors.SaveKeyed(side, kCodeFAUF, -1, suffix);
        break;
    }
    case kDowels: {
        DuebelPresetSaver dowels(writer, fFittings);
        dowels.SetKeys(DuebelPresetKeys::FrontDivision());
        dowels.SaveKeyed(side, kCodeFAUF, -1, suffix);
        break;
    }
    case kBolts: {
        // The bolts are written under the ids of kMiddleSideDowels, so changing those ids changes
        // the keys of this preset too.
        const PresetKeyIds& b = presetkeys::kMiddleSideDowels;
        BolzenPresetSaver bolts(writer, fFittings);
        bolts.SetKeyIds(b.list, b.article, b.quantity, b.orderNumber, b.supplier);
        bolts.SaveKeyed(side, kCodeFAUF, -1, suffix);
        break;
    }
    case kSockets: {
        const PresetKeyIds& s = presetkeys::kMiddleSideSockets;
        MuffenPresetSaver sockets(writer, fFittings);
        sockets.SetKeyIds(s.list, s.article, s.quantity, s.orderNumber, s.supplier);
        sockets.SaveKeyed(side, kCodeFAUF, -1, suffix);
        break;
    }
    case kCoverCaps: {
        AbdeckkappenPresetSaver caps(writer, fFittings);
        // The cover caps take their key names as literal text, not as ids, and are saved through
        // SaveForElement instead of SaveKeyed.
        caps.SetElementKeys("AbdeckkappenArtikelNr", "AbdeckkappenAnzahl", "AbdeckkappenBestellNr",
                            "AbdeckkappenLieferant");
        caps.SaveForElement(side, kCodeFAUF, -1, suffix);
        break;
    }
    }
}

void CFEPLWDialogTab::SaveFittings(LWFileWriter& writer, const TXString& suffix, char side)
{
    for (FittingFamily family : kFittingFamilies)
        SaveFittingFamily(writer, family, suffix, side);
}

void CFEPLWDialogTab::CopyConnectorsToSide(char source, char target, int sourceEdit, int targetEdit)
{
    // A target side with records of its own is left alone, its distance field included, so
    // fittings already set there are neither doubled nor overwritten.
    if (source == target || fFittings.HasMatching(kCodeFAUF, -1, target))
        return;
    // The wooden pins are checked against the carcass side they go into.
    CabinetUnit* unit = GetUnit();
    const double checkLength = unit ? unit->GetLeftSideThickness() : 0;
    fFittings.CopyMatchingToSide(kCodeFAUF, -1, source, target, checkLength, 0);
    double distance = GetEditReal(sourceEdit);
    // A field without a usable number must not put "nan" or "inf" into the target field, so 0 is
    // shown instead.
    if (!std::isfinite(distance))
        distance = 0;
    SetItemText(targetEdit, FormatLength(distance));
}

void CFEPLWDialogTab::CopyConnectorsToOtherSides(char source, int sourceEdit, int targetEdit)
{
    CabinetUnit* unit = GetUnit();
    if (!unit || !unit->HasTopBoard())
        return;
    // A source of 'l' copies to 'r' only, while ' ' copies to both. Both calls write the same
    // target field, and with the same source distance the text stays the same.
    if (source != 'l')
        CopyConnectorsToSide(source, 'l', sourceEdit, targetEdit);
    if (source != 'r')
        CopyConnectorsToSide(source, 'r', sourceEdit, targetEdit);
}

// ---------------------------------------------------------------------------------------------
// Dialog

FrontEditPrefDialogLW::FrontEditPrefDialogLW(IHost* hostContext, CWnd* parent, CabinetUnit* unit, bool straightTop)
    : CTabbedDialog(hostContext, kTemplate, unit, parent), fStraightTop(straightTop)
{
    fPreset.SetDialog(this);
    // The dialog works on a copy of the switch. Only StoreValues writes it back, so Cancel leaves
    // the stored one as it was.
    fUseDocumentPreset = Prefs().UsesDocumentPreset;
    BeginMessageMap();
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] {
        fPreset.OnPopupChoice(kPresetPopup);
        UpdateAllTabs();
    });
    OnCommandId(kPresetSave, ui::BN_CLICKED, [this] { fPreset.OnSave(kPresetPopup, true); });
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] { OnUseDocumentPreset(); });
    OnCommandId(kManualButton, ui::BN_CLICKED, [this] { ShowManual(); });
}

FrontEditPrefDialogLW::~FrontEditPrefDialogLW() = default;

bool FrontEditPrefDialogLW::OnInitDialog()
{
    // The tab control needs its window before CreatePages runs, because the pages are created with
    // it as their parent.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    CTabbedDialog::OnInitDialog();
    // By the Windows convention, false keeps the system from setting the focus to the first
    // control itself.
    return false;
}

void FrontEditPrefDialogLW::SetControlTexts()
{
    SetTitleById(kStrTitle);
    SetStandardTexts();
    SetItemTextById(kStrDescription, kControlDescriptionFrame);
    SetItemTextById(kStrFavorite, kFavoriteLabel);
    SetItemTextById(kStrUseDocumentPreset, kUseDocumentPreset);
}

void FrontEditPrefDialogLW::CreatePages()
{
    // The colours page is a developer's page: only with Shift and Alt held as the dialog opens.
    const ModifierKeys& keys = Host().Environment().modifierKeys;
    const bool colours = keys.shift && keys.option;
    // Counts the tabs really added, while i counts the Page slots. Without the colours page the
    // positions run from 0 to 6, fPages[7] stays null and GetPage returns null for it.
    int position = 0;
    for (int i = 0; i < kPageCount; ++i) {
        DialogTab* page = nullptr;
        switch (Page(i)) {
        case kPartitionPage: page = new CFEPLWMittelseitenTab(this, fStraightTop); break;
        case kShelfPage: page = new CFEPLWFachbodenTab(this); break;
        case kFixedShelfPage: page = new CFEPLWKonstruktionsbodenTab(this); break;
        case kStopPage: page = new CFEPLWSchlagleisteTab(this); break;
        case kStretcherPage: page = new CFEPLWTraversTab(this); break;
        case kFramePage: page = new CFEPLWFaceFrameTab(this); break;
        case kHandlePage: page = new CFEPLWGriffeTab(this); break;
        case kColoursPage: page = colours ? new CFEPLWFarbenTab(this) : nullptr; break;
        default: break;
        }
        if (!page)
            continue;
        fPages[i] = page;
        AddTab(position++, page);
        page->Create(kPages[i].templateId, &fTabs);
        fTabs.AddPage(page, GetDialogControlString(kPages[i].text), -1);
    }
    InitAllTabs();
}

bool FrontEditPrefDialogLW::InitDialog()
{
    SetControlTexts();
    SetHelpTextItem(kHelpField, kHelpDefault);
    AddHelpItem(kManualButton, kHelpManual);
    AttachManualButton(kManualButton);
    AttachPresetSaveButton(fPresetSaveButton);
    // The popup is filled before LoadDocumentPreset selects a name in it, and the pages exist
    // before ShowValues and the preset reach them. UpdateControls comes last, so that it works on
    // the final state of the switch.
    fPreset.FillPopup(kPresetPopup);
    CreatePages();
    ShowValues();
    LoadDocumentPreset();
    UpdateControls();
    return true;
}

void FrontEditPrefDialogLW::ReadControls()
{
    fUseDocumentPreset = GetCheck(kUseDocumentPreset) == 1;
    CTabbedDialog::ReadControls();
}

void FrontEditPrefDialogLW::ShowTabValues() { ShowAllValuesAndFirstTab(); }

void FrontEditPrefDialogLW::ShowValues()
{
    SetCheck(kUseDocumentPreset, fUseDocumentPreset);
    ShowTabValues();
}

void FrontEditPrefDialogLW::EnableControls(bool enable)
{
    EnableItem(kPresetPopup, enable);
    EnableItem(kPresetSave, enable);
}

void FrontEditPrefDialogLW::UpdateControls()
{
    // Everything is enabled first and locked again only if the switch is set; otherwise the popup
    // and the save button would stay locked after the switch is turned off.
    EnableControls(true);
    if (!fUseDocumentPreset)
        return;
    EnableControls(false);
    ShowDocumentPresetChoice(*this, fPreset, kPresetPopup);
}

// The current values stay untouched when the switch is off or the document names no preset for the
// front editor. The document's data is loaded anew on each call.
void FrontEditPrefDialogLW::LoadDocumentPreset()
{
    if (!fUseDocumentPreset)
        return;
    DocumentPrefData defaults;
    defaults.Load();
    if (!defaults.GetSwitch(DocumentPrefData::kFrontEditor))
        return;
    const TXString name = defaults.GetName(DocumentPrefData::kFrontEditor);
    // A stored name that would leave the preset folder reads nothing, as a missing preset.
    if (name != GetCommonString(kCommonDefaultFavorite) && !IsSafePresetName(name))
        return;
    fPreset.LoadFromFile(FrontDesignPresetPath(name));
    SelectComboText(kPresetPopup, name);
}

void FrontEditPrefDialogLW::OnUseDocumentPreset()
{
    // LoadDocumentPreset and UpdateControls test fUseDocumentPreset, which still has its state
    // from before the click until this read. Switching off loads nothing, so the values of the
    // document's preset remain as the starting point for editing.
    ReadControls();
    LoadDocumentPreset();
    UpdateControls();
    UpdateAllTabs();
    ShowAllValues();
}

void FrontEditPrefDialogLW::OnOK()
{
    // With an input error the dialog stays open and nothing has been stored. StoreValues is
    // virtual, so the DocPref variant saves its file at this point.
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}

void FrontEditPrefDialogLW::StoreValues()
{
    ReadControls();
    Prefs().UsesDocumentPreset = fUseDocumentPreset;
    // Every page stores, also pages never shown.
    CTabbedDialog::StoreValues();
}

// ---------------------------------------------------------------------------------------------
// Document preset variant

FrontEditPrefDialogDocPref::FrontEditPrefDialogDocPref(IHost* hostContext, CWnd* parent, const TXString& presetName,
                                                       CabinetUnit* unit)
    : FrontEditPrefDialogLW(hostContext, parent, unit, false), fPresetName(presetName.Left(CPreset::kMaxName))
{
}

bool FrontEditPrefDialogDocPref::InitDialog()
{
    // The base start-up follows the user's own switch and may load the document's preset; the
    // values of the named preset then replace those.
    FrontEditPrefDialogLW::InitDialog();
    if (fPresetName == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else if (IsSafePresetName(fPresetName))
        fPreset.LoadPreset(fPresetName);
    // Cleared because pages that see a document preset in use lock their fields, and here they
    // must be editable. ShowValues then unchecks the hidden box, so a later ReadControls does not
    // set the switch again.
    fUseDocumentPreset = false;
    ShowValues();
    UpdateControls();
    SelectComboText(kPresetPopup, fPresetName);
    return true;
}

void FrontEditPrefDialogDocPref::StoreValues()
{
    // The base StoreValues is deliberately left out, as it would write FELWPreferences. SaveToFile
    // gets its values from the pages through WriteValues.
    ReadControls();
    // A name that would leave the preset folder is refused: nothing is written.
    if (fPresetName == GetCommonString(kCommonDefaultFavorite) || IsSafePresetName(fPresetName))
        fPreset.SaveToFile(fPresetName);
}

void FrontEditPrefDialogDocPref::UpdateControls()
{
    // The base call comes first because it enables the popup again, which has to end up disabled:
    // the name of the edited preset is fixed.
    FrontEditPrefDialogLW::UpdateControls();
    ShowItem(kPresetSave, false);
    ShowItem(kUseDocumentPreset, false);
    DisableItem(kPresetPopup);
    SelectComboText(kPresetPopup, fPresetName);
}

void FrontEditPrefDialogDocPref::EnableControls(bool enable)
{
    // A request to disable is ignored. It arrives when the base InitDialog runs with the user's
    // switch set, and this variant hides and locks its own controls in UpdateControls.
    if (enable)
        FrontEditPrefDialogLW::EnableControls(true);
}

void FrontEditPrefDialogDocPref::SetControlTexts()
{
    FrontEditPrefDialogLW::SetControlTexts();
    SetTitleById(kStrTitle);
    // The OK button is relabelled, since confirming here saves the preset file.
    SetItemText(ui::IDOK, GetControlString(kCtlSave));
}

// ---------------------------------------------------------------------------------------------
// Callers

bool RunFrontEditPrefDialog(CabinetUnit* unit, bool straightTop, CWnd* parent)
{
    GuiResourceCheck scope;
    FrontEditPrefDialogLW dialog(GetInstalledHost(), parent, unit, straightTop);
    return dialog.DoModal() == ui::IDOK;
}

bool RunFrontEditPrefDocPrefDialog(const TXString& presetName, CWnd* parent)
{
    // A temporary unit stands in for a real one, as the pages ask the dialog for a unit. It is
    // declared before the dialog and so outlives it.
    CabinetUnit unit(true);
    FrontEditPrefDialogDocPref dialog(GetInstalledHost(), parent, presetName, &unit);
    return dialog.DoModal() == ui::IDOK;
}
