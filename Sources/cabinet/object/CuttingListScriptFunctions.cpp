#include "cabinet/object/CuttingListScriptFunctions.h"

#include <functional>

#include "cabinet/object/UnitPluginFunctions.h"
#include "hostobjects/objects/CADObject.h"
#include "materials/DocumentPreparation.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostUndo.h"
#include "cabinet/object/KMPIO.h"
#include "core/files/FolderFiles.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CuttingListInfoObjects.h"

namespace UnitPluginFunctions {

namespace {

// The record's data object in a slot; none when the slot names no data object of the drawing.
MCObjectHandle RecordObjectArg(const ScriptArgTable& args, size_t position)
{
    const MCObjectHandle h = args.Arg(position).GetHandle();
    return h && Host().Document().GetObjectType(h) == ObjectType::kDataObject ? h : nullptr;
}

// Reads the record, changes it and writes it back into the same data object.
void EditRecord(ScriptArgTable& args, const std::function<void(CuttingListInfo&)>& change)
{
    PrepareDocument();
    const MCObjectHandle h = RecordObjectArg(args, 0);
    if (!h)
        return;
    DataObject stored(CuttingListInfo::kSize, h);
    CuttingListInfo record;
    record.ReadFromObject(stored);
    change(record);
    Host().Undo().AddBeforeChange(h);
    record.WriteToObject(stored);
}

// Reads the record into `read` without writing anything back.
void ReadRecord(ScriptArgTable& args, const std::function<void(const CuttingListInfo&)>& read)
{
    PrepareDocument();
    const MCObjectHandle h = RecordObjectArg(args, 0);
    if (!h)
        return;
    DataObject stored(CuttingListInfo::kSize, h);
    CuttingListInfo record;
    record.ReadFromObject(stored);
    read(record);
}

// A new data object holding the record on the object named by the first slot, its handle in the second
// slot (none when the slot names no object of the drawing).
void CreateRecordOn(ScriptArgTable& args, const CuttingListInfo& record)
{
    const MCObjectHandle h = args.Arg(0).GetHandle();
    MCObjectHandle made = nullptr;
    if (h && Host().Document().GetObjectType(h) != ObjectType::kNone) {
        CuttingListInfo copy(record);
        DataObject stored = copy.CreateDataObject();
        if (stored.IsValid()) {
            stored.AttachTo(CADObject(h));
            Host().Undo().AddAfterCreation(stored.GetHandle());
            made = stored.GetHandle();
        }
    }
    args.Arg(1).SetHandle(made);
}

bool CarriesRecordInside(MCObjectHandle container);

// Its own record; a group, frame or worktop through a member, a symbol through its definition; any
// other object when it holds unit records.
bool CarriesCuttingListData(MCObjectHandle object)
{
    if (!object)
        return false;
    if (CADObject(object).HasDataObject(CuttingListInfo::kObjectTag))
        return true;
    const int16_t type = Host().Document().GetObjectType(object);
    if (type == ObjectType::kGroup)
        return CarriesRecordInside(object);
    if (type == ObjectType::kSymbol) {
        const MCObjectHandle definition = Host().Document().GetSymbolDefinition(object);
        return definition && CarriesRecordInside(definition);
    }
    if (type == ObjectType::kPluginObject) {
        const TXString name = VWObjectHandle(object).GetPluginName();
        if (name == "LW Frame" || name == "LW Worktop")
            return CarriesRecordInside(object);
    }
    return KMPIO::IsUnit(object);
}

bool CarriesRecordInside(MCObjectHandle container)
{
    const CADObject owner(container);
    if (CADObject(container).HasDataObject(CuttingListInfo::kObjectTag))
        return true;
    for (CADObject m = owner.GetFirstMember(); m.IsValid(); m = owner.GetNextObject(m))
        if (m.HasDataObject(CuttingListInfo::kObjectTag) || CarriesCuttingListData(m.GetHandle()))
            return true;
    return false;
}

// The defaults of a new record from the favourite file; a missing file or key leaves the default (texts
// are cut to their field by the record).
void ReadRecordDefaults(const TXString& prefs, CuttingListInfo& record)
{
    InitResourcePath();
    LWDefaultsReader reader(GetNameString(kNameMiscPartMaterials) + "\\" + prefs, false);
    if (!reader.IsLoaded())
        return;
    record.SetArticleNo(reader.GetText("STIArtikelNr").c_str());
    record.SetMaterialName(reader.GetText("STIName").c_str());
    for (int edge = 1; edge <= 4; ++edge)
        record.SetEdge(edge, reader.GetText(TXString::Formatted("STIKante%d", edge)).c_str());
    record.SetCovering1(reader.GetText("STIBelag1").c_str());
    record.SetCovering2(reader.GetText("STIBelag2").c_str());
    for (int laminate = 1; laminate <= 3; ++laminate)
        record.SetLaminate(laminate, reader.GetText(TXString::Formatted("STILaminate%d", laminate)).c_str());
    if (reader.GetBool("STIFurnierquer", false))
        record.SetGrain(1);
    else
        record.SetGrainFromText(reader.GetTextDefault("Grain", "0").c_str());
}

}  // namespace

void KmCreateCuttingInfo(ScriptArgTable& args)
{
    PrepareDocument();
    CuttingListInfo record;
    ReadRecordDefaults(TextArg(args, 2), record);
    // A remark of the favourite is never taken over.
    record.SetRemark("");
    record.SetDerived(true);
    // The parts-list flag is the builder's list letter.
    record.SetBuilderFlag(false);
    CreateRecordOn(args, record);
}

void KmAddCuttingInfo(ScriptArgTable&) {}

void KmGetCuttingInfo(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle h = args.Arg(0).GetHandle();
    MCObjectHandle found = nullptr;
    if (h && Host().Document().GetObjectType(h) != ObjectType::kNone)
        found = CADObject(h).GetDataObject(CuttingListInfo::kObjectTag).GetHandle();
    args.Arg(1).SetHandle(found);
}

void KmSetBoardSize(ScriptArgTable& args)
{
    const double first = args.Arg(1).GetReal(), second = args.Arg(2).GetReal(), third = args.Arg(3).GetReal();
    EditRecord(args, [&](CuttingListInfo& record) {
        record.SetLength(first);
        record.SetWidth(second);
        record.SetThickness(third);
    });
}

void KmSetEdgesSize(ScriptArgTable& args)
{
    const double e1 = args.Arg(1).GetReal(), e2 = args.Arg(2).GetReal(), e3 = args.Arg(3).GetReal(),
                 e4 = args.Arg(4).GetReal();
    EditRecord(args, [&](CuttingListInfo& record) { record.SetEdgeThicknesses(e1, e2, e3, e4); });
}

// The group goes by index only (cliSetConGroupIndex): the name is not read, the record is stored anew.
void KmSetConstructionGroup(ScriptArgTable& args)
{
    EditRecord(args, [](CuttingListInfo&) {});
}

void KmGetConstructionGroup(ScriptArgTable& args)
{
    ReadRecord(args, [](const CuttingListInfo&) {});
}

void KmSetComment(ScriptArgTable& args)
{
    const TXString comment = TextArg(args, 1);
    EditRecord(args, [&](CuttingListInfo& record) { record.SetRemark(comment.c_str()); });
}

void KmGetComment(ScriptArgTable& args)
{
    ReadRecord(args, [&](const CuttingListInfo& record) { args.Arg(1).SetString(record.GetRemark()); });
}

// Only the object the script names (never a selection), in one undo step: a cabinet loses its model
// records with them.
void KmRemCuttingInfo(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle h = args.Arg(0).GetHandle();
    if (!h || Host().Document().GetObjectType(h) == ObjectType::kNone)
        return;
    CADObject owner(h);
    if (!owner.HasDataObject(CuttingListInfo::kObjectTag))
        return;
    Host().Undo().AddBeforeChange(h);
    while (owner.HasDataObject(CuttingListInfo::kObjectTag)) {
        DataObject first = owner.GetDataObject(CuttingListInfo::kObjectTag);
        owner.RemoveDataObject(first);
    }
}

void KmSetNumber(ScriptArgTable& args)
{
    const int32_t number = args.Arg(1).GetLongInt();
    EditRecord(args, [&](CuttingListInfo& record) { record.SetQuantity(number); });
}

void KmSetDescription(ScriptArgTable& args)
{
    const TXString description = TextArg(args, 1);
    EditRecord(args, [&](CuttingListInfo& record) { record.SetMaterialName(description.c_str()); });
}

void KmHasCLI(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle h = args.Arg(0).GetHandle();
    args.Result().SetBoolean(h && Host().Document().GetObjectType(h) != ObjectType::kNone &&
                             CarriesCuttingListData(h));
}

void CliCreateEmpty(ScriptArgTable& args)
{
    PrepareDocument();
    CreateRecordOn(args, CuttingListInfo());
}

void CliSetID(ScriptArgTable& args)
{
    const TXString id = TextArg(args, 1);
    EditRecord(args, [&](CuttingListInfo& record) { record.SetArticleNo(id.c_str()); });
}

void CliSetConGroupIndex(ScriptArgTable& args)
{
    const int32_t index = args.Arg(1).GetLongInt();
    EditRecord(args, [&](CuttingListInfo& record) {
        record.SetPartType(int16_t(index));
        record.SetConstructionKind(index);
        record.SetBuilderFlag(false);
    });
}

}  // namespace UnitPluginFunctions
