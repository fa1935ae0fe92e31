/*
 * Lets scripts attach a cutting-list record to an object and change single fields of it. The
 * record lives in a data object: CliCreateEmpty makes one and returns its handle, and the setters
 * take that handle as their first argument. Both setters pass a small change function to
 * EditRecord, which does the reading, the undo step and the writing.
 */
#include "cabinet/CuttingListScriptFunctions.h"

#include <functional>

#include "cabinet/UnitPluginFunctions.h"
#include "hostobjects/CADObject.h"
#include "materials/DocumentPreparation.h"
#include "model/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostUndo.h"

namespace UnitPluginFunctions {

namespace {

// The record's data object in a slot; none when the slot names no data object of the drawing.
MCObjectHandle RecordObjectArg(const ScriptArgTable& args, size_t position)
{
    // The null test comes first, so no type is asked of an empty handle.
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
    // Undo must note the object while it still holds the old bytes; up to here the change exists
    // in the local record only.
    Host().Undo().AddBeforeChange(h);
    record.WriteToObject(stored);
}

}  // namespace

void CliCreateEmpty(ScriptArgTable& args)
{
    PrepareDocument();
    const MCObjectHandle h = args.Arg(0).GetHandle();
    // Stays null when the object or the new data object is unusable, and is written out in either
    // case, so the script's variable never keeps an earlier handle.
    MCObjectHandle made = nullptr;
    if (h && Host().Document().GetObjectType(h) != ObjectType::kNone) {
        CuttingListInfo record;
        DataObject stored = record.CreateDataObject();
        if (stored.IsValid()) {
            stored.AttachTo(CADObject(h));
            Host().Undo().AddAfterCreation(stored.GetHandle());
            made = stored.GetHandle();
        }
    }
    args.Arg(1).SetHandle(made);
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
    });
}

}  // namespace UnitPluginFunctions
