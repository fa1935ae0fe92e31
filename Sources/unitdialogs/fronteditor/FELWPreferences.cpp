/*
 * Keeps the default dimensions, part kinds and fitting templates for the dividers of the front
 * editor, reads them from a preset and writes them onto nodes. Instance creates the one object and
 * loads it, from the document's preset if that is switched on and otherwise from the default file.
 * Read fills the plain fields first, gathers fittings in temporary lists, merges the older sets
 * without sides into them and then copies the chosen records into the template lists of the
 * object. The getters choose among the board types by kind letter and the stop and stretcher
 * switches. The ApplyTo methods write connector measures to a node and pass the templates on to
 * the fitting list of the unit.
 */
#include "unitdialogs/fronteditor/FELWPreferences.h"

#include <vector>

#include "hostobjects/records/DocumentPrefData.h"
#include "core/files/FileDialogs.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/Preset.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/FittingList.h"
#include "model/unit/VerbinderPresets.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"

FELWPreferences* FELWPreferences::sInstance = nullptr;

namespace {

// Names of the preset files (list 12000).
constexpr int16_t kNameDefaultPreset = 20688;  // "FrontDesignPreset.txt"
constexpr int16_t kNamePresetFolder = 20689;   // "FrontDesignPresets"

// The fitting kinds TakeFirst copies, in this order. Kind 16 is also the one ReadShelfFittings
// gives to the Duebel family; a kind absent from this list would be loaded from the preset and
// then dropped.
const int16_t kTakenKinds[] = {0, 6, 7, 8, 16};

// The side letter stands between name and suffix without a separator: "VerbinderZMass", 'l' and
// "KBL" give "VerbinderZMasslKBL". A set without sides passes a space, which stays in the key, as
// in "VerbinderArtikelNr KB".
TXString Key(const char* name, char side, const TXString& suffix)
{
    TXString key(name);
    key += side;
    key += suffix;
    return key;
}

// The five fitting families of one side, in their order: connectors, bolts, sockets, cover caps, dowels.
void LoadSideFamilies(LWFileReader& reader, FittingList& list, char side, const TXString& suffix)
{
    // Code kCodeFAUF with -1 in place of a node id marks the records as templates that belong to
    // no node. TakeFirst searches with the same code, id and side letter, so the two places have
    // to change together. Each loader also needs its key names before its load call.
    VerbinderPresetLoader connectors(reader, list);
    connectors.SetKeys(VerbinderPresetKeys::FrontEditor());
    connectors.LoadKeyed(side, kCodeFAUF, -1, suffix);
    const PresetKeyIds& b = presetkeys::kMiddleSideDowels;
    BolzenPresetLoader bolts(reader, list);
    bolts.SetKeyIds(b.list, b.article, b.quantity, b.orderNumber, b.supplier);
    bolts.LoadKeyed(side, kCodeFAUF, -1, suffix);
    const PresetKeyIds& s = presetkeys::kMiddleSideSockets;
    MuffenPresetLoader sockets(reader, list);
    sockets.SetKeyIds(s.list, s.article, s.quantity, s.orderNumber, s.supplier);
    sockets.LoadKeyed(side, kCodeFAUF, -1, suffix);
    AbdeckkappenPresetLoader caps(reader, list);
    caps.SetElementKeys("AbdeckkappenArtikelNr", "AbdeckkappenAnzahl", "AbdeckkappenBestellNr",
                        "AbdeckkappenLieferant");
    caps.LoadForElement(side, kCodeFAUF, -1, suffix);
    DuebelPresetLoader dowels(reader, list);
    dowels.SetKeys(DuebelPresetKeys::FrontDivision());
    dowels.LoadKeyed(side, kCodeFAUF, -1, suffix);
}

// An older set counts as present when its connector or dowel article number is filled. Bolts,
// sockets or cover caps alone do not make it count.
bool HasLegacySet(LWFileReader& reader, const TXString& suffix)
{
    return !reader.GetText(Key("VerbinderArtikelNr", ' ', suffix)).IsEmpty() ||
           !reader.GetText(Key("DuebelArtikelNr", ' ', suffix)).IsEmpty();
}

TXString PartKindName(int32_t kind)
{
    // The buffer starts zeroed, so a kind for which nothing is copied gives an empty name.
    char buffer[256] = {};
    CopyConstructionGroupName(kind, buffer);
    TXString name(buffer);
    return name.GetLength() > size_t(FELWPreferences::kPartKindNameLength)
               ? name.Left(FELWPreferences::kPartKindNameLength)
               : name;
}

}  // namespace

