/*
 * Carries a part's material values between its cutting-list record, the dialog's values and a
 * merged form for several parts. Reading goes from object to record to PartMaterialInfo;
 * ApplyToObject takes the reverse path over the existing record, while WriteNewToObject starts
 * from an empty one. The list classes merge by comparing each entry with its neighbour in a ring.
 * The marks this leaves for differing material values are what ApplyToCuttingListInfo later skips,
 * so a merged selection can be written back without levelling those values.
 */
#include "model/materials/PartMaterialInfo.h"

#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/ProjectItemObject.h"

namespace {

bool Marked(const TXString& text) { return text.EqualNoCase(PartMaterialInfo::kDiffers); }
// Leaves out both special numbers, -1 and -99. Zero counts as a real value and is written.
bool Taken(double v) { return v != PartMaterialInfo::kDiffersValue && v != PartMaterialInfo::kNotTaken; }

void MarkAsCustomPart(CuttingListInfo& record)
{
    record.SetOwnSizes(true);
    record.SetDerived(true);
    record.SetAutoUpdate(false);
}

void SetPositionFromProjectItem(CuttingListInfo& record, MCObjectHandle object)
{
    record.SetPosition(ProjectItemObject(object).GetPositionNumber().c_str());
}

}  // namespace

void PartMaterialInfo::ReadFromCuttingListInfo(const CuttingListInfo& r)
{
    materialName = r.GetMaterialName();
    articleNo = r.GetArticleNo();
    thickness = r.GetThickness();
    covering1 = r.GetCovering1();
    covering2 = r.GetCovering2();
    laminate1 = r.GetLaminate1();
    laminate2 = r.GetLaminate2();
    laminate3 = r.GetLaminate3();
    remark = r.GetRemark();
    // Edge 1 stands for the whole part. As ApplyToCuttingListInfo writes the edge to all four
    // sides, reading a record and applying it again gives edges 2 to 4 the values of edge 1.
    edge = r.GetEdge(1);
    edgeThickness = r.GetEdgeThickness(1);
}

// A marked value leaves the record's own in place: with article "-" and thickness 19, the article
// stays and the thickness becomes 19. An empty text is not a mark and clears the field.
void PartMaterialInfo::ApplyToCuttingListInfo(CuttingListInfo& r) const
{
    if (!Marked(materialName))
        r.SetMaterialName(materialName.c_str());
    if (!Marked(articleNo))
        r.SetArticleNo(articleNo.c_str());
    if (!Marked(remark))
        r.SetRemark(remark.c_str());
    if (!Marked(covering1))
        r.SetCovering1(covering1.c_str());
    if (!Marked(covering2))
        r.SetCovering2(covering2.c_str());
    if (!Marked(edge))
        for (int e = 1; e <= 4; ++e)
            r.SetEdge(e, edge.c_str());
    if (!Marked(laminate1))
        r.SetLaminate1(laminate1.c_str());
    if (!Marked(laminate2))
        r.SetLaminate2(laminate2.c_str());
    if (!Marked(laminate3))
        r.SetLaminate3(laminate3.c_str());
    if (Taken(thickness))
        r.SetThickness(thickness);
    if (Taken(edgeThickness))
        r.SetEdgeThicknesses(edgeThickness, edgeThickness, edgeThickness, edgeThickness);
}

void PartMaterialInfo::ReadFromObject(MCObjectHandle object)
{
    CuttingListInfo record;
    // Filled by the same call as the record, but not used here.
    CNCInfo nc;
    CollectCuttingListInfo(object, record, nc);
    ReadFromCuttingListInfo(record);
}

void PartMaterialInfo::ApplyToObject(MCObjectHandle object) const
{
    if (!object)
        return;
    CuttingListInfo record;
    CNCInfo nc;
    // The existing record is loaded first, so that fields whose value is marked, and those this
    // struct does not hold, keep what the object had. The NC information collected here is written
    // back with it.
    CollectCuttingListInfo(object, record, nc);
    MarkAsCustomPart(record);
    ApplyToCuttingListInfo(record);
    SetPositionFromProjectItem(record, object);
    CuttingListInfo::WriteToObjectHandle(object, record, nc);
}

