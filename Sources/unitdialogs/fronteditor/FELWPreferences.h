#pragma once
// The front-design preferences of the front editor: the defaults it gives to the dividers it creates
// (partitions 'M', shelves 'E'/'F', fixed shelves 'D'/'K', stops and stretchers) with their connector
// settings and fitting sets, the face-frame and cluster-drilling defaults, the default handle and the two
// highlight colours. One instance per command run, loaded from the document's front-design preset or the
// default favourite "FrontDesignPreset.txt", released with the document's caches. It never writes a
// file: the preferences dialog saves presets.

#include <cstdint>

#include "core/settings/Singleton.h"
#include "fittings/lists/FittingTemplateList.h"
#include "fronts/division/FrontNode.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/TXString.h"

class CabinetUnit;
class FittingList;
class FittingRecord;
class FrontNode;
class LWFileReader;

class FELWPreferences : public Singleton {
public:
    static constexpr int kHandleNameLength = 254;
    static constexpr int kPartKindNameLength = 64;
    // A user-named part kind.
    static constexpr int32_t kUserNamedKind = -99;

    static FELWPreferences* Instance();
    static void Release();
    void ClearInstance() override { sInstance = nullptr; }
    EDocumentRank GetDocumentRank() const override { return kDocumentRankFrontEditorPrefs; }

    // ---- loading ----
    void LoadDefaults();
    // True when the document names a front-design preset (read whether or not its file exists).
    bool LoadDocumentPreset();
    // A file of the Favorites folder; the flag decides whether a missing file raises the reader's alert.
    void ReadFile(const TXString& name, bool alert);
    // Missing or empty keys keep their fields.
    void Read(LWFileReader& reader);

    // ---- accessors by element letter ----
    double GetThickness(char letter, bool stop, bool stretcher) const;
    double GetFrontRecess(char letter, bool stop) const;
    double GetBackRecess(char letter) const;
    bool GetDepthDefinesRecess(char letter) const;
    // The depth of the kind when its depth defines the recess; 0 for other letters.
    double GetDepth(char letter) const;
    int32_t GetBackDivision(char letter, bool stop) const;
    int32_t GetPartKindIndex(char letter, bool stop, bool stretcher) const;
    // 'H' horizontal, 'V' vertical face-frame members; other characters false or 0.
    bool HasFaceFrame(char c) const;
    double GetFaceFrameWidth(char c) const;
    double GetFaceFrameOffset(char c) const;
    double GetFaceFrameAllowance(char c) const;
    ConstructionGroupRef GetPartitionPartKind() const;
    ConstructionGroupRef GetShelfPartKind() const;
    ConstructionGroupRef GetFixedShelfPartKind() const;
    ConstructionGroupRef GetStopPartKind() const;
    ConstructionGroupRef GetStretcherPartKind() const;
    // The part kind a new element of the kind takes (a user-named kind with its name).
    ConstructionGroupRef GetPartKind(char letter, bool stop, bool stretcher) const;
    // Everything the node's preference defaults of that kind take.
    DividerPreferences GetDividerPreferences(char letter, bool stop, bool stretcher) const;

    // ---- defaults of a new divider; fittings only for a node that is no first child and has a kind ----
    void ApplyToPartition(FrontNode& node, CabinetUnit* unit, bool doubled) const;
    void ApplyToPartitionSide(FrontNode& node, CabinetUnit* unit, char side) const;
    void ApplyToShelf(FrontNode& node, CabinetUnit* unit) const;
    void ApplyToFixedShelf(FrontNode& node, CabinetUnit* unit) const;
    void ApplyToStretcher(FrontNode& node, CabinetUnit* unit) const;
    void ApplyToStop(FrontNode& node, CabinetUnit* unit) const;
    // Every fixed shelf, stop and stretcher below the node that a design left without a connector, dowel or
    // pin gets the connectors a new one gets here.
    void JoinUnjoinedFixedBoards(FrontNode& node, CabinetUnit* unit) const;

