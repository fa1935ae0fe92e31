#pragma once
// The caches of one drawing (the document-bound singletons) go when the host closes or switches the
// document, unless a command that opens and closes documents itself has suspended the reset.
// Suspend and resume come in pairs; the reset is enabled while every suspension has been resumed.

void SuspendDocumentCacheReset();
void ResumeDocumentCacheReset();
bool IsDocumentCacheResetEnabled();
// When enabled: unregisters and deletes every registered document-bound singleton, in rank order.
void ResetDocumentCaches();
