#include "unitdialogs/exchange/FrontChangeCommand.h"

#include <functional>
#include <map>
#include <vector>

#include "cabinet/object/FrontChangeSettings.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/LWKMPIOStateListener.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/DialogWindowParent.h"
#include "dialogs/Preset.h"
#include "geometry/Extended2DPoly.h"
#include "materials/DocumentPreparation.h"
#include "materials/GuiResourceCheck.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "unitdialogs/fronteditor/CFELWRueckwandTab.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/exchange/FAExchangeDlgNew.h"
#include "unitdialogs/exchange/FrontChamferCheck.h"
#include "unitdialogs/exchange/FrontChangeDlgNew.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

namespace {

constexpr int16_t kNameDesignsFolder = 20698, kNameDesignsDefault = 20697;
// A unit the command leaves as it was, its front editor refusing the changed front (told just before).
constexpr int16_t kMsgUnitKeepsItsFronts = 18398, kMsgUnitKeepsItsFrontsAdvice = 18399;

// A front made framed has its handle drilled in a member: a door's on the stile it opens at, as the door
// dialog puts it there, clear of both rails at its height (by segment, as the front's layout makes it), a
// drawer's along its top rail.
void PlaceHandlesOnMembers(FrontNode* node, bool doors, bool drawers, const std::map<int32_t, double>& heights)
{
    for (; node; node = node->GetNextSibling()) {
        if (doors && node->HasDoor()) {
            const auto height = heights.find(node->GetId());
            OneDoorDialogNew::PlaceHandleOnStile(node->GetDoor(), height != heights.end() ? height->second : 0);
        }
        if (drawers && node->HasDrawer() && node->GetDrawer().IsKindOneOrTwo()) {
            double stile = 0, rail = 0;
            OneDoorDialogNew::FrameMemberWidths(node->GetDrawer(), stile, rail);
            node->GetDrawer().PlaceHandleOnTopRail(rail);
        }
        PlaceHandlesOnMembers(node->GetFirstChild(), doors, drawers, heights);
    }
}

// The height of each door of the unit's front, by its segment, as the build lays the front out: the unit's
// own tree has no outlines.
std::map<int32_t, double> DoorHeights(CabinetUnit& unit, const Extended2DPoly& outline)
{
    std::map<int32_t, double> heights;
    const std::function<void(FrontAufteilungModel&, FrontNode&)> add = [&](FrontAufteilungModel& model,
                                                                          FrontNode& node) {
        if (node.HasDoor())
            heights[node.GetId()] = OneDoorDialogNew::DoorHeight(model, node);
        for (FrontNode* child = node.GetFirstChild(); child; child = child->GetNextSibling())
            add(model, *child);
    };
    WithLaidOutFront(unit, outline, [&](FrontAufteilungModel& model, FrontNode& root) {
        add(model, root);
        return true;
    });
    return heights;
}

// A modern frame's members are as wide as its sections, which the build stores on the door as it builds the
// frame (stiles and rails alike). Stored now, the door's hinges are laid out clear of its rails as the build
// lays them, and its stiles are judged by them.
void TakeSectionWidthsOnDoors(FrontNode* node)
{
    for (; node; node = node->GetNextSibling()) {
        if (node->HasDoor() && node->GetDoor().GetKind() == 2) {
            double stile = 0, rail = 0;
            OneDoorDialogNew::FrameMemberWidths(node->GetDoor(), stile, rail);
            if (stile > 0) {
                node->GetDoor().SetFrameValueA(stile);
                node->GetDoor().SetFrameValueB(stile);
            }
        }
        TakeSectionWidthsOnDoors(node->GetFirstChild());
    }
}

bool AnyUnit(const std::vector<MCObjectHandle>& objects)
{
    for (MCObjectHandle object : objects)
        if (KMUIDriver(object).IsUnit())
            return true;
    return false;
}

}  // namespace

bool RunFrontChangeCommand()
{
    // A fresh unit without the document defaults; its outline from its own dimensions.
    KMUIDriver driver;
    driver.GetOutline() = Extended2DPoly(driver.GetUnit().GetWidth(), driver.GetUnit().GetHeight(), 1);
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    if (!AnyUnit(selected))
        return true;
    GuiResourceCheck scope;
    MainDialogWindowParent parent;
    FrontChangeDlgNew dialog(GetInstalledHost(), parent.GetParentWindow(), &driver.GetOutline(), &driver.GetUnit());
    if (dialog.DoModal() != ui::IDOK)
        return true;
    FrontChangeSettings settings;
    dialog.FillSettings(settings);
    // Each cabinet into the data tracker once, after all of them changed.
    const CabinetChangeBatch batch;
    for (MCObjectHandle object : selected)
        ApplyFrontChangeToObject(object, settings);
    return true;
}

