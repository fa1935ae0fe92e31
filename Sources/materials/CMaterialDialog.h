#pragma once
// The material chooser for companion modules: each call runs one chooser with its favourites on a copy of
// the caller's values and copies them back after OK.

#include "hostobjects/objects/LWVCOMDefines.h"
#include "interfaces/MaterialInterfaces.h"

class MaterialDialogPresenter;

class CMaterialDialog : public LWVCOMDefines<IMaterialDialog> {
public:
    explicit CMaterialDialog(IHost* context) : LWVCOMDefines(context) {}

    int32_t RunMaterialDialog(MaterialDialogValues* values, const TXString& defaultFileName,
                              const TXString& folderName) override;
    int32_t RunBoardDialog(MaterialDialogValues* values, const TXString& defaultFileName,
                           const TXString& folderName) override;
    int32_t RunBoardAndCoveringsDialog(MaterialDialogValues* values, const TXString& defaultFileName,
                                       const TXString& folderName) override;

private:
    enum class Variant { kAll, kBoard, kBoardAndCoverings };
    int32_t Run(Variant variant, MaterialDialogValues* values, const TXString& defaultFileName,
                const TXString& folderName);
    // The host's result of the chooser's dialog: 1 for OK.
    static int32_t RunChooser(MaterialDialogPresenter& presenter, const TXString& defaultFileName,
                              const TXString& folderName);
};

// Registers the chooser under its interface id with the host.
void RegisterMaterialDialog(IHost* host);
