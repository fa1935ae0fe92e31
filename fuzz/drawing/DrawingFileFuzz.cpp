// Drawing files: whatever loads saves to a file that loads again to the same drawing, the NC machining
// collector reads every group of it without changing the drawing, and every NC object and worktop of it
// draws itself from whatever its fields and records hold without a coordinate that is not finite, also
// after each of an NC object's parameters changed and its buttons were pushed.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "LWNCBoards/machinings/NCMachiningCollector.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/machinings/NCWorkpieceSearch.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "core/settings/Singleton.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "registration/WorktopObjectEvents.h"
#include "worktop/LWWorktop.h"
#include "worktop/LWWorktopDimension.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IPluginObjectEvents.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

std::filesystem::path Folder() { return lwfuzz::ScratchFolder("lw-fuzz-drawing"); }

// Every group below the object, symbol definitions entered once each.
void CollectGroups(MCObjectHandle object, std::vector<MCObjectHandle>& groups, std::vector<MCObjectHandle>& seen)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if (type == ObjectType::kGroup)
            groups.push_back(m);
        MCObjectHandle holder = m;
        if (type == ObjectType::kSymbol) {
            holder = doc.GetSymbolDefinition(m);
            if (!holder)
                continue;
        }
        bool known = false;
        for (MCObjectHandle s : seen)
            known = known || s == holder;
        if (known)
            continue;
        seen.push_back(holder);
        CollectGroups(holder, groups, seen);
    }
}

bool Finite(const WorldPt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// What a reset drew: no point of a line, box, polygon or dimension, nor the height of a body, is NaN or
// infinite.
void CheckDrawn(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m)) {
        WorldPt a, b;
        WorldRect r;
        DimensionGeometry g;
        if (doc.GetLine(m, a, b))
            LW_FUZZ_CHECK(Finite(a) && Finite(b));
        if (doc.GetRectangle(m, r))
            LW_FUZZ_CHECK(Finite(WorldPt(r.left, r.top)) && Finite(WorldPt(r.right, r.bottom)));
        for (int16_t i = 1; i <= doc.GetVertexCount(m); ++i) {
            int16_t type = 0;
            double radius = 0;
            if (doc.GetVertex(m, i, a, type, radius))
                LW_FUZZ_CHECK(Finite(a));
        }
        if (doc.GetDimension(m, g))
            for (const WorldPt& p : g.points)
                LW_FUZZ_CHECK(Finite(p) && std::isfinite(g.startOffset));
        // A body's heights and its profile.
        double bottom = 0, top = 0;
        if (doc.GetExtrudeValues(m, bottom, top)) {
            LW_FUZZ_CHECK(std::isfinite(bottom) && std::isfinite(top));
            CheckDrawn(m);
        }
    }
}

void CollectPluginObjects(MCObjectHandle container, std::vector<MCObjectHandle>& out, int depth)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container); m && depth < 64; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if (type == ObjectType::kPluginObject)
            out.push_back(m);
        else if (type == ObjectType::kGroup)
            CollectPluginObjects(m, out, depth + 1);
    }
}

// A worktop regenerates completely: it answers 0, or -2 for a path it cannot build on.
void RegisterWorktopType(hostdoc::HostDrawing& d)
{
    if (d.IsPluginTypeRegistered(kWorktopObjectName))
        return;
    d.RegisterPluginType(kWorktopObjectName, WorktopParameterFields(), [](MCObjectHandle object) {
        const int16_t result = LWWorktop(VWObjectHandle(object)).Regenerate();
        LW_FUZZ_CHECK(result == 0 || result == -2);
    });
}

// An NC object told of a change of each of its fields and pushed at the contour's two buttons, as the
// palette does: whatever the fields hold, it draws again without a coordinate that is not finite.
void ChangeEveryParameter(hostdoc::HostDrawing& d, MCObjectHandle object)
{
    const TXString type = VWObjectHandle(object).GetPluginName();
    if (!type.BeginsWith("LW NC "))
        return;
    ObjectEventData e;
    e.object = object;
    e.typeName = type.c_str();
    for (int32_t field = 1; field <= 64; ++field) {
        e.event = ObjectEvent::kParameterChanged;
        e.message = field;
        d.SendObjectEvent(e);
    }
    for (int32_t widget : {22, 23, 22}) {
        e.event = ObjectEvent::kButton;
        e.message = widget;
        d.SendObjectEvent(e);
    }
    d.ResetObject(object);
    CheckDrawn(object);
}

