/*
 * Edits the profiles of frames, saves frames as symbols and serves the frame type's parameter
 * choices, host request and preferences. For profile editing, a FrameProfileChoice carries the
 * values: ChoiceOf reads them from a frame's builder, FillDialog and ReadDialog pass them through
 * the dialog, and ApplyFrameProfiles writes them to the frames. Saving as a symbol works on a
 * duplicate, so the frame in the drawing stays as it is. Cancelling a dialog ends the step before
 * anything is changed.
 */
#include "frame/FrameCommands.h"

#include <cstring>
#include <memory>

#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "frame/FrameParameters.h"
#include "frame/LWPolyRahmen.h"
#include "frame/RahmenMopsenDialogLW.h"
#include "frame/RahmenPIOPreferencesDialog.h"
#include "LWNCBoards/export/PIOSymbolNameDialog.h"
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostUndo.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// Covers the same nine values as ReadDialog, ChoiceOf and ApplyFrameProfiles. A new profile value
// has to be added to all four, or it is lost on its way from the first frame through the dialog to
// the list.
void FillDialog(RahmenMopsenDialogLW& dialog, const FrameProfileChoice& c)
{
    dialog.SetStileName(c.stile);
    dialog.SetRailName(c.rail);
    dialog.SetCenterStileName(c.centralStile);
    dialog.SetPanelName(c.panel);
    dialog.SetAltPanelName(c.altPanel);
    dialog.SetFrontBeadName(c.frontBead);
    dialog.SetBackBeadName(c.backBead);
    dialog.SetResizeAltPanel(c.resizeAltPanel);
    dialog.SetPartitionName(c.frameSection);
}

void ReadDialog(const RahmenMopsenDialogLW& dialog, FrameProfileChoice& c)
{
    c.stile = dialog.GetStileName();
    c.rail = dialog.GetRailName();
    c.centralStile = dialog.GetCenterStileName();
    c.panel = dialog.GetPanelName();
    c.altPanel = dialog.GetAltPanelName();
    c.frontBead = dialog.GetFrontBeadName();
    c.backBead = dialog.GetBackBeadName();
    c.resizeAltPanel = dialog.GetResizeAltPanel();
    c.frameSection = dialog.GetPartitionName();
}

FrameProfileChoice ChoiceOf(const LWPolyRahmen& builder)
{
    FrameProfileChoice c;
    c.stile = builder.GetStileProfile();
    c.rail = builder.GetRailProfile();
    c.centralStile = builder.GetCentralStileProfile();
    c.panel = builder.GetPanel();
    c.altPanel = builder.GetAltPanel();
    c.frontBead = builder.GetFrontBead();
    c.backBead = builder.GetBackBead();
    c.resizeAltPanel = builder.GetResizeAltPanel();
    c.frameSection = builder.GetFrameSection();
    return c;
}

}  // namespace

void ApplyFrameProfiles(const VWObjectList& frames, const FrameProfileChoice& c)
{
    IHostUndo& undo = Host().Undo();
    // Set once ahead of the loop, so that the changes to all frames of the list are recorded under
    // the same undo mode.
    undo.SetUndoMethod(FrameCommand::kUndoModeEdit);
    for (int32_t i = 0; i < frames.GetCount(); ++i) {
        const VWObjectHandle frame = frames.GetAt(i);
        // An unset handle, or an object for which no builder can be made, is skipped without an
        // undo entry; the remaining frames are still edited.
        std::unique_ptr<LWPolyRahmen> builder = frame.IsSet() ? LWPolyRahmen::Create(frame) : nullptr;
        if (!builder)
            continue;
        // Has to come before the parameters are written, since undo needs the frame's state from
        // before the change.
        undo.AddBeforeChange(frame.GetHandle());
        builder->SetPanel(c.panel);
        builder->SetStileProfile(c.stile);
        builder->SetRailProfile(c.rail);
        builder->SetCentralStileProfile(c.centralStile);
        builder->SetAltPanel(c.altPanel);
        builder->SetFrontBead(c.frontBead);
        builder->SetBackBead(c.backBead);
        builder->SetResizeAltPanel(c.resizeAltPanel);
        builder->SetFrameSection(c.frameSection);
        // The setters only fill the builder; this call puts the values into the frame's
        // parameters. The reset after it regenerates the frame from them, so the order matters.
        builder->WriteProfileParameters();
        Doc().ResetObject(frame.GetHandle());
    }
}

