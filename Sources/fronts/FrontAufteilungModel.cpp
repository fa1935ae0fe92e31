/*
 * Keeps a unit's front division in two forms, the front code text and the node tree parsed from
 * it, and moves the code to and from its stored records. RebuildFrontTree parses the code into a
 * new tree, and StoreTreeAsFrontCode writes the tree back as code. The record carries the unit
 * flag and accuracy the code was written with, and the parser needs both to read the numbers, so
 * code and units must change together. A refused code blocks the write-back until SetFrontCode or
 * a successful rebuild clears the mark.
 */
#include "fronts/FrontAufteilungModel.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/HostInformation.h"
#include "core/ResourceStrings.h"
#include "exchange/services/HostDocumentUnits.h"
#include "fittings/FittingList.h"
#include "fronts/FrontFileParser.h"
#include "model/services/RezevaVozazezOdoziderezi.h"
#include "fronts/FrontNode.h"
#include "core/PascalStrings.h"
#include "hostobjects/CADObject.h"
#include "model/services/ByteOrder.h"
#include "model/services/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUnits.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
// The thicknesses and the stored accuracy; the highest node id.
constexpr uint16_t kDoubleOffsets[] = {16474, 16482, 16496};
constexpr uint16_t kLongOffsets[] = {16490};
constexpr long kPrefixSize = 44;
// The code record: header, the code, its NUL and 44 bytes never written.
constexpr int32_t kCodeRecordExtra = 99;

#pragma pack(push, 1)
struct CodeRecordHeader : DataRecord {};
#pragma pack(pop)

constexpr int16_t kFrontRootName = 21608;

double DocumentStoredAccuracy() { return Host().Units().GetDocumentUnits().storedAccuracy; }

}  // namespace

FrontDivisionRecord::FrontDivisionRecord()
{
    InitHeader();
    std::memset(fName, 0, sizeof fName);
    std::memset(fFrontCode, 0, sizeof fFrontCode);
    std::memset(fRest, 0, sizeof fRest);
    SetFeetAndInch(IsFeetAndInchUnits());
    SetStoredAccuracy(DocumentStoredAccuracy());
    StoreVersion(kVersion);
    SetTag(kTag);
}

void FrontDivisionRecord::SetName(const char* text) { CopyCString(fName, text, sizeof fName); }
void FrontDivisionRecord::SetFrontCode(const char* text) { CopyCString(fFrontCode, text, sizeof fFrontCode); }

// Converts the three doubles, the highest node id and the header in place. The texts and the
// one-byte unit flag at 16494 have no byte order.
void FrontDivisionRecord::SwapByteOrder()
{
    SwapFieldsAt(Address(0), kDoubleOffsets, {}, kLongOffsets);
    SwapHeader();
}

// Older records are prefixes of the current one. Version 201 ends at 16494, just before the unit
// flag, and 202 ends at 16496, just before the accuracy. The eight bytes of that double bring
// later versions to 16504.
int32_t FrontDivisionRecord::GetStoredSize() const
{
    switch (GetVersion()) {
    case 201: return 16494;
    case 202: return 16496;
    default: return kSize;
    }
}

FrontAufteilungModel::FrontAufteilungModel(CabinetUnit* unit, bool) : fUnit(unit) {}

FrontAufteilungModel::~FrontAufteilungModel() = default;

void FrontAufteilungModel::SetRootNode(std::unique_ptr<FrontNode> root) { fRoot = std::move(root); }

// Leaves the model without a tree; the caller now owns the nodes.
std::unique_ptr<FrontNode> FrontAufteilungModel::ReleaseRootNode() { return std::move(fRoot); }

FrontNode* FrontAufteilungModel::FindNode(int32_t id) const { return FindFrontNodeById(fRoot.get(), id); }

void FrontAufteilungModel::GetDoorEdgeDistances(const FrontNode& node, double& left, double& right, double& top,
                                                double& bottom) const
{
    node.GetDoor().GetGapsFour(left, right, top, bottom);
}

void FrontAufteilungModel::SetFrontCode(const TXString& code, bool feetAndInch)
{
    fCodeRefused = false;
    fFrontCode = code;
    fRecord.SetFeetAndInch(feetAndInch);
    fRecord.SetStoredAccuracy(DocumentStoredAccuracy());
}

void FrontAufteilungModel::RaiseHighestNodeId(int32_t id)
{
    if (id > fRecord.GetHighestNodeId())
        fRecord.SetHighestNodeId(id);
}

