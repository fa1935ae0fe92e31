/*
 * Carries material values between custom parts or frames and the pane that edits them, and reads
 * and writes a part's cutting-list record. CollectValues reads the selected objects, MergeGathered
 * condenses the results into one set, and StoreValues writes the pane's edited values back to each
 * object and resets it. Custom parts go through their cutting-list record, their plug-in
 * parameters and the companion's texture interface, while frames go through LWRahmenPIO. The pane
 * and its merge helper treat both kinds as part records.
 */
#include "tools/CustomPartCuttingListInfo.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "frame/LWRahmenPIO.h"
#include "hostobjects/pio/PIOBase.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "lists/cutting/DrawnPartTracking.h"
#include "materials/MaterialAuswahlDialog.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/materials/PartMaterialInfo.h"
#include "model/partlists/CuttingListMaterialValues.h"
#include "model/records/ProjectItemObject.h"
#include "sdk/IHost.h"

const char* const kCustomPartTypeName = "LW Custom Part";
const char* const kFrameTypeName = "LW Frame";

namespace {

// The custom part's own parameters of the thicknesses, by the pane's value index.
const char* const kThicknessParameters[] = {"BoardThickness", "Covering1Thickness", "Covering2Thickness",
                                            "EdgeThickness"};
// A pane thickness of this value means leave the object's own alone; ApplyToCustomParts skips it.
constexpr double kDiffers = -1.0;
// Tolerance for comparing with kDiffers and for telling a negative thickness from zero.
constexpr double kSameWithin = 1e-6;
// The favourites the chooser offers for custom parts.
const char* const kFavoritesFile = "MiscPartMaterial.txt";
const char* const kFavoritesFolder = "MiscPartMaterials";

bool IsCustomPart(MCObjectHandle h) { return VWObjectHandle::IsPluginObjectNamed(h, kCustomPartTypeName); }
bool IsFrame(MCObjectHandle h) { return VWObjectHandle::IsPluginObjectNamed(h, kFrameTypeName); }

template <class Interface, class Call>
void WithCompanionInterface(Call&& call)
{
    // A companion module that is not loaded offers nothing: its steps are left out.
    if (const std::shared_ptr<Interface> i = QueryHostInterface<Interface>()) {
        // The reference is held just for the call, so the callback must not keep the interface
        // beyond it.
        i->AddRef();
        call(*i);
        i->Release();
    }
}

}  // namespace

// ---- CCustomPartCuttingListInfo ----

int32_t CCustomPartCuttingListInfo::SetPartDimensions(MCObjectHandle part, double length, double width,
                                                      const MaterialValues& values)
{
    return Guarded([&]() -> int32_t {
        if (!part)
            return 0;
        // The lists read the part from the tracker: its rows follow the changed record.
        const TrackedDrawnPart tracked(part);
        // The stored values are collected first and then overwritten, so fields that neither the
        // material values nor the calls below set keep what was collected.
        CuttingListInfo record;
        CNCInfo nc;
        CollectCuttingListInfo(part, record, nc);
        ApplyMaterialValues(values, record);
        record.SetLength(length);
        record.SetWidth(width);
        // Set before the conversion below, which thus covers the position number along with the
        // other texts.
        record.SetPosition(ProjectItemObject(part).GetPositionNumber().bytes().c_str());
        // Collected texts are in the host's character set; the stored record keeps the other.
        record.ConvertTextsToWindowsCharset();
        // The NC information read is the object's own and stays where it is: written again it would
        // be a second record.
        CNCInfo unchanged;
        ReplaceCuttingListRecord(part, record, unchanged);
        // Comes after the replacement, so the tracker's rows are written from the new record.
        tracked.Rewrite();
        return 0;
    });
}

int32_t CCustomPartCuttingListInfo::GetPartDimensions(MCObjectHandle part, double& length, double& width,
                                                      MaterialValues& values)
{
    return Guarded([&]() -> int32_t {
        CuttingListInfo record;
        CNCInfo nc;
        // The texts are handed out in the host's character set, as collected; just
        // SetPartDimensions converts, right before it stores.
        CollectCuttingListInfo(part, record, nc);
        ReadMaterialValues(record, values);
        length = record.GetLength();
        width = record.GetWidth();
        return 0;
    });
}

// ---- CEdgingChooser ----

int32_t CEdgingChooser::ChooseEdgingForCaller(uint8_t& chosen, TXString& edging, double& width)
{
    return Guarded([&]() -> int32_t {
        chosen = 0;
        // The caller's edging and width preset the dialog and stay as they were when it is
        // cancelled; chosen tells the two outcomes apart.
        KantenAuswahlDialog chooser(edging, width);
        if (chooser.Run()) {
            chosen = 1;
            edging = chooser.GetSelection();
            width = chooser.GetThickness();
        }
        return 0;
    });
}

// ---- CustomPartMaterialShapePane ----

