/*
 * Regenerates objects in bulk. UpdateObjects chooses the list, UpdateObjectsWithProgress wraps the
 * pass in suspended data tracking, an undo event and a progress dialog, and UpdateObjectList does
 * the resets, calling itself for groups. The updated count is passed by reference through the
 * recursion so that nested objects add to the same total.
 */
#include "cabinet/object/UpdateObjects.h"

#include "core/text/ProductName.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/DataTracker.h"
#include "dialogs/VWProgressDialog.h"
#include "hostobjects/records/UnitObjectList.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostUndo.h"

namespace {

constexpr const char* kUpdateUndoName = "Update Objects";

// Closes the undo event on every way out, so that an interrupted pass still undoes as one step.
class UndoEventScope {
public:
    explicit UndoEventScope(const TXString& name) { Host().Undo().BeginUndoEvent(name); }
    ~UndoEventScope() { Host().Undo().EndUndoEvent(); }
    UndoEventScope(const UndoEventScope&) = delete;
    UndoEventScope& operator=(const UndoEventScope&) = delete;
};

std::vector<MCObjectHandle> Handles(const VWObjectList& list)
{
    std::vector<MCObjectHandle> handles;
    handles.reserve(size_t(list.GetCount()));
    for (int32_t i = 0; i < list.GetCount(); ++i)
        handles.push_back(list.GetAt(i).GetHandle());
    return handles;
}

}  // namespace

bool UpdateObjects()
{
    const VWSelection selection;
    if (!selection.IsEmpty())
        return UpdateObjectsWithProgress(Handles(selection));
    const UnitObjectList updatable(TraversalCode::kDrawingAndSymbols);
    std::vector<MCObjectHandle> handles;
    for (int32_t i = 0; i < updatable.GetCount(); ++i)
        handles.push_back(updatable.GetAt(i));
    return UpdateObjectsWithProgress(handles);
}

bool UpdateObjectsWithProgress(const std::vector<MCObjectHandle>& objects)
{
    // Locals are destroyed in reverse order, so the undo event ends while data tracking is still
    // suspended. Keep the guard declared first.
    DataTrackerSuspendGuard suspend;
    UndoEventScope undo(kUpdateUndoName);
    VWProgressDialog progress;
    progress.Open(ExpandProductName(GetDialogTitleString(kTitleUpdateObjects), TXString()));
    progress.SetMeterMaximum(int16_t(objects.size()));
    progress.SetTopText(TXString());
    progress.SetMiddleText(TXString());
    progress.SetBottomText(TXString());
    // The total stays local; the return value is true even when nothing was updated.
    uint16_t count = 0;
    UpdateObjectList(objects, &progress, count);
    progress.Close();
    return true;
}

void UpdateObjectList(const std::vector<MCObjectHandle>& objects, VWProgressDialog* progress, uint16_t& count)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle object : objects) {
        if (!object)
            continue;
        if (doc.GetObjectType(object) == ObjectType::kGroup) {
            // The member chain is walked to its end before a member is reset, so a reset cannot
            // disturb the walk.
            std::vector<MCObjectHandle> members;
            for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m))
                members.push_back(m);
            UpdateObjectList(members, nullptr, count);
            continue;
        }
        if (!IsUnitLikeObject(object))
            continue;
        // The undo system has to see the object before Reset changes it, else undoing could not
        // bring back the earlier state.
        Host().Undo().AddBeforeChange(object);
        VWObjectHandle(object).Reset();
        ++count;
        // Inside a group progress is null, hence the test.
        if (progress) {
            progress->AdvanceMeter(1);
            progress->Refresh();
        }
    }
}

int32_t UpdateObjectsCommand()
{
    return UpdateObjects() ? 1 : 0;
}
