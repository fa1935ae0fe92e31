#include "cabinet/CabinetCommands.h"

#include "cabinet/EditCabinetUnit.h"

void EditCabinet(MCObjectHandle object) { EditCabinetUnit(object); }
void DeriveCabinetParts(MCObjectHandle) {}
void EditCabinetFrontDesign(MCObjectHandle) {}
void EditCabinetCase(MCObjectHandle) {}
void EditCabinetBack(MCObjectHandle) {}
void EditCabinetScribes(MCObjectHandle) {}
void EditCabinetFinishedTop(MCObjectHandle) {}
void EditCabinetPlinth(MCObjectHandle) {}
void EditCabinetConstruction(MCObjectHandle) {}
void EditCabinetShape(MCObjectHandle) {}
void EditCabinetFittings(MCObjectHandle) {}
void SaveCabinetAsSymbol(MCObjectHandle) {}
void LoadCabinetFromCatalogue(MCObjectHandle) {}

void RunCabinetCommandOperation(CabinetCommand command, MCObjectHandle object)
{
    switch (command) {
    case CabinetCommand::kEditCabinet: EditCabinet(object); break;
    case CabinetCommand::kDeriveCabinetParts: DeriveCabinetParts(object); break;
    case CabinetCommand::kEditCabinetFrontDesign: EditCabinetFrontDesign(object); break;
    case CabinetCommand::kEditCabinetCase: EditCabinetCase(object); break;
    case CabinetCommand::kEditCabinetBack: EditCabinetBack(object); break;
    case CabinetCommand::kEditCabinetScribes: EditCabinetScribes(object); break;
    case CabinetCommand::kEditCabinetFinishedTop: EditCabinetFinishedTop(object); break;
    case CabinetCommand::kEditCabinetPlinth: EditCabinetPlinth(object); break;
    case CabinetCommand::kEditCabinetConstruction: EditCabinetConstruction(object); break;
    case CabinetCommand::kEditCabinetShape: EditCabinetShape(object); break;
    case CabinetCommand::kEditCabinetFittings: EditCabinetFittings(object); break;
    case CabinetCommand::kSaveCabinetAsSymbol: SaveCabinetAsSymbol(object); break;
    case CabinetCommand::kLoadCabinetFromCatalogue: LoadCabinetFromCatalogue(object); break;
    case CabinetCommand::kNone: break;
    }
}
