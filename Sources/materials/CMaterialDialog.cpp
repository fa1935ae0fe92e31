/*
 * Runs the material chooser in three forms for other modules. The public calls differ only in the
 * Variant they pass to Run, which hides the unwanted parts, starts the dialog and hands the result
 * back. RunChooser adds the favourites, and RegisterMaterialDialog makes the object reachable
 * through the host.
 */
#include "materials/CMaterialDialog.h"

#include <memory>

#include "materials/MaterialDialogFavorites.h"
#include "materials/MaterialDialogPresenter.h"
#include "materials/MaterialDialogView.h"
#include "sdk/VWCallbackContextGuard.h"

int32_t CMaterialDialog::RunMaterialDialog(MaterialDialogValues* values, const TXString& defaultFileName,
                                           const TXString& folderName)
{
    return Run(Variant::kAll, values, defaultFileName, folderName);
}

int32_t CMaterialDialog::RunBoardDialog(MaterialDialogValues* values, const TXString& defaultFileName,
                                        const TXString& folderName)
{
    return Run(Variant::kBoard, values, defaultFileName, folderName);
}

int32_t CMaterialDialog::RunBoardAndCoveringsDialog(MaterialDialogValues* values, const TXString& defaultFileName,
                                                    const TXString& folderName)
{
    return Run(Variant::kBoardAndCoverings, values, defaultFileName, folderName);
}

int32_t CMaterialDialog::Run(Variant variant, MaterialDialogValues* values, const TXString& defaultFileName,
                             const TXString& folderName)
{
    // Without a place for the result no dialog is opened, and the caller sees a cancel.
    if (!values)
        return kMaterialDialogCancelled;
    // Created first and therefore destroyed last, so it covers the whole life of the presenter and
    // the dialog.
    VWCallbackContextGuard context(GetContext());
    MaterialDialogValues copy = *values;
    MaterialDialogPresenter presenter(copy);
    // kAll hides nothing, kBoardAndCoverings hides edge and textures, and kBoard hides the
    // coverings as well. This has to happen before RunChooser builds the view.
    if (variant != Variant::kAll) {
        presenter.HideEdge();
        presenter.HideTextures();
    }
    if (variant == Variant::kBoard)
        presenter.HideCoverings();
    // Any result other than 1 counts as a cancel and leaves the caller's values untouched.
    if (RunChooser(presenter, defaultFileName, folderName) != 1)
        return kMaterialDialogCancelled;
    *values = copy;
    return kMaterialDialogOK;
}

int32_t CMaterialDialog::RunChooser(MaterialDialogPresenter& presenter, const TXString& defaultFileName,
                                    const TXString& folderName)
{
    // The order of these locals matters: they are destroyed in reverse, so the view goes before
    // the presenter it uses, and that one before the model it points to.
    MaterialDialogFavoritesModel model(defaultFileName, folderName);
    model.Load();
    MaterialDialogFavoritesPresenter favorites(presenter);
    favorites.SetModel(&model);
    MaterialDialogView view(presenter, favorites);
    return view.Run();
}

void RegisterMaterialDialog(IHost* host)
{
    if (!host)
        return;
    // One object serves every request; the host's registry keeps it alive.
    auto dialog = std::make_shared<CMaterialDialog>(host);
    host->RegisterInterface(IMaterialDialog::kIID, [dialog]() -> std::shared_ptr<IVWUnknown> { return dialog; });
}
