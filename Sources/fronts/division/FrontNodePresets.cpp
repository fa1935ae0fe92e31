// The element presets of a node: where a door, drawer or blind front takes its values from (the
// favourite file or the document's named preset), reading those files, and the default materials of a
// new element.

#include <cctype>
#include <cstring>

#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FileDialogs.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "database/views/RunnerPresetFill.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

namespace {

// Names of the favourite files and preset folders (list 12000) and the root's size text (list 12020).
constexpr int16_t kNameDoorFavorite = 20681;
constexpr int16_t kNameDrawerFavorite = 20682;
constexpr int16_t kNameBlindFrontFavorite = 31671;
constexpr int16_t kNameDoorPresets = 20699;
constexpr int16_t kNameDrawerPresets = 20762;
constexpr int16_t kNameBlindFrontPresets = 31669;
constexpr int16_t kCommonFrontRoot = 21608;

// A preset name enters a path: it must stay inside its folder.
bool IsSafeName(const TXString& name)
{
    // A name such as "a..b" is refused as well, because ".." is looked for anywhere and not just
    // as a whole path step. An empty name passes here, so PresetPath tests for that first.
    const std::string s = name.bytes();
    return s.find("..") == std::string::npos && s.find_first_of("\\/:") == std::string::npos;
}

// The favourite file, or the document's preset of the slot; whether the document's was taken.
bool PresetPath(int slot, int16_t favorite, int16_t folder, TXString& path)
{
    // The favourite's name goes in before any test, so each early return of false still leaves the
    // caller a path to load.
    path = GetNameString(favorite);
    if (!DocumentPrefData::ExistsInDocument())
        return false;
    DocumentPrefData prefs;
    prefs.Load();
    // Three things must hold before the document wins: it has a preference record, the slot's
    // switch is on, and the slot names a usable preset. Otherwise the favourite stays.
    if (!prefs.GetSwitch(slot))
        return false;
    const TXString name = prefs.GetName(slot);
    if (name.IsEmpty() || !IsSafeName(name))
        return false;
    // The favourite's file name in path is handed over as the third argument and then replaced by
    // the result.
    path = FavoriteFilePath(GetNameString(folder), name, path);
    return true;
}

// The default part kinds of a door's, drawer's and blind front's groups A to I (0: none).
constexpr int32_t kDoorGroupKinds[9] = {14, 13, 15, 33, 61, 59, 60, 69, 68};
// Entry n - 1 belongs to group n, so group D of a drawer takes 45. Groups E, F and G (61, 59, 60)
// are the same in all three tables; keep them in step when changing one.
constexpr int32_t kDrawerGroupKinds[9] = {47, 46, 44, 45, 61, 59, 60, 71, 70};
constexpr int32_t kBlindFrontGroupKinds[9] = {0, 65, 63, 64, 61, 59, 60, 67, 66};

// Materials of the element that are unset take their default part kinds: front, then groups A to I
// (0 leaves a group as it is).
void ApplyDefaultMaterials(FrontElement& e, int32_t front, const int32_t (&groups)[9])
{
    // Materials that are already set are kept, so this has to run after a preset has been loaded.
    // Run before, it would leave nothing unset for the preset's absence to show.
    if (!e.GetFrontMaterial().IsSet())
        e.SetFrontMaterial(ConstructionGroupRef(front));
    // Groups count from 1 and the table from 0: for a door, n = 4 reads groups[3] and gives group
    // D the kind 33.
    for (int n = 1; n <= 9; ++n)
        if (groups[n - 1] != 0 && !e.GetConstructionGroup(n).IsSet())
            e.SetConstructionGroup(n, ConstructionGroupRef(groups[n - 1]));
}

// A missing key gives the character 0, which the callers store like any other letter.
char FirstLetter(LWFileReader& r, const char* key) { return r.GetCharDefault(key, 0); }

void ReadBoughtInKeys(FrontNode& node, LWFileReader& r)
{
    // A missing switch reads as false and writes 0, so loading a preset also clears a mark the
    // drawer had before.
    node.SetDrawerP(1, r.GetBool("DoppelZukauf", false) ? 1 : 0);
    node.SetDrawerP(2, r.GetBool("KastenZukauf", false) ? 1 : 0);
    node.SetDrawerP(3, r.GetBool("KastenAuszugInkl", false) ? 1 : 0);
    node.SetDrawerText1(r.GetText("DoppelArtikel").c_str());
    node.SetDrawerText2(r.GetText("KastenArtikel").c_str());
}

// The drawer box keys; the value each key fills is listed beside the drawer box record.
void ReadDrawerBoxKeys(FrontNode& node, LWFileReader& r)
{
    node.SetDrawerSideCount(int16_t(r.GetInt("BoxSeiten")));
    node.SetDrawerSideLetter(FirstLetter(r, "BoxStoss"));
    // One key carries two meanings by its sign. With -120 the flag is set, the alternative value
    // becomes 120 and value 1 becomes 0; with 5 the flag is cleared, the alternative value is 0
    // and value 1 is 5. All three are written each time, so no remainder of the other meaning
    // survives.
    const double recess = r.GetDimension("ZRecessFO");
    // A negative top recess is the fixed side height, as the front code stores it.
    node.SetSZNegativeFlag(recess < 0);
    node.SetSZAlternativeValue(recess < 0 ? -recess : 0);
    node.SetSZValue(1, recess < 0 ? 0 : recess);
    node.SetSZValue(2, r.GetDimension("ZRecessFU"));
    node.SetSZValue(3, r.GetDimension("ZargenStaerke"));
    node.SetSZValue(4, r.GetDimension("ZargenLaenge"));
    node.SetSZValue(5, r.GetDimension("ZargenRuecksprungSeite"));
    node.SetSZValue(6, r.GetDimension("ZargeMaxStaerke"));
    // The four flags are packed in one number, lowest bit first: 5 (binary 0101) sets flags 1 and
    // 3 and clears 2 and 4. Higher bits are ignored.
    const int flags = r.GetInt("BodenRuecksprungZarge");
    for (int i = 0; i < 4; ++i)
        node.SetSBFlag(i + 1, (flags >> i) & 1);
    // The value numbers are slots of the record and do not follow the reading order; each key must
    // keep its slot.
    node.SetSBValue(1, r.GetDimension("BodenStaerke"));
    node.SetSBValue(6, r.GetDimension("BodenRuecksprungFront"));
    node.SetSBValue(7, r.GetDimension("BodenRuecksprungBack"));
    node.SetSBValue(3, r.GetDimension("BodenNutTiefe"));
    node.SetSBValue(4, r.GetDimension("BodenNutBreite"));
    node.SetSBValue(2, r.GetDimension("BottomMinRecess"));
    node.SetSBLetter(FirstLetter(r, "BodenArt"));
    node.SetSRValue(1, r.GetDimension("RRecessZTop"));
    node.SetSRValue(2, r.GetDimension("RRecessZBottom"));
    node.SetSRValue(3, r.GetDimension("RueckwandStaerke"));
    node.SetSRValue(4, r.GetDimension("HSTKZugabe"));
    node.SetSVValue(1, r.GetDimension("VSTKRecessZTop"));
    node.SetSVValue(2, r.GetDimension("VSTKRecessZBottom"));
    node.SetSVValue(3, r.GetDimension("VSTKStaerke"));
    node.SetSVValue(4, r.GetDimension("VSTKZugabe"));
    node.SetSFValue(1, r.GetDimension("FuehrungsHoehe"));
    node.SetSFValue(2, r.GetDimension("FuehrungsStaerke"));
    node.SetSFLetter(FirstLetter(r, "FuehrungsArt"));
    node.SetRunnerLength(r.GetDimension("FuehrLength"));
    node.SetRunnerSideOffset(r.GetDimension("FuehrSeitensprung"));
    node.SetRunnerBottomDistance(r.GetDimension("FuehrKBodenSBoden"));
}

// The part of a preset that doors, drawers and blind fronts read alike; each loader calls it first
// and then adds its own keys.
void ReadElementDesign(FrontElement& e, LWFileReader& r)
{
    e.ReadFrameSettings(r);
    e.ReadFillingSettings(r);
    e.ReadChamferSettings(r);
}

}  // namespace

