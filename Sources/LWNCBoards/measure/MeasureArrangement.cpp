// After a run's create pass: equal workpieces of an output layer made one with their count, the labels
// completed with the count and the side, and the workpiece groups of every layer laid out in rows.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "hostobjects/objects/CADObject.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/records/RecordTag.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/ExportPartList.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

// Side texts of the cutting-list keys.
constexpr int16_t kTextOuterSide = 18853;
constexpr int16_t kTextInnerSide = 18884;
constexpr int16_t kTextUpperSide = 18913;
constexpr int16_t kTextLowerSide = 18927;
constexpr int16_t kTextFromLeft = 18931;
constexpr int16_t kTextFromRight = 18932;

// The sheet rows are laid out on when the drawing names none: landscape A0 at the layer scale.
constexpr double kSheetWidth = 1189;
constexpr double kSheetHeight = 841;
constexpr int32_t kOverflowDrawingMode = 6;
constexpr int32_t kBoughtInKind = 2000;

bool In(int32_t v, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// A drawing unit and less counts as equal.
int Truncated(double d) { return int(std::trunc(std::clamp(d, -2e9, 2e9))); }

ObjectVariable Long(int32_t v)
{
    ObjectVariable o;
    o.kind = ObjectVariable::kLong;
    o.longValue = v;
    return o;
}

void ClearAndDeleteLayer(MCObjectHandle layer)
{
    IHostDocument& doc = Host().Document();
    IHostClasses& classes = Host().Classes();
    for (MCObjectHandle m = doc.FirstMember(layer); m;) {
        // The successor is fetched before the deletion, since a deleted object can no longer lead
        // to the next one.
        const MCObjectHandle next = doc.NextObject(m);
        doc.DeleteObject(m, false);
        m = next;
    }
    // The active layer is moved to another one before its deletion, so that the document is not
    // left with a deleted layer as its active one.
    if (classes.ActiveLayer() == layer)
        for (MCObjectHandle other = classes.FirstLayer(); other; other = doc.NextObject(other))
            if (other != layer) {
                classes.SetActiveLayer(other);
                break;
            }
    doc.DeleteObject(layer, false);
}

// The count goes into every cutting-list record the workpiece carries.
void WriteQuantity(MCObjectHandle workpiece, int32_t quantity)
{
    const CADObject owner(workpiece);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        // Entries found under the object tag can hold another kind of record; only those with the
        // cutting-list tag are read and written back.
        if (ReadRecordTag(d) != CuttingListInfo::kTag)
            continue;
        CuttingListInfo record;
        record.ReadFromObject(d);
        record.SetQuantity(quantity);
        record.WriteToObject(d);
    }
}

}  // namespace

// ---- arrangement list ----

int MeasurementArrangeInfo::Compare(const MeasurementArrangeInfoEntry& a, const MeasurementArrangeInfoEntry& b)
{
    // Larger sizes come first, height before width. Heights of 500.9 and 500.2 differ by 0.7,
    // which truncates to 0, so the widths decide.
    const int d = Truncated(b.Size.y - a.Size.y);
    return d != 0 ? d : Truncated(b.Size.x - a.Size.x);
}

void MeasurementArrangeInfo::SortBySize()
{
    // The stable sort leaves entries of equal size in the order the merge gave them.
    std::stable_sort(begin(), end(), [](const MeasurementArrangeInfoEntry& a, const MeasurementArrangeInfoEntry& b) {
        return Compare(a, b) < 0;
    });
}

// ---- merging and labels ----

