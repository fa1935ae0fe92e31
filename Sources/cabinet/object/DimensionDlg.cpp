/*
 * Runs the settings dialog for part layouts on top of one preferences file. InitDialog fills the
 * lists, loads the file into members and sets the controls from them; on OK, StoreValues reads the
 * controls back and rewrites the keys. Settings without a control travel through the members
 * alone, so loading has to come before storing. The centre pin setting is also passed to the
 * shared UnitPreferences on both paths. The two derived dialogs reuse all of this and just disable
 * the controls that don't apply to them.
 */
#include "cabinet/object/DimensionDlg.h"

#include <cstdlib>

#include "cabinet/object/DetailDialogIds.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/UnitPreferences.h"
#include "dialogs/PictureDialogItems.h"
#include "dialogs/Preset.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {

constexpr int16_t kClassListPartLayout = 12040;
// Same order as the classCombos, classes and classKeys arrays below: parts, dimensions, drillings,
// details, positions. Index 2, for example, pairs 32023 with kDrillingsClass and "BohrungClass";
// reordering one array means reordering all of them.
constexpr int16_t kDefaultClassIds[5] = {32021, 32022, 32023, 32024, 32025};
constexpr const char* kPartOriginsFolder = "PartOrigins";
constexpr int kBitmapStopBack = 22270;
constexpr int kBitmapStopFront = 22269;
// A threshold, not a clamp: a smaller scale is replaced by 1, so 0.0005 becomes 1 and not 0.001.
constexpr double kMinimumScale = 0.001;

TXString SettingsFileName() { return GetNameString(kNamePartLayoutSettings); }

}  // namespace

// Hides files by prefix in exactly these two spellings. A name shorter than three characters, even
// an empty one, is compared as it is, since substr clips the length.
bool PartOriginsFiller::IsOffered(const TXString& name)
{
    const std::string_view v = name.view();
    return v.substr(0, 3) != "LW_" && v.substr(0, 3) != "lw_";
}

// Receives the names found by ProcessFolder and adds the offered ones straight to the dialog's
// combo, which InitDialog clears beforehand.
void PartOriginsFiller::ProcessFile(const TXString& name)
{
    if (IsOffered(name))
        fDialog.AddComboEntry(DimensionDlg::kPartOrigin, name);
}

