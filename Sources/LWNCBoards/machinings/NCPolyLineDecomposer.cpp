/*
 * Converts a drawing object into a chain of contour segments in the caller's list. Polylines go
 * through the host's decompose command and come back as separate pieces, polygons are read vertex
 * by vertex, and other types go straight to the per-object dispatch. The target pointer is set
 * only while a conversion runs; helpers called outside one collect into the scratch list instead.
 */
#include "LWNCBoards/machinings/NCPolyLineDecomposer.h"

#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCPolyLineLog.h"
#include "core/files/DebugTrace.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

namespace {

// Restores the remembered selection when it goes out of scope.
class SelectionKeeper {
public:
    SelectionKeeper() : fSelection() {}
    ~SelectionKeeper() { VWSelection::SelectOnly(fSelection); }

private:
    VWSelection fSelection;
};

}  // namespace

TXString NCPolyLineDecomposer::GetDecomposeCommandName()
{
    // The host looks the command up by name, so the localized resource text comes first and the
    // English name serves only when that text is empty.
    const TXString name = GetDialogCommonString(kCommonDecompose);
    return name.IsEmpty() ? TXString("Decompose") : name;
}

void NCPolyLineDecomposer::Decompose(NCPolyLineSegmentList& target, MCObjectHandle object)
{
    fTarget = &target;
    IHostDocument& doc = Host().Document();
    const int16_t type = object ? doc.GetObjectType(object) : ObjectType::kNone;
    if (type == ObjectType::kPolyline)
        DecomposeByCommand(object);
    else if (type == ObjectType::kPolygon)
        AddVertexLines(object, nullptr);
    else
        AddObject(object);
    // Must run before closing: the closing line joins the chain's end to its start, so it has to
    // see the final segment order.
    if (type == ObjectType::kPolyline)
        target.Reverse();
    if (object && doc.IsClosed(object))
        target.Close();
    LogPolyLine(target);
    // Dropped so that a later direct call cannot write into a list the caller may have destroyed.
    fTarget = nullptr;
}

void NCPolyLineDecomposer::AddObject(MCObjectHandle object)
{
    NCPolyLineSegmentList& target = fTarget ? *fTarget : fScratch;
    IHostDocument& doc = Host().Document();
    const int16_t type = object ? doc.GetObjectType(object) : ObjectType::kNone;
    switch (type) {
    case ObjectType::kLine: {
        WorldPt p, q;
        doc.GetLine(object, p, q);
        const NCPolyLineSegment segment(p, q);
        if (segment.IsValid())
            target.Append(segment);
        else
            DebugTrace("Invalid NCPolyLineSegment");
        break;
    }
    case ObjectType::kPolygon:
    case ObjectType::kPolyline: {
        // Collected separately so that the whole run can be turned to fit the target's end before
        // it is appended.
        NCPolyLineSegmentList pieces;
        AddVertexLines(object, &pieces);
        if (!pieces.IsEmpty()) {
            target.OrientToAppend(pieces);
            target.AppendAll(pieces);
        }
        break;
    }
    case ObjectType::kArc: {
        WorldRect box;
        double start = 0, sweep = 0;
        doc.GetArc(object, box, start, sweep);
        // The radius is half the box width: a box 40 wide gives 20.
        const NCPolyLineSegment segment(start, sweep, box.Center(), box.Width() / 2);
        if (segment.IsValid())
            target.Append(segment);
        else
            DebugTrace("Invalid NCPolyLineSegment");
        break;
    }
    default:
        LogInvalidObjectType(type);
        break;
    }
}

// Vertices count from 1, and bulges are ignored, so curves become chords. Four distinct corners of
// a square give three lines; the fourth comes from closing the chain.
void NCPolyLineDecomposer::AddVertexLines(MCObjectHandle object, NCPolyLineSegmentList* list)
{
    NCPolyLineSegmentList& into = list ? *list : fTarget ? *fTarget : fScratch;
    IHostDocument& doc = Host().Document();
    const int16_t n = doc.GetVertexCount(object);
    WorldPt previous;
    int16_t type = 0;
    double radius = 0;
    if (n > 0)
        doc.GetVertex(object, 1, previous, type, radius);
    for (int16_t i = 2; i <= n; ++i) {
        WorldPt p;
        doc.GetVertex(object, i, p, type, radius);
        const NCPolyLineSegment segment(previous, p);
        if (segment.IsValid())
            into.Append(segment);
        else
            DebugTrace("Invalid NCPolyLineSegment");
        previous = p;
    }
}

void NCPolyLineDecomposer::DecomposeByCommand(MCObjectHandle object)
{
    const TXString command = GetDecomposeCommandName();
    // Declared before the deselection so that it holds the user's selection, and restores it on
    // the early return too.
    SelectionKeeper keeper;
    IHost& host = Host();
    host.Traversal().DeselectAll();
    const MCObjectHandle copy = host.Document().DuplicateObject(object);
    if (!copy)
        return;
    if (const MCObjectHandle layer = host.Classes().ActiveLayer())
        host.Document().AddToContainer(copy, layer);
    host.Document().SetSelected(copy, true);

    const int32_t result = host.Application().RunHostCommand(command, 0);
    if (result != 0)
        LogDecomposeError(int16_t(result));

    // A polyline among the pieces is read by its vertices, not decomposed again, so this cannot
    // recurse.
    host.Traversal().Traverse(TraversalCode::kSelected, [this](MCObjectHandle piece) {
        AddObject(piece);
        return false;
    });
    VWSelection pieces;
    pieces.DeleteAll(true);
}
