/*
 * Runs the tabbed dialog that edits a blind front, and a variant of it that edits a named preset
 * instead. The dialog holds two checkbox states and the preset popup itself, and leaves the other
 * values to its pages, which report changes back to it and ask it about one another. Values go
 * from the node into fields, from there to the controls, and on OK back from the controls to be
 * stored. While fConstructing is set the controls are not yet filled, so the fields are the ones
 * to go by. The variant replaces some pages, texts and the storing step, and reuses the rest.
 */
#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/frontpanels/BlindFrontFrameTab.h"
#include "unitdialogs/frontpanels/BlindFrontHandleTab.h"
#include "unitdialogs/frontpanels/FrontPanelTabs.h"

#include "hostobjects/records/DocumentPrefData.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "frame/ImportedResourceCleanup.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/frontpanels/BlindFrontFrontTab.h"

namespace {
constexpr int kTitle = 31672;
constexpr int kTextFavorite = 20300, kTextUseDocumentPreset = 20273, kTextLoci = 31726, kTextOK = 19954,
              kTextSave = 20148, kTextCancel = 19304, kHelpDefault = 1400;
constexpr int kIconSave = 12010;
// CreateTabs takes entry i of both arrays for page i, so their order must stay in step with the
// kPage constants.
constexpr int kPageTemplates[BlindFrontDialog::kPageCount] = {11253, 11133, 11131, 11132};
constexpr int kPageTitles[BlindFrontDialog::kPageCount] = {31673, 20362, 20360, 20361};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Pages

BlindFrontDialogTab::BlindFrontDialogTab(int templateId, BlindFrontDialog* dialog)
    : DialogTab(nullptr, templateId, dialog), fDialog(dialog), fUnit(dialog ? dialog->GetCabinetUnit() : nullptr)
{
}

// OK raised on a page runs the dialog's own OnOK, with its input check and storing, rather than
// ending at the page.
void BlindFrontDialogTab::OnOK()
{
    if (fDialog)
        fDialog->OnOK();
}

void BlindFrontDialogTab::OnCancel()
{
    if (fDialog)
        fDialog->OnCancel();
}

// Passes an edit on a page up to the dialog, which then stops showing a preset's name as chosen.
void BlindFrontDialogTab::OnValueChanged()
{
    if (fDialog)
        fDialog->OnValueChanged();
}

// ---------------------------------------------------------------------------------------------
// The dialog

BlindFrontDialog::BlindFrontDialog(IHost* host, CWnd* parent, Extended2DPoly* outline, FrontNode* node,
                                   CabinetUnit* unit)
    : CTabbedDialog(host, kTemplate, unit, parent), fOutline(outline), fNode(node)
{
    // The preset helper needs the dialog before a command can reach it. fConstructing stays set
    // until the end of InitDialog, so that filling the controls does not count as the user's
    // editing.
    fPreset.SetDialog(this);
    fConstructing = 1;
    LoadFromCabinet(unit);

    BeginMessageMap();
    OnCommandId(kPresetPopup, ui::CBN_SELCHANGE, [this] { fPreset.OnPopupChoice(kPresetPopup); });
    OnCommandId(kSavePreset, ui::BN_CLICKED, [this] { fPreset.OnSave(kPresetPopup, true); });
    OnCommandId(kUseDocumentPreset, ui::BN_CLICKED, [this] { OnUseDocumentPresetClicked(); });
    OnCommandId(kLoci, ui::BN_CLICKED, [this] { OnLociClicked(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

BlindFrontDialog::~BlindFrontDialog() = default;

void BlindFrontDialog::LoadFromCabinet(CabinetUnit*)
{
    // Without a node the fields keep their initial values.
    if (!fNode)
        return;
    fUsesDocumentDefaults = fNode->UsesDocumentDefaults() ? 1 : 0;
    // The loci box has no field of its own in the node: it stands for kind 3, here and in
    // SetLociFromKind.
    fLoci = fNode->BlindFront().GetKind() == 3 ? 1 : 0;
    // The handle page may ask the kind before the front page has first read its controls.
    fFrameTabKind = fNode->BlindFront().GetKind();
}

bool BlindFrontDialog::OnInitDialog()
{
    // The tab control is bound to its window first, because CreateTabs makes the pages as its
    // children.
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    return CTabbedDialog::OnInitDialog();
}

void BlindFrontDialog::SetDialogTexts()
{
    SetTitleById(kTitle);
    SetItemTextById(kTextOK, ui::IDOK);
    SetItemTextById(kTextCancel, ui::IDCANCEL);
    SetItemTextById(19425, kControlDescriptionFrame);
    SetItemTextById(kTextFavorite, kPopupLabel);
    SetItemTextById(kTextUseDocumentPreset, kUseDocumentPreset);
    SetItemTextById(kTextLoci, kLoci);
}

// Kept apart from the other help items because BlindFrontDialogDocPref gives its OK button a
// different help text.
void BlindFrontDialog::AddOkHelpItem() { AddHelpItem(ui::IDOK, 5454); }

BlindFrontFrontTab* BlindFrontDialog::CreateFrontTab() { return new BlindFrontFrontTab(this, fOutline, fNode); }

BlindFrontHandleTab* BlindFrontDialog::CreateHandleTab() { return new BlindFrontHandleTab(this); }

void BlindFrontDialog::SetHandleTabFramed(bool framed)
{
    if (fHandleTab)
        fHandleTab->SetFramed(framed);
}

bool BlindFrontDialog::HandleTabCheck() const { return fHandleTab && fHandleTab->IsHandleProfile(); }
// Answers -1 while there is no handle page.
int BlindFrontDialog::GetHandlePositionType() const { return fHandleTab ? fHandleTab->GetElementPositionType() : -1; }

// Makes the pages in index order and keeps pointers to those the dialog asks later. A page may
// call back while later ones are still null, which is why the queries test their pointers.
// InitAllTabs waits until every page exists.
void BlindFrontDialog::CreateTabs()
{
    for (int i = 0; i < kPageCount; ++i) {
        DialogTab* page = nullptr;
        switch (i) {
        case kPageFront: page = fFrontTab = CreateFrontTab(); break;
        case kPageFrame: page = fFrameTab = new BlindFrontFrameTab(this); break;
        case kPagePanel: page = new BlindFrontPanelTab(this); break;
        case kPageHandle: page = fHandleTab = CreateHandleTab(); break;
        default: page = new BlindFrontEmptyTab(kPageTemplates[i], this); break;
        }
        AddTab(i, page);
        page->Create(kPageTemplates[i], &fTabs);
        fTabs.AddPage(page, GetDialogControlString(int16_t(kPageTitles[i])), -1);
    }
    InitAllTabs();
}

// The order matters: the pages must exist before values are shown, and the popup must be filled
// before a preset's name can be selected in it. The document's preset comes after the node's own
// values so that it replaces them. fConstructing is cleared last, so nothing done here resets the
// popup.
bool BlindFrontDialog::InitDialog()
{
    SetDialogTexts();
    AttachIconButton(fSaveButton, kSavePreset, kIconSave);
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kPresetPopup, 5453}, {kSavePreset, 5455}, {ui::IDCANCEL, 5450},
                                 {kManual, 5452}, {kLoci, 5457}})
        AddHelpItem(control, help);
    AddOkHelpItem();
    AttachManualButton(kManual);
    CreateTabs();
    fPreset.FillPopup(kPresetPopup);
    ShowValues();
    ApplyDocumentPreset();
    UpdateControls();
    NotifyCurrentTabShown();
    fSymbols = std::make_unique<ImportedResourceCleanup>();
    fConstructing = 0;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Page queries

bool BlindFrontDialog::IsFramed() const { return fFrontTab && fFrontTab->IsFramed(); }
// Like the other queries of the front page, this answers false until that page exists.
bool BlindFrontDialog::IsTwoBlindFronts() const { return fFrontTab && fFrontTab->IsTwoDoor(); }
bool BlindFrontDialog::IsMitred() const { return fFrontTab && fFrontTab->IsMitred(); }

// During construction the checkbox does not show the node's value yet, and reading it would
// overwrite what LoadFromCabinet set. Afterwards the box is read afresh at each call, so the
// answer is current even before ReadControls has run.
bool BlindFrontDialog::IsLociChosen()
{
    if (!fConstructing)
        fLoci = GetCheck(kLoci) ? 1 : 0;
    return fLoci != 0;
}

// Answers 'N' for a front without a frame, and also while the frame page is missing.
char BlindFrontDialog::GetFrameKindLetter() const
{
    return fFrameTab && IsFramed() ? fFrameTab->GetFrameValues().frameType : 'N';
}

// The kind is remembered even without a frame page. With one, the kind is set before the refresh,
// which works from it.
void BlindFrontDialog::SetFrameTabKind(int kind)
{
    fFrameTabKind = kind;
    if (fFrameTab) {
        fFrameTab->SetFrameKind(kind);
        fFrameTab->RefreshFrameMode();
    }
}

// Does the same as SetFrameTabKind and also writes the frame page's values to its controls.
void BlindFrontDialog::ShowFrameTabKind(int kind)
{
    SetFrameTabKind(kind);
    if (fFrameTab)
        fFrameTab->ShowAllValues();
}

void BlindFrontDialog::SetKindOneFlag(bool flag)
{
    if (fFrontTab)
        fFrontTab->SetClassicFrame(flag);
}

void BlindFrontDialog::SetLociFromKind(int kind)
{
    fLoci = kind == 3 ? 1 : 0;
    ShowAllValues();
}

void BlindFrontDialog::SetTabEnabled(int index, bool enabled)
{
    // Both counts are tested because CreateTabs adds a page to the dialog before it adds it to the
    // tab control, so the index may be known to one and not yet to the other.
    if (index < 0 || index >= GetTabCount() || index >= fTabs.GetItemCount())
        return;
    fTabs.EnableTab(index, enabled);
}

// ---------------------------------------------------------------------------------------------
// Values

void BlindFrontDialog::ApplyDocumentPreset()
{
    // Three conditions must hold before anything is loaded: the box is on, the document has stored
    // defaults, and their switch for blind fronts is on. Otherwise the values stay as they are.
    if (!fUsesDocumentDefaults || !DocumentPrefData::ExistsInDocument())
        return;
    DocumentPrefData defaults;
    defaults.Load();
    if (!defaults.GetSwitch(DocumentPrefData::kBlindFronts))
        return;
    const TXString name = defaults.GetName(DocumentPrefData::kBlindFronts);
    // The default favourite's name stands for the default preset, which has its own loader; other
    // names are loaded as named presets.
    if (name == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(name);
    SelectComboText(kPresetPopup, name);
}

// Only selects the name in the popup and loads nothing. Without stored defaults or a name, the
// first entry is chosen.
void BlindFrontDialog::SelectDocumentPresetName()
{
    TXString name;
    if (DocumentPrefData::ExistsInDocument()) {
        DocumentPrefData defaults;
        defaults.Load();
        name = fPreset.GetDocumentPresetName(defaults);
    }
    if (name.IsEmpty())
        SelectComboIndex(kPresetPopup, 0);
    else
        SelectComboText(kPresetPopup, name);
}

void BlindFrontDialog::ReadPreferences(LWFileReader& reader)
{
    CTabbedDialog::ReadPreferences(reader, AllTabs{});
    ShowAllValues();
    UpdateControls();
}

void BlindFrontDialog::WritePreferences(LWFileWriter& writer) { CTabbedDialog::WritePreferences(writer, AllTabs{}); }

// Covers only the dialog's own two checkboxes, despite the name; ShowValues calls the base class
// as well.
void BlindFrontDialog::ShowAllValues()
{
    SetCheck(kUseDocumentPreset, fUsesDocumentDefaults != 0);
    SetCheck(kLoci, fLoci != 0);
}

void BlindFrontDialog::ShowValues()
{
    CTabbedDialog::ShowValues();
    ShowAllValues();
}

void BlindFrontDialog::ReadControls()
{
    fUsesDocumentDefaults = GetCheck(kUseDocumentPreset) ? 1 : 0;
    fLoci = GetCheck(kLoci) ? 1 : 0;
    CTabbedDialog::ReadControls();
}

void BlindFrontDialog::EnableControls(bool enable)
{
    for (int control : {kPresetPopup, kSavePreset})
        EnableItem(control, enable);
}

void BlindFrontDialog::UpdateControls()
{
    // During construction this can be called before the window exists, when there are no controls
    // to change.
    if (fConstructing && !m_hWnd)
        return;
    // Marks the dialog as updating, so that OnValueChanged ignores changes caused by the lines
    // below.
    UpdatingGuard guard(this);
    // Enabled first and disabled again if the document's preset applies, so that clearing the box
    // brings the popup and the save button back.
    EnableControls(true);
    ShowItem(ui::IDCANCEL, !IsModified());
    if (fUsesDocumentDefaults) {
        EnableControls(false);
        SelectDocumentPresetName();
    }
}

void BlindFrontDialog::OnValueChanged()
{
    // Edits leave the popup alone while the document's preset is in use, since the popup then
    // shows that preset's name. Otherwise an edit selects the first entry, as the values no longer
    // match the chosen preset.
    if (IsUpdating() || fUsesDocumentDefaults || fConstructing)
        return;
    SelectComboIndex(kPresetPopup, 0);
}

void BlindFrontDialog::OnUseDocumentPresetClicked()
{
    // The box must be read first, because ApplyDocumentPreset and UpdateControls both go by
    // fUsesDocumentDefaults. When it was switched off, no preset is loaded and the current values
    // stay.
    ReadControls();
    ApplyDocumentPreset();
    UpdateControls();
    UpdateAllTabs();
    ShowAllValues();
}

void BlindFrontDialog::OnLociClicked()
{
    // Each page reads its controls before updating them, so that typed values are taken in before
    // the change rearranges anything.
    for (DialogTab* page : {static_cast<DialogTab*>(fFrontTab), static_cast<DialogTab*>(fFrameTab)})
        if (page) {
            page->ReadControls();
            page->UpdateControls();
        }
}

void BlindFrontDialog::OnOK()
{
    // An input error keeps the dialog open with nothing stored. StoreValues reads the controls, so
    // it runs before the dialog is ended.
    if (HasInputError())
        return;
    StoreValues();
    EndDialog(ui::IDOK);
}

void BlindFrontDialog::OnCancel() { EndDialog(ui::IDCANCEL); }

void BlindFrontDialog::StoreValues()
{
    ReadControls();
    if (fNode)
        fNode->SetUsesDocumentDefaults(fUsesDocumentDefaults != 0);
    // Null until InitDialog has run to its end, so there is nothing to clean up for a dialog that
    // was never filled.
    if (fSymbols) {
        fSymbols->TakeAfter();
        fSymbols->RemoveNewResources();
        fSymbols->TakeAfter();
    }
    CTabbedDialog::StoreValues();
}

// ---------------------------------------------------------------------------------------------
// Document defaults

BlindFrontDialogDocPref::BlindFrontDialogDocPref(IHost* host, CWnd* parent, const TXString& presetName,
                                                 Extended2DPoly* outline, FrontNode* node, CabinetUnit* unit)
    : BlindFrontDialog(host, parent, outline, node, unit), fPresetName(presetName.Left(255))
{
}

// The base fills the dialog from the node, then the named preset is loaded over those values. The
// base has already cleared fConstructing, so a change reported during loading can move the popup
// to its first entry; the name is therefore selected last.
bool BlindFrontDialogDocPref::InitDialog()
{
    BlindFrontDialog::InitDialog();
    if (fPresetName == GetCommonString(kCommonDefaultFavorite))
        fPreset.LoadDefault();
    else
        fPreset.LoadPreset(fPresetName);
    ShowValues();
    UpdateControls();
    SelectComboText(kPresetPopup, fPresetName);
    return true;
}

void BlindFrontDialogDocPref::SetDialogTexts()
{
    // The base writes the usual OK text, so the save text must follow it.
    BlindFrontDialog::SetDialogTexts();
    SetTitleById(kTitle);
    SetItemTextById(kTextSave, ui::IDOK);
}

void BlindFrontDialogDocPref::AddOkHelpItem() { AddHelpItem(ui::IDOK, 5451); }

BlindFrontFrontTab* BlindFrontDialogDocPref::CreateFrontTab()
{
    return new BlindFrontFrontTabDocPref(this, fOutline, fNode);
}

BlindFrontHandleTab* BlindFrontDialogDocPref::CreateHandleTab() { return new BlindFrontHandleTabDocPref(this); }

void BlindFrontDialogDocPref::UpdateControls()
{
    // The base may enable the popup or select the document's preset name in it, so the fixed name
    // and the disabled state are set after it.
    BlindFrontDialog::UpdateControls();
    ShowItem(kSavePreset, false);
    ShowItem(kUseDocumentPreset, false);
    EnableItem(kPresetPopup, false);
    SelectComboText(kPresetPopup, fPresetName);
}

void BlindFrontDialogDocPref::EnableControls(bool enable)
{
    // A request to disable is ignored here; UpdateControls disables the popup itself.
    if (enable)
        BlindFrontDialog::EnableControls(true);
}

void BlindFrontDialogDocPref::StoreValues()
{
    // Only the preset file ("Default Favorite" names the default file): the scratch node and unit are
    // not written.
    ReadControls();
    // With an empty name nothing is saved, and OK still closes the dialog.
    if (!fPresetName.IsEmpty())
        fPreset.SaveToFile(fPresetName);
}