    // ---- the fitting sets ----
    void CopyPartitionFittingsInto(FittingList& list) const { MittelseiteBeschlaege.CopyInto(list); }
    void CopyShelfFittingsInto(FittingList& list) const { FachbodenBeschlaege.CopyInto(list); }
    void CopyFixedShelfFittingsInto(FittingList& list) const { KonstrBodenBeschlaege.CopyInto(list); }
    void CopyStopFittingsInto(FittingList& list) const { SchlagleisteBeschlaege.CopyInto(list); }
    void CopyStretcherFittingsInto(FittingList& list) const { TraversBeschlaege.CopyInto(list); }
    void ClearPartitionFittings() { MittelseiteBeschlaege.Clear(); }
    void ClearShelfFittings() { FachbodenBeschlaege.Clear(); }
    void ClearFixedShelfFittings() { KonstrBodenBeschlaege.Clear(); }
    void ClearStopFittings() { SchlagleisteBeschlaege.Clear(); }
    void ClearStretcherFittings() { TraversBeschlaege.Clear(); }
    void AddPartitionFitting(const FittingRecord& r) { MittelseiteBeschlaege.Add(r); }
    void AddShelfFitting(const FittingRecord& r) { FachbodenBeschlaege.Add(r); }
    void AddFixedShelfFitting(const FittingRecord& r) { KonstrBodenBeschlaege.Add(r); }
    void AddStopFitting(const FittingRecord& r) { SchlagleisteBeschlaege.Add(r); }
    void AddStretcherFitting(const FittingRecord& r) { TraversBeschlaege.Add(r); }
    // The first FAUF record (id -1) of each kind 0, 6, 7, 8, 16 and each side of the element.
    void TakeFirstPartitionFittings(FittingList& list);
    void TakeFirstFixedShelfFittings(FittingList& list);
    void TakeFirstStopFittings(FittingList& list);
    void TakeFirstStretcherFittings(FittingList& list);
    // Every FAUF record of kind 3, 16 or 5, in list order.
    void TakeShelfFittings(FittingList& list);
    const FittingTemplateList& GetPartitionFittings() const { return MittelseiteBeschlaege; }
    const FittingTemplateList& GetShelfFittings() const { return FachbodenBeschlaege; }
    const FittingTemplateList& GetFixedShelfFittings() const { return KonstrBodenBeschlaege; }
    const FittingTemplateList& GetStopFittings() const { return SchlagleisteBeschlaege; }
    const FittingTemplateList& GetStretcherFittings() const { return TraversBeschlaege; }

    // ---- reading operations of the preference pages (connector fields into this object) ----
    void ReadPartitionConnectors(LWFileReader& reader, FittingList& list);
    void ReadFixedShelfSideConnectors(LWFileReader& reader, FittingList& list, char side, const TXString& suffix);
    void ReadStopSideConnectors(LWFileReader& reader, FittingList& list, char side, const TXString& suffix);
    void ReadStretcherSideConnectors(LWFileReader& reader, FittingList& list, char side, const TXString& suffix);
    // The older single-side set of "KB", "SL" or "TV": read into the list when its article numbers are
    // present; the merge turns its records into left and right ones of the element's list.
    void ReadLegacyConnectorSet(LWFileReader& reader, const TXString& suffix, FittingList& list);
    static void MergeLegacyConnectorSet(LWFileReader& reader, const TXString& suffix, FittingList& leftRight,
                                        const FittingList& singleSide);
    void ReadShelfFittings(LWFileReader& reader, FittingList& list);

    // "GriffName": cut to 254 characters.
    const TXString& GetHandleName() const { return GriffName; }
    void SetHandleName(const TXString& name);
    double GetHandleOffsetX() const { return GriffOffsetX; }
    void SetHandleOffsetX(double v) { GriffOffsetX = v; }
    double GetHandleOffsetY() const { return GriffOffsetY; }
    void SetHandleOffsetY(double v) { GriffOffsetY = v; }

