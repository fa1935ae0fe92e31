/*
 * Assembles the hinge dialog for one door or leaf from a list of panes, runs it, and works out the
 * overlay that limits the hinge lists. One Build method must fill the pane list before Run, as it
 * also picks the settings file that reading and writing use. From then on the dialog keeps no
 * fitting values itself: setup, events, input checks, OK and settings are loops over the panes in
 * list order. The free functions at the end choose the build from the door kind and derive
 * overlay, pair flag and opening side from the door node.
 */
#include "fittings/doors/BaenderDialog.h"

#include <algorithm>
#include <utility>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/BeschlaegeFilter.h"
#include "fittings/doors/AnschlagTabView.h"
#include "fittings/doors/BaenderPresets.h"
#include "fittings/doors/FuehrungTabView.h"
#include "fittings/doors/HingeStrings.h"
#include "fittings/doors/MittelscharnierTabView.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

}  // namespace

BaenderDialog::BaenderDialog(CabinetUnit* unit, FrontNode* node, uint32_t componentCode, int32_t leafCode,
                             double doorValue, int32_t usage, bool pair, int32_t openingSide)
    : fUnit(unit),
      fNode(node),
      fComponentCode(componentCode),
      fUsage(usage),
      fLeafCode(leafCode),
      fDoorValue(doorValue),
      fPair(pair),
      fOpeningSide(openingSide)
{
}

BaenderDialog::~BaenderDialog()
{
    // The dialog owns its panes through raw pointers. The hinge pane is also an entry of this
    // list, so it needs no delete of its own.
    for (auto it = fPanes.rbegin(); it != fPanes.rend(); ++it)
        delete *it;
}

void BaenderDialog::BuildHingesOnly(double doorOverlay)
{
    fHingePane = new AnschlagTabView(fUnit, fComponentCode, fNode, fLeafCode, fDoorValue, fUsage);
    // The overlay has to be set before InitPanes, so that it is already there when the pane's Init
    // runs.
    fHingePane->SetDoorOverlay(doorOverlay);
    fPanes.push_back(fHingePane);
    InitPanes(kHingesOnlySettings);
}

void BaenderDialog::BuildFreeFold()
{
    AddFoldingPanes();
    InitPanes(kFreeFoldSettings);
}

void BaenderDialog::BuildFixedFold(double doorOverlay)
{
    fHingePane = new AnschlagTabView(fUnit, fComponentCode, fNode, fLeafCode, fDoorValue, fUsage);
    fHingePane->SetDoorOverlay(doorOverlay);
    // Pushed ahead of the folding panes because list order becomes tab order: the hinge tab comes
    // first.
    fPanes.push_back(fHingePane);
    AddFoldingPanes();
    InitPanes(kFixedFoldSettings);
}

void BaenderDialog::AddFoldingPanes()
{
    auto* top = new FuehrungObenTabView(fUnit, fComponentCode, fNode, fLeafCode, fDoorValue, fUsage);
    auto* bottom = new FuehrungUntenTabView(fUnit, fComponentCode, fNode, fLeafCode, fDoorValue, fUsage);
    // Both runner panes get the pair flag and opening side here, before InitPanes; the centre
    // hinge pane takes neither.
    top->SetDoorContext(false, fPair, fOpeningSide);
    bottom->SetDoorContext(false, fPair, fOpeningSide);
    fPanes.push_back(top);
    fPanes.push_back(bottom);
    fPanes.push_back(new MittelscharnierTabView(fUnit, fComponentCode, fNode, fLeafCode, fDoorValue, fUsage));
}

// Last step of each build, once the list is complete: a pane added later would miss both its
// dialog pointer and its Init. Each build has its own settings file, as the panes that read and
// write it differ.
void BaenderDialog::InitPanes(const char* settingsFile)
{
    for (BeschlaegeTabView* pane : fPanes) {
        pane->SetDialog(this);
        pane->Init();
    }
    fSettingsFile = settingsFile;
}

