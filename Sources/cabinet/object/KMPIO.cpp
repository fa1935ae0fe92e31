/*
 * Reads and writes the cabinet object's parameters and stored unit records by handle, without
 * building a driver. Parameter access goes through ParameterRecord, which wraps the object's
 * parametric record. The data tracker operations take the unit's identifier from its CarcassRecord
 * and use it to find, write or delete the unit's rows. Nothing is held here between calls, so an
 * identifier has to be in the object's records before a tracker operation can see it.
 */
#include "cabinet/object/KMPIO.h"

#include <optional>

#include <cmath>
#include <memory>

#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/files/DebugTrace.h"
#include "core/text/ResourceStrings.h"
#include "database/tables/DataTracker.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "model/partlists/ExportPartList.h"
#include "database/catalogue/IDataTracker.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/UuidValue.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitDataTrackerEntries.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTraversal.h"
#include "sdk/TXStringArray.h"

std::vector<PluginFieldSpec> CabinetParameterFields()
{
    // The position in this list is the field's index, counted from 1, so Width as the second row
    // is CabinetParameter::kWidth = 2. A row moved or inserted here shifts the indices behind it
    // and has to be matched by those constants.
    return {
        {"Name", RecordFieldType::kText, "Unit"},
        {"Width", RecordFieldType::kCoordDisp, "600"},
        {"Height", RecordFieldType::kCoordDisp, "720"},
        {"Depth", RecordFieldType::kCoordDisp, "560"},
        {"SizeMode", RecordFieldType::kText, "k"},
        // Front left bottom: a cabinet placed on a plane stands on it; a top corner hung it below, and
        // the main dialog's change to a floor corner then kept it there.
        {"InsertionPoint", RecordFieldType::kInteger, "4"},
    };
}

namespace {

// The object's parametric record, through which every parameter is read and written.
class ParameterRecord {
public:
    explicit ParameterRecord(MCObjectHandle object)
        : fRecord(object ? Host().Records().GetParametricRecord(object) : nullptr)
    {
    }
    // Callers ask this first; the readers and writers below hand fRecord to the host unchecked.
    bool Exists() const { return fRecord != nullptr; }

    bool ReadReal(int16_t index, double& value) const
    {
        // Type 0 is taken as a field that cannot be read. The test comes first, so the host's
        // getter is not called for such a field and value stays as it was.
        return Host().Records().GetRecordFieldType(fRecord, index) != 0 &&
               Host().Records().GetRecordFieldReal(fRecord, index, value);
    }
    bool ReadLong(int16_t index, int32_t& value) const
    {
        return Host().Records().GetRecordFieldType(fRecord, index) != 0 &&
               Host().Records().GetRecordFieldLong(fRecord, index, value);
    }
    bool ReadText(int16_t index, TXString& value) const
    {
        if (Host().Records().GetRecordFieldType(fRecord, index) == 0)
            return false;
        value = Host().Records().GetRecordField(fRecord, index);
        return true;
    }
    // The field is read first: one that cannot be read is not written.
    bool WriteText(int16_t index, const TXString& value) const
    {
        TXString current;
        return ReadText(index, current) && Host().Records().SetRecordField(fRecord, index, value);
    }
    bool WriteReal(int16_t index, double value) const
    {
        TXString current;
        return ReadText(index, current) && Host().Records().SetRecordFieldReal(fRecord, index, value);
    }
    bool WriteLong(int16_t index, int32_t value) const
    {
        TXString current;
        return ReadText(index, current) && Host().Records().SetRecordFieldLong(fRecord, index, value);
    }

private:
    MCObjectHandle fRecord;
};

// Exact match: "a" gives 2, while "k", "A" or an unknown text gives 1.
int32_t SizeModeOf(const TXString& text) { return text.EqualExact("a") ? 2 : 1; }

// The carcass record of the object (a group through its first member, a symbol through its definition).
bool ReadCarcass(MCObjectHandle object, CarcassRecord& carcass)
{
    return object && ReadUnitRecordsFromHandle(object, &carcass, nullptr, nullptr);
}

TXString UnitIdentifierOf(MCObjectHandle object)
{
    CarcassRecord carcass(false);
    return ReadCarcass(object, carcass) ? TXString(carcass.GetUnitId()) : TXString();
}

}  // namespace

// ---- parameters ----