FELWPreferences* FELWPreferences::Instance()
{
    // The pointer is set before LoadDefaults runs, so a call to Instance during loading would get
    // this same object, partly filled, and not start a second load.
    if (!sInstance) {
        sInstance = new FELWPreferences;
        sInstance->LoadDefaults();
    }
    return sInstance;
}

void FELWPreferences::Release()
{
    if (sInstance)
        UnregisterSingleton(sInstance);
}

void FELWPreferences::SetHandleName(const TXString& name)
{
    GriffName = name.GetLength() > kHandleNameLength ? name.Left(kHandleNameLength) : name;
}

// ---------------------------------------------------------------------------------------------
// Loading

void FELWPreferences::LoadDefaults()
{
    // The default file is read, with alerts on, only when the document has no preset switched on.
    // The two sources are alternatives and are not laid over each other.
    if (!LoadDocumentPreset())
        ReadFile(GetNameString(kNameDefaultPreset), true);
}

bool FELWPreferences::LoadDocumentPreset()
{
    DocumentPrefData defaults;
    defaults.Load();
    // Both conditions are needed: preferences stored in the document and the front editor's switch
    // turned on.
    if (!DocumentPrefData::ExistsInDocument() || !defaults.GetSwitch(DocumentPrefData::kFrontEditor))
        return false;
    const TXString name = defaults.GetName(DocumentPrefData::kFrontEditor);
    // A stored name that would leave the preset folder reads nothing, as a missing preset.
    if (IsSafePresetName(name) || name == GetCommonString(kCommonDefaultFavorite))
        ReadFile(FavoriteFilePath(GetNameString(kNamePresetFolder), name, GetNameString(kNameDefaultPreset)), false);
    else
        FillPartKindNames();
    // This is reached for a refused name too. The fields then keep their initial values, and the
    // true result stops LoadDefaults from reading the default file instead.
    UsesDocumentPreset = true;
    return true;
}

void FELWPreferences::ReadFile(const TXString& name, bool alert)
{
    LWDefaultsReader reader(name, alert);
    Read(reader);
}

void FELWPreferences::FillPartKindNames()
{
    // Names are derived from the indices, so this has to run after every change to an index; Read
    // does so on both of its ways out.
    MittelseiteMaterialName = PartKindName(MittelseiteMaterialIndex);
    FachbodenMaterialName = PartKindName(FachbodenMaterialIndex);
    KonstrBodenMaterialName = PartKindName(KonstrBodenMaterialIndex);
    SchlagleisteMaterialName = PartKindName(SchlagleisteMaterialIndex);
    TraversMaterialName = PartKindName(TraversMaterialIndex);
}

