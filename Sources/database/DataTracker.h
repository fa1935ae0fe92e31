#pragma once
// The data tracker's temporary database, attached to the catalogue connection as "datatracker".

// Attaches the private temporary database and creates its table and index.
void AttachDataTracker();
