/*
 * Defines the dialog base class's destructor out of line, with defaulted body.
 */
#include "fittings/BeschlaegeDialog.h"

BeschlaegeDialog::~BeschlaegeDialog() = default;
