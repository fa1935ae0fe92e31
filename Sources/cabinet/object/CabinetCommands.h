#pragma once
// The commands of a cabinet object, reached through its Object Info buttons and its context menu. Each
// opens one dialog on the object's unit; after OK the object is updated and selected, and several carry
// the change to the other selected cabinets (their names and sizes stay their own).

#include <vector>

#include "core/settings/RegisteredOperation.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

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

// Results of the detail commands.
enum : int { kCabinetCommandCancelled = 0, kCabinetCommandDone = 1 };

// True (after the multiple-objects alert) when more than one object is selected.
bool RequireSingleSelection();

int EditCabinetInterior(MCObjectHandle object);
int EditCabinetBack(MCObjectHandle object);
int EditCabinetPlinth(MCObjectHandle object);
int EditCabinetFillings(MCObjectHandle object);
int EditCabinetTop(MCObjectHandle object);
int EditCabinetFronts(MCObjectHandle object);
int EditCabinetMaterials(MCObjectHandle object);
int EditCabinetOutline(MCObjectHandle object);
int EditCabinetFittings(MCObjectHandle object);
int DeriveCabinetParts(MCObjectHandle object);
int CreateCabinetSymbol(MCObjectHandle object);
int ReplaceCabinetFromLibrary(MCObjectHandle object);

// Services of the areas above the cabinet that the commands use.
struct CabinetCommandServices {
    // The part derivation over the selection (it refuses a rotated plan view itself): true when it ran.
    static RegisteredOperation<bool()>& DeriveParts();
    // Asks for a symbol name, proposing one: true after OK with the entered name.
    static RegisteredOperation<bool(TXString& name)>& AskSymbolName();
    // The cabinet library browser: the chosen names, none after Cancel.
    static RegisteredOperation<std::vector<TXString>()>& ChooseFromLibrary();
};

// Runs the command's operation on the object; kNone runs nothing.
void RunCabinetCommandOperation(CabinetCommand command, MCObjectHandle object);
