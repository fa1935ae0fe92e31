#pragma once
// Fills the front editor's symbol chooser slot with the catalogue's chooser of front insertables.
void RegisterFrontSymbolChooser();
