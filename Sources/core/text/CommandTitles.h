#pragma once
// Command and tool titles, and the undo step a companion module's command prepares from a table of its
// commands: the step is named after the command's title.

#include <cstdint>

#include "sdk/TXString.h"

class IHostUndo;

TXString GetCommandTitleString(int16_t titleId);
TXString GetDialogCommandTitleString(int16_t titleId);

// One command of a caller's table; a commandId of 0 ends the table.
struct CommandUndoEntry {
    int32_t commandId;
    int16_t titleId;
    int16_t undoMethod;
    uint8_t removableUndo;
};

// Prepares the host's undo step for the command: the first table entry of the command sets the undo
// method and names the step (an empty title names none); a command without an entry is handled only when
// the host accepts its action without undo (method 0).
class CommandUndoSetup {
public:
    CommandUndoSetup(int16_t commandId, const CommandUndoEntry* table);
    CommandUndoSetup(int16_t commandId, const CommandUndoEntry* table, IHostUndo& undo);
    bool IsHandled() const { return fHandled; }

private:
    bool fHandled = false;
};

// The host's undo set-up of a companion module's command: the command is the low 16 bits of the id;
// handled as CommandUndoSetup answers it.
void SetUpCommandUndo(int32_t commandId, const CommandUndoEntry* table, uint8_t& handled);
void SetUpCommandUndo(int32_t commandId, const CommandUndoEntry* table, uint8_t& handled, IHostUndo& undo);
