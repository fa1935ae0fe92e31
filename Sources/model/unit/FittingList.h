#pragma once
// The ordered fitting records of one cabinet unit (or a working copy of them), and the unit's container
// of its list, a backup list for the element dialogs and the version of the last record read.
//
// Fittings are found by the element they belong to (component code and id), their side letter and their
// kind, with wildcards that differ by operation:
//   FindNth, CountMatching, RemoveAllButFirst, FindOfKind, the copies: code 0, id -123456, side '*' = any
//   RemoveMatching, RemoveByText: code exact, id -123456, side '*' (and kind -2) = any
//   Find: code exact, id -1, side '*', kind -2 = any
//   FindByKind: code not compared, id -123456, side '*' = any
// Pointers into the list stay valid until the list changes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/TXString.h"

#include "model/fittings/FittingsTableCache.h"
#include "hostobjects/records/FittingRecord.h"

class BeschlagFilter;
class CabinetUnit;
class Extended2DPoly;
class FrontNode;
class FrontAufteilungModel;
class DataObject;

class FittingList {
public:
    static constexpr uint32_t kAnyCode = 0;
    static constexpr int32_t kAnyId = -123456;
    static constexpr char kAnySide = '*';
    static constexpr int16_t kAnyKind = -2;
    static constexpr int16_t kRemovedKind = -1;

    // ---- the list ----
    // Answers the new count; a full list (32767 records) adds nothing and answers 0.
    int16_t Add(const FittingRecord& record);
    int16_t GetCount() const { return int16_t(fRecords.size()); }
    FittingRecord* GetAt(int16_t index);
    int16_t RemoveAt(int16_t index);
    void Clear() { fRecords.clear(); }
    // Marks the record for the next PurgeMarked (kind -1).
    void MarkRemovedAt(int16_t index);
    void PurgeMarked();
    // Overwrites the first record of the same code, id and side.
    bool ReplaceMatching(const FittingRecord& record);

    // ---- finding ----
    FittingRecord* Find(uint32_t code, int32_t id, char side, int16_t kind);
    // n counts from 0.
    FittingRecord* FindNth(uint32_t code, int32_t id, int16_t n, char side);
    FittingRecord* FindOfKind(uint32_t code, int32_t id, char side, int16_t kind);
    FittingRecord* FindByKind(int16_t kind, int32_t id, char side);
    // The first record of that code and kind whose id is id, or of any id when idFlag is -1.
    FittingRecord* FindIgnoringSide(uint32_t code, int32_t idFlag, int32_t id, char ignored, int16_t kind);
    FittingRecord* FindByComponentId(int32_t id);
    // The first record of the kind (1, 2, 9, 13, 33) with that component id.
    FittingRecord* FindRunner(int32_t id) { return FindKindWithId(1, id); }
    FittingRecord* FindHinge(int32_t id) { return FindKindWithId(2, id); }
    FittingRecord* FindMountingPlate(int32_t id) { return FindKindWithId(9, id); }
    FittingRecord* FindClothesRail(int32_t id) { return FindKindWithId(13, id); }
    FittingRecord* FindClips(int32_t id) { return FindKindWithId(33, id); }
    FittingRecord* FindBlindFrontClips(int32_t id);
    // A door's hinge: kind 2, or the folding hinges and tracks 21 to 24.
    FittingRecord* FindDoorHinge(int32_t id);
    FittingRecord* FindDoorFitting(int32_t id, int16_t kind);
    FittingRecord* FindDoorMountingPlate(int32_t id) { return FindDoorFitting(id, 9); }
    // The lock box of the node, else that of its second lock set.
    FittingRecord* FindLockBox(int32_t nodeId);