void FELWPreferences::Read(LWFileReader& r)
{
    // Without a loaded file the fields stay as they are, but the names still have to be set to
    // match the indices.
    if (!r.IsLoaded()) {
        FillPartKindNames();
        return;
    }
    // Each helper passes the field's present value as the default, so a key absent from the preset
    // leaves the field unchanged.
    auto dim = [&r](const char* key, double& v) { v = r.GetDimensionDefault(key, v); };
    auto flag = [&r](const char* key, bool& v) { v = r.GetBoolDefault(key, v); };
    // The default is narrowed to 16 bits on the way in, so fields read through shortInt have to
    // stay between -32768 and 32767. TraversRWTeilung and TraversMaterialIndex go through longInt
    // and have no such limit.
    auto shortInt = [&r](const char* key, int32_t& v) { v = r.GetShortDefault(key, int16_t(v)); };
    auto longInt = [&r](const char* key, int32_t& v) { v = r.GetIntDefault(key, v); };

    dim("MittelseiteDicke", MittelseiteDicke);
    dim("MittelseiteRuecksprungHinten", MittelseiteRuecksprungHinten);
    dim("MittelseiteTiefe", MittelseiteTiefe);
    dim("MittelseiteRuecksprungVorne", MittelseiteRuecksprungVorne);
    flag("MittelseiteDoppelt", MittelseiteDoppelt);
    flag("MittelseiteObenGerade", MittelseiteObenGerade);
    flag("MittelseiteTiefeFuerRuecksprung", MittelseiteTiefeFuerRuecksprung);
    shortInt("MittelseiteRWTeilung", MittelseiteRWTeilung);
    shortInt("MidAnschlussOben", MidAnschlussOben);
    shortInt("MidAnschlussObenDoppel", MidAnschlussObenDoppel);
    shortInt("MidAnschlussUnten", MidAnschlussUnten);
    shortInt("MidAnschlussUntenDoppel", MidAnschlussUntenDoppel);

    dim("FachbodenDicke", FachbodenDicke);
    dim("FachbodenRuecksprungHinten", FachbodenRuecksprungHinten);
    dim("FachbodenTiefe", FachbodenTiefe);
    dim("FachbodenRuecksprungVorne", FachbodenRuecksprungVorne);
    dim("FachbodenVerkuerztBoden", FachbodenVerkuerztBoden);
    flag("FachbodenTiefeFuerRuecksprung", FachbodenTiefeFuerRuecksprung);
    shortInt("FachbodenRWTeilung", FachbodenRWTeilung);
    shortInt("FachbodenMaterialIndex", FachbodenMaterialIndex);
    flag("FachbodenVorneSchraeg", FachbodenVorneSchraeg);

    dim("KonstrBodenDicke", KonstrBodenDicke);
    dim("KonstrBodenRuecksprungHinten", KonstrBodenRuecksprungHinten);
    dim("KonstrBodenTiefe", KonstrBodenTiefe);
    dim("KonstrBodenRuecksprungVorne", KonstrBodenRuecksprungVorne);
    flag("KonstrBodenTiefeFuerRuecksprung", KonstrBodenTiefeFuerRuecksprung);
    shortInt("KonstrBodenRWTeilung", KonstrBodenRWTeilung);
    shortInt("KonstrBodenMaterialIndex", KonstrBodenMaterialIndex);
    flag("KonstrBodenVorneSchraeg", KonstrBodenVorneSchraeg);

    dim("SchlagleisteDicke", SchlagleisteDicke);
    dim("SchlagleisteBreite", SchlagleisteBreite);
    dim("SchlagleisteRuecksprungVorne", SchlagleisteRuecksprungVorne);
    shortInt("SchlagleisteRWTeilung", SchlagleisteRWTeilung);
    shortInt("SchlagleisteMaterialIndex", SchlagleisteMaterialIndex);

    // The German and English handle keys fill the same fields: the English one wins.
    dim("GriffOffsetX", GriffOffsetX);
    dim("GriffOffsetY", GriffOffsetY);
    SetHandleName(r.GetTextDefault("GriffName", GriffName));
    dim("HandleOffsetX", GriffOffsetX);
    dim("HandleOffsetY", GriffOffsetY);
    ConvertTextToMacCharset(GriffName);
    // Colours pass through the reader as signed integers. The conversion there and back keeps all
    // 32 bits, so a colour with the top bit set survives.
    FarbeAktivesSegment = uint32_t(r.GetIntDefault("FarbeAktivesSegment", int(FarbeAktivesSegment)));
    FarbeVaterSegment = uint32_t(r.GetIntDefault("FarbeVaterSegment", int(FarbeVaterSegment)));

    dim("TraversDicke", TraversDicke);
    dim("TraversRuecksprungHinten", TraversRuecksprungHinten);
    dim("TraversBreiteH", TraversBreiteH);
    dim("TraversBreiteV", TraversBreiteV);
    dim("TraversRuecksprungVorne", TraversRuecksprungVorne);
    longInt("TraversRWTeilung", TraversRWTeilung);
    longInt("TraversMaterialIndex", TraversMaterialIndex);
    flag("TraversVorneSchraeg", TraversVorneSchraeg);

    flag("HatHorizontalFaceFrame", HatHorizontalFaceFrame);
    flag("HatVertikalFaceFrame", HatVertikalFaceFrame);
    dim("HoriFaceFrameBreite", HoriFaceFrameBreite);
    dim("HoriFaceFrameVersatz", HoriFaceFrameVersatz);
    dim("HoriFaceFrameZugabe", HoriFaceFrameZugabe);
    dim("VertFaceFrameBreite", VertFaceFrameBreite);
    dim("VertFaceFrameVersatz", VertFaceFrameVersatz);
    dim("VertFaceFrameZugabe", VertFaceFrameZugabe);
    flag("BohrCluster", BohrCluster);
    ClusterBohrungenUnten = r.GetShortDefault("ClusterBohrungenUnten", ClusterBohrungenUnten);
    ClusterBohrungenOben = r.GetShortDefault("ClusterBohrungenOben", ClusterBohrungenOben);
    dim("ClusterBohrungenAbstand", ClusterBohrungenAbstand);

    // The lists from here on are working storage that ends with this call. Only records copied by
    // the Take methods outlive it.
    FittingList partition;
    ReadPartitionConnectors(r, partition);
    TakeFirstPartitionFittings(partition);

    FittingList fixedShelf, stop, stretcher, shelf;
    ReadFixedShelfSideConnectors(r, fixedShelf, 'l', "KBL");
    ReadFixedShelfSideConnectors(r, fixedShelf, 'r', "KBR");
    // Shelves need a list of their own, because ReadShelfFittings empties the one it is given;
    // passing fixedShelf here would lose the two sides just read.
    ReadShelfFittings(r, shelf);
    TakeShelfFittings(shelf);
    ReadStopSideConnectors(r, stop, 'l', "SLL");
    ReadStopSideConnectors(r, stop, 'r', "SLR");
    ReadStretcherSideConnectors(r, stretcher, 'l', "TVL");
    ReadStretcherSideConnectors(r, stretcher, 'r', "TVR");

    // Older presets hold one set for both sides under the bare suffix. They are read after the
    // sided sets, so a connector measure found in such a set replaces the left and the right value
    // alike. Partitions have no entry here.
    const struct {
        const char* suffix;
        FittingList* list;
    } legacy[] = {{"KB", &fixedShelf}, {"SL", &stop}, {"TV", &stretcher}};
    for (const auto& set : legacy) {
        // A fresh list for each set keeps the fittings of one board type from being merged into
        // the next.
        FittingList single;
        ReadLegacyConnectorSet(r, set.suffix, single);
        MergeLegacyConnectorSet(r, set.suffix, *set.list, single);
    }
    // This has to wait for the merge above, because TakeFirst copies records and would miss any
    // that reach the working lists later.
    TakeFirstFixedShelfFittings(fixedShelf);
    TakeFirstStopFittings(stop);
    TakeFirstStretcherFittings(stretcher);

    // The names follow the indices just read, so kind and name agree.
    FillPartKindNames();
}