// More than a query: it also records on the node whether the document's preset was taken. The
// ApplyDocument methods later test that mark, so calling this just to look up a path can change
// how the node reacts to them.
void FrontNode::GetBlindFrontPresetPath(TXString& path)
{
    SetUsesDocumentDefaults(PresetPath(DocumentPrefData::kBlindFronts, kNameBlindFrontFavorite,
                                       kNameBlindFrontPresets, path));
}

void FrontNode::GetDoorPresetPath(TXString& path)
{
    SetUsesDocumentDefaults(PresetPath(DocumentPrefData::kDoors, kNameDoorFavorite, kNameDoorPresets, path));
}

void FrontNode::GetDrawerPresetPath(TXString& path)
{
    SetUsesDocumentDefaults(PresetPath(DocumentPrefData::kDrawers, kNameDrawerFavorite, kNameDrawerPresets, path));
}

// If the file cannot be loaded the blind front stays as it was, since nothing is written before
// the check. The element is a reference into the node, so each read takes effect at once.
void FrontNode::LoadBlindFrontPreset(const TXString& path, bool alert)
{
    LWDefaultsReader r(path, alert);
    if (!r.IsLoaded())
        return;
    FrontElement& e = GetBlindFront();
    ReadElementDesign(e, r);
    e.ReadDoorSettings(r);
    e.ReadDoorThickness(r);
}

