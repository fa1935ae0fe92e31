#pragma once
// The package's listener for document-level events: when another drawing becomes current or one is
// closed, what was cached for the old drawing goes and the data tracker is brought up to date. Beside it:
// the text of the active document's identity and the guard of the two host preferences an interactive
// operation sets for its time.

#include <cstdint>

#include "sdk/IObjUpdateSupport.h"
#include "sdk/TXString.h"

class DocumentChangedStateListener : public IObjUpdateSupport {
public:
    // Asks for "DOCC" and "DCLS" through both registration operations.
    void Init(IObjUpdateSupportContext& context) override;
    // "DCLS": the document singletons go, then the tracker forgets the closed document; "DOCC": they go,
    // then the tracker learns the current one; any other code does nothing.
    void OnStateNotification(IObjUpdateSupportContext& context) override;
};

// For companion modules: in the given host's context, the active document's identifier text
// (GetCurrentDocumentUUID) into `text`; answers 0.
int32_t GetDocumentUUIDEntry(IHost* context, TXString& text);
// The full path of the active document's file; empty when it has none.
TXString GetActiveDocumentPath();

// Sets host preferences 250 and 251 for its lifetime and restores the values it found.
class HostPreferenceGuard {
public:
    HostPreferenceGuard(int16_t first, int16_t second);
    ~HostPreferenceGuard();
    HostPreferenceGuard(const HostPreferenceGuard&) = delete;
    HostPreferenceGuard& operator=(const HostPreferenceGuard&) = delete;

private:
    int16_t fSaved[2] = {0, 0};
};