void FELWPreferences::ReadPartitionConnectors(LWFileReader& r, FittingList& list)
{
    // The position in this array is the index into the measure and position fields: l is 0, L is
    // 1, r is 2, R is 3. ApplyToPartitionSide repeats the same mapping.
    static const char kSides[] = {'l', 'L', 'r', 'R'};
    for (int i = 0; i < 4; ++i) {
        MittelseiteVerbinderZMass[i] = r.GetDimensionDefault(Key("VerbinderZMass", kSides[i], "MS"),
                                                             MittelseiteVerbinderZMass[i]);
        MittelseiteVerbinderPosition[i] =
            r.GetShortDefault(Key("VerbinderPosition", kSides[i], "MS"), int16_t(MittelseiteVerbinderPosition[i]));
    }
    // More side letters are emptied than are filled again below, so a reused list keeps no
    // template under m, s, u or c either.
    for (char side : {'l', 'L', 'r', 'R', 'm', 's', 'u', 'c'})
        list.RemoveMatching(kCodeFAUF, -1, side);
    for (char side : {'L', 'R', 'l', 'r'})
        LoadSideFamilies(r, list, side, "MS");
}

void FELWPreferences::ReadSideConnectors(LWFileReader& r, FittingList& list, char side, const TXString& suffix,
                                         int32_t position[2], double zMeasure[2])
{
    // Index 0 is the left end and 1 the right. Side 'l' changes only index 0 and 'r' only index 1,
    // while a space passes the test for both: with suffix "KB" the key "VerbinderZMass KB" is read
    // into both ends, each keeping its own value if the key is absent.
    for (int end = 0; end < 2; ++end) {
        if (side != ' ' && side != (end == 0 ? 'l' : 'r'))
            continue;
        zMeasure[end] = r.GetDimensionDefault(Key("VerbinderZMass", side, suffix), zMeasure[end]);
        position[end] = r.GetShortDefault(Key("VerbinderPosition", side, suffix), int16_t(position[end]));
    }
    // Old fittings of the side go first, so that loading replaces them and does not add to them.
    list.RemoveNodeSideFittings(side);
    LoadSideFamilies(r, list, side, suffix);
}

void FELWPreferences::ReadFixedShelfSideConnectors(LWFileReader& r, FittingList& list, char side,
                                                   const TXString& suffix)
{
    ReadSideConnectors(r, list, side, suffix, KonstrBodenVerbinderPosition, KonstrBodenVerbinderZMass);
}

void FELWPreferences::ReadStopSideConnectors(LWFileReader& r, FittingList& list, char side, const TXString& suffix)
{
    ReadSideConnectors(r, list, side, suffix, SchlagleisteVerbinderPosition, SchlagleisteVerbinderZMass);
}