    // ---- tests, counts, reading ----
    int16_t CountMatching(uint32_t code, int32_t id, char side) const;
    bool HasMatching(uint32_t code, int32_t id, char side) const { return CountMatching(code, id, side) != 0; }
    bool HasHinge(int32_t id) { return FindHinge(id) != nullptr; }
    bool HasClips(int32_t id) { return FindClips(id) != nullptr; }
    bool HasSlide(int32_t id);
    // A node record ("FAUF") on the side 'l', 'L', 'r', 'R' or ' '.
    bool HasFrontNodeFittings(int32_t nodeId);
    // A node record ("FAUF") on a corner of a divider: side 'l', 'L', 'r' or 'R'.
    bool HasCornerConnectors(int32_t nodeId) const;
    TXString GetArticleIdOfKind(uint32_t code, int32_t id, char side, int16_t kind);
    int16_t GetQuantityOfKind(uint32_t code, int32_t id, char side, int16_t kind);
    // Appends a pointer to every record of that id; answers the list's count.
    int16_t CollectByComponentId(int32_t id, std::vector<FittingRecord*>& pointers);

    // ---- removing (each answers how many went) ----
    int16_t RemoveMatching(uint32_t code, int32_t id, char side);
    // Keeps the first keep matches.
    int16_t RemoveAllButFirst(uint32_t code, int32_t id, int16_t keep, char side);
    // From the end, the records of code, id, kind and side: every one without a text, else those whose
    // order number or article id is the text (compared exactly); for suspension brackets (kind 39) also
    // those whose first accessory id, or first accessory order number in the host's character set, it is.
    int16_t RemoveByText(uint32_t code, int32_t id, int16_t kind, char side, const char* text);
    int16_t RemoveCarcassConnectors();
    // The carcass records on a side or corner ('l', 'L', 'r', 'R', 'm', 's', 'u', 'c').
    int16_t RemoveCarcassSideFittings();
    // What a mitred carcass corner cannot take: a cam whose bolt goes into one board only, with its bolt,
    // socket and cap, and the wooden pins (no program drills a pin square to a mitre).
    int16_t RemoveFittingsUnfitForMitre(char corner);
    int16_t RemoveNodeSideFittings(char side);
    int16_t RemoveNodeFittings();
    // Single-side (' ') records become a left and a right record, each with half the quantity (at least 1),
    // appended to the other list.
    void ConvertSingleSide(FittingList& target) const;
    int16_t RemovePlinthFittings();
    int16_t RemovePlinthFittingsWithoutSide();
    int16_t RemoveBackFittings();
    // The lock records (SHKA, SHEI, SHST) of the id and of its second lock set.
    int16_t RemoveLockFittings(int32_t nodeId);

    // ---- adding with checks ----
    // Without a node the record is added; with one, only when CheckNodeFitting passes. The new count, or 0.
    int16_t AddChecked(const FrontNode* node, const FittingRecord& record);
    // Added when the node check (with a node) and IsNotDuplicate pass; the stored copy, or null.
    FittingRecord* AddUnique(const FrontNode* node, const FittingRecord& record);
    // False for a second leveller (kinds 20, 30, 31) of one code and side, and for a second carcass
    // connector (kinds 0, 6, 7, 8, 16 of "BOXX") of one side.
    bool IsNotDuplicate(const FittingRecord& record) const;
    // False for joint kinds on a node without a divider of its own (no parent, a first child, no kind
    // letter): kinds 0, 3, 6, 7, 8, and 16 but for drawer box pins ("DRVV", "DRVH"); false too when an
    // equal record (id, kind, code, side) is there, which then takes the new free text T3 if it has none.
    bool CheckNodeFitting(const FrontNode* node, const FittingRecord& record);
    // AddChecked of each record with its node, in order, in time linear in the records: the equal records
    // are found through one index of the list, not by a search of the list per record.
    struct NodeRecord {
        const FrontNode* node;
        const FittingRecord* record;
    };
    void AddCheckedAll(const std::vector<NodeRecord>& records);