bool KMPIO::ReadParameters(MCObjectHandle object, double& width, double& depth, double& height,
                           int32_t& insertionPoint, TXString& name, int32_t& sizeMode)
{
    const ParameterRecord record(object);
    if (!record.Exists())
        return true;
    TXString mode;
    // The chain stops at the first field that fails. If the height cannot be read, width and depth
    // may already hold new values, while insertion point, name and size mode are untouched.
    if (!(record.ReadReal(CabinetParameter::kWidth, width) && record.ReadReal(CabinetParameter::kDepth, depth) &&
          record.ReadReal(CabinetParameter::kHeight, height) &&
          record.ReadLong(CabinetParameter::kInsertionPoint, insertionPoint) &&
          record.ReadText(CabinetParameter::kName, name) && record.ReadText(CabinetParameter::kSizeMode, mode)))
        return false;
    sizeMode = SizeModeOf(mode);
    return true;
}

bool KMPIO::ReadBasicParameters(MCObjectHandle object, double& width, double& depth, double& height, TXString& name)
{
    const ParameterRecord record(object);
    if (!record.Exists())
        return true;
    return record.ReadReal(CabinetParameter::kWidth, width) && record.ReadReal(CabinetParameter::kDepth, depth) &&
           record.ReadReal(CabinetParameter::kHeight, height) && record.ReadText(CabinetParameter::kName, name);
}

bool KMPIO::WriteParameters(MCObjectHandle object, double width, double depth, double height, int32_t insertionPoint,
                            const TXString& name, int32_t sizeMode)
{
    const ParameterRecord record(object);
    if (!record.Exists())
        return true;
    // Fields before a failing one stay written; nothing is rolled back. Signs are dropped, so a
    // width of -600 is stored as 600, and a size mode other than 2 is stored as "k".
    return record.WriteReal(CabinetParameter::kWidth, std::fabs(width)) &&
           record.WriteReal(CabinetParameter::kDepth, std::fabs(depth)) &&
           record.WriteReal(CabinetParameter::kHeight, std::fabs(height)) &&
           record.WriteLong(CabinetParameter::kInsertionPoint, insertionPoint) &&
           record.WriteText(CabinetParameter::kName, name) &&
           record.WriteText(CabinetParameter::kSizeMode, sizeMode == 2 ? "a" : "k");
}

// ---- queries without a unit ----

bool KMPIO::IsUnit(MCObjectHandle object)
{
    DebugTrace("#### KMPIO::IsUnit()");
    return LoadUnitFromObject(VWObjectHandle(object));
}

void KMPIO::MoveBy(MCObjectHandle object, const WorldPt3& offset)
{
    if (!object || (offset.x == 0 && offset.y == 0 && offset.z == 0))
        return;
    IHostDocument& doc = Host().Document();
    TransformMatrix matrix;
    if (!doc.GetMatrix(object, matrix))
        return;
    // Only the offset is replaced, so a rotation held in the matrix survives the move. An object
    // at x 100 moved by 50 ends at 150.
    const WorldPt3 at = matrix.Offset();
    matrix.SetOffset(WorldPt3(at.x + offset.x, at.y + offset.y, at.z + offset.z));
    doc.SetMatrix(object, matrix);
}

MCObjectHandle KMPIO::FindFirstCabinet()
{
    MCObjectHandle found = nullptr;
    Host().Traversal().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle h) {
        if (VWObjectHandle::IsPluginObjectNamed(h, kCabinetObjectName))
            found = h;
        return found != nullptr;
    });
    return found;
}

Extended2DPoly ReadUnitOutline(MCObjectHandle object)
{
    Extended2DPoly outline;
    if (object)
        ReadUnitRecordsFromHandle(object, nullptr, nullptr, &outline);
    return outline;
}

// ---- data tracker companions ----

void KMPIO::RenewIdentity(MCObjectHandle object)
{
    // The new identifier has to be in the records first, since RegisterIfUnknown reads it back
    // from there to look it up.
    RenewStoredIdentifier(object);
    RegisterIfUnknown(object);
}

void KMPIO::RemoveFromDataTracker(MCObjectHandle object)
{
    if (!IsUnit(object))
        return;
    // The identifier comes from the object's own records, so this has to run while they are still
    // there.
    const TXString identifier = UnitIdentifierOf(object);
    if (identifier.IsEmpty())
        return;
    if (const auto tracker = QueryHostInterface<IDataTracker>())
        tracker->DeleteObject(identifier);
}