void FrontNode::LoadDoorPreset(const TXString& path, bool alert)
{
    LWDefaultsReader r(path, alert);
    if (!r.IsLoaded())
        return;
    FrontElement& e = GetDoor();
    ReadElementDesign(e, r);
    e.ReadDoorSettings(r);
    e.ReadDoorThickness(r);
    // The side it hangs on and the handle it is opened by belong to a door favourite as well.
    e.ReadHingeSide(r);
    e.ReadHandleKeys(r);
    // Has to come last, as it needs both the hinge side and the handles that the two calls before
    // it have read.
    e.MoveHandlesOffHingeEdge();
}

// Pass a null unit to leave the runner fittings alone; with a unit, ReadRunnerKeys replaces them,
// and removes them if the file names no runner.
void FrontNode::LoadDrawerPreset(const TXString& path, bool alert, CabinetUnit* unit)
{
    LWDefaultsReader r(path, alert);
    if (!r.IsLoaded())
        return;
    FrontElement& e = GetDrawer();
    ReadElementDesign(e, r);
    // The type letter is stored in lower case, 'S' as 's'. The cast to unsigned char is needed
    // because tolower is undefined for negative char values; a missing key stays 0.
    e.SetTypeCode(char(std::tolower(static_cast<unsigned char>(FirstLetter(r, "SchubladenTyp")))));
    // The position in this table is the gap's index: 0 left, 1 right, 2 top, 3 bottom.
    static const char* const kGaps[4] = {"LuftLinks", "LuftRechts", "LuftOben", "LuftUnten"};
    for (int i = 0; i < 4; ++i)
        e.SetGap(i, r.GetDimension(kGaps[i]));
    ReadBoughtInKeys(*this, r);
    e.ReadFrontSettings(r);
    ReadDrawerBoxKeys(*this, r);
    e.ReadBlindFrontThickness(r);
    if (unit)
        ReadRunnerKeys(r, *unit);
}