    // ---- copies (appended; the sources are counted before the first copy is added) ----
    // Copies with the new side; a wooden pin only when it fits the thickness. The number of copies.
    int16_t CopyMatchingToSide(uint32_t code, int32_t id, char side, char newSide, double thickness, double gap,
                               double unused = 0);
    // The number of matches.
    int16_t CopyAllMatchingToSide(uint32_t code, int32_t id, char side, char newSide);
    int16_t CopyMatchingToId(uint32_t code, int32_t id, int32_t newId, char side, char newSide);
    // Replaces the node records ("FAUF") of newId by copies of those of id that the filter accepts (none
    // without a filter).
    void ReplaceNodeFittings(int32_t newId, int32_t id, const BeschlagFilter* filter);
    void ReplaceNodeFittingsOfSide(int32_t newId, char newSide, int32_t id, char side, const BeschlagFilter* filter);
    // The node's records move to newId (whose own go), sides exchanged ('L'/'R', 'l'/'r') when the node
    // is paired. Answers the count.
    int16_t RelinkNodeFittings(const FrontNode& node, int32_t newId);
    // Exchanges 'l' and 'r' in the node records of the id; answers the count.
    int16_t SwapNodeSides(int32_t nodeId);
    // The door's hinge and mounting plate, and a blind front's clip sets, copied for a new front node.
    void CopyDoorHinges(int32_t id, int32_t newId, const FrontNode* node);
    void CopyBlindFrontClips(int32_t id, int32_t newId, const FrontNode* node);
    void CopyBlindFrontClipSet(int32_t id, int32_t newId, const FrontNode* node, char side);

    // ---- texts for dialogs ----
    // Appends a line "(8x) 12345" per connector and wooden pin of the element; "No fitting assigned"
    // without matches. A connector's reference dimension (D28, -99999 none) goes to reference.
    void DescribeMatching(TXString& text, uint32_t code, int32_t id, char side, double& reference);
    // Appends a line "(2x) 12345 description" per record of the element but connectors, clothes rails and
    // their bearings and wooden pins. The last match, or null.
    FittingRecord* DescribeOthers(TXString& text, uint32_t code, int32_t id);

    // Stores the text in the accessory order number that the slot code names (nothing for other codes).
    static void SetAccessoryOrderNumber(FittingRecord& record, int slotCode, const TXString& text);

    // ---- catalogue refreshes: the record's values again from its own article (id, order number,
    // supplier). An article or table not found leaves the record as it was. Each answers 0. ----
    // Hinges, mounting plates, folding hinges, tracks and guides (kinds 2, 9, 21 to 28).
    int RefreshHingeFitting(FittingRecord& record);
    // A runner (kind 1) and its accessory groups; a front fixture no longer in the catalogue is emptied.
    int RefreshDrawerRunner(FittingRecord& record);
    // Clothes rails and bearings (kinds 13, 14).
    int RefreshClothesRail(FittingRecord& record);
    // Connectors, caps, connector dowels and sockets (whose socket values the partner record takes),
    // wooden pins, shelf studs (kinds 0, 3, 6, 7, 8, 16).
    int RefreshConnectorFitting(FittingRecord& record);

    // A blind-front clip from the clip table ("clipsfront"), then its clip base (article and order number
    // given) from the clip-base table ("clipbase"). True when either was found.
    static bool CompleteClipFitting(FittingRecord& record, const TXString& baseArticleId,
                                    const TXString& baseOrderNumber);

    // Whether a wooden pin fits a board of that thickness (0: 19 mm; negative: both outputs the middle).
    static bool CheckWoodenPinFits(const FittingRecord& record, double thickness, double& offset, double& centre,
                                   double gap, double unused = 0);

private:
    FittingRecord* FindKindWithId(int16_t kind, int32_t id);
    FittingRecord* FindWithCodeKindId(uint32_t code, int16_t kind, int32_t id);

    std::vector<FittingRecord> fRecords;
};

// Kinds 0, 3, 6, 7, 8 and 16: the connector kinds of a divider.
bool IsConnectorFittingKind(int kind);
// Kinds 13 and 14: clothes rails and their bearings.
bool IsClothesRailFittingKind(int kind);
// The corner sides 'c', 'm', 's' and 'u' that count along outline edges.
bool IsOutlineSideLetter(char letter);