// Does not test for marks, unlike ApplyToObject: a "-" or -1 would be stored as an ordinary value.
// Call it with resolved values, not with the raw result of a merge that found differences.
void PartMaterialInfo::WriteNewToObject(MCObjectHandle object) const
{
    if (!object)
        return;
    CuttingListInfo record;
    MarkAsCustomPart(record);
    record.SetArticleNo(articleNo.c_str());
    record.SetThickness(thickness);
    record.SetCovering1(covering1.c_str());
    record.SetCovering2(covering2.c_str());
    for (int e = 1; e <= 4; ++e)
        record.SetEdge(e, edge.c_str());
    record.SetEdgeThicknesses(edgeThickness, edgeThickness, edgeThickness, edgeThickness);
    record.SetLaminate1(laminate1.c_str());
    record.SetLaminate2(laminate2.c_str());
    record.SetLaminate3(laminate3.c_str());
    record.SetRemark(remark.c_str());
    record.SetMaterialName(materialName.c_str());
    SetPositionFromProjectItem(record, object);
    // Has to follow the last text setter, the position included; a text set after it would stay
    // unconverted.
    record.ConvertTextsToWindowsCharset();
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(object), record, nc);
}

// The entries are duplicated, so the two lists share nothing afterwards. other must be a different
// list, because push_back can invalidate the iterators of a loop over the same vector.
void PartMaterialInfoList::AppendCopies(const PartMaterialInfoList& other)
{
    for (const auto& info : other.fInfos)
        fInfos.push_back(std::make_unique<PartMaterialInfo>(*info));
}

void PartMaterialInfoList::Clear()
{
    while (!fInfos.empty())
        fInfos.pop_back();
}

void PartMaterialInfoList::MergeText(const TXString& cur, const TXString& next, TXString& out, const char* marker)
{
    // An empty out is filled from cur before the comparison, so "" followed by "Oak" still ends as
    // the marker. "oak" and "Oak" count as equal, and the spelling already in out stays.
    if (out.IsEmpty())
        out = cur;
    if (!cur.EqualNoCase(next.view()) && !out.EqualNoCase(marker))
        out = TXString(marker);
}

// Looks at one pair only and knows nothing of earlier ones: an equal pair overwrites out even
// where it already holds -1. A caller going through several pairs has to stop at the first
// difference, as Merge does.
void PartMaterialInfoList::MergeReal(double cur, double next, double& out)
{
    const double differs = PartMaterialInfo::kDiffersValue;
    // A pair that both differ already (a frame whose own parts differ) passes its mark on, or a single such
    // record would merge to "not taken".
    if (cur == PartMaterialInfo::kNotTaken || cur == next)
        out = cur;
    if (cur != next && out != differs)
        out = differs;
}

void PartMaterialInfoList::Merge(PartMaterialInfo& out) const
{
    if (fInfos.empty())
        return;
    out = *fInfos.front();
    // The texts start with the first record's values, but the numbers start as not taken and are
    // filled by the first equal pair. Thicknesses 19, 19, 16 take out from -99 to 19 and then to
    // -1.
    out.thickness = out.covering1Thickness = out.covering2Thickness = out.edgeThickness =
        PartMaterialInfo::kNotTaken;
    const size_t n = fInfos.size();
    for (size_t i = 0; i < n; ++i) {
        const PartMaterialInfo& cur = *fInfos[i];
        // The ring also serves a list of one: the record is compared with itself, which counts as
        // an equal pair and replaces -99 by its number.
        const PartMaterialInfo& next = *fInfos[(i + 1) % n];
        for (TXString PartMaterialInfo::*text :
             {&PartMaterialInfo::articleNo, &PartMaterialInfo::remark, &PartMaterialInfo::covering1,
              &PartMaterialInfo::covering2, &PartMaterialInfo::edge, &PartMaterialInfo::materialName,
              &PartMaterialInfo::laminate1, &PartMaterialInfo::laminate2, &PartMaterialInfo::laminate3})
            if (!Marked(out.*text))
                MergeText(cur.*text, next.*text, out.*text, PartMaterialInfo::kDiffers);
        // The test for -1 keeps a difference once it is found. With 16, 19, 19, 16 the first pair
        // gives -1; without the test the last pair, 16 and 16 around the ring, would put 16 back.
        for (double PartMaterialInfo::*real : {&PartMaterialInfo::thickness, &PartMaterialInfo::covering1Thickness,
                                               &PartMaterialInfo::covering2Thickness, &PartMaterialInfo::edgeThickness})
            if (out.*real != PartMaterialInfo::kDiffersValue)
                MergeReal(cur.*real, next.*real, out.*real);
    }
}