int16_t MeasureKM::SideTextIndex(int32_t kind, bool rev, int32_t pv, char partLetter)
{
    auto pick = [](bool c, int16_t yes, int16_t no) { return c ? yes : no; };
    // Comparing with != rev swaps the text for the reverse side: with pv 2 the front reads
    // kTextFromRight and the reverse kTextFromLeft.
    if (In(kind, {0, 10, 31, 36, 40}))
        return pick((pv == 2) != rev, kTextFromRight, kTextFromLeft);
    if (kind == 1 || kind == 32)
        return pick((pv == 0) != rev, kTextLowerSide, kTextUpperSide);
    if (In(kind, {2, 6, 11, 19, 29}))
        return pick(rev, kTextLowerSide, kTextUpperSide);
    if (kind == 5 || kind == 48)
        return pick(rev, kTextFromLeft, kTextFromRight);
    if (kind == 13 || kind == 46)
        return pick(rev, kTextInnerSide, kTextOuterSide);
    if (In(kind, {26, 41, 54})) {
        // For these kinds the case of the part letter chooses the pair of texts: lower case gives
        // inner or outer, anything else upper or lower. Kind 41 has inner and outer the other way
        // round from 26 and 54.
        if (std::islower(static_cast<unsigned char>(partLetter)))
            return pick((kind == 41) != rev, kTextInnerSide, kTextOuterSide);
        return pick((pv == 0) != rev, kTextLowerSide, kTextUpperSide);
    }
    if (kind == 49)
        return pick(rev, kTextFromRight, kTextFromLeft);
    if (kind == 51 || kind == 52) {
        // Here pv 2 on the front gives kTextFromLeft, the opposite of the first group of kinds, so
        // the two branches cannot be joined.
        if (pv != 0)
            return pick((pv == 2) != rev, kTextFromLeft, kTextFromRight);
        return pick(rev, kTextLowerSide, kTextUpperSide);
    }
    return pick(rev, kTextOuterSide, kTextInnerSide);
}

void MeasureKM::MergeAndLabelWorkpieces()
{
    IHostDocument& doc = Host().Document();
    // Listing all parts singly takes precedence over merging whole parts; 'M' is used when neither
    // option is set.
    const char mode = AlleBauteileEinzeln ? 'N' : ZusammenfassenGanzesBauteil ? 'B' : 'M';
    for (MeasurementArrangeInfo& infos : ArrangeInfos) {
        ExportPartList list;
        list.SetMergeMode(mode, IgnoreBoardFrames);
        // The entries that stay, one per part of the merge list and in its order; entries without a part
        // record cannot be compared and stay as they are.
        MeasurementArrangeInfo kept;
        MeasurementArrangeInfo loose;
        // The part keeps its arrangement; a merge collects its part number and id into the equal part.
        auto keep = [](const MeasurementArrangeInfoEntry& entry) {
            entry.Part->SetArrangement({entry.Group, entry.WorkpieceObject, entry.Size, entry.Label});
        };
        auto add = [&](const MeasurementArrangeInfoEntry& entry) {
            // The arrangement is stored in the part before AddPart sees it, so the list receives
            // the part complete with its group, size and label.
            keep(entry);
            // An answer of 0 or more means that an equal part has taken this one in, so its drawn
            // group goes. Otherwise the part is new in the list and its entry is kept; this
            // pairing keeps kept and the list in step.
            if (list.AddPart(*entry.Part) >= 0) {
                if (entry.Group)
                    doc.DeleteObject(entry.Group, false);
                return;
            }
            kept.push_back(entry);
        };
        auto machined = [](const PartListRecord& p) { return p.GetLabelledPointCount() > 0 || p.GetPositionFrameCount() > 0; };
        // Machined parts first: equal parts then agree on their machinings as well.
        for (const MeasurementArrangeInfoEntry& entry : infos)
            if (entry.Part && machined(*entry.Part))
                add(entry);
        for (const MeasurementArrangeInfoEntry& entry : infos) {
            if (!entry.Part) {
                loose.push_back(entry);
                continue;
            }
            if (machined(*entry.Part))
                continue;
            // When parts are listed singly, an unmachined entry with a twin source is dropped with
            // its group and never reaches the merge list.
            if (AlleBauteileEinzeln && entry.Part->HasTwinSource()) {
                if (entry.Group)
                    doc.DeleteObject(entry.Group, false);
                continue;
            }
            // Bought-in parts keep their arrangement data but get no drawing: the group is deleted
            // and the entry is not put back into infos.
            if (entry.Part->GetUnitGroup() == kBoughtInKind) {
                keep(entry);
                if (entry.Group)
                    doc.DeleteObject(entry.Group, false);
                continue;
            }
            add(entry);
        }
        infos.clear();
        for (size_t j = 0; j < kept.size(); ++j) {
            MeasurementArrangeInfoEntry entry = kept[j];
            // Index j fits both containers because add() extends kept only when the list gained a
            // part. Adding to one of them alone would give workpieces the count and label of
            // another part.
            const PartListRecord* merged = list.GetPart(int32_t(j));
            const PartListRecord& part = merged ? *merged : *entry.Part;
            entry.Count = std::max<int32_t>(1, part.GetBoardCount());
            PIOCreateWerkStueck workpiece(entry.WorkpieceObject, LegacyPartLayout);
            if (merged) {
                std::vector<int32_t> numbers;
                for (int32_t k = 0; k < merged->GetMergedPartNumberCount(); ++k)
                    numbers.push_back(merged->GetMergedPartNumber(k));
                // The merged numbers are copied to the entry's own part, because list ends with
                // this pass of the loop.
                entry.Part->SetMergedPartNumbers(numbers);
            }
            if (entry.Count > 1) {
                workpiece.SetCount(entry.Count);
                // The workpiece names every part it stands for, as the cutting list's row does.
                workpiece.SetPartId(part.GetPartId());
                if (entry.WorkpieceObject)
                    WriteQuantity(entry.WorkpieceObject, entry.Count);
            }
            if (part.GetPartner())
                workpiece.SetBothSides(true);
            const int16_t side = SideTextIndex(part.GetUnitGroup(), part.HasTwinSource(), part.GetBoxSide(),
                                               char(part.GetByteValue(0)));
            const TXString sideText = side ? GetCuttingListKeyString(side) : TXString();
            if (!sideText.IsEmpty() || entry.Count > 1) {
                // A count of 3, label "Shelf" and side text "Top" give "3 * Shelf - Top"; without
                // a side text it is "3 * Shelf", and a single part gets no count.
                TXString label = entry.Count >= 2 ? TXString::Formatted("%d * ", int(entry.Count)) : TXString();
                const TXString current = workpiece.GetLabel();
                label += sideText.IsEmpty() ? current : TXString::Formatted("%s - %s", current.c_str(), sideText.c_str());
                workpiece.SetLabel(label);
                workpiece.ResetObject();
            }
            WorldRect box;
            // The width is measured again because the new label can widen the group. The spacing
            // is added here, so the rows can be laid out by Size.x alone.
            if (entry.Group && doc.Get2DBounds(entry.Group, box))
                entry.Size.x = box.Width() + ArrangeSpacingX;
            infos.push_back(entry);
        }
        for (const MeasurementArrangeInfoEntry& entry : loose)
            infos.push_back(entry);
    }
}

