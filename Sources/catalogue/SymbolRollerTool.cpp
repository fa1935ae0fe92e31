/*
 * Runs the symbol roller from one host event to the next. A tool object takes its state from the
 * tool data block when built and writes it back when destroyed. Mouse moves and clicks share one
 * path: find where the run ends, collect the store's candidates for the stretch to the pointer,
 * then show or place one of them. The tool points and the objects of the run advance together, so
 * code that takes back a point has to decide whether the last object goes too.
 */
#include "catalogue/SymbolRollerTool.h"

#include <cmath>
#include <new>

#include "catalogue/SymbolRollerCache.h"
#include "catalogue/SymbolRollerDialogs.h"
#include "catalogue/SymbolRollerPreferences.h"
#include "core/files/DebugTrace.h"
#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "LWNCBoards/export/KeyStates.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostTools.h"

namespace {

// Degrees in one radian, about 57.3; turns the result of atan2 into degrees.
constexpr double kRadian = 180.0 / 3.14159265358979323846;
constexpr size_t kHelpTextMax = 255;
constexpr int32_t kGroupPrevious = 1;
constexpr int32_t kGroupNext = 2;

// Applied to each point read from the host, so in plan view neither the run's start nor the
// comparison of pointer positions depends on a height.
void Flatten(WorldPt3& point)
{
    if (Host().Classes().GetViewMode() == kViewModePlan)
        point.z = 0;
}

bool NearlyEqual3(const WorldPt3& a, const WorldPt3& b)
{
    return IsNearlyEqual(a.x, b.x) && IsNearlyEqual(a.y, b.y) && IsNearlyEqual(a.z, b.z);
}

void EnableCycling()
{
    const bool cycling = SymbolRollerPreferences::IsCyclingByModeBar();
    Host().Tools().EnableModeGroup(kGroupPrevious, cycling);
    Host().Tools().EnableModeGroup(kGroupNext, cycling);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tool data and tool points

SymbolRollerToolData* SymbolRollerToolData::Init(void* block)
{
    if (!block)
        return nullptr;
    SymbolRollerToolData* data = new (block) SymbolRollerToolData();
    data->outlineCache.Init();
    return data;
}

void SymbolRollerToolData::Dispose(SymbolRollerToolData* data)
{
    if (!data)
        return;
    data->records.clear();
    data->libraryEntries.clear();
    // The object was built by placement new in memory the host owns, so its destructor is called
    // by hand; delete would also try to free the block.
    data->~SymbolRollerToolData();
}

int32_t GetToolPointCount() { return Host().Tools().GetToolPointCount(); }

WorldPt3 GetToolPoint(int32_t index)
{
    WorldPt3 point(0, 0, 0);
    Host().Tools().GetToolPoint(index, point);
    Flatten(point);
    return point;
}

WorldPt3 GetCurrentToolPoint()
{
    WorldPt3 point(0, 0, 0);
    Host().Tools().GetCurrentToolPoint(point);
    Flatten(point);
    return point;
}

void PopToolPoint() { Host().Tools().PopLastToolPoint(); }

// ---------------------------------------------------------------------------------------------
// Tool

SymbolRollerTool::SymbolRollerTool(SymbolRollerToolData* data) : fData(data)
{
    fFeedback.point = WorldPt3();
    // Has to be asked before any ordinary preference getter runs: that would create the record,
    // and Activate would then skip the configuration file.
    fPreferencesStored = SymbolRollerPreferences::IsStoredInDocument();
    // Without tool data there is no store and nothing is written back, which is why later code
    // tests fStore and fData before using them.
    if (!data)
        return;
    fStore.reset(CreateSymbolRollerStore());
    fStore->SetEntries(&data->libraryEntries);
    fObjects.RestoreFrom(data->records);
    data->outlineCache.CopyTo(fOutlineCache);
    fRemoveOnPop = data->removeOnPop;
    fConstrainAlongFirstAngle = data->constrainAlongFirstAngle;
    fCycleIndex = data->cycleIndex;
    fFeedback = data->feedback;
}

SymbolRollerTool::~SymbolRollerTool()
{
    if (!fData)
        return;
    // Mirrors the constructor: state that has to survive the event must be both read there and
    // written here.
    if (fStore)
        fStore->SaveEntries(fData->libraryEntries);
    fObjects.SaveTo(fData->records);
    fOutlineCache.CopyTo(fData->outlineCache);
    fData->removeOnPop = fRemoveOnPop;
    fData->constrainAlongFirstAngle = fConstrainAlongFirstAngle;
    fData->cycleIndex = fCycleIndex;
    fData->feedback = fFeedback;
}

// A library counts as usable once a path is set, whether or not it can be read; the all-folders
// and single-folder sources need at least one symbol. The remaining sources pass unchecked.
bool SymbolRollerTool::IsSourceUsable() const
{
    const int32_t source = SymbolRollerPreferences::GetSource();
    if (source == kRollerSourceLibrary)
        return !SymbolRollerPreferences::GetLibraryPath().IsEmpty();
    if (source == kRollerSourceAllFolders || source == kRollerSourceFolder)
        return SymbolRollerObjectStore::IsSourceNonEmpty();
    return true;
}

void SymbolRollerTool::RecreateStore()
{
    // Unlike in the constructor, the new store is not handed the entries kept in the tool data; it
    // is filled afresh, and the destructor saves what it then holds.
    fStore.reset(CreateSymbolRollerStore());
    fStore->Fill();
}

int32_t SymbolRollerTool::Activate()
{
    fObjects.Clear();
    // Only a document without stored settings takes its start values from the configuration file,
    // and only if the library's cache exists or can be built.
    if (!fPreferencesStored) {
        LWConfigurationsReader reader("SymbolRoller.txt", true);
        const TXString path = reader.GetText("LibraryPath");
        if (!path.IsEmpty() && SymbolRollerCache(path).BuildIfMissing()) {
            {
                // The inner block ends before RecreateStore, because the values reach the
                // document's record only when this object is destroyed.
                SymbolRollerPreferences preferences;
                preferences.fLibraryPath = path;
                preferences.fSource = kRollerSourceLibrary;
                preferences.fConstrainAlongFirstAngle =
                    reader.GetBool("ConstrainAlongFirstAngle", preferences.fConstrainAlongFirstAngle);
                preferences.fUsePIOsOnly = reader.GetBool("UsePIOsOnly", preferences.fUsePIOsOnly);
            }
            RecreateStore();
        }
    }
    int32_t result = 0;
    // The dialog appears only if the source is unusable, and only once. Cancelling it gives -1,
    // and so does confirming it with a source that is still unusable.
    if (!IsSourceUsable() && (!EditPreferences() || !IsSourceUsable()))
        result = -1;
    if (result == 0 && fStore)
        fStore->Fill();
    return result;
}

void SymbolRollerTool::SetUpModeBar()
{
    IHostTools& tools = Host().Tools();
    tools.AddModeImageButton("lindwerk/Frontend/SymbolRollerPrevious.png");
    tools.AddModeImageButton("lindwerk/Frontend/SymbolRollerNext.png");
    tools.AddModeImageButton("Vectorworks/ModeViewBar/Options.png");
    EnableCycling();
}

// False means only that the dialog was cancelled. A library whose cache cannot be built resets the
// source to all folders and still answers true, so Activate checks the source again.
bool SymbolRollerTool::EditPreferences()
{
    SymbolRollerPreferencesDialog dialog;
    if (!dialog.Run())
        return false;
    Host().Tools().ToolSettingsChanged();
    fConstrainAlongFirstAngle = SymbolRollerPreferences::GetConstrainAlongFirstAngle();
    bool usable = true;
    if (SymbolRollerPreferences::GetSource() == kRollerSourceLibrary)
        usable = SymbolRollerCache(SymbolRollerPreferences::GetLibraryPath()).BuildIfMissing();
    if (usable)
        RecreateStore();
    else
        SymbolRollerPreferences::SetSource(kRollerSourceAllFolders);
    EnableCycling();
    return true;
}

// Follows the objects' own ends, not the clicks; only the first click counts as a position. With
// three points and one object A, during the third click, GetLastPoint passes n = 2 and gives the
// end of A. Points without an object are skipped, and n of 1 or less gives the first point.
WorldPt3 SymbolRollerTool::GetChainEnd(int32_t n) const
{
    WorldPt3 point = GetToolPoint(0);
    for (int32_t i = 1; i <= n - 1; ++i)
        if (size_t(i - 1) < fObjects.GetCount())
            fObjects.Get(i - 1)->AdvanceToEnd(point);
    return point;
}

// When constrained, each segment takes over the direction of the object before it, so the
// pointer's direction matters only for the first. Otherwise from (0, 0) to (100, 100) gives 45
// degrees.
double SymbolRollerTool::GetSegmentAngle(const WorldPt3& last, const WorldPt3& next) const
{
    if (fConstrainAlongFirstAngle && !fObjects.IsEmpty())
        return fObjects.GetLastDirectionAngle();
    return std::atan2(next.y - last.y, next.x - last.x) * kRadian;
}

void SymbolRollerTool::CollectCandidates(SymbolRollerObjectList& list, const WorldPt3& last, const WorldPt3& next)
{
    if (fStore)
        fStore->GetObjectsForSegment(list, last, next, GetSegmentAngle(last, next));
}

int32_t SymbolRollerTool::AddPoint()
{
    DebugTrace("Adding ToolPoint...................");
    bool done = false;
    // The clicked point is already counted here; the first click only fixes the start and has no
    // segment to fill.
    if (GetToolPointCount() >= 2) {
        const WorldPt3 last = GetLastPoint();
        const WorldPt3 next = GetToolPoint(GetToolPointCount() - 1);
        SymbolRollerObjectList candidates;
        AbstractSymbolRollerObject* added = nullptr;
        // With Shift the dialog offers all objects of the store, whatever the distance, even when
        // cycling by the mode bar is set.
        if (GetShiftKeyState() & 0xFF) {
            if (fStore)
                fStore->GetAllObjects(candidates);
            AbstractSymbolRollerObject* chosen = nullptr;
            ChooseSymbolRollerObject(candidates, chosen, done);
            // The candidates go with this event: the run gets an object of its own at the end of the run.
            if (chosen)
                added = new SymbolRollerObject(*chosen, last);
            else
                PopToolPointKeepingObjects();
        } else {
            CollectCandidates(candidates, last, next);
            added = ChooseCandidate(candidates, last, done);
        }
        if (added) {
            // The list takes ownership, and PlaceLast works on its last entry, so appending comes
            // first. The remembered feedback belonged to the segment just filled and is dropped.
            fObjects.Append(added);
            fObjects.PlaceLast();
            fFeedback = SymbolRollerFeedbackState();
        }
    }
    return done ? kDoneAnswer : 0;
}

// Answers a new object that the caller owns, since the candidates die with the caller's list. No
// candidates gives null and leaves the tool point; a choice that yields nothing takes the point
// back.
AbstractSymbolRollerObject* SymbolRollerTool::ChooseCandidate(SymbolRollerObjectList& candidates, const WorldPt3& last,
                                                              bool& done)
{
    if (candidates.GetCount() == 1)
        return candidates.Get(0)->CloneAt(last);
    if (candidates.IsEmpty())
        return nullptr;
    if (AbstractSymbolRollerObject* picked = PickCandidate(candidates, done))
        return new SymbolRollerObject(*picked, last);
    PopToolPointKeepingObjects();
    return nullptr;
}

AbstractSymbolRollerObject* SymbolRollerTool::PickCandidate(SymbolRollerObjectList& candidates, bool& done)
{
    if (SymbolRollerPreferences::IsCyclingByModeBar()) {
        const int32_t count = int32_t(candidates.GetCount());
        // An index outside the list means the last candidate: of three, both -1 and 3 give number
        // 2. The stored index is left as it is.
        return candidates.Get(fCycleIndex < 0 || fCycleIndex >= count ? count - 1 : fCycleIndex);
    }
    AbstractSymbolRollerObject* chosen = nullptr;
    ChooseSymbolRollerObject(candidates, chosen, done);
    return chosen;
}

void SymbolRollerTool::PopToolPointKeepingObjects()
{
    // The flag goes into the tool data, not into this object's member, because a pop event is
    // handled by another tool object that reads it from there. The point taken back never got a
    // symbol, so the run's last one must stay.
    if (fData)
        fData->removeOnPop = false;
    PopToolPoint();
    if (fData)
        fData->removeOnPop = true;
}

void SymbolRollerTool::PopPoint()
{
    if (!fRemoveOnPop)
        return;
    fObjects.RemoveLast();
    if (fObjects.IsEmpty())
        SetIdleHelpText();
}

void SymbolRollerTool::Complete()
{
    // Finishing needs the objects, so it comes before Clear destroys them.
    fObjects.FinishAll();
    fObjects.Clear();
    fCycleIndex = 0;
    SetIdleHelpText();
}

void SymbolRollerTool::Deactivate() { fOutlineCache.Release(); }

void SymbolRollerTool::CycleNext()
{
    DebugTrace("Cycling Next");
    // Keeps the index from before the step, so UpdateFeedback sees a difference and collects the
    // candidates again even if the pointer has not moved. The new index may leave the range;
    // DrawFeedback, which knows the count, wraps it.
    fFeedback.index = fCycleIndex;
    ++fCycleIndex;
}

void SymbolRollerTool::CyclePrevious()
{
    DebugTrace("Cycling Previous");
    fFeedback.index = fCycleIndex;
    --fCycleIndex;
}

void SymbolRollerTool::MouseMove() { UpdateFeedback(GetCurrentToolPoint()); }

void SymbolRollerTool::UpdateFeedback(const WorldPt3& point)
{
    if (GetToolPointCount() == 0)
        return;
    const WorldPt3 last = GetEndPoint();
    // A pointer exactly on the end of the run gives neither a distance nor a direction.
    if (last == point)
        return;
    // With the same position and index the cached outline still holds, which saves asking the
    // store again.
    if (fFeedback.point.IsSet() && NearlyEqual3(fFeedback.point, point) && fFeedback.index == fCycleIndex)
        RedrawFeedback(last);
    else
        DrawFeedback(last, point);
}

void SymbolRollerTool::DrawFeedback(const WorldPt3& last, const WorldPt3& point)
{
    DebugTrace("DrawFeedback...................");
    SymbolRollerObjectList candidates;
    CollectCandidates(candidates, last, point);
    const int32_t count = int32_t(candidates.GetCount());
    DebugTrace("Got Objects %d", count);
    // Wraps in both directions: with three candidates 3 becomes 0 and -1 becomes 2. With none the
    // index can stay at -1, but the return below comes before its use.
    if (fCycleIndex >= count)
        fCycleIndex = 0;
    if (fCycleIndex < 0)
        fCycleIndex = int16_t(count - 1);
    if (count == 0) {
        SetIdleHelpText();
        return;
    }
    DebugTrace("Drawing Feedback for %d Objects", count);
    AbstractSymbolRollerObject* shown = candidates.Get(fCycleIndex);
    // The candidates are gone when this function ends, so whatever a later RedrawFeedback needs is
    // kept in the outline cache and in fFeedback.
    fOutlineCache.Refresh(*shown);
    fFeedback.point = point;
    fFeedback.angle = shown->GetAngle();
    fFeedback.several = count > 1;
    DebugTrace("Show object %d", fCycleIndex);
    DebugTrace("Feedback %s @(%.2f, %.2f, %.2f) Angle %2.2f", shown->GetName().c_str(), last.x, last.y, last.z,
               fFeedback.angle);
    RedrawFeedback(last);
    SetFeedbackHelpText(candidates);
}

void SymbolRollerTool::RedrawFeedback(const WorldPt3& last)
{
    fOutlineCache.Draw(WorldPt(last.x, last.y), fFeedback.angle);
    if (!fFeedback.several)
        return;
    WorldRect rect(0, 0, 0, 0);
    fOutlineCache.GetBounds(rect);
    // The cached bounds are relative to the symbol's origin and not turned; they are only moved
    // here, and DrawChoiceMarkers turns its corners about the same point.
    rect = WorldRect(rect.top + last.y, rect.left + last.x, rect.bottom + last.y, rect.right + last.x);
    DrawChoiceMarkers(rect, fFeedback.angle, last);
}

void SymbolRollerTool::DrawChoiceMarkers(const WorldRect& rect, double angle, const WorldPt3& last)
{
    const SymbolRollerFeedbackContext context;
    // A zero width would make the loop's step zero, and it would never end.
    if (rect.IsEmpty() || rect.Width() == 0)
        return;
    const WorldPt c = rect.Center();
    const double w = rect.Width() / 20;
    const double h = rect.Height() / 20;
    const WorldPt centre(last.x, last.y);
    IHostTools& tools = Host().Tools();
    // Draws three markers around the centre. A width of 100 gives w = 5 and centres at -15, 0 and
    // +15 from the middle; with a height of 40, h is 2 and each marker is 7 wide and 4 high.
    for (double x = c.x - 2 * w - w; x <= c.x + 2 * w + w; x += 2 * w + w) {
        // The right edge steps by the height's twentieth, the left by the width's.
        const WorldPt corners[4] = {RotateAbout(WorldPt(x - w, c.y + h), centre, angle),
                                    RotateAbout(WorldPt(x + h, c.y + h), centre, angle),
                                    RotateAbout(WorldPt(x + h, c.y - h), centre, angle),
                                    RotateAbout(WorldPt(x - w, c.y - h), centre, angle)};
        for (int k = 0; k < 4; ++k) {
            const WorldPt& a = corners[k];
            // The modulo joins the fourth corner to the first and closes the outline.
            const WorldPt& b = corners[(k + 1) % 4];
            tools.DrawFeedbackLine(WorldPt3(a.x, a.y, 0), WorldPt3(b.x, b.y, 0));
        }
    }
}

// Needs at least one candidate and an index within the list; DrawFeedback ensures both before
// calling.
void SymbolRollerTool::SetFeedbackHelpText(const SymbolRollerObjectList& candidates)
{
    TXString names;
    for (size_t i = 0; i < candidates.GetCount(); ++i) {
        if (i > 0)
            names += ", ";
        names += candidates.Get(int32_t(i))->GetName();
    }
    int16_t id = kCtlRollerHelpSingle;
    if (candidates.GetCount() >= 2)
        id = SymbolRollerPreferences::IsCyclingByModeBar() ? kCtlRollerHelpCycling : kCtlRollerHelpChoice;
    TXString text = GetControlString(id);
    text.ReplaceExact("%OBJECTLIST%", names.bytes());
    text.ReplaceExact("%OBJECT%", candidates.Get(fCycleIndex)->GetName().bytes());
    // Cut only after the names are filled in, since their number and length decide how long the
    // text gets.
    if (text.GetLength() > kHelpTextMax)
        text = text.Left(kHelpTextMax);
    Host().Tools().SetHelpText(text);
}

void SymbolRollerTool::SetIdleHelpText() { Host().Tools().SetHelpText(GetControlString(kCtlRollerIdleHelp)); }