void FELWPreferences::ReadStretcherSideConnectors(LWFileReader& r, FittingList& list, char side,
                                                  const TXString& suffix)
{
    ReadSideConnectors(r, list, side, suffix, TraversVerbinderPosition, TraversVerbinderZMass);
}

void FELWPreferences::ReadLegacyConnectorSet(LWFileReader& r, const TXString& suffix, FittingList& list)
{
    // An absent set must not reach the readers below, as they remove fittings from the list before
    // they load.
    if (!HasLegacySet(r, suffix))
        return;
    if (suffix == "KB")
        ReadFixedShelfSideConnectors(r, list, ' ', suffix);
    else if (suffix == "SL")
        ReadStopSideConnectors(r, list, ' ', suffix);
    else if (suffix == "TV")
        ReadStretcherSideConnectors(r, list, ' ', suffix);
}

void FELWPreferences::MergeLegacyConnectorSet(LWFileReader& r, const TXString& suffix, FittingList& leftRight,
                                              const FittingList& singleSide)
{
    // The same test as in ReadLegacyConnectorSet, so the sided list is touched only if that method
    // has read something.
    if (HasLegacySet(r, suffix))
        singleSide.ConvertSingleSide(leftRight);
}

void FELWPreferences::ReadShelfFittings(LWFileReader& r, FittingList& list)
{
    list.Clear();
    const struct {
        // The number is the fitting kind stored with each record. TakeShelfFittings accepts the
        // same three, so a new family has to be entered in both places.
        const char* family;
        int16_t kind;
    } families[] = {{"Duebel", 16}, {"Bodentraeger", 3}, {"Sonstige", 5}};
    for (const auto& f : families) {
        const TXString family(f.family);
        const int count = r.GetInt(family + "MaxCount");
        BeschlaegePresetLoader loader(r, list);
        loader.SetNumberedKeys({family + "ArtikelNr", family + "Anzahl", family + "Location", family + "BestellNr",
                                family + "Lieferant"});
        // Records are numbered from 0: a "DuebelMaxCount" of 3 loads 0, 1 and 2. A zero or
        // negative count loads nothing, and the limit of 1000 bounds the loop whatever number the
        // preset holds.
        for (int i = 0; i < count && i < 1000; ++i)
            loader.LoadNumbered(kCodeFAUF, -1, "FB", f.kind, i);
    }
}

// ---------------------------------------------------------------------------------------------
// The fitting sets

void FELWPreferences::TakeFirst(FittingTemplateList& target, FittingList& list, const char* sides)
{
    // One record at most is taken for each pair of kind and side, ordered by kind and then by
    // side. A pair without a record is skipped. With "lr" that makes up to 10 templates, with
    // "lrLR" up to 20.
    for (int16_t kind : kTakenKinds)
        for (const char* s = sides; *s; ++s)
            if (const FittingRecord* r = list.Find(kCodeFAUF, -1, *s, kind))
                target.Add(*r);
}

void FELWPreferences::TakeFirstPartitionFittings(FittingList& list) { TakeFirst(MittelseiteBeschlaege, list, "lrLR"); }
void FELWPreferences::TakeFirstFixedShelfFittings(FittingList& list) { TakeFirst(KonstrBodenBeschlaege, list, "lr"); }
void FELWPreferences::TakeFirstStopFittings(FittingList& list) { TakeFirst(SchlagleisteBeschlaege, list, "lr"); }
void FELWPreferences::TakeFirstStretcherFittings(FittingList& list) { TakeFirst(TraversBeschlaege, list, "lr"); }

void FELWPreferences::TakeShelfFittings(FittingList& list)
{
    // Unlike the other boards, shelves keep every matching record, since their fittings are
    // numbered and several of one kind may be meant.
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        const FittingRecord* r = list.GetAt(i);
        // A null record gets -1, which matches none of the accepted kinds.
        const int16_t kind = r ? r->GetFittingKind() : -1;
        if (r && r->GetComponentCode() == kCodeFAUF && (kind == 3 || kind == 16 || kind == 5))
            FachbodenBeschlaege.Add(*r);
    }
}

// ---------------------------------------------------------------------------------------------
// Accessors

double FELWPreferences::GetThickness(char letter, bool stop, bool stretcher) const
{
    // The stop switch is tested first and wins over both letter and stretcher: 'M' with stop gives
    // SchlagleisteDicke, not MittelseiteDicke.
    if (stop)
        return SchlagleisteDicke;
    // The stretcher switch matters only for these letters; for a shelf or 'M' it is ignored.
    if (FrontNode::IsConstructionBottom(letter))
        return stretcher ? TraversDicke : KonstrBodenDicke;
    if (FrontNode::IsShelf(letter))
        return FachbodenDicke;
    if (letter == 'M')
        return MittelseiteDicke;
    // Letters that match no board type get the stop's value. GetFrontRecess, GetBackDivision and
    // GetPartKindIndex end in the same way.
    return SchlagleisteDicke;
}