bool KMPIO::UpdateDataTracker(MCObjectHandle object)
{
    CarcassRecord carcass(false);
    if (!ReadCarcass(object, carcass))
        return false;
    // One walk for the unit links serves the rows and their digest.
    std::optional<LabelledObjectList::SharedWalk> walk;
    // A walk is opened only when none is open yet. It lives in the optional until the function
    // returns, so the digest, the comparison and the writing below all fall within it.
    if (!LabelledObjectList::SharedWalk::Open())
        walk.emplace();
    const TXString identifier(carcass.GetUnitId());
    const uint64_t links = UnitLinksDigest();
    // A cabinet regenerated to what it was keeps the rows written of it.
    if (DataTrackerRowsStand(object, identifier, links))
        return true;
    // A failed write returns before the rows are noted as written, so they are not taken as
    // standing on the strength of this attempt.
    if (!WriteUnitDataTrackerEntries(object, carcass))
        return false;
    DataTrackerRowsWritten(object, identifier, links);
    return true;
}

void KMPIO::RegisterIfUnknown(MCObjectHandle object)
{
    CarcassRecord carcass(false);
    if (!ReadCarcass(object, carcass))
        return;
    const TXString identifier(carcass.GetUnitId());
    if (identifier.IsEmpty())
        return;
    const auto tracker = QueryHostInterface<IDataTracker>();
    if (!tracker)
        return;
    // Only the identifier is looked up, so the rows of a listed unit are not refreshed here;
    // UpdateDataTracker does that.
    if (DataTrackerListsIdentifier(*tracker, identifier))
        return;
    if (WriteUnitDataTrackerEntries(object, carcass))
        DataTrackerIdentifierWritten(identifier);
}

void KMPIO::RenewStoredIdentifier(MCObjectHandle object)
{
    if (!object)
        return;
    CADObject cabinet(object);
    // A group is entered through its first member, and if that is a symbol, the next step goes on
    // to its definition. For a symbol the records are then rewritten in the definition, which its
    // instances share.
    if (cabinet.IsGroup())
        cabinet = cabinet.GetFirstMember();
    if (cabinet.IsSymbol())
        cabinet = CADObject(Host().Document().GetSymbolDefinition(cabinet.GetHandle()));
    CabinetUnit unit(false);
    Extended2DPoly outline;
    // Loading comes before anything is removed: an object without a readable unit leaves here with
    // its records intact.
    if (!unit.LoadFromObject(&outline, cabinet, false, false))
        return;
    unit.AssignNewUnitId();
    // The old data objects are removed before the new set is written. The outline filled by the
    // load above goes back in with the unit.
    cabinet.RemoveDataObjects(UnitRecordTags::kRecordObject);
    cabinet.RemoveDataObjects(CADObject::kMarkerTag);
    unit.WriteRecords(&outline, cabinet);
}

// ---- helpers ----

int16_t KMPIO::NormalizeOutlineKind(int16_t kind) { return kind >= 1 && kind <= 4 ? kind : 0; }

TXString KMPIO::NormalizePresetPath(const TXString& path)
{
    // For "C:/Units/Base" the text becomes "C:/Units/Base.txt", then "C\\Units\Base.txt" once both
    // separators are replaced, and putting the colon back at index 1 gives "C:\Units\Base.txt".
    TXString normal = path + ".txt";
    normal.ReplaceChar(':', '\\');
    normal.ReplaceChar('/', '\\');
    if (normal.GetLength() > 1 && normal[1] == '\\')
        normal.SetAt(1, ':');
    ConvertTextToWindowsCharset(normal);
    return normal;
}

void KMPIO::GetViewFlags(Extended2DPoly& outline, uint8_t flags[3])
{
    // Starts with all three set and clears two for an outline that is not rectangular: kind 0
    // leaves {0, 0, 1}, kind 1 {0, 1, 0} and kind 2 {1, 0, 0}. Other kinds keep all three.
    flags[0] = flags[1] = flags[2] = 1;
    if (outline.IsRectangular())
        return;
    switch (outline.GetKind()) {
    case 0: flags[0] = 0; flags[1] = 0; break;
    case 1: flags[0] = 0; flags[2] = 0; break;
    case 2: flags[1] = 0; flags[2] = 0; break;
    default: break;
    }
}

EditableDimensionFlags GetEditableDimensionFlags(Extended2DPoly& outline)
{
    EditableDimensionFlags flags;
    // An object without unit records has no outline yet: nothing is fixed.
    if (outline.GetVertexCount() == 0 || outline.IsRectangular())
        return flags;
    // A shaped outline fixes the two dimensions it spans: kind 0 settles width and depth, so only
    // the height stays free. Kinds 3 and 4 lock nothing.
    switch (outline.GetKind()) {
    case 0: flags.width = false; flags.depth = false; break;
    case 1: flags.width = false; flags.height = false; break;
    case 2: flags.height = false; flags.depth = false; break;
    default: break;
    }
    return flags;
}
