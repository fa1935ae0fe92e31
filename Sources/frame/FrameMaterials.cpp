// The materials of a frame's pieces: read into material values, set from them, and a new frame's
// default material, one material record per side of its path.
#include "frame/LWRahmenPIO.h"

#include "LWNCBoards/measure/PartKinds.h"
#include "frame/FrameObjectUtilities.h"
#include "frame/FrameSectionLoader.h"
#include "hostobjects/objects/CADObject.h"
#include "interfaces/MaterialDialogValues.h"
#include "materials/MaterialTemplateObject.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

// The material letter of the frame's pieces, and the part kind of a material that names no piece yet.
constexpr char kPieceMaterial = 'F';
constexpr int16_t kSidePartKind = -2;
// A material value that leaves its field as it is.
const char* const kKeep = "-";

// The built-in default of a frame without its material file.
MaterialDialogValues BuiltInDefault()
{
    MaterialDialogValues values;
    values.description = "Frame";
    values.board = "Chipboard-22";
    values.boardThickness = 22.0;
    values.covering1Thickness = 0;
    values.covering2Thickness = 0;
    return values;
}

bool ReadRecords(MCObjectHandle part, CuttingListInfo& record, CNCInfo& nc)
{
    return ReadFirstCuttingListInfo(part, record, nc);
}

}  // namespace

// The static inside the function is built on the first call and shared by all callers, so a loader
// registered through this reference is the one ApplyDefaultMaterial finds.
RegisteredOperation<int32_t(MaterialDialogValues&, const TXString&)>& FrameMaterialServices::LoadDefaults()
{
    static RegisteredOperation<int32_t(MaterialDialogValues&, const TXString&)> operation("LoadFrameDefaultMaterial");
    return operation;
}

std::vector<MCObjectHandle> LWRahmenPIO::CollectParts(const VWObjectHandle& frame)
{
    std::vector<MCObjectHandle> parts;
    if (!frame.IsSet())
        return parts;
    // The processor fills the vector it is given. Its order matters: SetPartMaterials pairs pieces
    // and material records by position.
    FramePartProcessor processor(parts);
    processor.ProcessMembers(frame, 0);
    return parts;
}

// Appends one value per frame piece and does not clear the list first. Parts without a readable
// record or of another kind are passed over, so positions in the list count pieces, not parts.
void LWRahmenPIO::GetPartMaterials(const VWObjectHandle& frame, std::vector<MaterialDialogValues>& out)
{
    const MCObjectHandle stile = Host().Document().GetNamedObject(GetStileProfileName(frame));
    WorldRect section;
    // The thickness comes from the height of the stile profile's section and is the same for all
    // pieces; without a profile or bounds it is 0.
    const double thickness = stile && Host().Document().Get2DBounds(stile, section) ? section.Height() : 0;
    for (MCObjectHandle part : CollectParts(frame)) {
        CuttingListInfo record;
        CNCInfo nc;
        if (!ReadRecords(part, record, nc) || !IsFramePieceKind(record.GetPartType()))
            continue;
        MaterialDialogValues values;
        values.board = record.GetArticleNo();
        values.boardThickness = thickness;
        values.note = record.GetRemark();
        values.description = record.GetMaterialName();
        values.laminate1 = record.GetLaminate1();
        values.laminate2 = record.GetLaminate2();
        values.laminate3 = record.GetLaminate3();
        out.push_back(values);
    }
}

// Copies the text values into the material entry and, when one is given, the cutting list record.
// Thicknesses and coverings are not transferred. The result is true as soon as one field was
// taken; an empty text counts as a value and overwrites, only "-" leaves the field.
bool LWRahmenPIO::ApplyMaterialValues(MaterialTemplate& entry, const MaterialDialogValues& values,
                                      CuttingListInfo* record)
{
    bool applied = false;
    const auto apply = [&](const TXString& text, auto toRecord, auto toEntry) {
        if (text == kKeep)
            return;
        // The setters capture the record pointer, so this test is what allows
        // WriteSideMaterialRecords to pass null.
        if (record)
            toRecord(text.bytes().c_str());
        toEntry(text);
        applied = true;
    };
    apply(values.board, [&](const char* t) { record->SetArticleNo(t); }, [&](const TXString& t) { entry.SetArticleNo(t); });
    apply(values.note, [&](const char* t) { record->SetRemark(t); }, [&](const TXString& t) { entry.SetRemark(t); });
    apply(values.description, [&](const char* t) { record->SetMaterialName(t); },
          [&](const TXString& t) { entry.SetMaterialName(t); });
    apply(values.laminate1, [&](const char* t) { record->SetLaminate(1, t); }, [&](const TXString& t) { entry.SetLaminate1(t); });
    apply(values.laminate2, [&](const char* t) { record->SetLaminate(2, t); }, [&](const TXString& t) { entry.SetLaminate2(t); });
    apply(values.laminate3, [&](const char* t) { record->SetLaminate(3, t); }, [&](const TXString& t) { entry.SetLaminate3(t); });
    return applied;
}