double FELWPreferences::GetFrontRecess(char letter, bool stop) const
{
    if (stop)
        return SchlagleisteRuecksprungVorne;
    if (FrontNode::IsConstructionBottom(letter))
        return KonstrBodenRuecksprungVorne;
    if (FrontNode::IsShelf(letter))
        return FachbodenRuecksprungVorne;
    if (letter == 'M')
        return MittelseiteRuecksprungVorne;
    return SchlagleisteRuecksprungVorne;
}

double FELWPreferences::GetBackRecess(char letter) const
{
    if (FrontNode::IsConstructionBottom(letter))
        return KonstrBodenRuecksprungHinten;
    if (FrontNode::IsShelf(letter))
        return FachbodenRuecksprungHinten;
    // Here an unmatched letter gives 0 and not the stop's value, as it also does in GetDepth.
    return letter == 'M' ? MittelseiteRuecksprungHinten : 0.0;
}

bool FELWPreferences::GetDepthDefinesRecess(char letter) const
{
    if (FrontNode::IsConstructionBottom(letter))
        return KonstrBodenTiefeFuerRuecksprung;
    if (FrontNode::IsShelf(letter))
        return FachbodenTiefeFuerRuecksprung;
    return letter == 'M' && MittelseiteTiefeFuerRuecksprung;
}

double FELWPreferences::GetDepth(char letter) const
{
    if (FrontNode::IsConstructionBottom(letter))
        return KonstrBodenTiefe;
    if (FrontNode::IsShelf(letter))
        return FachbodenTiefe;
    return letter == 'M' ? MittelseiteTiefe : 0.0;
}

int32_t FELWPreferences::GetBackDivision(char letter, bool stop) const
{
    if (stop)
        return SchlagleisteRWTeilung;
    if (FrontNode::IsConstructionBottom(letter))
        return KonstrBodenRWTeilung;
    if (FrontNode::IsShelf(letter))
        return FachbodenRWTeilung;
    if (letter == 'M')
        return MittelseiteRWTeilung;
    return SchlagleisteRWTeilung;
}

int32_t FELWPreferences::GetPartKindIndex(char letter, bool stop, bool stretcher) const
{
    if (FrontNode::IsConstructionBottom(letter)) {
        // A stop on a divider takes a fixed kind number that depends on the letter, 55 here and 30
        // for 'M'. The stop's own index counts only when it is kUserNamedKind, and it is passed on
        // so that GetPartKind can attach the name.
        if (stop)
            return SchlagleisteMaterialIndex == kUserNamedKind ? kUserNamedKind : 55;
        return stretcher ? TraversMaterialIndex : KonstrBodenMaterialIndex;
    }
    if (FrontNode::IsShelf(letter))
        return FachbodenMaterialIndex;
    if (letter == 'M') {
        if (stop)
            return SchlagleisteMaterialIndex == kUserNamedKind ? kUserNamedKind : 30;
        return MittelseiteMaterialIndex;
    }
    return SchlagleisteMaterialIndex;
}

bool FELWPreferences::HasFaceFrame(char c) const
{
    // This reads as H, else V: any character other than these two gives false, and the width,
    // offset and allowance getters give 0 for it.
    return c == 'H' ? HatHorizontalFaceFrame : c == 'V' && HatVertikalFaceFrame;
}

double FELWPreferences::GetFaceFrameWidth(char c) const
{
    return c == 'H' ? HoriFaceFrameBreite : c == 'V' ? VertFaceFrameBreite : 0.0;
}

double FELWPreferences::GetFaceFrameOffset(char c) const
{
    return c == 'H' ? HoriFaceFrameVersatz : c == 'V' ? VertFaceFrameVersatz : 0.0;
}

double FELWPreferences::GetFaceFrameAllowance(char c) const
{
    return c == 'H' ? HoriFaceFrameZugabe : c == 'V' ? VertFaceFrameZugabe : 0.0;
}