int32_t BaenderDialog::CreateLayout()
{
    fDialogId = Layouts().CreateResizableLayout(GetDialogTitleString(hingestrings::kTitleHinges), false,
                                                GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel),
                                                true, true);
    // Every pane learns the dialog id before any items are created, in the tabbed and the
    // single-pane form alike.
    for (BeschlaegeTabView* pane : fPanes)
        pane->SetDialogId(fDialogId);
    // A lone hinge pane puts its items straight into the dialog, without a tab control. With the
    // folding panes there are three or four entries, and CreateTabs takes over.
    if (fPanes.size() < 2) {
        if (fHingePane) {
            fHingePane->BuildItems(fDialogId, false);
            fHingePane->ApplyResizing(fDialogId);
        }
    } else {
        CreateTabs(fDialogId);
    }
    return fDialogId;
}

void BaenderDialog::CreateTabs(int32_t d)
{
    Layouts().CreateTabControl(d, kTabControl);
    Layouts().SetFirstLayoutItem(d, kTabControl);
    Layouts().SetEdgeBinding(d, kTabControl, true, true, true, true);
    for (BeschlaegeTabView* pane : fPanes) {
        // The group number CreatePane returns is what ties the pane to its tab, so the pane must
        // be created before it can be added and bound.
        const int16_t group = pane->CreatePane(d);
        pane->AddToTabControl(d, kTabControl, group);
        pane->SetEdgeBinding(d, group, true, true, true, true);
    }
}

// The base class goes first and gets item by reference, so the tests below see the value it left
// there. Every pane receives every event, whichever tab is in front, and must pick out its own
// items.
void BaenderDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    for (BeschlaegeTabView* pane : fPanes)
        pane->DispatchEvent(item, data);
    // Settings are written for item 1 and item 2 alike, independently of OnOK, which saves the
    // fittings.
    if (item == 1 || item == 2)
        WriteSettings();
    // The timer starts only at setup, when fDialogId already holds the id from CreateLayout.
    if (item == kSetupEvent)
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
}

void BaenderDialog::InitItems()
{
    // Settings come last, so the panes read them with the current fittings loaded and the list
    // columns in place.
    LoadCurrentFittings();
    AddListColumns();
    ReadSettings();
}

void BaenderDialog::LoadValues()
{
    for (BeschlaegeTabView* pane : fPanes)
        pane->LoadValues();
}

void BaenderDialog::OnOK()
{
    for (BeschlaegeTabView* pane : fPanes)
        pane->SaveValues();
}

void BaenderDialog::AfterSetup()
{
    for (BeschlaegeTabView* pane : fPanes)
        pane->AfterSetup();
}

bool BaenderDialog::HasInputError()
{
    // Stops at the first pane that reports an error; the panes after it are not asked.
    for (BeschlaegeTabView* pane : fPanes)
        if (pane->HasInputError())
            return true;
    return false;
}

void BaenderDialog::LoadCurrentFittings()
{
    for (BeschlaegeTabView* pane : fPanes)
        pane->LoadCurrentFitting();
}

void BaenderDialog::AddListColumns()
{
    for (BeschlaegeTabView* pane : fPanes)
        pane->AddListColumns();
}

void BaenderDialog::ReadSettings()
{
    DialogPreferencesReader reader(fSettingsFile);
    // The dialog size comes first, then the panes in list order, the same sequence WriteSettings
    // uses.
    ReadDialogSize(reader);
    for (BeschlaegeTabView* pane : fPanes)
        pane->ReadPreferences(reader);
}

void BaenderDialog::WriteSettings()
{
    DialogPreferencesWriter writer(fSettingsFile, false);
    WriteDialogSize(writer);
    for (BeschlaegeTabView* pane : fPanes)
        pane->WritePreferences(writer);
}

namespace {

// Whether the leaf's hinge edge overlays the unit's face frame, not the side or divider its plates stand on:
// at the carcass the frame's member on that edge, at a divider its own face frame piece.
bool HingeEdgeOnFaceFrame(const CabinetUnit& unit, const FrontNode& door, int32_t leafCode)
{
    if (!unit.HasFaceFrame())
        return false;
    const FrontElement& element = door.GetDoor();
    const char t = element.GetTypeCode();
    if (t != 'a' && t != 's' && t != 'b')
        return false;
    char h = element.GetHingeSide();
    // In state 2 the leaf decides the edge instead of the element's own hinge side: leaf 3 gives
    // 'l', leaf 4 gives 'r'.
    if (element.GetState() == 2)
        h = leafCode == 3 ? 'l' : 'r';
    return FaceFrameMemberOnEdge(unit, door, h, door.GetRoot());
}

// In-unit, hinged or sliding.
bool SetIntoTheOpening(const FrontElement& door)
{
    const char t = door.GetTypeCode();
    return t == 'z' || t == 'i';
}

}  // namespace

