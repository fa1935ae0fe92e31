// The front editor preferences' tab of shelves.

#include "unitdialogs/fronteditor/FrontEditPrefTabs.h"

#include <cmath>
#include <string>
#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/hardware/FachbodenTraegerDialog.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditPrefTabsHelpers.h"

namespace {

constexpr int kIconShelfFittings = 12020;
constexpr int kBitmapClusterOn = 22063, kBitmapClusterOff = 22212;

// The shelf fittings' key families by kind, in the order they are written.
struct ShelfFamily {
    // The family text is the beginning of the preset keys, and the kind is the number that
    // WriteShelfFittings compares with a record's GetFittingKind.
    const char* family;
    int16_t kind;
};
// A family's position here is also its position in the counts of WriteShelfFittings, where the
// array size and both loops use a literal 3. A further family needs those changed as well.
constexpr ShelfFamily kShelfFamilies[] = {{"Duebel", 16}, {"Bodentraeger", 3}, {"Sonstige", 5}};

}  // namespace

CFEPLWFachBodenTabDialogItem::CFEPLWFachBodenTabDialogItem(CFEPLWFachbodenTab* page, int32_t pictureId)
    : PictureDialogTabItem(page, pictureId), fPage(page)
{
}

// The picture keeps no state of its own; the page holds the flag and redraws.
void ClusterBohrPictureDialogTabItem::OnClick() { fPage->ToggleCluster(); }