ConstructionGroupRef FELWPreferences::GetPartitionPartKind() const
{
    return ConstructionGroupRef(MittelseiteMaterialIndex, MittelseiteMaterialName, false);
}
ConstructionGroupRef FELWPreferences::GetShelfPartKind() const
{
    return ConstructionGroupRef(FachbodenMaterialIndex, FachbodenMaterialName, false);
}
ConstructionGroupRef FELWPreferences::GetFixedShelfPartKind() const
{
    return ConstructionGroupRef(KonstrBodenMaterialIndex, KonstrBodenMaterialName, false);
}
ConstructionGroupRef FELWPreferences::GetStopPartKind() const
{
    return ConstructionGroupRef(SchlagleisteMaterialIndex, SchlagleisteMaterialName, false);
}
ConstructionGroupRef FELWPreferences::GetStretcherPartKind() const
{
    return ConstructionGroupRef(TraversMaterialIndex, TraversMaterialName, false);
}

ConstructionGroupRef FELWPreferences::GetPartKind(char letter, bool stop, bool stretcher) const
{
    // Used only by the last two cases below; the earlier ones return a stored pair of index and
    // name. For example, 'M' with stop and an ordinary stop index gets kind 30 from
    // GetPartKindIndex, passes the three tests on the letter and ends as a reference to kind 30
    // without a stored name.
    const int32_t kind = GetPartKindIndex(letter, stop, stretcher);
    if (letter == 'M' && !stop)
        return GetPartitionPartKind();
    if (FrontNode::IsShelf(letter))
        return GetShelfPartKind();
    if (FrontNode::IsConstructionBottom(letter) && !stop)
        return stretcher ? GetStretcherPartKind() : GetFixedShelfPartKind();
    // A user-named kind cannot be found by its number alone, so the reference has to carry the
    // stored name as well.
    if (kind == kUserNamedKind)
        return GetStopPartKind();
    return ConstructionGroupRef(kind);
}

DividerPreferences FELWPreferences::GetDividerPreferences(char letter, bool stop, bool stretcher) const
{
    DividerPreferences p;
    p.thickness = GetThickness(letter, stop, stretcher);
    // GetFrontRecess, GetBackRecess and GetBackDivision have no stretcher switch, so the
    // stretcher's values are put in here. Stop wins when both switches are set, in line with
    // GetThickness.
    p.frontRecess = stretcher && !stop ? TraversRuecksprungVorne : GetFrontRecess(letter, stop);
    p.backRecess = stretcher && !stop ? TraversRuecksprungHinten : GetBackRecess(letter);
    // The stop and stretcher widths are filled in for every divider, whatever its type.
    p.stopWidth = SchlagleisteBreite;
    p.stretcherWidthV = TraversBreiteV;
    p.stretcherWidthH = TraversBreiteH;
    p.backDivision = stretcher && !stop ? TraversRWTeilung : GetBackDivision(letter, stop);
    p.partKind = GetPartKind(letter, stop, stretcher);
    // Depth and its switch depend on the letter alone, so a stretcher gets those of the fixed
    // shelf.
    p.depthDefinesRecess = GetDepthDefinesRecess(letter);
    p.depth = GetDepth(letter);
    p.shortening = FrontNode::IsShelf(letter) ? FachbodenVerkuerztBoden : 0.0;
    p.clusterDrilling = BohrCluster;
    p.clusterAbove = ClusterBohrungenOben;
    p.clusterBelow = ClusterBohrungenUnten;
    p.clusterSpacing = ClusterBohrungenAbstand;
    return p;
}

// ---------------------------------------------------------------------------------------------
// Defaults of new dividers

bool FELWPreferences::TakesFittings(const FrontNode& node)
{
    // The root and the first child of each parent take no fittings, nor does a node whose kind
    // letter is blank. The ApplyTo methods still write flags and measures to such nodes.
    return node.GetParent() && !node.IsFirstChild() && node.GetKindLetter() != ' ';
}

FittingList* FELWPreferences::UnitFittings(CabinetUnit* unit)
{
    // The list stays the property of the unit. Null means there is no unit or it has no fittings,
    // and callers then skip the fitting step.
    return unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
}

void FELWPreferences::ApplyToPartition(FrontNode& node, CabinetUnit* unit, bool doubled) const
{
    for (int i = 0; i < 4; ++i) {
        // The node counts its connector slots from 1 and the fields from 0, so index 3, side R,
        // goes to slot 4.
        node.SetDivisionValue(i + 1, MittelseiteVerbinderZMass[i]);
        node.SetDivisionCode(i + 1, MittelseiteVerbinderPosition[i]);
    }
    if (FittingList* list = UnitFittings(unit); list && TakesFittings(node))
        MittelseiteBeschlaege.ApplyToPartition(node, *list, unit, doubled);
}

