#pragma once
// Undo as the host keeps it: an event log. The plug-in opens and closes named events; the host records
// in them what happened to the drawing (create, change, delete) in order.

#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

struct UndoRecord {
    enum Kind : int16_t { kBeginEvent = 1, kEndEvent, kCreate, kChange, kDelete };
    Kind kind = kBeginEvent;
    MCObjectHandle object = nullptr;
    TXString text;  // event name, or the object's type/name for object entries
    int16_t stepKind = 0;  // begin entries of a prepared step: its UndoKind
};

class IHostUndo {
public:
    virtual ~IHostUndo() = default;
    virtual void BeginUndoEvent(const TXString& /*name*/) {}
    virtual void EndUndoEvent() {}
    // Marks an object as about to change (the host records it in the open event).
    virtual void AddBeforeChange(MCObjectHandle) {}
    // Marks an object as about to be deleted, and one as just created (recorded in the open event).
    virtual void AddBeforeDeletion(MCObjectHandle) {}
    virtual void AddAfterCreation(MCObjectHandle) {}
    virtual std::vector<UndoRecord> UndoLog() { return {}; }
    virtual void ClearUndoLog() {}

    // Steps the plug-in prepares for an event's command: an event of a kind (UndoKind) with a title;
    // objects are registered with AddBeforeChange.
    virtual void PrepareUndo(int16_t /*kind*/, const TXString& /*title*/) {}
    // Whether an undo event is open.
    virtual bool IsUndoEventOpen() { return false; }
    // Closes the open event; an event that recorded nothing is discarded.
    virtual void EndOrDiscardUndoEvent() {}
    // The user's Undo of the last closed command or object-edit step (UndoKind::kCommand, kObjectEdit):
    // everything it made goes and
    // everything it removed or changed comes back. False when there is none to undo.
    virtual bool UndoLastStep() { return false; }
    // The user's Redo of the step just undone: the drawing as that step left it. False when nothing was
    // undone since the last step.
    virtual bool RedoLastStep() { return false; }

    // The undo step of a command about to run: removable-undo support, the undo method (UndoKind), the
    // step's name, and whether the host accepts the command's action without an undo step.
    virtual void EnableRemovableUndo() {}
    virtual void SetUndoMethod(int16_t /*kind*/) {}
    virtual void NameUndoStep(const TXString& /*name*/) {}
    virtual bool AcceptsActionWithoutUndo() { return false; }
};

namespace UndoKind {
constexpr int16_t kPlain = 0;
constexpr int16_t kObjectEdit = 21;
// A command's whole run as one step (the host's undo mode 17).
constexpr int16_t kCommand = 17;
}  // namespace UndoKind
