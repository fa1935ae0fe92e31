#pragma once
// The commands the frame object offers beside its regeneration: editing the profiles of selected frames,
// saving frames as symbols, the parameters' choices and the frame type's request to the host.

#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/TXString.h"

namespace FrameCommand {
constexpr int16_t kUndoModeEdit = 21;
constexpr int32_t kFrameTypeRequest = 3654;
constexpr int16_t kRequestNameUnits = 32;
constexpr int32_t kConfirmed = -4;
constexpr int32_t kCancelled = -5;
// The object variable that marks a symbol definition's kind, and the kind of a saved frame.
constexpr int32_t kFrameSymbolKind = 4;
}  // namespace FrameCommand

struct FrameProfileChoice {
    TXString stile, rail, centralStile, panel, altPanel, frontBead, backBead, frameSection;
    bool resizeAltPanel = true;
};

void EditFrameProfiles(const VWObjectList& frames);
void EditFrameProfilesOf(const VWObjectHandle& frame);
// The frame section dialog over the values; on OK they become the dialog's.
bool ChooseFrameProfiles(FrameProfileChoice& choice);
// The given profiles written to every frame of the list, each regenerated.
void ApplyFrameProfiles(const VWObjectList& frames, const FrameProfileChoice& choice);
int32_t SaveFrameAsSymbol(const VWObjectList& frames);
void SaveOneFrameAsSymbol(const VWObjectHandle& frame);
bool AskSymbolName(TXString& name);
// The choices of a pop-up parameter of the frame's record format; empty without any.
LWTXStringArray GetFrameParameterChoices(int16_t index);
void SendFrameTypeRequest(const TXString& name, int16_t value);
// The frame preferences dialog: kConfirmed on OK, kCancelled otherwise.
int32_t RunFramePreferences(int16_t kind);
