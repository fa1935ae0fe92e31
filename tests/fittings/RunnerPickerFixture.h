#pragma once
// The runner pickers on the sample catalogue: a unit whose fittings list takes the drawer's runner
// records, and the Dialogs folder their preference files go to.

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

class RunnerPickerFixture : public FittingsCatalogueFixture {
protected:
    ui::Driver& driver() { return fUi->driver(); }
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        CreateFolderPath(GetDialogPreferencesPath(""));
    }
    FittingList& Fittings() { return fUnit.GetFittings()->GetList(); }
    int Runners() { return Fittings().CountMatching(kCodeDRWZ, -1, FittingList::kAnySide); }

    CabinetUnit fUnit;
};