    // ---- the settings, by their file keys ----
    int32_t MidAnschlussOben = 0, MidAnschlussObenDoppel = 0, MidAnschlussUnten = 0, MidAnschlussUntenDoppel = 0;
    double MittelseiteDicke = 19.0;
    double MittelseiteRuecksprungHinten = 0;
    double MittelseiteTiefe = 0;
    double MittelseiteRuecksprungVorne = 0;
    bool MittelseiteTiefeFuerRuecksprung = false;
    int32_t MittelseiteRWTeilung = 0;
    bool MittelseiteDoppelt = false;
    bool MittelseiteObenGerade = false;
    int32_t MittelseiteMaterialIndex = 5;
    TXString MittelseiteMaterialName;
    double FachbodenDicke = 19.0, FachbodenRuecksprungHinten = 0, FachbodenTiefe = 0, FachbodenRuecksprungVorne = 0,
           FachbodenVerkuerztBoden = 0;
    bool FachbodenTiefeFuerRuecksprung = false;
    int32_t FachbodenRWTeilung = 0;
    int32_t FachbodenMaterialIndex = 2;
    TXString FachbodenMaterialName;
    bool FachbodenVorneSchraeg = false;
    double KonstrBodenDicke = 19.0, KonstrBodenRuecksprungHinten = 0, KonstrBodenTiefe = 0,
           KonstrBodenRuecksprungVorne = 0;
    bool KonstrBodenTiefeFuerRuecksprung = false;
    int32_t KonstrBodenRWTeilung = 0;
    int32_t KonstrBodenMaterialIndex = 11;
    TXString KonstrBodenMaterialName;
    bool KonstrBodenVorneSchraeg = false;
    double SchlagleisteDicke = 19.0, SchlagleisteBreite = 25.0, SchlagleisteRuecksprungVorne = 0;
    int32_t SchlagleisteRWTeilung = 0;
    int32_t SchlagleisteMaterialIndex = 30;
    TXString SchlagleisteMaterialName;
    TXString GriffName;
    uint32_t FarbeAktivesSegment = 0xA3A3A3;  // RGB (163, 163, 163), red in the lowest byte
    uint32_t FarbeVaterSegment = 0xC3C3C3;    // RGB (195, 195, 195)
    bool UsesDocumentPreset = false;
    double GriffOffsetX = 0;
    double GriffOffsetY = 0;
    // No value of the stretcher comes with the object; these are the ones before a file is read.
    double TraversDicke = 19.0, TraversRuecksprungHinten = 0, TraversRuecksprungVorne = 0, TraversBreiteV = 80.0,
           TraversBreiteH = 80.0;
    int32_t TraversRWTeilung = 0;
    bool TraversVorneSchraeg = false;
    int32_t TraversMaterialIndex = 54;
    TXString TraversMaterialName;
    bool HatHorizontalFaceFrame = false, HatVertikalFaceFrame = false;
    double HoriFaceFrameBreite = 60.0, HoriFaceFrameVersatz = 60.0, HoriFaceFrameZugabe = 60.0,
           VertFaceFrameBreite = 60.0, VertFaceFrameVersatz = 60.0, VertFaceFrameZugabe = 60.0;
    bool BohrCluster = false;
    int16_t ClusterBohrungenUnten = 0, ClusterBohrungenOben = 0;
    double ClusterBohrungenAbstand = 0;
    // Connector position (a character code) and Z measure of the ends: left [0] and right [1] of the fixed
    // shelf, stop and stretcher; the sides l, L, r, R of the partition.
    int32_t KonstrBodenVerbinderPosition[2] = {'u', 'u'};
    double KonstrBodenVerbinderZMass[2] = {9.5, 9.5};
    int32_t SchlagleisteVerbinderPosition[2] = {'u', 'u'};
    double SchlagleisteVerbinderZMass[2] = {9.5, 9.5};
    int32_t TraversVerbinderPosition[2] = {'u', 'u'};
    double TraversVerbinderZMass[2] = {9.5, 9.5};
    int32_t MittelseiteVerbinderPosition[4] = {'l', 'l', 'l', 'l'};
    double MittelseiteVerbinderZMass[4] = {9.5, 9.5, 9.5, 9.5};

private:
    FELWPreferences() { RegisterSingleton(this); }

    // The side routine on one two-ended element's connector fields.
    void ReadSideConnectors(LWFileReader& reader, FittingList& list, char side, const TXString& suffix,
                            int32_t position[2], double zMeasure[2]);
    static void TakeFirst(FittingTemplateList& target, FittingList& list, const char* sides);
    // The fittings rule: a node that is no first child and has a kind.
    static bool TakesFittings(const FrontNode& node);
    static FittingList* UnitFittings(CabinetUnit* unit);
    void FillPartKindNames();

    static FELWPreferences* sInstance;
    FittingTemplateList MittelseiteBeschlaege;
    FittingTemplateList FachbodenBeschlaege;
    FittingTemplateList KonstrBodenBeschlaege;
    FittingTemplateList SchlagleisteBeschlaege;
    FittingTemplateList TraversBeschlaege;
};