// Every NC object and worktop of the drawing drawn anew from whatever its fields and records hold.
void ResetEveryDrawnObject(hostdoc::HostDrawing& d)
{
    RegisterNCObjectTypes();
    RegisterWorktopType(d);
    std::vector<MCObjectHandle> objects;
    for (MCObjectHandle layer = Host().Classes().FirstLayer(); layer; layer = Host().Document().NextObject(layer))
        CollectPluginObjects(layer, objects, 0);
    for (MCObjectHandle object : objects) {
        // Only a registered type draws anew; other objects keep what the file holds.
        if (!Host().PluginObjects().IsPluginTypeRegistered(VWObjectHandle(object).GetPluginName()))
            continue;
        Host().Document().ResetObject(object);
        CheckDrawn(object);
        ChangeEveryParameter(d, object);
    }
}

// The part layout of the drawing's worktops: every workpiece vertex it draws is finite.
void LayOutEveryWorktop()
{
    std::vector<MCObjectHandle> objects;
    for (MCObjectHandle layer = Host().Classes().FirstLayer(); layer; layer = Host().Document().NextObject(layer))
        CollectPluginObjects(layer, objects, 0);
    VWObjectList worktops;
    for (MCObjectHandle object : objects)
        if (VWObjectHandle(object).IsPluginObjectNamed(kWorktopObjectName))
            worktops.Append(VWObjectHandle(object));
    LWWorktopDimension layout;
    layout.CreatePartLayout(worktops, Host().Classes().ActiveLayer());
    if (!layout.GetPartLayer())
        return;
    std::vector<MCObjectHandle> drawn;
    CollectPluginObjects(layout.GetPartLayer(), drawn, 0);
    for (MCObjectHandle object : drawn) {
        const VWPolyLine path(Host().PluginObjects().GetPluginPath(object));
        for (int16_t i = 0; i < path.GetVertexCount(); ++i)
            LW_FUZZ_CHECK(Finite(path.GetVertexPoint(i)));
    }
}

void CollectEveryGroup(const std::string& path)
{
    HeadlessHost& host = lwfuzz::EmptyDrawing();
    std::string error;
    if (!LoadDrawing(host.drawing(), path, error))
        return;
    ResetSingletonRegistry();
    std::vector<MCObjectHandle> groups, seen;
    for (MCObjectHandle layer = Host().Classes().FirstLayer(); layer; layer = Host().Document().NextObject(layer))
        CollectGroups(layer, groups, seen);
    const std::string before = DumpDrawing(host.drawing());
    for (MCObjectHandle group : groups) {
        HasSingleNCWorkpiece(group);
        NCMachiningCollector collector(group);
        collector.GetWorkpieceObjectID();
        if (std::unique_ptr<NCWerkstueck> workpiece = collector.BuildWorkpiece())
            LW_FUZZ_CHECK(workpiece->GetMachiningCount() >= 0);
    }
    // The placed copies of symbols and multi drillings are gone again.
    LW_FUZZ_CHECK(DumpDrawing(host.drawing()) == before);
    ResetEveryDrawnObject(host.drawing());
    LayOutEveryWorktop();
    DestroyAllSingletons();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in = (Folder() / "in.lwd").string(), out = (Folder() / "out.lwd").string();
    LW_FUZZ_CHECK(lwfuzz::WriteInput(in, data, size));
    hostdoc::HostDrawing first;
    std::string error;
    if (!LoadDrawing(first, in, error)) {
        LW_FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::string dump = DumpDrawing(first);
    // A drawing that loaded always saves, and its own file loads back to the same tree.
    LW_FUZZ_CHECK(SaveDrawing(first, out, error));
    hostdoc::HostDrawing second;
    LW_FUZZ_CHECK(LoadDrawing(second, out, error));
    LW_FUZZ_CHECK(DumpDrawing(second) == dump);
    CollectEveryGroup(in);
    return 0;
}
