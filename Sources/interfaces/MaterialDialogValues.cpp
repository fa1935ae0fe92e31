#include "interfaces/MaterialDialogValues.h"

namespace {
bool Same(const TXString& a, const TXString& b) { return a.EqualExact(b.view()); }
}  // namespace

bool SameMaterialValues(const MaterialDialogValues& a, const MaterialDialogValues& b)
{
    if (!Same(a.description, b.description) || !Same(a.board, b.board) || a.boardThickness != b.boardThickness ||
        !Same(a.covering1, b.covering1) || a.covering1Thickness != b.covering1Thickness ||
        !Same(a.covering2, b.covering2) || a.covering2Thickness != b.covering2Thickness ||
        !Same(a.laminate1, b.laminate1) || !Same(a.laminate2, b.laminate2) || !Same(a.laminate3, b.laminate3) ||
        !Same(a.note, b.note) || !Same(a.edge, b.edge) || a.edgeThickness != b.edgeThickness)
        return false;
    for (int i = 0; i < kLayerCount; ++i)
        if (a.textures[i].kind != b.textures[i].kind || !Same(a.textures[i].texture, b.textures[i].texture) ||
            !Same(a.layerClasses[i], b.layerClasses[i]))
            return false;
    return true;
}