// Replaces this node's runner in the unit's fitting list. Entries are matched by the code
// kCodeDRWZ and the node's id, so runners of other nodes are not touched.
void FrontNode::ReadRunnerKeys(LWFileReader& r, CabinetUnit& unit)
{
    if (!unit.GetFittings())
        return;
    FittingList& list = unit.GetFittings()->GetList();
    // Removal comes before the article is read: an empty article therefore ends with no runner at
    // all, and loading twice does not pile up a second one.
    list.RemoveMatching(kCodeDRWZ, fId, FittingList::kAnySide);
    const TXString article = r.GetText("AuszugArtikelNr");
    if (article.IsEmpty())
        return;
    FittingRecord runner;
    runner.SetArticleId(article);
    runner.SetQuantity(int16_t(r.GetInt("AuszugCount")));
    // Id and code must be the pair used for the removal above, or the next load would not find
    // this record and would leave it beside the new one.
    runner.SetComponentId(fId);
    runner.SetComponentCode(kCodeDRWZ);
    runner.SetFittingKind(1);
    const TXString order = r.GetText("AuszugBestellNr");
    const TXString supplier = r.GetText("AuszugLieferant");
    runner.SetOrderNumber(order);
    runner.SetSupplier(supplier);
    // The catalogue data is filled in before the record is added, so the list is given the
    // finished record.
    FillRunnerFromCatalogue(r, article, order, supplier, runner);
    list.AddChecked(this, runner);
}

// Returns true once the document's preset has been chosen for a node that follows the document and
// has a blind front; it does not report whether the file could be read. The unit is not used.
bool FrontNode::ApplyDocumentBlindFrontPreset(CabinetUnit*)
{
    TXString path;
    if (!PresetPath(DocumentPrefData::kBlindFronts, kNameBlindFrontFavorite, kNameBlindFrontPresets, path) ||
        !UsesDocumentDefaults() || !HasBlindFront())
        return false;
    LoadBlindFrontPreset(path, true);
    return true;
}

bool FrontNode::ApplyDocumentDoorPreset(CabinetUnit*)
{
    TXString path;
    // PresetPath is called directly, not through GetDoorPresetPath, which would overwrite the very
    // mark that UsesDocumentDefaults is asked for here.
    if (!PresetPath(DocumentPrefData::kDoors, kNameDoorFavorite, kNameDoorPresets, path) || !UsesDocumentDefaults() ||
        !HasDoor())
        return false;
    LoadDoorPreset(path, true);
    return true;
}

// The file is opened twice. A first, silent reader just looks for the runner's article; if there
// is none, null is passed for the unit, which keeps ReadRunnerKeys from deleting the runner the
// drawer has.
bool FrontNode::ApplyDocumentDrawerPreset(CabinetUnit* unit)
{
    TXString path;
    if (!PresetPath(DocumentPrefData::kDrawers, kNameDrawerFavorite, kNameDrawerPresets, path) ||
        !UsesDocumentDefaults() || !HasDrawer())
        return false;
    // A favourite that names no runner leaves the drawer on its own.
    LoadDrawerPreset(path, true, LWDefaultsReader(path, false).GetText("AuszugArtikelNr").IsEmpty() ? nullptr : unit);
    return true;
}

void FrontNode::ApplyBlindFrontDefaults(CabinetUnit& unit)
{
    TXString path;
    GetBlindFrontPresetPath(path);
    unit.LoadFrontElementPreset(*this, path, true, !GetEffectiveFrontDimensionFlag());
    // Runs after the load, so the default kinds go to materials that are still unset. Group A has
    // the kind 0 in this table and is left as it is.
    ApplyDefaultMaterials(GetBlindFront(), 62, kBlindFrontGroupKinds);
}

void FrontNode::ApplyDoorDefaults(CabinetUnit& unit)
{
    TXString path;
    GetDoorPresetPath(path);
    unit.LoadFrontElementPreset(*this, path, false, !GetEffectiveFrontDimensionFlag());
    ApplyDefaultMaterials(GetDoor(), 3, kDoorGroupKinds);
}