void FELWPreferences::ApplyToPartitionSide(FrontNode& node, CabinetUnit* unit, char side) const
{
    // Side 'r' becomes index 2 and so slot 3. A letter outside the four gives -1 and leaves the
    // measures alone, though it is still handed to the fitting templates below.
    const int index = side == 'l' ? 0 : side == 'L' ? 1 : side == 'r' ? 2 : side == 'R' ? 3 : -1;
    if (index >= 0) {
        node.SetDivisionValue(index + 1, MittelseiteVerbinderZMass[index]);
        node.SetDivisionCode(index + 1, MittelseiteVerbinderPosition[index]);
    }
    if (FittingList* list = UnitFittings(unit); list && TakesFittings(node))
        MittelseiteBeschlaege.ApplyToPartitionSide(node, *list, unit, side);
}

void FELWPreferences::ApplyToShelf(FrontNode& node, CabinetUnit* unit) const
{
    // The flag has the opposite sense of the preference: it is set when the front edge is not
    // sloped. Shelves have no connector measures to write.
    node.SetGFlag(!FachbodenVorneSchraeg);
    if (FittingList* list = UnitFittings(unit); list && TakesFittings(node))
        FachbodenBeschlaege.ApplyToShelf(node, *list, unit);
}

void FELWPreferences::ApplyToFixedShelf(FrontNode& node, CabinetUnit* unit) const
{
    node.SetGFlag(!KonstrBodenVorneSchraeg);
    // Horizontal boards use only slots 1 and 2, for the left and the right end, where partitions
    // use four.
    for (int end = 0; end < 2; ++end) {
        node.SetDivisionValue(end + 1, KonstrBodenVerbinderZMass[end]);
        node.SetDivisionCode(end + 1, KonstrBodenVerbinderPosition[end]);
    }
    if (FittingList* list = UnitFittings(unit); list && TakesFittings(node))
        KonstrBodenBeschlaege.ApplyToHorizontal(node, *list, unit);
}

void FELWPreferences::ApplyToStretcher(FrontNode& node, CabinetUnit* unit) const
{
    for (int end = 0; end < 2; ++end) {
        node.SetDivisionValue(end + 1, TraversVerbinderZMass[end]);
        node.SetDivisionCode(end + 1, TraversVerbinderPosition[end]);
    }
    if (FittingList* list = UnitFittings(unit); list && TakesFittings(node))
        TraversBeschlaege.ApplyToHorizontal(node, *list, unit);
}

void FELWPreferences::ApplyToStop(FrontNode& node, CabinetUnit* unit) const
{
    for (int end = 0; end < 2; ++end) {
        node.SetDivisionValue(end + 1, SchlagleisteVerbinderZMass[end]);
        node.SetDivisionCode(end + 1, SchlagleisteVerbinderPosition[end]);
    }
    if (FittingList* list = UnitFittings(unit); list && TakesFittings(node))
        SchlagleisteBeschlaege.ApplyToHorizontal(node, *list, unit);
}

void FELWPreferences::JoinUnjoinedFixedBoards(FrontNode& node, CabinetUnit* unit) const
{
    FittingList* list = UnitFittings(unit);
    if (!list)
        return;
    // The tree is walked with an explicit stack, starting with the node itself, so its depth does
    // not use up the call stack.
    std::vector<FrontNode*> open{&node};
    while (!open.empty()) {
        FrontNode* n = open.back();
        open.pop_back();
        // Children are pushed before any test on the node, so the boards below one that is skipped
        // are still reached.
        for (FrontNode* c = n->GetFirstChild(); c; c = c->GetNextSibling())
            open.push_back(c);
        if (!n->IsConstructionBottom() || !TakesFittings(*n))
            continue;
        // A board counts as joined if any side has a fitting of kind 0, 6 or 16. Kinds 7 and 8
        // alone do not count, and such a board still gets the default joint.
        bool joined = false;
        for (const int16_t kind : {0, 6, 16})
            joined = joined || list->FindOfKind(kCodeFAUF, n->GetId(), FittingList::kAnySide, kind);
        if (joined)
            continue;
        // The design's own values stay; only the joint is added.
        const bool sloped = n->GetGFlag();
        // The TR flag is tested before the L flag, so a board with both is treated as a stretcher;
        // one with neither is a fixed shelf.
        if (n->GetTRFlag())
            ApplyToStretcher(*n, unit);
        else if (n->GetLFlag())
            ApplyToStop(*n, unit);
        else
            ApplyToFixedShelf(*n, unit);
        // ApplyToFixedShelf sets this flag from the preference, so the value saved above is put
        // back. Despite the name of the local, true means a front that is not sloped.
        n->SetGFlag(sloped);
    }
}
