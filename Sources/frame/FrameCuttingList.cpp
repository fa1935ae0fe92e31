// The cutting-list records of a frame's parts: outer and middle members, standard panels, beads, the
// parts of special panels and the pieces of folded frames.
#include <cmath>

#include "core/text/StringIds.h"
#include "frame/FrameObjectUtilities.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWRahmenPIO.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/FuellungProcessor.h"
#include "hostobjects/records/KindNames.h"
#include "materials/MaterialTemplateObject.h"
#include "model/materials/PartBoard.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/partlists/ListedSizes.h"
#include "model/records/ProjectItemObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Part types of frame parts that no material gives one.
constexpr int16_t kFramePanelPartType = 13;
constexpr int16_t kSegmentMemberVertical = 69;
constexpr int16_t kSegmentMemberOther = 68;
constexpr int16_t kSpecialPanelPart = 61;
// The part kind a frame's default materials carry: they name no part and give none.
constexpr int16_t kNoPartKind = -2;

// Special panel kinds and the cutting-list definition files of their parts; a later match wins.
struct PanelKindFile {
    int16_t kind;
    const char* file;
};
constexpr PanelKindFile kPanelKindFiles[] = {
    {kKindLattice, "CLIIntermStileRail.txt"},
    {kKindLouver, "CLILouver.txt"},
    {kKindPerforatedMetal, "CLIPerforatedMetal.txt"},
    {kKindTambour, "CLIFixedPanel.txt"},
};

bool Applies(const MaterialTemplate* material) { return material && *material->GetArticleNo() != 0; }

// The first material of the kind letter on the frame object, when it applies.
bool FromKindMaterial(const VWObjectHandle& frame, char kind, CuttingListInfo& record)
{
    MaterialTemplateObjectList materials(frame, kind);
    const MaterialTemplateObject* material = materials.GetAt(0);
    if (!Applies(material))
        return false;
    record.SetFromMaterialTemplate(*material);
    return true;
}

// Each part on its group's board of its own thickness (a 10 mm bead of a 19 mm material).
void Attach(const VWObjectHandle& part, CuttingListInfo record)
{
    ChooseDrawnPartBoard(record, ListedThicknessOfRecord(record));
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(part.GetHandle()), record, nc);
}

void RemoveRecords(const VWObjectHandle& part) { RemoveCuttingListRecords(CADObject(part.GetHandle())); }

}  // namespace

void LWPolyRahmen::SetPartAxes(const WorldPt3& sizes, bool free) const
{
    fPartSize = sizes;
    ComputeAxisOrder(sizes, !free, fPartAxes);
}

void LWPolyRahmen::GetPartAxes(char& length, char& width, char& thickness) const
{
    length = fPartAxes[0];
    width = fPartAxes[1];
    thickness = fPartAxes[2];
}

void LWPolyRahmen::FillPartRecord(const VWObjectHandle& part, CuttingListInfo& record) const
{
    WorldPt3 sizes(0, 0, 0);
    bool free = false;
    MeasurePart(part, sizes, free);
    SetPartAxes(sizes, free);
    record.SetPosition(ProjectItemObject(fFrameObject.GetHandle()).GetPositionNumber().bytes().c_str());
    record.SetQuantity(1);
    record.SetDerived(true);
    record.SetAutoUpdate(true);
    record.SetAxisOrder(fPartAxes[0], fPartAxes[1], fPartAxes[2]);
    record.SetDimensionsFromSizes(sizes, !free);
    record.SetCustomKindName(GetConstructionGroupName(record.GetPartType()).bytes().c_str());
}

void LWPolyRahmen::WriteMemberCuttingList(const VWObjectHandle& member, const WorldPt& direction, int16_t index) const
{
    if (!member.IsSet())
        return;
    RemoveRecords(member);
    CuttingListInfo record;
    MaterialTemplateObjectList materials(fFrameObject, 'F');
    const MaterialTemplateObject* material = materials.GetAt(index);
    if (Applies(material) && material->GetPartKind() != kNoPartKind)
        record.SetFromMaterialTemplate(*material);
    else
        record.SetPartType(LWRahmenPIO::MemberPartType(direction));
    FillPartRecord(member, record);
    Attach(member, record);
}

