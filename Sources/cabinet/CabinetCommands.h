#pragma once
// The commands of a cabinet object, reached through its Object Info buttons and its context menu. The
// dialogs they open come with the unit's dialogs; until then each runs nothing.

#include "sdk/MCObjectHandle.h"

enum class CabinetCommand {
    kNone,
    kEditCabinet,
    kDeriveCabinetParts,
    kEditCabinetFrontDesign,
    kEditCabinetCase,
    kEditCabinetBack,
    kEditCabinetScribes,
    kEditCabinetFinishedTop,
    kEditCabinetPlinth,
    kEditCabinetConstruction,
    kEditCabinetShape,
    kEditCabinetFittings,
    kSaveCabinetAsSymbol,
    kLoadCabinetFromCatalogue,
};

void EditCabinet(MCObjectHandle object);
void DeriveCabinetParts(MCObjectHandle object);
void EditCabinetFrontDesign(MCObjectHandle object);
void EditCabinetCase(MCObjectHandle object);
void EditCabinetBack(MCObjectHandle object);
void EditCabinetScribes(MCObjectHandle object);
void EditCabinetFinishedTop(MCObjectHandle object);
void EditCabinetPlinth(MCObjectHandle object);
void EditCabinetConstruction(MCObjectHandle object);
void EditCabinetShape(MCObjectHandle object);
void EditCabinetFittings(MCObjectHandle object);
void SaveCabinetAsSymbol(MCObjectHandle object);
void LoadCabinetFromCatalogue(MCObjectHandle object);

// Runs the command's operation on the object; kNone runs nothing.
void RunCabinetCommandOperation(CabinetCommand command, MCObjectHandle object);
