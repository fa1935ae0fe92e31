/*
 * Compares two material records and turns one into a short text, without changing either. The
 * comparison goes field by field and stops at the first difference; the description appends only
 * fields that depart from a new record. The layer classes count in the comparison but do not
 * appear in the description.
 */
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

TXString DescribeMaterialValues(const MaterialDialogValues& v)
{
    // Only what differs from a new record, so that a script's answer stays short.
    TXString out;
    // The separator goes before an entry once the text holds something, so none leads or trails:
    // board "A" with a thickness of 19 gives "board A; thickness 19".
    auto add = [&out](const char* name, const TXString& value) {
        if (!out.IsEmpty())
            out << "; ";
        out << name << " " << value;
    };
    auto text = [&add](const char* name, const TXString& value) {
        if (!value.IsEmpty())
            add(name, value);
    };
    auto number = [&add](const char* name, double value) {
        // An exact comparison, since the marker is stored as it stands; a thickness of 0 is a set
        // value and is listed.
        if (value != kThicknessNotSet) {
            TXString t;
            t << value;
            add(name, t);
        }
    };
    text("description", v.description);
    text("board", v.board);
    number("thickness", v.boardThickness);
    text("covering 1", v.covering1);
    number("thickness", v.covering1Thickness);
    text("covering 2", v.covering2);
    number("thickness", v.covering2Thickness);
    text("finishing 1", v.laminate1);
    text("finishing 2", v.laminate2);
    text("finishing 3", v.laminate3);
    text("note", v.note);
    text("edge", v.edge);
    number("thickness", v.edgeThickness);
    const char* const layers[kLayerCount] = {"board texture", "covering 1 texture", "covering 2 texture",
                                             "edge texture"};
    // A layer that takes its class's texture is left out even when it holds a name. A board with
    // the named texture Oak reads: board texture 2 "Oak".
    for (int i = 0; i < kLayerCount; ++i)
        if (v.textures[i].kind != kTextureOfClass) {
            TXString t;
            t << static_cast<int>(v.textures[i].kind) << " \"" << v.textures[i].texture << "\"";
            add(layers[i], t);
        }
    return out;
}