// ---- rows ----

void MeasureKM::BindOutputLayer(int index, MCObjectHandle layer)
{
    // An index outside the existing output layers is ignored; the list is not extended.
    if (index >= 0 && size_t(index) < fOutputLayers.size())
        fOutputLayers[size_t(index)] = layer;
}

void MeasureKM::RemoveSubstring(char* buffer, const char* text)
{
    if (!buffer || !text || !*text)
        return;
    // Only the first occurrence goes: removing "-" from "A-B-C" leaves "AB-C".
    char* at = std::strstr(buffer, text);
    if (!at)
        return;
    const size_t n = std::strlen(text);
    // Source and target overlap, hence memmove; the extra byte carries the terminating zero along.
    std::memmove(at, at + n, std::strlen(at + n) + 1);
}

MCObjectHandle MeasureKM::NextOverflowLayer(MCObjectHandle layer, bool useExisting)
{
    IHostDocument& doc = Host().Document();
    if (!layer)
        return nullptr;
    const std::string name(doc.GetObjectName(layer).view());
    size_t digits = name.size();
    // The trailing digits are split off to count on: "Parts 4" leads to "Parts 5", and a name
    // without digits, "Parts", to "Parts1".
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    // At most nine digits are read: a longer run of them counts on from its last nine.
    const std::string tail = name.substr(std::max(digits, name.size() > 9 ? name.size() - 9 : 0));
    const long number = tail.empty() ? 0 : std::atol(tail.c_str());
    const TXString next = TXString(name.substr(0, digits)) + TXString::Formatted("%ld", number + 1);
    const MCObjectHandle existing = doc.GetNamedObject(next);
    const bool isLayer = existing && doc.GetObjectType(existing) == ObjectType::kLayer;
    // An existing layer is reused with its contents. Without useExisting it is emptied and deleted
    // first, which frees the name for the new layer.
    if (isLayer && useExisting)
        return existing;
    if (isLayer)
        ClearAndDeleteLayer(existing);
    // If no layer can be created, the caller gets its own layer back and goes on placing there.
    const MCObjectHandle created = Host().Classes().CreateLayer(next);
    if (!created)
        return layer;
    // The scale is taken over from the full layer, so workpieces moved across keep their size on
    // the sheet.
    doc.SetObjectVariable(created, LayerVariable::kScale, doc.GetObjectVariable(layer, LayerVariable::kScale));
    doc.SetObjectVariable(created, LayerVariable::kVisibility, Long(LayerVariable::kVisible));
    doc.SetObjectVariable(created, LayerVariable::kDrawingMode, Long(kOverflowDrawingMode));
    doc.SetObjectVariable(created, LayerVariable::kProperty153, Long(-1));
    doc.ResetObject(created);
    return created;
}