void FrontNode::ApplyDrawerDefaults(CabinetUnit& unit)
{
    // Asked once, before the reset, so that resetting and loading agree on whether the gaps are
    // included.
    const bool withGaps = !GetEffectiveFrontDimensionFlag();
    // LoadDrawerDefaults returns without a message when the file cannot be read; the drawer then
    // keeps these reset values instead of its old ones.
    ResetDrawer(withGaps);
    TXString path;
    GetDrawerPresetPath(path);
    LoadDrawerDefaults(path, &unit, true, withGaps);
    ApplyDefaultMaterials(GetDrawer(), 16, kDrawerGroupKinds);
}

// 'S' picks the drawer's table, 'B' the blind front's, and any other letter the door's.
void FrontNode::FillUnsetSectionGroups(FrontElement& e, char front)
{
    const int32_t(&kinds)[9] = front == 'S' ? kDrawerGroupKinds : front == 'B' ? kBlindFrontGroupKinds : kDoorGroupKinds;
    // Unlike ApplyDefaultMaterials, a kind of 0 is not skipped here. The one 0 in the tables is
    // the blind front's group A, so the first section group must stay above 1.
    for (int n = kFirstSectionGroup; n <= 9; ++n)
        if (!e.GetConstructionGroup(n).IsSet())
            e.SetConstructionGroup(n, ConstructionGroupRef(kinds[n - 1]));
}

