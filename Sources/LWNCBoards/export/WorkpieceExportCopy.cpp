/*
 * Runs cloning, contour removal and export preparation once, in the constructor; with no measured
 * workpiece both slots stay empty. The destructor may follow an explicit Release, since resetting
 * an empty pointer does nothing.
 */
#include "LWNCBoards/export/WorkpieceExportCopy.h"

#include <utility>

#include "LWNCBoards/machinings/NCWerkstueck.h"

void DeleteWorkpiece(std::unique_ptr<NCWerkstueck>& workpiece) { workpiece.reset(); }

WorkpieceExportCopy::WorkpieceExportCopy(std::unique_ptr<NCWerkstueck> measured, NCTemplate& tmpl)
    : fMeasured(std::move(measured))
{
    if (!fMeasured)
        return;
    fCopy = fMeasured->Clone();
    fCopy->RemoveUnusedFormatContours();
    fCopy->PrepareForExport(tmpl);
}

WorkpieceExportCopy::~WorkpieceExportCopy() { Release(); }

void WorkpieceExportCopy::Release()
{
    DeleteWorkpiece(fMeasured);
    DeleteWorkpiece(fCopy);
}
