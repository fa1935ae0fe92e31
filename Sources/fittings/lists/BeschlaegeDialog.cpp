/*
 * Anchors the picker base's defaulted virtual destructor in one source file.
 */
#include "fittings/lists/BeschlaegeDialog.h"

BeschlaegeDialog::~BeschlaegeDialog() = default;