// withFront adds the front's own design, handle and joint pins; the box, bought-in, runner and
// part name keys are read in either case. withGaps matters only together with withFront.
void FrontNode::LoadDrawerDefaults(const TXString& path, CabinetUnit* unit, bool withFront, bool withGaps)
{
    LWDefaultsReader r(path, false);
    if (!r.IsLoaded())
        return;
    FrontElement& e = GetDrawer();
    if (withFront) {
        e.SetTypeCode(char(std::tolower(static_cast<unsigned char>(FirstLetter(r, "SchubladenTyp")))));
        e.SetDrawerOpening(r.GetDimension("OeffnungsLaenge"));
        e.SetState(1);
        if (withGaps) {
            static const char* const kGaps[4] = {"LuftLinks", "LuftRechts", "LuftOben", "LuftUnten"};
            for (int i = 0; i < 4; ++i)
                e.SetGap(i, r.GetDimension(kGaps[i]));
        }
        e.SetThickness(r.GetDimension("FrontStaerke"));
        SetDrawerSideCount(int16_t(r.GetInt("BoxSeiten")));
        SetDrawerSideLetter(FirstLetter(r, "BoxStoss"));
        e.SetSetback(r.GetDimension("FrontRuecksprung"));
        // Width and height alternate, so each pair shares an edge code. The back's key is the
        // front's with "Hinten" added: "FasenBreiteOU" becomes "FasenBreiteOUHinten".
        static const char* const kChamfers[8] = {"FasenBreiteOU", "FasenHoeheOU", "FasenBreiteLR", "FasenHoeheLR",
                                                 "FasenBreiteU",  "FasenHoeheU",  "FasenBreiteR",  "FasenHoeheR"};
        for (int i = 0; i < 8; ++i) {
            e.SetFrontChamfer(i, r.GetDimension(kChamfers[i]));
            e.SetBackChamfer(i, r.GetDimension(TXString(kChamfers[i]) + "Hinten"));
        }
        e.SetThickness(r.GetDimension("TuerenStaerke"));
        // Both frame flags are true if the preset does not mention them, unlike the other switches
        // here, which default to false.
        e.SetFrameFlagA(r.GetBoolDefault("QuerFriesDurchlaufend", true));
        e.SetFrameFlagB(r.GetBoolDefault("LaengsFriesDurchlaufend", true));
        e.SetFrameType(FirstLetter(r, "RahmenTyp"));
        e.SetFrameValueA(r.GetDimension("RahmenBreite"));
        e.SetFrameValueB(r.GetDimension("RahmenQuerBreite"));
        e.SetFrameThickness(r.GetDimension("RahmenDicke"));
        e.SetFrameValueD(r.GetDimension("RahmenZugabe"));
        e.SetFrameValueE(r.GetDimension("RahmenVersatzFill"));
        e.SetFrameValueF(r.GetDimension("RahmenNuttiefeFill"));
        e.SetHasBars(r.GetBool("RahmenSteg", false));
        e.SetHasFilling(r.GetBool("RahmenFill", false));
        e.SetBarThickness(r.GetDimension("RahmenStegDicke"));
        e.SetBarWidth(r.GetDimension("RahmenStegBreite"));
        e.SetHorizontalBarCount(int16_t(r.GetInt("RahmenStegHoriz")));
        e.SetVerticalBarCount(int16_t(r.GetInt("RahmenStegVert")));
        static const char* const kEdges[4] = {"FaseLinks", "FaseRechts", "FaseOben", "FaseUnten"};
        // Bits 0 to 3 are the front's left, right, top and bottom edges, bits 4 to 7 the same
        // edges of the back. A front chamfer on the left and a back chamfer on top give 1 + 64 =
        // 65.
        int16_t code = 0;
        for (int i = 0; i < 4; ++i) {
            if (r.GetBool(kEdges[i], false))
                code = int16_t(code | (1 << i));
            if (r.GetBool(TXString(kEdges[i]) + "Hinten", false))
                code = int16_t(code | (16 << i));
        }
        e.SetChamferCode(code);
        e.SetPanelValue(4, r.GetDimension(GetFillProfileKeyString(kFillProfileOffsetKey)));
        e.SetPanelValue(5, r.GetDimension(GetFillProfileKeyString(kFillProfileHeight1Key)));
        e.SetPanelValue(6, r.GetDimension(GetFillProfileKeyString(kFillProfileHeight2Key)));
        e.SetPanelValue(7, r.GetDimension(GetFillProfileKeyString(kFillProfileWidthKey)));
        // Framed as the preset makes it (its kind is read last), not as the drawer was before.
        const int32_t kind = DoorPresetKind(r, e.GetKind());
        if (kind == 1 || kind == 2) {
            // Without its own key the filling keeps the thickness set so far, which is why this
            // follows the thickness reads above.
            e.SetThickness(r.GetDimensionDefault("StaerkeFuellung:", e.GetThickness()));
            e.SetPanelValue(3, r.GetDimension("RahmenProfilWidthOut"));
            e.SetPanelValue(1, r.GetDimension("RahmenProfilHeightOut"));
            e.SetPanelValue(2, r.GetDimension("RahmenProfilWidthIn"));
            e.SetPanelValue(0, r.GetDimension("RahmenProfilHeightIn"));
        }
        // A preset describes at most one handle, so the values below all go to handle 0.
        e.SetHandleCount(r.GetBool("Griffe", false) ? 1 : 0);
        e.SetHandleName(r.GetText("GriffName").c_str());
        e.SetHandleHorizontalOffset(0, r.GetDimension("DistanceX"));
        e.SetHandlePositionValue(0, r.GetDimension("DistanceY"));
        // Here the value read comes first and the 0 second, the reverse of the neighbouring calls;
        // both are integers, so a swap would compile.
        e.SetHandlePosition(r.GetInt("Placement"), 0);
        e.SetHandleRotation(0, r.GetInt("GriffAngle"));
        // Without a unit or its fittings there is no list to put pins in, and the two joint
        // distances below are then left unchanged too.
        if (unit && unit->GetFittings()) {
            // The pins of the box front's and back's joints, set in half their boards' thickness.
            DuebelPresetLoader pins(r, unit->GetFittings()->GetList());
            pins.SetKeys(DuebelPresetKeys::DrawerBox());
            pins.LoadKeyed('f', kCodeDRVV, fId, TXString());
            pins.LoadKeyed('h', kCodeDRVH, fId, TXString());
            // Half the board's thickness puts the pins on its centre line: a front of 16 gives a
            // distance of 8.
            SetFrontJointDistance(r.GetDimension("VSTKStaerke") / 2);
            SetBackJointDistance(r.GetDimension("RueckwandStaerke") / 2);
        }
    }
    // Outside the withFront block, so a caller that wants just the box still gets its measures.
    ReadDrawerBoxKeys(*this, r);
    ReadBoughtInKeys(*this, r);

    if (unit)
        ReadRunnerKeys(r, *unit);

    e.SetStileName(r.GetText("RahmenLaengsName").c_str());
    e.SetRailName(r.GetText("RahmenQuerName").c_str());
    e.SetFillingName(r.GetText("FuellungName").c_str());
    e.SetAltFillingName(r.GetText("AltFuellungName").c_str());
    e.SetFrontBeadName(r.GetText("GlasleisteVorneName").c_str());
    e.SetBackBeadName(r.GetText("GlasleisteHintenName").c_str());
    // The frame kind is read last; DoorPresetKind above is still given the kind the drawer had
    // before.
    if (withFront)
        ReadFrameKindAndProfiles(e, r);
}

