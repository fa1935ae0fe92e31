#pragma once
// Drops from the document's identifier list every identifier no cabinet of the drawing carries any more.

void CleanUnitIdentifiers();