void CustomPartMaterialShapePane::InitWidgets(IWidgetProvider* widgets)
{
    // The base class name is needed in this and the following forwarders: an unqualified call
    // would be virtual and enter the same override again without end.
    Guarded([&] { CProviderMaterialShapePane::InitWidgets(widgets); });
}

void CustomPartMaterialShapePane::UpdateWidgets(const MaterialPaneUpdate& data, const void* unused)
{
    Guarded([&] { CProviderMaterialShapePane::UpdateWidgets(data, unused); });
}

void CustomPartMaterialShapePane::Activate(MCObjectHandle object, int32_t selectionFlags)
{
    Guarded([&] { CProviderMaterialShapePane::Activate(object, selectionFlags); });
}

void CustomPartMaterialShapePane::Deactivate()
{
    Guarded([&] { CProviderMaterialShapePane::Deactivate(); });
}

void CustomPartMaterialShapePane::OnButton(int32_t a, int32_t b)
{
    Guarded([&] { CProviderMaterialShapePane::OnButton(a, b); });
}

bool CustomPartMaterialShapePane::EditValues(int32_t /*a*/, int32_t /*b*/)
{
    // Both arguments are ignored; the dialog's result is passed on as the answer.
    return RunMaterialDialog(kFavoritesFile, kFavoritesFolder);
}

namespace {

// Custom parts and frames carry a part's material record: one merge for the pane and the record's users.
void MergeAsPartRecords(const std::vector<MaterialValues>& values, MaterialValues& target)
{
    PartMaterialInfoList list;
    for (const MaterialValues& v : values)
        list.Append(std::make_unique<PartMaterialInfo>(PartMaterialInfo::FromValues(v)));
    // The target's present values are the start of the merge and are then replaced by its result,
    // so what the caller puts in target matters.
    PartMaterialInfo merged = PartMaterialInfo::FromValues(target);
    list.Merge(merged);
    merged.ToValues(target);
}

}  // namespace

void CustomPartMaterialShapePane::MergeGathered(const std::vector<MaterialValues>& values,
                                                const std::vector<TextureSettings>& textures,
                                                MaterialValues& target)
{
    MergeAsPartRecords(values, target);
    // Textures merge apart from the materials, with their own record type, and again start from
    // what target holds.
    PartTextureInfoList list;
    for (const TextureSettings& t : textures)
        list.Append(std::make_unique<PartTextureInfo>(PartTextureInfo::FromLayers(t)));
    PartTextureInfo merged = PartTextureInfo::FromLayers(target.textures);
    list.Merge(merged);
    merged.ToLayers(target.textures);
}

void CustomPartMaterialShapePane::CollectValues(const std::vector<MCObjectHandle>& objects,
                                                std::vector<MaterialDialogValues>& values,
                                                std::vector<LayerTextures>& textures,
                                                std::vector<LayerClasses>& /*classes*/)
{
    std::vector<PartExtraTexts> texts;
    CollectCustomPartValues(objects, values, textures, texts);
    // The pane keeps one set of extra texts, that of the first custom part in the selection.
    if (!texts.empty())
        fExtraTexts = texts.front();
    // Frames are added after all custom parts and bring no textures. A selection of frame, part,
    // part gives the values part, part, frame and two textures, so the indexes agree for the
    // custom parts but do not follow the selection.
    CollectFrameValues(objects, values);
}

void CustomPartMaterialShapePane::StoreValues(const std::vector<MCObjectHandle>& objects)
{
    // Each pass picks its own kind from the whole list; objects that are neither are left
    // untouched.
    ApplyToCustomParts(objects);
    ApplyToFrames(objects);
}

void CustomPartMaterialShapePane::ReadCustomPartValues(MCObjectHandle part, MaterialValues& values,
                                                       TextureSettings& textures, PartExtraTexts& texts)
{
    CCustomPartCuttingListInfo info(GetInstalledHost());
    double length = 0, width = 0;
    // Length and width are read because the call demands them, and are dropped here.
    info.GetPartDimensions(part, length, width, values);
    // Without the companion module, textures and texts stay as the caller passed them.
    WithCompanionInterface<ICustomPartTextures>([&](ICustomPartTextures& i) {
        i.ReadTextures(part, textures);
        i.ReadExtraTexts(part, texts);
    });
}