// The commands are bound first and the values set up last. From then on the page's fields are the
// working copy: ShowValues puts them into the controls, ReadControls takes them back, and the
// load, store, read and write methods exchange them with the preferences or a preset file.
CFEPLWFachbodenTab::CFEPLWFachbodenTab(FrontEditPrefDialogLW* dialog) : CFEPLWDialogTab(kTemplate, kPartKind, dialog)
{
    BeginMessageMap();
    for (int id : {kBackRecessGiven, kDepthGiven})
        OnCommandId(id, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnCommandId(kMaterial, ui::BN_CLICKED, [this] { EditPartKind(); });
    OnCommandId(kFittings, ui::BN_CLICKED, [this] {
        // Read first, because the fittings dialog is given fThickness from the field, which could
        // otherwise lag behind what has been typed.
        ReadControls();
        if (RunShelfFittingsDialog())
            ShowFittings();
    });
    InitValues();
}

void CFEPLWFachbodenTab::LoadFromPreferences()
{
    const FELWPreferences& p = Prefs();
    fThickness = p.FachbodenDicke;
    fBackRecess = p.FachbodenRuecksprungHinten;
    fDepth = p.FachbodenTiefe;
    fFrontRecess = p.FachbodenRuecksprungVorne;
    fWidthReduction = p.FachbodenVerkuerztBoden;
    fBackDivision = p.FachbodenRWTeilung;
    fDepthDefinesRecess = p.FachbodenTiefeFuerRuecksprung;
    fKind = p.GetShelfPartKind();
    fSloped = p.FachbodenVorneSchraeg;
    fUpperHoles = p.ClusterBohrungenOben;
    fLowerHoles = p.ClusterBohrungenUnten;
    fHoleSpacing = p.ClusterBohrungenAbstand;
    fCluster = p.BohrCluster;
    p.CopyShelfFittingsInto(fFittings);
}

// Takes the fields as they stand and does not read the controls, so whatever was typed since the
// last ReadControls is not included.
void CFEPLWFachbodenTab::StoreToPreferences()
{
    FELWPreferences& p = Prefs();
    p.FachbodenDicke = fThickness;
    p.FachbodenRuecksprungHinten = fBackRecess;
    p.FachbodenTiefe = fDepth;
    p.FachbodenRuecksprungVorne = fFrontRecess;
    p.FachbodenVerkuerztBoden = fWidthReduction;
    p.FachbodenRWTeilung = fBackDivision;
    p.FachbodenTiefeFuerRuecksprung = fDepthDefinesRecess;
    // The part kind is split into id and name here, while loading gets it back as one reference
    // from GetShelfPartKind.
    p.FachbodenMaterialIndex = fKind.GetId();
    p.FachbodenMaterialName = CutPartKindName(fKind.GetName());
    p.FachbodenVorneSchraeg = fSloped;
    p.ClusterBohrungenOben = fUpperHoles;
    p.ClusterBohrungenUnten = fLowerHoles;
    p.ClusterBohrungenAbstand = fHoleSpacing;
    p.BohrCluster = fCluster;
    // Cleared before the page's list goes in, so that fittings removed on the page do not stay in
    // the preferences.
    p.ClearShelfFittings();
    p.TakeShelfFittings(fFittings);
    ShowFittings();
}

bool CFEPLWFachbodenTab::InitDialog()
{
    SetItemTextById(kStrFittings, kFittings);
    SetItemTextById(kStrMaterial, kMaterial);
    SetItemTextById(kStrBack, kBackGroup);
    FillMaterialPopup(kPartKindPopup);
    SetHelpTextItem(-1, kHelpDefault);
    // A companion of -1 means that there is none, and the last argument of AddHelpItem follows
    // from that: kDepthGiven passes kDepth and true, kMaterial passes -1 and false.
    const struct {
        int control, companion, help;
    } help[] = {
        {kThickness, -1, 2700}, {kBackRecessGiven, kBackRecess, 2708}, {kDepthGiven, kDepth, 2712},
        {kFrontRecess, -1, 2710}, {8339, kWidthReduction, 2703}, {kDividesBack, kDividesBackPicture, 2707},
        {kKeepsBack, kKeepsBackPicture, 2706}, {kStraight, kStraightPicture, 2711}, {kSloped, kSlopedPicture, 2711},
        {kMaterial, -1, 2704}, {kPartKindPopup, -1, 2705}, {kFittings, -1, 2701}, {kFittingsText, -1, 2702},
    };
    for (const auto& h : help)
        AddHelpItem(h.control, h.help, h.companion, h.companion != -1);
    AttachIconButton(fFittingsButton, kFittings, kIconShelfFittings);
    // The list is rebuilt on each run, so that EnableControls does not reach items of an earlier
    // one.
    fItems.clear();
    // Each radio picture names its own button first and then the one it excludes. Both directions
    // are listed, so either picture of a pair can be clicked.
    for (PictureItem* item : std::initializer_list<PictureItem*>{
             new RadioPictureDialogTabItem(this, kDividesBackPicture, kDividesBack, kKeepsBack),
             new RadioPictureDialogTabItem(this, kKeepsBackPicture, kKeepsBack, kDividesBack),
             new RadioPictureDialogTabItem(this, kSlopedPicture, kSloped, kStraight),
             new RadioPictureDialogTabItem(this, kStraightPicture, kStraight, kSloped),
             new ClusterBohrPictureDialogTabItem(this, kCluster)}) {
        AddPictureItem(item);
        fItems.push_back(item);
    }
    // The spacing is kept, read and written, but never shown.
    ShowItem(kHoleSpacing, false);
    return false;
}

void CFEPLWFachbodenTab::Draw(CDC* dc)
{
    for (auto [control, bitmap] : {std::pair<int, int>{kDividesBackPicture, 2586}, {kKeepsBackPicture, 2587},
                                   {kSlopedPicture, 2589}, {kStraightPicture, 2588}, {9705, 18127}, {6568, 18091},
                                   {8339, 2590}})
        DrawTransparentBitmap(dc, kAnchor, control, bitmap);
    // The cluster flag has no check box; this bitmap shows it. Code that changes fCluster
    // therefore has to call Refresh.
    DrawTransparentBitmap(dc, kAnchor, kCluster, fCluster ? kBitmapClusterOn : kBitmapClusterOff);
}

// Sets the text for no fitting first and replaces it only if a description is found. The search
// with a blank side runs only when the one for any side gives nothing. The reference value is
// required by the call and not used here.
void CFEPLWFachbodenTab::ShowFittings()
{
    SetItemText(kFittingsText, GetDialogControlString(kStrNoFitting));
    TXString text;
    double reference = 0;
    fFittings.DescribeMatching(text, kCodeFAUF, -1, FittingList::kAnySide, reference);
    if (text.IsEmpty())
        fFittings.DescribeMatching(text, kCodeFAUF, -1, ' ', reference);
    if (!text.IsEmpty())
        SetItemText(kFittingsText, text);
}

void CFEPLWFachbodenTab::ShowValues()
{
    {
        UpdatingGuard guard(this);
        ShowLength(*this, kThickness, fThickness);
        ShowLength(*this, kBackRecess, fBackRecess);
        ShowLength(*this, kDepth, fDepth);
        ShowLength(*this, kFrontRecess, fFrontRecess);
        ShowLength(*this, kWidthReduction, fWidthReduction);
        // Only 1 and 0 have a button. With another value, such as 2, both stay unchecked and the
        // next ReadControls turns it into 0.
        SetCheck(kDividesBack, fBackDivision == 1);
        SetCheck(kKeepsBack, fBackDivision == 0);
        SetCheck(kDepthGiven, fDepthDefinesRecess);
        SetCheck(kBackRecessGiven, !fDepthDefinesRecess);
        fMaterialPopup.SelectGroup(fKind);
        SetCheck(kSloped, fSloped);
        SetCheck(kStraight, !fSloped);
        SetItemInt(kUpperHoles, fUpperHoles);
        SetItemInt(kLowerHoles, fLowerHoles);
        ShowLength(*this, kHoleSpacing, fHoleSpacing);
        ShowFittings();
    }
    Refresh();
}

void CFEPLWFachbodenTab::ReadControls()
{
    fThickness = ReadLength(*this, kThickness);
    fBackRecess = ReadLength(*this, kBackRecess);
    fDepth = ReadLength(*this, kDepth);
    fFrontRecess = ReadLength(*this, kFrontRecess);
    fWidthReduction = ReadLength(*this, kWidthReduction);
    if (GetCheck(kDepthGiven) == 1) {
        // The depth gives the back recess: what is left of the unit's depth behind the shelf.
        if (CabinetUnit* unit = GetUnit()) {
            // A unit with an outline is measured by the outline, otherwise by its own depth.
            const double depth = unit->GetOutline() ? unit->GetOutline()->GetDepth() : unit->GetDepth();
            // With a depth of 560, a back allowance of 20, a front recess of 10 and a shelf of 500
            // the back recess becomes 30. A shelf of 550 gives -20, as nothing is clamped. Front
            // recess and depth must already have been read above. Without a unit the recess from
            // the control stays.
            fBackRecess = depth - (unit->HasBack() ? unit->GetBackDepthAllowance() : 0) - fFrontRecess - fDepth;
        }
    }
    fBackDivision = GetCheck(kDividesBack) == 1 ? 1 : 0;
    fDepthDefinesRecess = GetCheck(kDepthGiven) == 1;
    // With no group selected the previous part kind is kept.
    if (const ConstructionGroupRef* group = fMaterialPopup.GetSelectedGroup())
        fKind = *group;
    fSloped = GetCheck(kSloped) == 1;
    fUpperHoles = int16_t(GetItemInt(kUpperHoles));
    fLowerHoles = int16_t(GetItemInt(kLowerHoles));
    fHoleSpacing = ReadLength(*this, kHoleSpacing);
}

// Switches everything alike, the picture items included. The finer rules are applied by the
// callers afterwards.
void CFEPLWFachbodenTab::EnableControls(bool enable)
{
    for (int id : {kFittings, kFittingsText, kDepth, kBackRecess, kThickness, kFrontRecess, kDepthGiven,
                   kBackRecessGiven, kWidthReduction, kDividesBack, kKeepsBack, kMaterial, kPartKindPopup, kSloped,
                   kStraight, kLowerHoles, kUpperHoles, kHoleSpacing})
        EnableItem(id, enable);
    for (PictureItem* item : fItems)
        EnablePictureItem(item, enable);
}

// The order matters: all controls are enabled, the fields are read, the rules then disable what
// does not apply, and the document preset locks the page last. Locking earlier would let the rules
// enable single fields again.
void CFEPLWFachbodenTab::UpdateControls()
{
    EnableControls(true);
    {
        UpdatingGuard guard(this);
        ReadControls();
    }
    // Exactly one of depth and back recess can be edited, the one whose button is checked.
    EnableItem(kDepth, fDepthDefinesRecess);
    EnableItem(kBackRecess, !fDepthDefinesRecess);
    UpdateClusterControls();
    if (DialogUsesDocumentPreset())
        EnableControls(false);
}

void CFEPLWFachbodenTab::ToggleCluster()
{
    fCluster = !fCluster;
    Refresh();
    UpdateClusterControls();
}

void CFEPLWFachbodenTab::UpdateClusterControls()
{
    for (int id : {kLowerHoles, kUpperHoles, kHoleSpacing})
        EnableItem(id, fCluster);
    ShowItem(kHoleSpacing, false);
}

// The dialog works on the page's own list through the pointer, so its changes need no copying
// back. The result tells the caller whether to renew the text.
bool CFEPLWFachbodenTab::RunShelfFittingsDialog()
{
    FachbodenTraegerDialog dialog(GetUnit(), kCodeFAUF, nullptr, -1);
    dialog.SetFittingList(&fFittings);
    dialog.SetBoardThickness(fThickness);
    return dialog.Run();
}

// For most keys the page's present value is the default, so a preset without such a key leaves
// that field unchanged.
void CFEPLWFachbodenTab::ReadPreferences(LWFileReader& reader)
{
    fThickness = reader.GetDimensionDefault("FachbodenDicke", fThickness);
    fBackRecess = reader.GetDimensionDefault("FachbodenRuecksprungHinten", fBackRecess);
    fFrontRecess = reader.GetDimensionDefault("FachbodenRuecksprungVorne", fFrontRecess);
    fWidthReduction = reader.GetDimensionDefault("FachbodenVerkuerztBoden", fWidthReduction);
    fDepth = reader.GetDimensionDefault("FachbodenTiefe", fDepth);
    fDepthDefinesRecess = reader.GetBoolDefault("FachbodenTiefeFuerRuecksprung", fDepthDefinesRecess);
    fBackDivision = reader.GetShortDefault("FachbodenRWTeilung", int16_t(fBackDivision));
    // The reference is built anew from the id, which is why the name has to be set after it.
    fKind = ConstructionGroupRef(reader.GetIntDefault("FachbodenMaterialIndex", fKind.GetId()));
    fKind.SetName(reader.GetText("FachbodenMaterialName"));
    fSloped = reader.GetBoolDefault("FachbodenVorneSchraeg", fSloped);
    // No defaults: a preset without them has no cluster drilling.
    fCluster = reader.GetBool("BohrCluster", false);
    fLowerHoles = int16_t(reader.GetInt("ClusterBohrungenUnten"));
    fUpperHoles = int16_t(reader.GetInt("ClusterBohrungenOben"));
    fHoleSpacing = reader.GetDimensionDefault("ClusterBohrungenAbstand", 0);
    Refresh();
    Prefs().ReadShelfFittings(reader, fFittings);
}

// Numbers the records separately for each family. Two records of kind 16 and one of kind 5 get the
// numbers 0 and 1 under Duebel and 0 under Sonstige, and the closing counts are 2, 0 and 1.
void CFEPLWFachbodenTab::WriteShelfFittings(LWFileWriter& writer)
{
    int counts[3] = {};
    for (int16_t i = 0; i < fFittings.GetCount(); ++i) {
        const FittingRecord* r = fFittings.GetAt(i);
        if (!r || r->GetComponentCode() != kCodeFAUF)
            continue;
        // The three kinds differ, so a record matches one family at most. One of another kind is
        // neither written nor counted.
        for (int f = 0; f < 3; ++f) {
            if (r->GetFittingKind() != kShelfFamilies[f].kind)
                continue;
            // A list of the one record, so that the numbered keys describe this record.
            FittingList one;
            one.Add(*r);
            // The list is declared before the saver and so outlives it.
            BeschlaegePresetSaver saver(writer, one);
            const TXString family(kShelfFamilies[f].family);
            // For the first family this gives DuebelArtikelNr, DuebelAnzahl and so on, the stems
            // to which the numbers belong.
            saver.SetNumberedKeys({family + "ArtikelNr", family + "Anzahl", family + "Location",
                                   family + "BestellNr", family + "Lieferant"});
            // The record takes the count so far as its number, and the counter then holds the
            // total.
            saver.SaveNumbered(r->GetSide(), kCodeFAUF, -1, "FB", kShelfFamilies[f].kind, counts[f]++);
        }
    }
    // Written for a family without records too, with 0.
    for (int f = 0; f < 3; ++f)
        writer.WriteInt(TXString(kShelfFamilies[f].family) + "MaxCount", counts[f]);
}

// Reads the controls first, so the file gets what is on screen. The key names must stay the same
// as in ReadPreferences.
void CFEPLWFachbodenTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    writer.WriteDimension("FachbodenDicke", fThickness);
    writer.WriteDimension("FachbodenRuecksprungHinten", fBackRecess);
    writer.WriteDimension("FachbodenRuecksprungVorne", fFrontRecess);
    writer.WriteDimension("FachbodenVerkuerztBoden", fWidthReduction);
    writer.WriteDimension("FachbodenTiefe", fDepth);
    writer.WriteBool("FachbodenTiefeFuerRuecksprung", fDepthDefinesRecess);
    writer.WriteInt("FachbodenRWTeilung", fBackDivision);
    writer.WriteInt("FachbodenMaterialIndex", fKind.GetId());
    writer.WriteText("FachbodenMaterialName", CutPartKindName(fKind.GetName()));
    writer.WriteBool("FachbodenVorneSchraeg", fSloped);
    writer.WriteInt("ClusterBohrungenOben", fUpperHoles);
    writer.WriteInt("ClusterBohrungenUnten", fLowerHoles);
    writer.WriteDimension("ClusterBohrungenAbstand", fHoleSpacing);
    writer.WriteBool("BohrCluster", fCluster);
    WriteShelfFittings(writer);
}

// ---------------------------------------------------------------------------------------------
// Stop and stretcher