double HingeSideOverlay(CabinetUnit* unit, const FrontNode* door, int32_t leafCode, bool inCabinet)
{
    // Tested before anything is dereferenced, so the callers may pass a null unit or door.
    if (!inCabinet || !unit || !door)
        return BaenderFilter::kAnyOverlay;
    // The catalogue's overlays are those of a door on the board its plates stand on; a door on a face frame
    // overlays the frame in front of that board, so no overlay bars a hinge the design or favourite names.
    if (HingeEdgeOnFaceFrame(*unit, *door, leafCode))
        return BaenderFilter::kAnyOverlay;
    // A door set into the opening stands its gap inside that board's face, where the catalogue (overlay hinges
    // only) has no plate: it keeps the overlay hinge on the plate of overlay 0, the gap in the hinge's side
    // adjustment, as the Type group of "Change Front..." keeps a door's hinges when it sets the door in.
    const double offset = door->GetHingeEdgeOffset(leafCode, *unit);
    // With an offset of -3, a door of type 'z' or 'i' yields 0, while any other type keeps -3; a
    // positive offset passes unchanged for both.
    return SetIntoTheOpening(door->GetDoor()) ? std::max(0.0, offset) : offset;
}

bool RunHingeDialog(CabinetUnit* unit, FrontNode* door, int32_t leafCode, double doorValue, bool inCabinet)
{
    // The pair flag true and opening side 1 are placeholders here: only AddFoldingPanes reads
    // them, and this build never calls it.
    BaenderDialog dialog(unit, door, hingepresets::kDoorCode, leafCode, doorValue, BaenderDialog::kUsage, true, 1);
    dialog.BuildHingesOnly(HingeSideOverlay(unit, door, leafCode, inCabinet));
    return dialog.Run();
}

HingeDialogBuild HingeDialogBuildForDoorKind(int32_t doorKind)
{
    if (doorKind == 6 || doorKind == 7)
        return HingeDialogBuild::FreeFold;
    if (doorKind == 4 || doorKind == 5)
        return HingeDialogBuild::FixedFold;
    return HingeDialogBuild::HingesOnly;
}

bool RunDoorHingeDialog(CabinetUnit* unit, FrontNode* door, int32_t doorKind, int32_t leafCode, double doorValue,
                        bool inCabinet)
{
    const HingeDialogBuild build = HingeDialogBuildForDoorKind(doorKind);
    // A null door also takes this branch, whatever its kind, because the folding builds read the
    // door element just below.
    if (build == HingeDialogBuild::HingesOnly || !door)
        return RunHingeDialog(unit, door, leafCode, doorValue, inCabinet);
    const FrontElement& element = std::as_const(*door).GetDoor();
    // For example, a door in state 2 with hinge side 'l' gives pair true and opening side 1; with
    // 'r' the side is 2.
    BaenderDialog dialog(unit, door, hingepresets::kDoorCode, leafCode, doorValue, BaenderDialog::kUsage,
                         element.GetState() == 2, HingeSideToOutlineSide(element.GetHingeSide(), false));
    if (build == HingeDialogBuild::FreeFold)
        dialog.BuildFreeFold();
    else
        dialog.BuildFixedFold(HingeSideOverlay(unit, door, leafCode, inCabinet));
    return dialog.Run();
}

int32_t HingeSideToOutlineSide(char letter, bool swap)
{
    // The swap exchanges only 'l' and 'r'; 'o' and 'u' keep their numbers.
    switch (letter) {
    case 'l': return swap ? 2 : 1;
    case 'r': return swap ? 1 : 2;
    case 'o': return 3;
    case 'u': return 4;
    default: return 0;
    }
}
