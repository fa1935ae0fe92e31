/*
 * Makes a frame object for a front out of a FramedFrontSetup and reads a frame's measures back.
 * RegisterFramedFrontObjects puts both functions behind FramedFrontServices. Creation has two
 * phases: SetUpFramedFrontObject writes path, materials, textures, parameters and section text
 * while a RahmenRegenerateScope lives; CreateFramedFrontObject then stores the segment vertices
 * and resets the object after that scope has ended. The reset does the full build, so whatever the
 * build reads has to be on the object before it.
 */
#include "frame/FramedFrontObject.h"

#include <cmath>

#include "frame/FrameParameters.h"
#include "frame/FrameSectionLoader.h"
#include "frame/FrameSectionRecords.h"
#include "frame/FrameTexture.h"
#include "frame/LWFrameStateListener.h"
#include "frame/LWRahmenPIO.h"
#include "frame/RahmenRegenerateContext.h"
#include "fronts/builders/FramedFront.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "materials/MaterialTemplateObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

void SaveTexture(const VWObjectHandle& frame, const FramedFrontTexture& t)
{
    // Letter and index name the record, so a member's texture is found again by the same pair.
    FrameTexture record(t.letter, t.index);
    record.SetMapping(t.mapping);
    record.SetColourIndices(t.colours);
    record.SetKeepFlag(t.drawer);
    record.SetRailFlag(t.horizontal);
    // Has to follow SetMapping, which fills both angles of the mapping: set earlier, this rotation
    // would be overwritten. Without a rotation of its own the record keeps the mapping's angle.
    if (t.hasRotation)
        record.SetRotation(t.rotation);
    record.Save(frame);
}

// The section text a frame builds its opening from: the unit's own copy, else the section file's (a unit
// that kept none yet); empty for none.
TXString SectionText(const FramedFrontSetup& s)
{
    if (s.frameSection.IsEmpty())
        return {};
    // The unit's own copy wins over the file, even where the file of that name now reads
    // differently.
    if (!s.frameSectionText.IsEmpty())
        return s.frameSectionText;
    TXString text;
    FrameSectionXMLFileReader(s.frameSection).GetText(text);
    return text;
}

// The new object with its parameters and records, made while the simple-build marker is held.
VWObjectHandle SetUpFramedFrontObject(const FramedFrontSetup& s)
{
    // Held until this function returns, on the early exits too, so the caller's reset runs without
    // it.
    RahmenRegenerateScope marker;
    IHostPluginObjects& types = Host().PluginObjects();
    types.SetPluginCreationMode(kFrameObjectName, PluginCreationMode::kMode0);
    const VWObjectHandle frame(types.CreatePluginObject(kFrameObjectName, WorldPt(0, 0), 0));
    // Set before the result is checked, so that a failed creation does not leave the frame type in
    // mode 0.
    types.SetPluginCreationMode(kFrameObjectName, PluginCreationMode::kMode2);
    if (!frame.IsSet())
        return {};
    // A frame without a path cannot be built; it is deleted so that no empty object stays in the
    // drawing.
    if (!types.SetPluginPath(frame.GetHandle(), s.path)) {
        Doc().DeleteObject(frame.GetHandle(), false);
        return {};
    }
    // A new frame takes its default material per side now that it has its path; the front's own
    // materials replace those records.
    ApplyPendingDefaultMaterial(frame.GetHandle());
    // The removal comes after the default material and before the segments below: earlier, the
    // defaults would remain beside the front's materials; later, it would take the segments' own
    // 'F' records away.
    MaterialTemplateObjectList(frame, 'F').RemoveAllFrom(frame);
    if (!s.identifier.IsEmpty()) {
        LWUUIDObject id(frame);
        id.SetUUID(s.identifier);
        id.Save(frame);
    }

    for (const FramedFrontSegment& segment : s.segments) {
        if (segment.textured)
            SaveTexture(frame, segment.texture);
        if (segment.material)
            MaterialTemplateObject('F', *segment.material).WriteNew(frame);
    }
    for (const FramedFrontTexture& t : s.textures)
        SaveTexture(frame, t);

    LWRahmenPIO::WriteMainParameters(frame, s.developedWidth, s.thickness, TXString(), s.stile, s.rail, s.panel,
                                     s.pattern);
    LWRahmenPIO::SetTextParameter(frame, s.centreStile, FrameField::kCentralStile);
    LWRahmenPIO::SetTextParameter(frame, s.altPanel, FrameField::kAltPanel);
    LWRahmenPIO::SetTextParameter(frame, s.frontBead, FrameField::kFrontBead);
    LWRahmenPIO::SetTextParameter(frame, s.backBead, FrameField::kBackBead);
    LWRahmenPIO::SetBoolParameter(frame, s.altPanelFlag, FrameField::kResizeAltPanel);
    LWRahmenPIO::SetTextParameter(frame, s.frameSection, FrameField::kFrameSection);

    const TXString text = SectionText(s);
    // Without a text no section record is written, though the section name already stands in the
    // parameter.
    if (!text.IsEmpty()) {
        LWFrameSectionCache section;
        section.SetSectionText(text);
        section.SetSectionName(s.frameSection);
        section.Save(frame);
    }
    // Relies on the six class fields being numbered in a row from kStileClass: entry 2 goes to
    // kStileClass + 2. An empty name leaves the parameter as it is.
    for (int i = 0; i < 6; ++i)
        if (!s.classNames[i].IsEmpty())
            LWRahmenPIO::SetTextParameter(frame, s.classNames[i], int16_t(FrameField::kStileClass + i));
    LWRahmenPIO::SetBoolParameter(frame, s.has2DRectangle, FrameField::kCreate2DPart);

    for (const auto& [letter, material] : s.materials)
        if (material) {
            MaterialTemplateObject record(letter, *material);
            record.Save(frame);
        }
    return frame;
}

MCObjectHandle CreateFramedFrontObject(const FramedFrontSetup& s)
{
    if (!s.path)
        return nullptr;
    const VWObjectHandle frame = SetUpFramedFrontObject(s);
    if (!frame.IsSet())
        return nullptr;
    // Stored before the reset, because the build looks for these vertices to decide whether the
    // frame is folded.
    if (s.writeSegmentVertices) {
        FrameSegmentCache segments(frame);
        segments.SaveVertices(s.segmentVertices);
    }
    // Built in full, with its profiles imported: the marker is off by now.
    Doc().ResetObject(frame.GetHandle());
    return frame.GetHandle();
}

// Turns NaN, infinities and magnitudes from 1e99 up into 0, so 1e100 gives 0 while -35.5 passes
// unchanged.
double Finite(double v) { return std::isfinite(v) && std::fabs(v) < 1e99 ? v : 0; }

FramedFrontMeasures MeasureFramedFront(MCObjectHandle object)
{
    FramedFrontMeasures m;
    const VWObjectHandle frame(object);
    // An object that is not set gives the default measures instead of an error.
    if (!frame.IsSet())
        return m;
    m.stile = LWRahmenPIO::GetStileProfileName(frame);
    m.panel = LWRahmenPIO::GetPanelName(frame);
    m.stileToPanel = Finite(LWRahmenPIO::GetPanelInset(frame));
    m.panelOffset = Finite(LWRahmenPIO::GetPanelDepthOffset(frame));
    m.rebate = Finite(LWRahmenPIO::GetStileProfileInset(frame));
    return m;
}

}  // namespace

void RegisterFramedFrontObjects()
{
    FramedFrontServices::CreateFrame().Register(CreateFramedFrontObject);
    FramedFrontServices::Measure().Register(MeasureFramedFront);
}