void EditFrameProfiles(const VWObjectList& frames)
{
    if (frames.GetCount() < 1)
        return;
    RahmenMopsenDialogLW dialog;
    if (!dialog.HasStileProfiles()) {
        AlertInform(GetMessageString(kMsgNoLibraries), GetMessageString(kMsgInstallLibrariesAdvice));
        return;
    }
    // The first frame alone supplies the dialog's starting values, and if it has no builder the
    // command ends even when later frames have one. On OK every frame gets the whole set: with
    // stiles A and B in two frames, the dialog opens with A, and confirming it unchanged gives
    // both A.
    std::unique_ptr<LWPolyRahmen> first = LWPolyRahmen::Create(frames.GetAt(0));
    if (!first)
        return;
    FillDialog(dialog, ChoiceOf(*first));
    // The dialog already has its values, so the builder is released before the dialog opens;
    // ApplyFrameProfiles makes a new one for each frame.
    first.reset();
    if (!dialog.Run())
        return;
    FrameProfileChoice chosen;
    ReadDialog(dialog, chosen);
    ApplyFrameProfiles(frames, chosen);
}

void EditFrameProfilesOf(const VWObjectHandle& frame)
{
    VWObjectList only;
    only.Append(frame);
    EditFrameProfiles(only);
}

bool ChooseFrameProfiles(FrameProfileChoice& choice)
{
    RahmenMopsenDialogLW dialog;
    FillDialog(dialog, choice);
    if (!dialog.Run())
        return false;
    ReadDialog(dialog, choice);
    return true;
}

// The name passed in is the dialog's starting text and is replaced only on OK.
bool AskSymbolName(TXString& name)
{
    PIOSymbolNameDialog dialog(name);
    if (!dialog.Run())
        return false;
    name = dialog.GetName();
    return true;
}

void SaveOneFrameAsSymbol(const VWObjectHandle& frame)
{
    TXString name = GetDialogControlString(kCtlSymbol1);
    // The handle is tested first, so an unset frame does not bring up the name dialog.
    if (!frame.IsSet() || !AskSymbolName(name))
        return;
    const VWObjectHandle copy = frame.Duplicate();
    if (!copy.IsSet())
        return;
    // Replaces the placement the duplicate took over from the frame, so that the frame's position
    // in the drawing does not carry over into the symbol.
    copy.SetMatrix(TransformMatrix());
    const MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name, nullptr);
    if (!definition) {
        // The copy stays where it was made; the user sees it and can name a free symbol next time.
        LWLogger::Instance().AddMessage("Save Frame as Symbol: no symbol \"" + name + "\" could be made; the copy stays");
        return;
    }
    Doc().AddToContainer(copy.GetHandle(), definition);
    Doc().ResetObject(copy.GetHandle());
    ObjectVariable kind;
    kind.kind = ObjectVariable::kLong;
    kind.longValue = FrameCommand::kFrameSymbolKind;
    Doc().SetObjectVariable(definition, ObjectVariableSelector::kSymbolKind, kind);
    Doc().ResetObject(definition);
}

int32_t SaveFrameAsSymbol(const VWObjectList& frames)
{
    for (int32_t i = 0; i < frames.GetCount(); ++i)
        SaveOneFrameAsSymbol(frames.GetAt(i));
    // The length of the list, which also counts frames whose dialog was cancelled or whose symbol
    // could not be made.
    return frames.GetCount();
}

LWTXStringArray GetFrameParameterChoices(int16_t index)
{
    LWTXStringArray out;
    const MCObjectHandle format = Host().Records().GetRecordFormat(kFrameObjectName);
    if (!format)
        return out;
    for (const TXString& choice : Host().Records().GetRecordFieldChoices(format, index)) {
        // The first empty choice ends the list: from "A", "B", "", "C" only "A" and "B" are
        // returned.
        if (choice.IsEmpty())
            break;
        out.Append(choice);
    }
    return out;
}

void SendFrameTypeRequest(const TXString& name, int16_t value)
{
    // The name as 32 UTF-16 units (cut and padded), then the value: 76 bytes as the host takes them. The
    // name's bytes are in the system set, whose 0x80-0x9F are not the units of the same number.
    uint16_t buffer[38] = {};
    const std::string& text = name.bytes();
    for (size_t i = 0; i < text.size() && i < size_t(FrameCommand::kRequestNameUnits); ++i)
        buffer[i] = uint16_t(charsets::Cp1252ToUnicode(uint8_t(text[i])));
    // The value goes into unit 32, which is byte 64, and the five units after it stay zero. A name
    // of 32 or more characters fills its part completely, with no zero between it and the value.
    std::memcpy(&buffer[FrameCommand::kRequestNameUnits], &value, sizeof value);
    Host().Application().SendHostRequest(FrameCommand::kFrameTypeRequest, buffer, sizeof buffer);
}

int32_t RunFramePreferences(int16_t)
{
    // One frame type: every preferences kind edits the defaults of "LW Frame".
    RahmenPIOPreferencesDialog dialog;
    return dialog.Run() ? FrameCommand::kConfirmed : FrameCommand::kCancelled;
}
