/*
 * Writes the selected objects and what is nested in them to a text file, one line per object, and
 * has the system open it. The command collects the handles, DumpObjectsToFile opens the writer,
 * and DumpObject walks each tree with a stack of its own. ObjectTreeLine builds each line and
 * takes the part about attached data objects from RecordsPart.
 */
#include "tools/ObjectTreeDump.h"

#include <algorithm>

#include "core/text/CharsetConversion.h"
#include "core/settings/HostInformation.h"
#include "core/files/LWFileWriter.h"
#include "core/files/SystemOpen.h"
#include "exchange/services/HostDocumentServices.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWSelection.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/RecordTag.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"
#include "tools/MaintenanceCommands.h"

namespace {

// The undo method the host is told before a command that changes nothing.
constexpr int16_t kUndoMethodNone = 21;

IHostDocument& Doc() { return Host().Document(); }

// The attached records' part of a line, in the order of the object's list.
std::string RecordsPart(MCObjectHandle object)
{
    std::string part;
    bool summarised = false;
    TXString summary;
    for (MCObjectHandle aux = Host().Records().FirstAuxObject(object); aux; aux = Doc().NextObject(aux)) {
        if (Doc().GetObjectType(aux) != ObjectType::kDataObject)
            continue;
        const uint32_t tag = Host().Records().GetDataObjectTag(aux);
        // Data objects are told apart in two steps. A foreign tag is shown as DO<...>; under the
        // shared object tag, the record's own tag decides between FO<...> and the cutting-list
        // summary.
        if (tag != CuttingListInfo::kObjectTag) {
            part += " DO<" + FourCharCodeToText(tag).bytes() + ">";
            continue;
        }
        const uint32_t recordTag = ReadRecordTag(DataObject(0, aux));
        if (recordTag != CuttingListInfo::kTag) {
            part += " FO<" + FourCharCodeToText(recordTag).bytes() + ">";
            continue;
        }
        // Every cutting-list record shows the summary of the object's first one.
        if (!summarised) {
            CuttingListInfo record;
            CNCInfo nc;
            ReadFirstCuttingListInfo(object, record, nc);
            CuttingListSummary(summary, record, object);
            summarised = true;
        }
        part += " CLI:\"" + summary.bytes() + "\"";
    }
    return part;
}

}  // namespace

TXString ObjectTreeDumpPath() { return GetTempFolder() + "ObjTree1.txt"; }

void CuttingListSummary(TXString& text, const CuttingListInfo& record, MCObjectHandle object)
{
    text = Host().Classes().GetClassName(Doc().GetClassIndex(object)) + " / " + record.GetArticleNo();
    ConvertBytesToWindowsCharset(text.bytes().data());
}

std::string ObjectTreeLine(MCObjectHandle object, int depth)
{
    const int16_t type = Doc().GetObjectType(object);
    // The clamp also keeps a negative depth from turning into a huge count when cast to size_t. A
    // depth of 30 gives 24 tabs.
    std::string line(size_t(std::clamp(depth, 0, kObjectTreeMaxTabs)), '\t');
    line += GetObjectTypeName(type).bytes() + TXString::Formatted(" %lx", (unsigned long)(uintptr_t)object).bytes();
    TXString name = Doc().GetObjectName(object);
    // A plug-in object without a name of its own shows its plug-in's name; other unnamed objects
    // get no bracket at all.
    if (name.IsEmpty() && type == ObjectType::kPluginObject)
        name = VWObjectHandle(object).GetPluginName();
    if (!name.IsEmpty())
        line += " [" + name.bytes() + "]";
    const int32_t classIndex = Doc().GetClassIndex(object);
    if (classIndex != kNoneClassIndex)
        line += TXString::Formatted("  <%ld ", long(classIndex)).bytes() + Host().Classes().GetClassName(classIndex).bytes() + ">";
    line += RecordsPart(object);
    return line;
}

void DumpObject(LWFileWriter& file, MCObjectHandle object, int depth)
{
    // Pending cursors: an object, its depth and whether its following siblings come after it. The walk
    // needs no recursion, so no depth of nesting overflows it.
    struct Cursor {
        MCObjectHandle object;
        int depth;
        bool siblings;
    };
    // The start object is pushed without its siblings, so the objects beside it in the drawing are
    // not written.
    std::vector<Cursor> pending{{object, depth, false}};
    std::vector<MCObjectHandle> path;  // the objects above the one written, by depth from the start
    while (!pending.empty()) {
        const Cursor cursor = pending.back();
        pending.pop_back();
        if (!cursor.object)
            continue;
        // Pushed before the object's own contents: the last cursor pushed is taken first, so the
        // next sibling comes up only after the whole subtree is written.
        if (cursor.siblings)
            pending.push_back({Doc().NextObject(cursor.object), cursor.depth, true});
        const int16_t type = Doc().GetObjectType(cursor.object);
        // An object of this type is left out with its contents, but its siblings are already
        // pending and still get written.
        if (type == ObjectType::kNone)
            continue;
        file.WriteLine(ObjectTreeLine(cursor.object, cursor.depth));
        // Cuts the path back to the ancestors of this object. At two levels below the start it
        // keeps two handles, and the object itself becomes the third.
        path.resize(size_t(std::max(cursor.depth - depth, 0)));
        path.push_back(cursor.object);
        // The first member may be null; the check after the pop drops such a cursor.
        pending.push_back({Doc().FirstMember(cursor.object), cursor.depth + 1, true});
        if (type == ObjectType::kSymbol) {
            const MCObjectHandle definition = Doc().GetSymbolDefinition(cursor.object);
            // A definition already on the path is being expanded at this moment, and following it
            // again would never end. If definition D holds an instance S of D, the path at S is D,
            // S, so D is not pushed. Pushed after the members, a definition is written before
            // them, and without siblings, so that other definitions stay out.
            if (std::find(path.begin(), path.end(), definition) == path.end())
                pending.push_back({definition, cursor.depth + 1, false});
        }
    }
}

void DumpObjectsToFile(const std::vector<MCObjectHandle>& objects)
{
    const TXString path = ObjectTreeDumpPath();
    LWFileWriter file;
    // Open answers 0 for success.
    if (file.Open(path) == 0) {
        for (MCObjectHandle object : objects) {
            DumpObject(file, object, 0);
            file.WriteEOL();
        }
        file.Close();
    }
    OpenFileWithSystem(path);
}

int32_t DumpObjectTreeCommand()
{
    Host().Undo().SetUndoMethod(kUndoMethodNone);
    Host().Undo().NameUndoStep("Dump Object Tree");
    // With nothing selected the list stays empty, and an empty dump file is still written and
    // opened.
    std::vector<MCObjectHandle> objects;
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        objects.push_back(selection.GetAt(i).GetHandle());
    DumpObjectsToFile(objects);
    return 0;
}