void MeasureKM::ArrangeWorkpieces()
{
    IHostDocument& doc = Host().Document();
    WorldRect page = PageArea;
    if (page.IsEmpty()) {
        // A scale that is not set counts as 1. At a scale of 20 the area is 23780 wide and 16820
        // high.
        const double scale = BemassStab > 0 ? BemassStab : 1;
        page = WorldRect(kSheetHeight * scale, 0, 0, kSheetWidth * scale);
    }
    MCObjectHandle target = nullptr;
    double y = page.bottom;
    for (size_t i = 0; i < fOutputLayers.size(); ++i) {
        const MCObjectHandle layer = fOutputLayers[i];
        MeasurementArrangeInfo empty;
        MeasurementArrangeInfo& entries = i < ArrangeInfos.size() ? ArrangeInfos[i] : empty;
        // The output layers come in threes, one set per unit: indices 3, 4 and 5 belong together
        // and 3 is their first.
        const bool first = i % 3 == 0;
        // With one layer per unit, the unit's other layers bring their workpieces onto its first.
        if (entries.empty() && !(OneLayerPerKM && first)) {
            DeleteLayer(layer);
            continue;
        }
        entries.SortBySize();
        double x = page.left;
        // With one layer per unit, target and y carry over from the unit's first layer to its
        // other two, whose rows therefore stack above it.
        if (!OneLayerPerKM || first) {
            if (layer)
                Host().Classes().SetActiveLayer(layer);
            target = layer;
            y = page.bottom;
        }
        size_t rowStart = 0;
        for (size_t k = 0; k < entries.size(); ++k) {
            const MeasurementArrangeInfoEntry& entry = entries[k];
            // The first entry never wraps, so a workpiece wider than the page still gets a place.
            // With one layer per unit, all entries of a layer stay in a single row.
            if (!OneLayerPerKM && k > 0 && x + entry.Size.x > page.right) {
                x = page.left;
                // The row's first entry is its tallest thanks to SortBySize(), so its height
                // clears the whole row. On a page 1000 wide, widths of 400, 400 and 300 put the
                // third in a new row.
                y += entries[rowStart].Size.y;
                rowStart = k;
                if (y + entry.Size.y > page.top) {
                    target = NextOverflowLayer(target, UseExistingLayers);
                    y = page.bottom;
                }
            }
            if (!entry.Group)
                continue;
            // A group is moved to another container only when the target is not the layer it was
            // drawn on: after an overflow, or when it joins the unit's first layer.
            if (target && (target != layer || (OneLayerPerKM && !first)))
                doc.AddToContainer(entry.Group, target);
            doc.Move2D(entry.Group, x, y);
            doc.SetSelected(entry.Group, false);
            doc.ResetObject(entry.Group);
            x += entry.Size.x;
        }
        // This step matters with one layer per unit, where the unit's next layer starts its row
        // here; otherwise y is set back to the page's bottom.
        if (!entries.empty())
            y += entries.front().Size.y;
        // The layer may go only now, after its groups have been handed to the target.
        if (OneLayerPerKM && !first)
            DeleteLayer(layer);
    }
}