// A record whose supplier could not be settled: its article id and the number of suppliers found (0: the
// article is missing, 2 or more: several suppliers).
struct SupplierFailure {
    TXString articleId;
    size_t count = 0;
};

class UnitFittingsList {
public:
    // The component id of a double door's second leaf (and second hinge and lock set): node id + this.
    static constexpr int32_t kSecondLeafIdOffset = 987654321;
    // The first record version that stores the supplier and the order number; an older record gets
    // them from FillMissingSuppliers in the reading chain, which reports what it cannot settle.
    static constexpr int16_t kFirstVersionWithSupplier = 221;

    FittingList& GetList() { return fList; }
    const FittingList& GetList() const { return fList; }
    FittingList& GetBackup() { return fBackup; }
    int16_t GetStoredVersion() const { return fStoredVersion; }

    // One stored record into the given record; marks the unit when it comes from a newer program. A
    // record older than kFirstVersionWithSupplier is read without supplier and order number.
    void ReadRecord(DataObject& stored, FittingRecord& record, CabinetUnit* unit);
    // A free stored object holding the record, or nothing when it could not be made.
    static std::optional<DataObject> WriteRecord(FittingRecord& record);
    // The list copied into the backup; an empty list leaves an empty backup. Answers the backup's count.
    int16_t SaveBackup();
    // The backup copied back into the list and emptied; answers the list's count.
    int16_t RestoreBackup();
    void DiscardBackup() { fBackup.Clear(); }
    // Whether a blind-front clip record (kind 33) belongs to that component id.
    bool HasBlindFrontClip(int32_t componentId) { return fList.FindClips(componentId) != nullptr; }
    void OnFittingsChanged() {}
    // Updates the fittings from the unit. Their positions come from the unit when it is placed, so a
    // refresh changes nothing yet.
    void RefreshForUnit(CabinetUnit& /*unit*/, Extended2DPoly& /*outline*/) {}
    // Exchanges left and right fittings of what the unit's mirror mirrors; twice restores the list.
    void Mirror();

    // ---- one element group for a dialog: the copies append the matching records (walking the list from
    // its end) to the target; the replaces remove the matching records and append those of the source ----
    void CopyByComponentCode(uint32_t code, FittingList& target);
    void ReplaceByComponentCode(uint32_t code, const FittingList& source);
    void CopyLockFittings(FittingList& target);
    void ReplaceLockFittings(const FittingList& source);
    void CopyDrawerFittings(FittingList& target);
    void ReplaceDrawerFittings(const FittingList& source);
    void CopyDoorFittings(FittingList& target);
    void ReplaceDoorFittings(const FittingList& source);
    void CopyBlindFrontFittings(FittingList& target);
    void ReplaceBlindFrontFittings(const FittingList& source);
    void CopyBackFittings(FittingList& target);
    void ReplaceBackFittings(const FittingList& source);
    void CopyPlinthFittings(FittingList& target);
    void ReplacePlinthFittings(const FittingList& source);
    // Carcass records (ids -4 to -1), of that code unless it is 0; the replace appends the whole source.
    void CopyCarcassFittings(uint32_t code, FittingList& target);
    void ReplaceCarcassFittings(uint32_t code, const FittingList& source);

    // Copies of the records of the node and of every node below it, grouped by node in the order of the
    // tree walk; answers their number.
    int32_t CollectNodeFittings(FrontNode& node, std::vector<FittingRecord>& out);
    // The pieces one record stands for in the unit (never below 0); id receives its component id. The outline
    // (may be null) is the one the unit is built on: its edges' joints and the plinth's centre supports count.
    int32_t GetQuantityInUnit(const FittingRecord& record, CabinetUnit& unit, int32_t& id,
                              const Extended2DPoly* outline);

