#include "unitdialogs/UnitDialogsRegistration.h"

#include "cabinet/UnitDialogs.h"
#include "unitdialogs/MainDialogNew.h"

void RegisterUnitDialogs() { UnitDialogs::EditInMainDialog().Register(&RunMainDialogToEdit); }