void LWPolyRahmen::WriteSegmentMemberCuttingList(const VWObjectHandle& member, const WorldPt& direction,
                                                 bool horizontal) const
{
    if (!member.IsSet())
        return;
    RemoveRecords(member);
    CuttingListInfo record;
    // The middle rails' materials, 'N' then 'M' (a framed front gives both its middle rails' part kind): a
    // rail takes the second, a stile the first.
    const MaterialTemplateObjectList first(fFrameObject, 'N'), second(fFrameObject, 'M');
    const int32_t index = horizontal ? 1 : 0;
    const MaterialTemplateObject* material =
        index < first.GetCount() ? first.GetAt(index) : second.GetAt(index - first.GetCount());
    if (Applies(material)) {
        record.SetFromMaterialTemplate(*material);
    } else {
        const bool vertical = LWRahmenPIO::MemberPartType(direction) == LWRahmenPIO::kVerticalFramePiece;
        record.SetPartType(vertical ? kSegmentMemberVertical : kSegmentMemberOther);
    }
    FillPartRecord(member, record);
    Attach(member, record);
}

void LWPolyRahmen::WriteFramePanelRecord(const VWObjectHandle& part, const VWObjectHandle& measured, char kind) const
{
    if (!part.IsSet())
        return;
    RemoveRecords(part);
    CuttingListInfo record;
    if (!FromKindMaterial(fFrameObject, kind, record))
        record.SetPartType(kFramePanelPartType);
    FillPartRecord(part, record);
    // The panel stands upright in the frame: its height runs along z, its thickness along y.
    const WorldPt3 sizes = Sizes3D(measured.IsSet() ? measured : part);
    record.SetPartValues(1, sizes.z, sizes.x, sizes.y, 0, record.GetRemark().bytes().c_str());
    // A panel held by beads is a pane: on the catalogue's glass of its thickness, where it has one.
    if (kind == 'U' && (!fFrontBead.IsEmpty() || !fBackBead.IsEmpty()))
        ChooseGlazingBoard(record, sizes.y);
    Attach(part, record);
}

void LWPolyRahmen::WriteProfileCuttingList(const VWObjectHandle& profile, const VWPolyLine& path,
                                           const TXString& profileName, char kind, int16_t partType) const
{
    if (!profile.IsSet())
        return;
    RemoveRecords(profile);
    const MCObjectHandle symbol = profileName.IsEmpty() ? nullptr : Host().Document().GetNamedObject(profileName);
    WorldRect section;
    if (!symbol || !Host().Document().Get2DBounds(symbol, section))
        section = WorldRect();
    for (int16_t i = 0; i + 1 < path.GetVertexCount(); ++i) {
        const WorldPt a = path.GetVertexPoint(i), b = path.GetVertexPoint(int16_t(i + 1));
        CuttingListInfo record;
        if (!FromKindMaterial(fFrameObject, kind, record))
            record.SetPartType(partType);
        FillPartRecord(profile, record);
        record.SetLength(std::hypot(b.x - a.x, b.y - a.y));
        record.SetWidth(section.Width());
        record.SetThickness(section.Height());
        Attach(profile, record);
    }
}

TXString LWPolyRahmen::GetPanelKindFile(const VWObjectHandle& panel)
{
    TXString file;
    for (const PanelKindFile& row : kPanelKindFiles)
        if (panel.IsSet() && panel.IsPluginObjectNamedAnyOf(GetFillingKindNames(row.kind)))
            file = row.file;
    return file;
}

void LWPolyRahmen::FillPanelPartFromTemplate(const MaterialTemplate* material, const TXString& file,
                                             CuttingListInfo& record)
{
    if (Applies(material)) {
        record.SetFromMaterialTemplate(*material);
        return;
    }
    record.LoadPresetFile(file);
    record.SetPartType(kSpecialPanelPart);
}

void LWPolyRahmen::WritePanelCuttingList(const VWObjectHandle& panel) const
{
    const TXString file = GetPanelKindFile(panel);
    if (!panel.IsSet() || file.IsEmpty())
        return;
    RemoveRecords(panel);
    MaterialTemplateObjectList materials(fFrameObject, 'A');
    // The same parts the frame textures: every solid at any depth, not a group of them as one.
    FuellungProcessor bodies;
    bodies.ProcessMembersDeep(panel, 0);
    for (size_t i = 0; i < bodies.GetCount(); ++i) {
        const VWObjectHandle part = bodies.GetObjectAt(i);
        if (part.Get3DBounds().IsEmpty())
            continue;
        CuttingListInfo record;
        FillPanelPartFromTemplate(materials.GetAt(0), file, record);
        FillPartRecord(part, record);
        Attach(panel, record);
    }
}

void LWPolyRahmen::WriteFoldPartRecord(const VWObjectHandle& part, const VWObjectHandle& measured,
                                       CuttingListInfo& record, CNCInfo& nc) const
{
    if (!part.IsSet())
        return;
    RemoveRecords(part);
    FillPartRecord(measured.IsSet() ? measured : part, record);
    WriteCuttingListInfo(CADObject(part.GetHandle()), record, nc);
}