// Puts the element and then the node's own box values back to a start state: three sides, letter
// 'S', flags off and the listed measures 0.
void FrontNode::ResetDrawer(bool withGaps)
{
    GetDrawer().Reset(withGaps);
    SetDrawerSideCount(3);
    SetDrawerSideLetter('S');
    for (int i = 1; i <= 4; ++i)
        SetSBFlag(i, false);
    SetSFLetter('S');
    SetSZNegativeFlag(false);
    SetSBValue(1, 0);
    SetSBValue(2, 0);
    for (int i = 1; i <= 3; ++i) {
        SetSRValue(i, 0);
        SetSVValue(i, 0);
    }
    for (int i = 1; i <= 5; ++i)
        SetSZValue(i, 0);
    SetSFValue(1, 0);
    SetSFValue(2, 0);
}

void FrontNode::ResetDoor(bool withGaps) { GetDoor().Reset(withGaps); }

void FrontNode::ResetBlindFront(bool withGaps) { GetBlindFront().Reset(withGaps); }

// Children and this node's fittings go first, then the three elements are reset, gaps included.
void FrontNode::ResetAll(FittingList* list)
{
    DeleteChildren(list);
    RemoveNodeFittings(list);
    ResetDoor(true);
    ResetDrawer(true);
    ResetBlindFront(true);
}

void FrontNode::InitRoot()
{
    // Clear forgets the children; they go first, or nothing would own them.
    DeleteChildren(nullptr);
    Clear();
    SetSizeUnit('m');
    SetOrientation('V');
    // The shared clipboard may still point to a node deleted above; clearing its three sources
    // keeps it from using a dangling pointer.
    RezevaVozazezOdoziderezi* clipboard = RezevaVozazezOdoziderezi::Instance();
    clipboard->SetDoorSourceNode(nullptr);
    clipboard->SetFrontSourceNode(nullptr);
    clipboard->SetBlindFrontSourceNode(nullptr);
    SetSizeText(GetCommonString(kCommonFrontRoot).c_str());
    SetId(0);
    SetDrawerText1("");
    SetDrawerText2("");
    for (int i = 1; i <= 3; ++i)
        SetDrawerP(i, 0);
    // Only door and drawer are given the reference -1, for the front and for groups B, C and D;
    // the blind front is not in this loop.
    for (FrontElement* e : {&GetDoor(), &GetDrawer()}) {
        e->SetFrontMaterial(ConstructionGroupRef(-1));
        for (int n : {2, 3, 4})
            e->SetConstructionGroup(n, ConstructionGroupRef(-1));
    }
}
