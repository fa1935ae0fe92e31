#pragma once
// What the board, covering and finish tables share: saving one edited row with its change-log entry,
// and their registration with the catalogue table lists.

#include <utility>
#include <vector>

#include "sdk/TXString.h"

struct CatalogueRowData;
class MaterialChanges;

// The columns a new or changed row writes (the id comes last), with their values.
using MaterialRowColumns = std::vector<std::pair<const char*, TXString>>;

// Builds and runs the statement of the row's mode (1 new, 2 changed, 3 cost changed, 4 deleted), then
// records the change of that type whatever the statement's result; other modes do nothing.
void SaveMaterialRow(const TXString& tableName, const CatalogueRowData& row, const MaterialRowColumns& columns,
                     int changeType, MaterialChanges& changes);

// "boards", "coverings" and "finishings" in the table lists.
void RegisterMaterialTableClasses();