    // ---- the reading chain of stored records, chosen by the stored version ----
    // Runs every step the version asks for; the report of unresolved article ids goes to the log under the
    // unit's name, and one alert tells of suppliers that could not be settled.
    void Upgrade(int16_t storedVersion, CabinetUnit& unit, Extended2DPoly* outline);
    // The reading of a unit's records, from the first ReadRecord to the end of Upgrade: the catalogue
    // tables and the database read are kept from record to record and released when it ends. Without
    // one, each record releases the read it took.
    class Reading {
    public:
        explicit Reading(UnitFittingsList& list) : fList(list) { fUse.emplace(list.fReading.Get()); }
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        UnitFittingsList& fList;
        std::optional<FittingsTableCache::Use> fUse;
    };
    void AdjustCornerConnectorDirections(CabinetUnit& unit);
    void SetConnectorReferenceDistances();
    void SplitTwoSidedFittings(CabinetUnit& unit, FrontAufteilungModel* model);
    void CopySocketValuesToDowels();
    void RewritePositionTexts();
    void RewritePositionTextsForDefaults();
    static TXString FormatPositionsText(double first, double last, int count);
    bool SplitFrontFittings(CabinetUnit& unit, FrontAufteilungModel* model);
    void SplitAllTwoSidedFittings();
    void AppendAllCopies(const FittingList& other);
    void RecomputeLastPositions(CabinetUnit& unit, Extended2DPoly* outline);
    bool FixHingeSideCodes(CabinetUnit& unit, FrontAufteilungModel* model);
    bool UpdateArticleIds(CabinetUnit& unit, FrontAufteilungModel* model, TXString& report);
    bool ResetLevellerValues();
    bool FillMissingSuppliers(std::vector<SupplierFailure>& failures);
    // One alert for the failures: several suppliers before missing articles; nothing without failures.
    static void AlertSupplierFailures(const std::vector<SupplierFailure>& failures);
    static void LogFailedUpdates(const std::vector<SupplierFailure>& failures);
    void RefreshAllFromCatalogue();
    // Runs a catalogue refresh on the record; a record with a supplier keeps it and its order number.
    static void RefreshKeepingSupplier(FittingRecord& record, const std::function<void(FittingRecord&)>& refresh);

    // ---- removal of fittings that no longer fit the unit; each answers how many went ----
    int32_t RemoveInvalidFittings(CabinetUnit& unit, Extended2DPoly* outline);
    int32_t SplitMiddleSideFittings(FrontAufteilungModel& model, FrontNode& root);
    int32_t RemoveClothesRailBearing(int16_t index, int32_t id);
    // -1 when the bracket does not fit but nothing was removed.
    int32_t CheckSuspensionBracket(CabinetUnit& unit, Extended2DPoly* outline);
    int32_t CheckCarcassConnectors(CabinetUnit& unit, Extended2DPoly* outline);
    int32_t RemoveBackFittingsOfMissingParts(CabinetUnit& unit, Extended2DPoly* outline);

private:
    // The steps of Upgrade, on the reading's tables.
    void RunChain(int16_t storedVersion, CabinetUnit& unit, Extended2DPoly* outline);

    // The catalogue tables of the reading under way (from the first record read to the end of the
    // chain), made on first use; a copy of the list starts without them.
    class ReadingTables {
    public:
        ReadingTables() = default;
        ReadingTables(const ReadingTables&) {}
        ReadingTables& operator=(const ReadingTables&) { return *this; }
        FittingsTableCache& Get()
        {
            if (!fCache)
                fCache = std::make_unique<FittingsTableCache>();
            return *fCache;
        }
        // The tables go, unless a use of them is still open.
        void Release()
        {
            if (fCache && !fCache->IsInUse())
                fCache.reset();
        }

    private:
        std::unique_ptr<FittingsTableCache> fCache;
    };

    FittingList fList;
    FittingList fBackup;
    int16_t fStoredVersion = FittingRecord::kVersion;
    ReadingTables fReading;
};