DimensionDlg::DimensionDlg() : ExternalDialog(GetInstalledHost(), kTemplate, nullptr)
{
    BeginMessageMap();
    OnCommandId(kDrillingLayout, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

bool DimensionDlg::OnInitDialog() { return ExternalDialog::OnInitDialog(); }

// The order matters: lists are filled before entries are selected in them, the file is read before
// the controls are set, and UpdateControls comes last.
bool DimensionDlg::InitDialog()
{
    SetTitleById(kTitleDeriveParts);
    SetStandardTexts();
    AttachManualButton(kManual);
    const int classCombos[5] = {kPartsClass, kDimensionsClass, kDrillingsClass, kDetailsClass, kPositionsClass};
    for (int id : classCombos)
        FillClassCombo(id);
    ClearCombo(kPartOrigin);
    PartOriginsFiller filler(*this);
    filler.ProcessFolder(GetCamlinkerFilePath(TXString(kPartOriginsFolder)), 1);
    // Each picture is given its own radio button first and the opposite one second, so the two
    // calls mirror each other.
    AddPictureItem(new RadioPictureDialogItem(this, kStopBackPicture, kStopBack, kStopFront));
    AddPictureItem(new RadioPictureDialogItem(this, kStopFrontPicture, kStopFront, kStopBack));

    DialogPreferencesReader reader(SettingsFileName());
    fHandleFromOutside = reader.GetBool("HandleBoringFromOutside", false);
    fCenterPins = reader.GetBool("CenterPins", true);
    fCenterPunch = reader.GetBool("MountingplateCenterpunch", true);
    fBaseplateOffset = reader.GetDimension("BaseplateGridBoringOffset", 16);
    fDowelDistance = reader.GetDimension("DowelGridBoringDistance", 16);
    fShelfStudDistance = reader.GetDimension("ShelfStudSaveDistance", 16);
    fKind = reader.GetShort("MeasureKind", 0);
    SetCheck(kAnnotateAngles, reader.GetBool("MeasureWinkel", false));
    SetCheck(kDrillingLayout, reader.GetBool("BohrungMass", false));
    SetCheck(kDimensionInside, reader.GetBool("BemassungInnen", false));
    SetCheck(kOneLayer, reader.GetBool("OneLayerPerKM", false));
    fStopFront = reader.GetBool("AnschlagVorne", false);
    fNeverCombine = reader.GetBool("AlleBauteileEinzeln", false);
    // The member's present value serves as the default here, so a file without this key leaves it
    // as it was.
    fCombineWholePart = reader.GetBool("ZusammenfassenGanzesBauteil", fCombineWholePart);
    fIgnoreBoardFrames = reader.GetBool("IgnoreBoardFrames", true);
    TXString* classes[5] = {&fPartsClass, &fDimensionsClass, &fDrillingsClass, &fDetailsClass, &fPositionsClass};
    const char* classKeys[5] = {"MeasureClass", "BemassClass", "BohrungClass", "BeschlagClass", "BeschlagPosClass"};
    for (int i = 0; i < 5; ++i) {
        const TXString fallback = GetResourceString(kClassListPartLayout, kDefaultClassIds[i]);
        *classes[i] = reader.GetText(classKeys[i], fallback);
        // The reader's default covers a missing key; this covers a key that is there but empty,
        // which StoreValues writes when a combo had no selection.
        if (classes[i]->IsEmpty())
            *classes[i] = fallback;
    }
    // Kept as text for the edit field; it becomes a number only in StoreValues.
    fLayerScaleText = reader.GetText("BemassStab", TXString());
    fPartOrigin = reader.GetText("PartOrigin", fPartOrigin);
    // A part origin names a file of the folder, never a path.
    if (!IsSafePresetName(fPartOrigin))
        fPartOrigin.Clear();
    fMachiningsFromBelow = reader.GetBool("MachiningsFromBelow", fMachiningsFromBelow);
    // Done at load as well, so the shared preference matches the file even if the dialog is
    // cancelled.
    UnitPreferences::Instance().SetCenterPins(fCenterPins);

    SetCheck(kHandleFromFront, fHandleFromOutside);
    SetCheck(kCenterPins, fCenterPins);
    SetCheck(kStopFront, fStopFront);
    // One flag drives both radio buttons, so exactly one of them starts checked.
    SetCheck(kStopBack, !fStopFront);
    SetCheck(kNeverCombine, fNeverCombine);
    for (int i = 0; i < 5; ++i) {
        const TXString fallback = GetResourceString(kClassListPartLayout, kDefaultClassIds[i]);
        bool present = false;
        for (int e = 0; e < GetComboCount(classCombos[i]) && !present; ++e)
            present = GetComboTextString(classCombos[i], e).EqualExact(fallback.view());
        // Guarantees that the default class can be chosen even when FillClassCombo didn't list it.
        if (!present)
            AddComboEntry(classCombos[i], fallback);
        // Looked up after the fallback was added, so the index fits the final list. A stored class
        // that is no longer listed selects entry 0, whatever that is, and OK then stores that
        // entry's name.
        int select = 0;
        for (int e = 0; e < GetComboCount(classCombos[i]); ++e)
            if (GetComboTextString(classCombos[i], e).EqualExact(classes[i]->view())) {
                select = e;
                break;
            }
        SelectComboIndex(classCombos[i], select);
    }
    SetItemText(kLayerScale, fLayerScaleText);
    SelectComboText(kPartOrigin, fPartOrigin);
    for (int id : {kDrillingLayout, kDrillingsLabel, kDetailsLabel, kPositionsLabel, kDrillingsClass, kDetailsClass,
                   kPositionsClass})
        ShowItem(id, true);
    // Reads the drilling checkbox, so it has to follow the SetCheck calls above.
    UpdateControls();
    return true;
}

// Drilling, detail and position classes matter only with a drilling layout, so their combos and
// labels follow that checkbox. Runs at start and on each click of it.
void DimensionDlg::UpdateControls()
{
    const bool drillings = GetCheck(kDrillingLayout) == 1;
    for (int id : {kDrillingsClass, kDetailsClass, kPositionsClass, kDrillingsLabel, kDetailsLabel, kPositionsLabel})
        EnableItem(id, drillings);
}

void DimensionDlg::Draw(CDC* dc)
{
    DrawBitmapAtItem(dc, kStopBackPicture, kBitmapStopBack);
    DrawBitmapAtItem(dc, kStopFrontPicture, kBitmapStopFront);
}

void DimensionDlg::OnOK()
{
    // Stored before the base class handles OK, while the controls can still be read.
    StoreValues();
    ExternalDialog::OnOK();
}

// Moves the control states into the members first and then writes the file from the members, so
// that callers and file see the same values.
void DimensionDlg::StoreValues()
{
    fKind = 0;
    fStopFront = GetCheck(kStopFront) == 1;
    fNeverCombine = GetCheck(kNeverCombine) == 1;
    fAnnotateAngles = GetCheck(kAnnotateAngles) == 1;
    fDrillingLayout = GetCheck(kDrillingLayout) == 1;
    fDimensionInside = GetCheck(kDimensionInside) == 1;
    fOneLayer = GetCheck(kOneLayer) == 1;
    const int classCombos[5] = {kPartsClass, kDimensionsClass, kDrillingsClass, kDetailsClass, kPositionsClass};
    TXString* classes[5] = {&fPartsClass, &fDimensionsClass, &fDrillingsClass, &fDetailsClass, &fPositionsClass};
    for (int i = 0; i < 5; ++i) {
        const int index = GetComboIndex(classCombos[i]);
        *classes[i] = index >= 0 ? GetComboTextString(classCombos[i], index) : TXString();
    }
    // The number at the start of the text; nothing readable, zero or less stores 1.
    const TXString scale = GetItemText(kLayerScale);
    // "50 mm" gives 50, while "abc" gives 0 and so ends up as 1 below.
    fLayerScale = std::strtod(scale.c_str(), nullptr);
    // The negated comparison also catches NaN, which strtod returns for the text "nan"; a plain
    // "less than" test would let it through.
    if (!(fLayerScale >= kMinimumScale))
        fLayerScale = 1;
    const int origin = GetComboIndex(kPartOrigin);
    fPartOrigin = origin >= 0 ? GetComboTextString(kPartOrigin, origin) : TXString();
    fHandleFromOutside = GetCheck(kHandleFromFront) == 1;
    fCenterPins = GetCheck(kCenterPins) == 1;

    // Offsets, distances, centre punch and the other values without a control are written back as
    // InitDialog loaded them.
    DialogPreferencesWriter writer(SettingsFileName(), true);
    writer.SetBool("HandleBoringFromOutside", fHandleFromOutside);
    writer.SetDimension("BaseplateGridBoringOffset", fBaseplateOffset);
    writer.SetDimension("DowelGridBoringDistance", fDowelDistance);
    writer.SetDimension("ShelfStudSaveDistance", fShelfStudDistance);
    writer.SetBool("CenterPins", fCenterPins);
    writer.SetBool("MountingplateCenterpunch", fCenterPunch);
    writer.SetShort("MeasureKind", fKind);
    writer.SetBool("MeasureWinkel", fAnnotateAngles);
    writer.SetText("MeasureClass", fPartsClass);
    writer.SetText("BemassClass", fDimensionsClass);
    writer.SetBool("BohrungMass", fDrillingLayout);
    writer.SetText("BohrungClass", fDrillingsClass);
    writer.SetText("BeschlagClass", fDetailsClass);
    writer.SetText("BeschlagPosClass", fPositionsClass);
    writer.SetBool("BemassungInnen", fDimensionInside);
    writer.SetBool("OneLayerPerKM", fOneLayer);
    writer.SetDimension("BemassStab", fLayerScale);
    writer.SetBool("AnschlagVorne", fStopFront);
    writer.SetBool("AlleBauteileEinzeln", fNeverCombine);
    writer.SetBool("ZusammenfassenGanzesBauteil", fCombineWholePart);
    writer.SetBool("IgnoreBoardFrames", fIgnoreBoardFrames);
    writer.SetText("PartOrigin", fPartOrigin);
    writer.SetBool("MachiningsFromBelow", fMachiningsFromBelow);
    writer.Close();
    UnitPreferences::Instance().SetCenterPins(fCenterPins);
    // Sampled while OK is handled, so it tells whether Shift was down at confirmation and not at
    // some later time.
    fShiftHeld = Host().Environment().modifierKeys.shift;
}

void DimensionDlg::ShowHelpText(const TXString& text)
{
    SetItemText(GetHelpFieldId() >= 0 ? GetHelpFieldId() : 8998, text);
    RedrawItem(8998, true);
}

// Drilling controls still follow their checkbox through the base call. The boxes disabled here
// keep their loaded state, and StoreValues still reads them, so their settings survive an OK.
void CustomPartDimensionDialog::UpdateControls()
{
    DimensionDlg::UpdateControls();
    for (int id : {kOneLayer, kHandleFromFront, kCenterPins, kAnnotateAngles, kNeverCombine})
        DisableItem(id);
}

// Unlike the custom part dialog, this leaves angle annotation and the never-combine box usable.
// The base method doesn't touch the items disabled here, so calling it afterwards can't enable
// them again.
void WorktopDimensionDialog::UpdateControls()
{
    for (int id : {kOneLayer, kHandleFromFront, kCenterPins})
        DisableItem(id);
    DimensionDlg::UpdateControls();
}
