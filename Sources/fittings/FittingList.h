#pragma once
// The ordered fitting records of one cabinet unit (or a working copy of them), and the unit's container
// of its list, a backup list for the element dialogs and the version of the last record read.

#include <cstdint>
#include <optional>
#include <vector>

#include "fittings/services/FittingRecord.h"

class BeschlagFilter;
class CabinetUnit;
class Extended2DPoly;
class FrontNode;
class DataObject;

class FittingList {
public:
    // Wildcards of the matching operations.
    static constexpr uint32_t kAnyCode = 0;
    static constexpr int32_t kAnyId = -123456;
    static constexpr char kAnySide = '*';
    static constexpr int16_t kAnyKind = -2;
    static constexpr int16_t kRemovedKind = -1;

    // Answers the new count; a full list (32767 records) adds nothing and answers 0.
    int16_t Add(const FittingRecord& record);
    int16_t GetCount() const { return int16_t(fRecords.size()); }
    FittingRecord* GetAt(int16_t index);
    int16_t RemoveAt(int16_t index);
    void Clear() { fRecords.clear(); }
    void MarkRemovedAt(int16_t index);
    void PurgeMarked();
    // Overwrites the first record of the same code, id and side.
    bool ReplaceMatching(const FittingRecord& record);
    // The checked adds without a front node (the node checks come with the front tree). AddChecked
    // answers the new count; AddUnique answers the stored copy, or null when IsNotDuplicate refuses it.
    int16_t AddChecked(const FittingRecord& record) { return Add(record); }
    FittingRecord* AddUnique(const FittingRecord& record);
    // False for a second leveller (kinds 20, 30, 31) of one code and side, and for a second carcass
    // connector (kinds 0, 6, 7, 8, 16 of "BOXX") of one side.
    bool IsNotDuplicate(const FittingRecord& record) const;
    // Left and right side letters exchanged in every record.
    void MirrorSides();

    // Code exact, id -1 = any, side '*' = any, kind -2 = any.
    FittingRecord* Find(uint32_t code, int32_t id, char side, int16_t kind);
    // Code 0, id -123456 and side '*' = any; n counts from 0.
    FittingRecord* FindNth(uint32_t code, int32_t id, int16_t n, char side);
    FittingRecord* FindOfKind(uint32_t code, int32_t id, char side, int16_t kind);
    FittingRecord* FindByKind(int16_t kind, int32_t id, char side);
    FittingRecord* FindByComponentId(int32_t id);
    int16_t CountMatching(uint32_t code, int32_t id, char side) const;
    bool HasMatching(uint32_t code, int32_t id, char side) const { return CountMatching(code, id, side) != 0; }
    // Code exact, id -123456 and side '*' = any; answers how many were removed.
    int16_t RemoveMatching(uint32_t code, int32_t id, char side);
    // Removes, from the end, the records of code, id (-123456 any), kind (-2 any) and side ('*' any) whose
    // order number or article id is the text; a null text removes every such record.
    int16_t RemoveByText(uint32_t code, int32_t id, int16_t kind, char side, const char* text);
    // Exchanges the sides 'l' and 'r' of the divider records (FAUF) of the id; answers the record count.
    int16_t SwapDividerSides(int32_t id);

    // ---- records of front nodes ----
    // A copy for the node unless refused: kinds 0, 3, 6, 7, 8 (and 16 but for DRVV, DRVH) need a divider
    // node (a parent, not its first child, a divider letter); a record of the same id, kind, code and
    // side is kept instead. Non-zero when a copy was added.
    int16_t AddForNode(const FrontNode* node, const FittingRecord& record);
    // The same test; answers the added record, or null.
    FittingRecord* AddForNodeIfMissing(const FrontNode* node, const FittingRecord& record);
    // The destination's divider records go; the source node's move to the destination id, sides
    // exchanged ('L'/'R', 'l'/'r') when the source divider is paired.
    void MoveDividerFittings(const FrontNode& source, int32_t destinationId);
    // Replaces the destination's divider records by copies of the source's that the filter accepts (none
    // without a filter).
    void CopyDividerFittings(int32_t destinationId, int32_t sourceId, const BeschlagFilter* filter);
    void CopyDividerFittingsOfSide(int32_t destinationId, char destinationSide, int32_t sourceId, char sourceSide,
                                   const BeschlagFilter* filter);
    // The lock records (SHKA, SHEI, SHST) of the id and of its second leaf.
    int16_t RemoveLockFittings(int32_t id);

    // ---- catalogue completion ----
    // Each looks the record's article up (article id, order number, supplier) in the catalogue table of
    // its fitting kind and fills the record from the row; an article not found, or a table that is not
    // registered, leaves the record as it was. True when the record was filled.
    static bool CompleteDoorFitting(FittingRecord& record);
    static bool CompleteRunnerFitting(FittingRecord& record);
    static bool CompleteClothesRailFitting(FittingRecord& record);
    static bool CompleteConnectorFitting(FittingRecord& record);
    // A blind-front clip from the clip table ("clipsfront"), then its clip base (article and order number
    // given) from the clip-base table ("clipbase").
    static bool CompleteClipFitting(FittingRecord& record, const TXString& baseArticleId,
                                    const TXString& baseOrderNumber);

    // The carcass joint fittings: code BOXX, id -1, on a side or corner ('l', 'L', 'r', 'R', 'm', 's', 'u',
    // 'c'); answers how many were removed.
    int16_t RemoveCarcassFittings();

private:
    std::vector<FittingRecord> fRecords;
};

// Kinds 0, 3, 6, 7, 8 and 16: the connector kinds of a divider.
bool IsConnectorFittingKind(int kind);
// Kinds 13 and 14: clothes rails and their bearings.
bool IsClothesRailFittingKind(int kind);

class UnitFittingsList {
public:
    FittingList& GetList() { return fList; }
    FittingList& GetBackup() { return fBackup; }
    int16_t GetStoredVersion() const { return fStoredVersion; }

    // One stored record into the given record; marks the unit when it comes from a newer program.
    void ReadRecord(DataObject& stored, FittingRecord& record, CabinetUnit* unit);
    // A free stored object holding the record, or nothing when it could not be made.
    static std::optional<DataObject> WriteRecord(FittingRecord& record);
    void SaveBackup() { fBackup = fList; }
    void RestoreBackup() { fList = fBackup; }
    void DiscardBackup() { fBackup.Clear(); }
    void OnFittingsChanged() {}
    // Updates the fittings from the unit. Their positions come from the unit when it is placed, so a
    // refresh changes nothing yet.
    void RefreshForUnit(CabinetUnit& /*unit*/, Extended2DPoly& /*outline*/) {}
    // Exchanges left and right fittings; twice restores the list.
    void Mirror() { fList.MirrorSides(); }

private:
    FittingList fList;
    FittingList fBackup;
    int16_t fStoredVersion = FittingRecord::kVersion;
};