// Copies marks like any other value, so a merged record reaches the dialog and returns with its
// "-" and -1 intact. A field added here needs its counterpart in ToValues, or it is lost on the
// way back.
PartMaterialInfo PartMaterialInfo::FromValues(const MaterialDialogValues& v)
{
    PartMaterialInfo i;
    i.materialName = v.description;
    i.articleNo = v.board;
    i.thickness = v.boardThickness;
    i.covering1 = v.covering1;
    i.covering1Thickness = v.covering1Thickness;
    i.covering2 = v.covering2;
    i.covering2Thickness = v.covering2Thickness;
    i.laminate1 = v.laminate1;
    i.laminate2 = v.laminate2;
    i.laminate3 = v.laminate3;
    i.remark = v.note;
    i.edge = v.edge;
    i.edgeThickness = v.edgeThickness;
    return i;
}

// Overwrites just the fields listed here; whatever else v holds, such as its textures, stays.
void PartMaterialInfo::ToValues(MaterialDialogValues& v) const
{
    v.description = materialName;
    v.board = articleNo;
    v.boardThickness = thickness;
    v.covering1 = covering1;
    v.covering1Thickness = covering1Thickness;
    v.covering2 = covering2;
    v.covering2Thickness = covering2Thickness;
    v.laminate1 = laminate1;
    v.laminate2 = laminate2;
    v.laminate3 = laminate3;
    v.note = remark;
    v.edge = edge;
    v.edgeThickness = edgeThickness;
}

PartTextureInfo PartTextureInfo::FromLayers(const std::array<TextureChoice, kLayerCount>& layers)
{
    PartTextureInfo t;
    // Entry and layer are matched by index alone, here and in ToLayers, so both arrays must keep
    // the same order and kLayerCount must not be below the number of entries.
    for (size_t e = 0; e < t.entries.size(); ++e)
        t.entries[e] = {layers[e].kind, layers[e].texture};
    return t;
}

void PartTextureInfo::ToLayers(std::array<TextureChoice, kLayerCount>& layers) const
{
    for (size_t e = 0; e < entries.size(); ++e)
        layers[e] = {entries[e].mode, entries[e].name};
}

void PartTextureInfo::ApplyDefinedEntries(PartTextureInfo& target, const PartTextureInfo& source)
{
    for (size_t e = 0; e < source.entries.size(); ++e) {
        const Entry& s = source.entries[e];
        // An entry is taken whole or not at all: {2, "Oak"} replaces the target's, while {2,
        // "---"} and {-1, "Oak"} leave it. Mode 0 with an empty name is defined and replaces it
        // too.
        if (!s.name.EqualNoCase(kNamesDiffer) && s.mode != kModesDiffer)
            target.entries[e] = s;
    }
}

PartTextureInfoList::PartTextureInfoList(const PartTextureInfoList& other)
{
    // The list holds unique_ptr, which cannot be copied, so each entry is duplicated.
    for (const auto& info : other.fInfos)
        fInfos.push_back(std::make_unique<PartTextureInfo>(*info));
}

void PartTextureInfoList::Clear()
{
    while (!fInfos.empty())
        fInfos.pop_back();
}

void PartTextureInfoList::Merge(PartTextureInfo& out) const
{
    if (fInfos.empty())
        return;
    out = *fInfos.front();
    const size_t n = fInfos.size();
    for (size_t i = 0; i < n; ++i) {
        const PartTextureInfo& cur = *fInfos[i];
        const PartTextureInfo& next = *fInfos[(i + 1) % n];
        for (size_t e = 0; e < out.entries.size(); ++e) {
            PartTextureInfo::Entry& o = out.entries[e];
            // Once the names differ the entry is settled, and its mode is not looked at again.
            // ApplyDefinedEntries skips such an entry by its name, whatever the mode.
            if (o.name.EqualNoCase(PartTextureInfo::kNamesDiffer))
                continue;
            // Shares the text rule of the material list but passes "---", the mark that
            // ApplyDefinedEntries tests for; a "-" would be taken for a texture name.
            PartMaterialInfoList::MergeText(cur.entries[e].name, next.entries[e].name, o.name,
                                            PartTextureInfo::kNamesDiffer);
            const int32_t c = cur.entries[e].mode, x = next.entries[e].mode;
            if (c == PartTextureInfo::kModesDiffer || (c == x && c != PartTextureInfo::kModesDiffer))
                o.mode = c;
            if (c != x && o.mode != PartTextureInfo::kModesDiffer)
                o.mode = PartTextureInfo::kModesDiffer;
        }
    }
}
