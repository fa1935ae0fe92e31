#pragma once
// The catalogue's chooser of front insertables, which the front editor's Segment page runs: the symbols
// that fit a segment's inside height, width, usable depth and outline depth, with the alignment of the
// chosen one. The catalogue fills the slot; false when the choice was cancelled.

#include "core/settings/RegisteredOperation.h"

class FrontSymbolInfo;

struct FrontSymbolChooser {
    // (symbol in and out, height, width, depth, outline depth)
    static RegisteredOperation<bool(FrontSymbolInfo&, double, double, double, double)>& Choose();
};
