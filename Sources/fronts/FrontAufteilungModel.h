#pragma once
// The front division of a cabinet unit: its name, default thicknesses, the highest node id handed out,
// the unit system its front code was written in, and the front code itself (the text form of the front
// tree). The record (tag FAUF) keeps a legacy copy of the code; the full code is stored in a record of
// its own (tag FACO) of any length.

#include <cstdint>
#include <memory>

#include "model/UnitModelBase.h"
#include "model/services/PackedRecord.h"
#include "sdk/TXString.h"

class DataObject;
class Extended2DPoly;
class FrontNode;

#pragma pack(push, 1)
class FrontDivisionRecord : public PackedRecord<FrontDivisionRecord> {
public:
    static constexpr int32_t kSize = 16504;
    static constexpr int16_t kVersion = 204;
    static constexpr uint32_t kTag = MakeTag('F', 'A', 'U', 'F');
    static constexpr size_t kNameSize = 32;
    static constexpr size_t kCodeSize = 16384;

    FrontDivisionRecord();

    void SwapByteOrder();
    int32_t GetStoredSize() const;

    const char* GetName() const { return fName; }
    // At most 31 characters.
    void SetName(const char* text);
    const char* GetFrontCode() const { return fFrontCode; }
    // At most 16383 characters.
    void SetFrontCode(const char* text);
    double GetBoardThickness() const { return GetDouble(16474); }
    void SetBoardThickness(double v) { SetDouble(16474, v); }
    double GetSideThickness() const { return GetDouble(16482); }
    void SetSideThickness(double v) { SetDouble(16482, v); }
    int32_t GetHighestNodeId() const { return GetAt<int32_t>(16490); }
    void SetHighestNodeId(int32_t id) { SetAt(16490, id); }
    bool IsFeetAndInch() const { return Byte(16494) != 0; }
    void SetFeetAndInch(bool v) { SetByte(16494, v ? 1 : 0); }
    double GetStoredAccuracy() const { return GetDouble(16496); }
    void SetStoredAccuracy(double v) { SetDouble(16496, v); }

private:
    char fName[kNameSize];
    char fFrontCode[kCodeSize];
    uint8_t fRest[kSize - kHeaderSize - kNameSize - kCodeSize];
};
#pragma pack(pop)

static_assert(sizeof(FrontDivisionRecord) == FrontDivisionRecord::kSize);

// The division answers no property ids yet. It owns the root of the unit's front tree, which the front
// code reader builds; until then there is none.
class FrontAufteilungModel : public UnitModelBase {
public:
    static constexpr uint32_t kCodeTag = MakeTag('F', 'A', 'C', 'O');

    FrontAufteilungModel(CabinetUnit* unit, bool loadDefaults);
    ~FrontAufteilungModel() override;

    FrontDivisionRecord* GetRecord() { return &fRecord; }
    CabinetUnit* GetCabinetUnit() const { return fUnit; }
    const TXString& GetFrontCode() const { return fFrontCode; }
    // Also records the unit system the code is written in: the flag and the document's stored accuracy.
    void SetFrontCode(const TXString& code, bool feetAndInch);
    bool HasSameFrontCode(const FrontAufteilungModel& other) const { return fFrontCode == other.fFrontCode; }
    // The unit system the stored front code was written in, for reading it back.
    bool IsStoredFeetAndInch() const { return fRecord.IsFeetAndInch(); }
    double GetStoredScale() const { return fRecord.GetStoredAccuracy(); }
    int32_t GetHighestNodeId() const { return fRecord.GetHighestNodeId(); }
    // Never lowers it.
    void RaiseHighestNodeId(int32_t id);

    // The root of the unit's front tree, or none.
    FrontNode* GetRootNode() const { return fRoot.get(); }
    // Takes the tree over; the one held before is destroyed.
    void SetRootNode(std::unique_ptr<FrontNode> root);
    std::unique_ptr<FrontNode> ReleaseRootNode();
    // The node with that id in the tree, or none.
    FrontNode* FindNode(int32_t id) const;
    // Deletes the tree; harmless without one.
    void FreeTree();
    // A new tree read from the front code: a root of id 0 with the outline (when given), the unit's board
    // values (with-unit), the nodes and, with attach, their fitting records; the root is then fitted to
    // the unit's front opening and the neighbours linked. A code the reader refuses leaves an empty root
    // and marks the model (IsFrontCodeRefused). Answers the root.
    FrontNode* RebuildFrontTree(const Extended2DPoly* outline, bool withUnit, bool attachFittings, int32_t mode);
    // The stored code could not be read: storing the tree back keeps the code as it is, so that a unit
    // never loses its front to a read error. A new front code (SetFrontCode) clears it.
    bool IsFrontCodeRefused() const { return fCodeRefused; }
    // Writes the tree back as the front code, unless the stored code was refused.
    void StoreTreeAsFrontCode();
    // Called by the layout for each node it lays out when both values are non-zero; nothing is done.
    int NotifyNodeLaidOut(FrontNode* /*node*/, int /*valueA*/, int /*valueB*/) { return 0; }
    // The distances of the door's edges from the node's outline: its gaps 0-3 (left, right, top, bottom).
    void GetDoorEdgeDistances(const FrontNode& node, double& left, double& right, double& top, double& bottom) const;

    // A stored FAUF record; an empty front code takes the record's legacy copy.
    void ReadRecord(DataObject& object);
    // A stored FACO record: always replaces the front code.
    void ReadFrontCodeRecord(DataObject& object);
    std::optional<DataObject> CreateFrontCodeDataObject() const;

    void LoadFromPreset(const TXString&, CabinetUnit*) override {}
    uint32_t GetTag() override { return FrontDivisionRecord::kTag; }
    // Writes the record with an empty legacy code: the full code goes into the FACO record.
    std::optional<DataObject> CreateDataObject() override;

private:
    CabinetUnit* fUnit;
    FrontDivisionRecord fRecord;
    TXString fFrontCode;
    std::unique_ptr<FrontNode> fRoot;
    bool fCodeRefused = false;
};