void ApplyFrontChangeToObject(MCObjectHandle object, const FrontChangeSettings& settings)
{
    KMUIDriver driver(object);
    if (!driver.IsUnit())
        return;
    // A leaf drawn so already (a design's narrow leaves, their handles clear of the hinges along the edge) is
    // the design's: the command refuses only the leaves it makes so.
    const bool handleOnHingesBefore = TellHandleOnHingeFixings(driver.GetUnit(), driver.GetOutline(), false);
    const auto hingeCountsBefore = KMUIDriver(object).HingeCountsOfSize();
    // Only a unit that took the settings is written: the others keep their stored fronts.
    if (!driver.ApplyFrontExchange(&settings))
        return;
    // A mitred front on a face frame, which the front editor refuses on OK, the command refuses with its
    // message: the unit keeps its fronts.
    CabinetUnit& unit = driver.GetUnit();
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    // Of several units changed at once, the refusal's segment alone does not say which keeps its fronts.
    const auto keeps = [&unit] {
        char name[64] = {};
        unit.GetUnitName(name);
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgUnitKeepsItsFronts).c_str(), name),
                        GetMessageString(kMsgUnitKeepsItsFrontsAdvice));
    };
    if (FrontNode* root = unit.GetFrontNode(); model && root && TellMitredFrontOnFaceFrame(*model, *root))
        return keeps();
    // Chamfers its boards cannot take (through the board, or meeting across its face).
    if (settings.changeBoard && TellChamfersTooLarge(unit, driver.GetOutline()))
        return keeps();
    // A handle placed in the same change is the user's placement: it stays where the Handle group put it. A
    // framed door hung anew by the Type group takes its handle onto the member it opens at, as a door made
    // framed does: the plain door's place lies on the rails' joints.
    const bool widths = settings.changeFrame && settings.applyToDoors;
    const bool handles = (settings.changeFrame || settings.changeKind) && !settings.changeHandle;
    // Laid out apart, the front's tree freed: built again from its code, which holds the change.
    const std::map<int32_t, double> heights =
        handles ? DoorHeights(unit, driver.GetOutline()) : std::map<int32_t, double>();
    unit.EnsureFrontTree();
    if (FrontNode* root = unit.GetFrontNode(); root) {
        if (widths)
            TakeSectionWidthsOnDoors(root);
        if (handles)
            PlaceHandlesOnMembers(root, settings.applyToDoors, settings.changeFrame && settings.applyToDrawers, heights);
        if (widths || handles)
            unit.RebuildFrontCode();
    }
    // A type or gaps that hang a door where the front editor would not let it hang (a pair's leaf on a stop
    // strip too shallow for its plates, a leaf too narrow for its cups, a door set in further than its hinges
    // adjust) the command refuses with the editor's message.
    if ((settings.changeKind || settings.changeGaps) && TellCrampedFront(unit, driver.GetOutline()))
        return keeps();
    // A framed front too small for its frame or for its handle on the rail, which the front editor refuses on
    // OK, the command refuses with its message.
    if ((settings.changeFrame || settings.changeHandle || settings.changeKind) &&
        TellFramedFrontTooSmall(unit, driver.GetOutline()))
        return keeps();
    // A type, gaps or handle that leave a leaf too narrow for its handle beside its hinges: the handle would be
    // drilled into the hinges' holes.
    if ((settings.changeKind || settings.changeGaps || settings.changeHandle) && !handleOnHingesBefore &&
        TellHandleOnHingeFixings(unit, driver.GetOutline()))
        return keeps();
    // A door the change makes higher or lower (set in, laid on) hangs on the hinge count of its new height, as
    // the door dialog counts it; a count its height does not change stays the user's.
    if (driver.HingeCountsOfSize() != hingeCountsBefore)
        driver.RecountHingesOfSize();
    driver.RebuildObject();
    Host().Document().ResetObject(object);
}

bool ExchangeFrontDesign()
{
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    if (selected.empty())
        return true;
    TXString name;
    {
        GuiResourceCheck scope;
        MainDialogWindowParent parent;
        FAExchangeDlgNew dialog(GetInstalledHost(), parent.GetParentWindow());
        if (dialog.DoModal() != ui::IDOK)
            return true;
        name = dialog.GetChosenName();
    }
    const TXString file = name == GetCommonString(kCommonDefaultFavorite)
                              ? GetNameString(kNameDesignsDefault)
                              : PresetFilePath(GetNameString(kNameDesignsFolder), name);
    if (file.IsEmpty())
        return true;
    LWDefaultsReader reader(file, true);
    if (!reader.IsLoaded())
        return true;
    const FrontDesignCode design = ReadFrontDesignCode(reader);
    const CabinetChangeBatch batch;
    for (MCObjectHandle object : selected)
        ApplyFrontDesignToObject(object, design);
    return true;
}

void ApplyFrontDesignToObject(MCObjectHandle object, const FrontDesignCode& design)
{
    KMUIDriver driver(object);
    if (!driver.IsUnit())
        return;
    // Built as the front editor builds the design chosen for the whole front, and confirmed as its OK
    // confirms it: the old front goes with its fittings, a design the editor refuses changes nothing.
    CabinetUnit& unit = driver.GetUnit();
    unit.SetHasFrontDivision(true);
    driver.PrepareFrontDivision();
    FrontNode* root = driver.GetFrontRoot();
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    if (!root || !model || !BuildFrontDesign(root, design, &unit))
        return;
    root->Layout(model, 0, 0, false);
    if (TellCrampedSegment(*model, *root))
        return;
    CFELWRueckwandTab::TakeBackOfRoot(*root, unit);
    driver.ApplyFrontCode(nullptr);
    driver.Update();
    KMUIDriver::RemoveInvalidFittingsOf(object);
}

namespace {

template <bool (*Command)()>
void RunPrepared(ScriptArgTable&)
{
    if (InitResourcePath() && PrepareDocument())
        Command();
}

}  // namespace

void RegisterFrontChangeScriptFunctions()
{
    SetUnitPluginHandler("ChangeFronts", RunPrepared<RunFrontChangeCommand>);
    SetUnitPluginHandler("ExchangeFrontDesign", RunPrepared<ExchangeFrontDesign>);
}
