#pragma once
// Fills the registered operations through which the lower libraries of the domain start the work of higher
// ones (each area's Register...() function). Called once when the plug-in library loads; calling it again
// changes nothing.
void RegisterLibraryOperations();