void CustomPartMaterialShapePane::CollectCustomPartValues(const std::vector<MCObjectHandle>& objects,
                                                          std::vector<MaterialValues>& values,
                                                          std::vector<TextureSettings>& textures,
                                                          std::vector<PartExtraTexts>& texts)
{
    for (MCObjectHandle part : objects) {
        if (!IsCustomPart(part))
            continue;
        MaterialValues v;
        TextureSettings t;
        PartExtraTexts x;
        ReadCustomPartValues(part, v, t, x);
        // The record has no covering thicknesses, and an edge without one: the part's parameters fill in.
        const PIOBaseHandler parameters(part);
        // Each pair points into v, so the loop writes straight into the values stored below. A
        // thickness of -1.0 is replaced by the part's parameter, while 0.0 counts as a real
        // thickness and stays. The board thickness is not filled in this way.
        for (auto [field, name] : {std::pair{&v.covering1Thickness, kThicknessParameters[1]},
                                   std::pair{&v.covering2Thickness, kThicknessParameters[2]},
                                   std::pair{&v.edgeThickness, kThicknessParameters[3]}})
            if (*field < -kSameWithin)
                *field = parameters.GetReal(name);
        values.push_back(v);
        textures.push_back(t);
        texts.push_back(x);
        WithCompanionInterface<ICustomPartEdging>([&](ICustomPartEdging& i) { i.TakeEdging(part, v.edge); });
    }
}

void CustomPartMaterialShapePane::ApplyToCustomParts(const std::vector<MCObjectHandle>& objects)
{
    // A reference to the live edited values, not a copy.
    const MaterialValues& pane = PaneValues();
    for (MCObjectHandle part : objects) {
        if (!IsCustomPart(part))
            continue;
        CCustomPartCuttingListInfo info(GetInstalledHost());
        // Length and width are the part's own: it writes them again when it is reset below.
        info.SetPartDimensions(part, 0.0, 0.0, pane);
        PIOBaseHandler parameters(part);
        // All four old values are read before the first is set, so each notification carries the
        // value from before this pass.
        double previous[4];
        for (int i = 0; i < 4; ++i)
            previous[i] = parameters.GetReal(kThicknessParameters[i]);
        // The order must match kThicknessParameters and the indexes the listener receives. These
        // are copies, so a listener that alters the pane's values does not disturb the thicknesses
        // still to be written to this part.
        const double wanted[4] = {pane.boardThickness, pane.covering1Thickness, pane.covering2Thickness,
                                  pane.edgeThickness};
        for (int i = 0; i < 4; ++i)
            if (std::fabs(wanted[i] - kDiffers) > kSameWithin) {
                // For wanted values of 19, -1, -1 and 2, parameters 0 and 3 are written and
                // reported, and 1 and 2 keep what the part has. A value equal to the old one is
                // written and reported as well.
                parameters.SetReal(kThicknessParameters[i], wanted[i]);
                NotifyValueChanged(i, previous[i]);
            }
        WithCompanionInterface<ICustomPartTextures>([&](ICustomPartTextures& i) {
            TextureSettings current;
            // The part's textures are read first and the pane's entries laid over them, rather
            // than the pane's set being written alone.
            i.ReadTextures(part, current);
            PartTextureInfo textures = PartTextureInfo::FromLayers(current);
            PartTextureInfo::ApplyDefinedEntries(textures, PartTextureInfo::FromLayers(pane.textures));
            textures.ToLayers(current);
            i.WriteTextures(part, current);
        });
        // Must come last: the reset sees the new record, parameters and textures together, and it
        // puts back the length and width that were stored as 0 above.
        VWObjectHandle(part).Reset();
    }
}

void CustomPartMaterialShapePane::NotifyValueChanged(int32_t index, double previous)
{
    if (!fListener)
        return;
    PaneValueChange change;
    change.index = index;
    // The real takes the first eight of the 256 value bytes and the rest stay zero. It is copied
    // bytewise because the block starts at byte 10 of a packed struct, where a double need not be
    // aligned.
    std::memcpy(change.value, &previous, sizeof previous);
    // The change lives on this stack frame, so a listener that needs it later must copy it.
    fListener->OnValueChanged(change);
}

void CustomPartMaterialShapePane::ReadFrameValues(MCObjectHandle frame, MaterialValues& values)
{
    std::vector<MaterialValues> parts;
    LWRahmenPIO::GetPartMaterials(VWObjectHandle(frame), parts);
    // All parts of the frame become one set of values, merged onto what the caller passed in.
    MergeAsPartRecords(parts, values);
}

void CustomPartMaterialShapePane::CollectFrameValues(const std::vector<MCObjectHandle>& objects,
                                                     std::vector<MaterialValues>& values)
{
    for (MCObjectHandle frame : objects)
        if (IsFrame(frame)) {
            // Starts afresh for each frame, so one frame's materials do not enter the next one's
            // merge.
            MaterialValues merged;
            ReadFrameValues(frame, merged);
            values.push_back(merged);
        }
}

void CustomPartMaterialShapePane::ApplyToFrames(const std::vector<MCObjectHandle>& objects)
{
    for (MCObjectHandle frame : objects)
        if (IsFrame(frame)) {
            // The frame passes the whole set on to its parts; unlike custom parts, no listener is
            // told.
            LWRahmenPIO::SetPartMaterials(VWObjectHandle(frame), PaneValues());
            VWObjectHandle(frame).Reset();
        }
}