void FrontAufteilungModel::ReadRecord(DataObject& object)
{
    // The version the header gave decides what an older record lacks.
    int16_t stored = 0;
    ReadPackedRecord(fRecord, object, fUnit, &stored);
    // Records before 203 end ahead of the accuracy field, so the document's present value stands
    // in.
    if (stored < 203)
        fRecord.SetStoredAccuracy(DocumentStoredAccuracy());
    // A code already taken from its own record is kept, and one read later replaces the legacy
    // copy, so the two records may be read in either order.
    if (fFrontCode.IsEmpty())
        fFrontCode = fRecord.GetFrontCode();
}

void FrontAufteilungModel::ReadFrontCodeRecord(DataObject& object)
{
    const uint8_t* stored = object.GetRecord();
    if (!stored)
        return;
    // The text ends at its NUL, and never past the object's data.
    const long available =
        long(Host().Records().GetDataObjectSize(object.GetHandle())) - kPrefixSize - DataRecord::kHeaderSize;
    if (available <= 0) {
        fFrontCode = TXString();
        return;
    }
    const char* text = reinterpret_cast<const char*>(stored + DataRecord::kHeaderSize);
    fFrontCode = TXString(std::string(text, strnlen(text, size_t(available))));
}

std::optional<DataObject> FrontAufteilungModel::CreateFrontCodeDataObject() const
{
    const std::string& code = fFrontCode.bytes();
    DataObject object(int32_t(code.size()) + kCodeRecordExtra, kRecordObjectTag);
    uint8_t* stored = object.GetRecord();
    // An object that could not be made yields no record, and nothing is written to it.
    if (!object.IsValid() || !stored)
        return std::nullopt;
    CodeRecordHeader header;
    header.InitHeader();
    header.StoreVersion(200);
    header.SetTag(kCodeTag);
    // Version and tag must be set before this swap, because the header is copied out in its stored
    // byte order right after.
    header.SwapHeader();
    std::memcpy(stored, &header, DataRecord::kHeaderSize);
    // The extra byte is the terminating NUL, where ReadFrontCodeRecord stops.
    std::memcpy(stored + DataRecord::kHeaderSize, code.c_str(), code.size() + 1);
    return object;
}

std::optional<DataObject> FrontAufteilungModel::CreateDataObject()
{
    fRecord.SetFrontCode("");
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}

void FrontAufteilungModel::FreeTree() { fRoot.reset(); }

FrontNode* FrontAufteilungModel::RebuildFrontTree(const Extended2DPoly* outline, bool withUnit, bool attachFittings,
                                                  int32_t mode)
{
    // Pointers into the old tree, such as those from FindNode or GetRootNode, are invalid from
    // here on, and the model has no root until the new one is complete.
    FreeTree();
    auto root = std::make_unique<FrontNode>();
    if (outline)
        root->SetOutline(*outline);
    // These source nodes could still point into the tree just freed, so they are cleared before
    // parsing.
    if (RezevaVozazezOdoziderezi* env = RezevaVozazezOdoziderezi::Instance()) {
        env->SetDoorSourceNode(nullptr);
        env->SetFrontSourceNode(nullptr);
        env->SetBlindFrontSourceNode(nullptr);
    }
    root->SetName(GetCommonString(kFrontRootName));
    root->SetId(0);
    if (withUnit && fUnit)
        root->TakeBoardDimensionsFromUnit(*fUnit);
    FittingList* list = fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
    FrontFileParser parser(fFrontCode.c_str(), list, fUnit);
    // Numbers are read with the units stored beside the code, not the document's current ones,
    // which may have changed since.
    parser.Parse(root.get(), fRecord.IsFeetAndInch(), fRecord.GetStoredAccuracy(), mode, false, attachFittings,
                 fUnit && fUnit->GetFaceFrameKind() != 'N');
    fCodeRefused = parser.HadError();
    // Ids found in the code count as handed out, so the stored maximum must not lie below them.
    RaiseHighestNodeId(parser.GetMaxId());
    if (fUnit)
        root->FitRootOutline(*fUnit);
    root->LinkNeighbours();
    fRoot = std::move(root);
    return fRoot.get();
}

void FrontAufteilungModel::StoreTreeAsFrontCode()
{
    if (fCodeRefused || !fRoot)
        return;
    TXString code;
    fRoot->WriteFrontCode(code, fUnit);
    // Passing the document's present units keeps the flag and accuracy in step with the text just
    // written, for the next rebuild.
    SetFrontCode(code, DocumentIsFeetAndInch());
}