void LWRahmenPIO::SetPartMaterials(const VWObjectHandle& frame, const MaterialDialogValues& values)
{
    const std::vector<MCObjectHandle> parts = CollectParts(frame);
    // The list is built before the records are removed, because the loop below still takes the old
    // entries from it.
    MaterialTemplateObjectList materials(frame, kPieceMaterial);
    materials.RemoveAllFrom(frame);
    int32_t piece = 0;
    for (MCObjectHandle part : parts) {
        CuttingListInfo record;
        CNCInfo nc;
        if (!ReadRecords(part, record, nc) || !IsFramePieceKind(record.GetPartType()))
            continue;
        // The counter advances for frame pieces only: with the parts piece, panel, piece the two
        // pieces take entries 0 and 1. A piece beyond the old entries starts from an empty
        // template.
        const MaterialTemplateObject* kept = materials.GetAt(piece++);
        MaterialTemplateObject entry(kPieceMaterial, kept ? static_cast<const MaterialTemplate&>(*kept) : MaterialTemplate());
        const bool applied = ApplyMaterialValues(entry, values, &record);
        // Replaces the kind copied from the old entry, which may still be the one for a side
        // without a piece.
        entry.SetPartKind(record.GetPartType());
        // When all values are "-" the part's own records stay untouched. The material entry is
        // written in either case, since the old ones are already gone from the frame.
        if (applied) {
            RemoveCuttingListRecords(CADObject(part));
            WriteCuttingListInfo(CADObject(part), record, nc);
        }
        entry.WriteNew(frame);
    }
}

void LWRahmenPIO::ApplyDefaultMaterial(const VWObjectHandle& frame)
{
    if (!IsFrameObject(frame))
        return;
    MaterialDialogValues values;
    // The registration is tested first so that the operation is not called without a loader; 0
    // means loaded. After a failure the built-in values replace the whole set, including anything
    // the loader had filled in.
    const bool loaded = FrameMaterialServices::LoadDefaults().IsRegistered() &&
                        FrameMaterialServices::LoadDefaults()(values, kFrameMaterialFile) == 0;
    if (!loaded)
        values = BuiltInDefault();
    WriteSideMaterialRecords(frame, values);
}

void LWRahmenPIO::WriteSideMaterialRecords(const VWObjectHandle& frame, const MaterialDialogValues& values)
{
    IHostDocument& doc = Host().Document();
    const MCObjectHandle path = frame.IsSet() ? Host().PluginObjects().GetPluginPath(frame.GetHandle()) : nullptr;
    if (!path || !IsPathKind(VWObjectHandle(path)))
        return;
    // A second notice of the same frame would add a second set, and each piece would then read another
    // piece's material: the sides' records replace those the frame had.
    MaterialTemplateObjectList(frame, kPieceMaterial).RemoveAllFrom(frame);
    // A closed path that does not repeat its first vertex has a side back to it.
    const int16_t n = doc.GetVertexCount(path);
    WorldPt first, last;
    int16_t type = 0;
    double radius = 0;
    doc.GetVertex(path, 1, first, type, radius);
    doc.GetVertex(path, n, last, type, radius);
    // An open path of 3 vertices has 2 sides. A closed one of 4 distinct vertices has 3 + 1 = 4,
    // and a closed one of 5 whose last repeats the first has 4 as well.
    const int16_t sides = int16_t(n - 1 + (n > 2 && doc.IsClosed(path) && !(first == last) ? 1 : 0));
    for (int16_t i = 0; i < sides; ++i) {
        MaterialTemplateObject entry(kPieceMaterial, MaterialTemplate());
        // No piece exists for these sides yet, so there is no cutting list record to fill.
        ApplyMaterialValues(entry, values, nullptr);
        entry.SetPartKind(kSidePartKind);
        entry.WriteNew(frame);
    }
}
