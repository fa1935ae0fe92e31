#include "model/partlists/CuttingListMaterialValues.h"

#include "model/partlists/CuttingListInfo.h"

namespace {

const char* const kKeep = "-";
constexpr double kDiffers = -1.0;

bool Stored(const TXString& text) { return !text.EqualExact(kKeep); }
bool Stored(double thickness) { return thickness != kDiffers && thickness != kThicknessNotSet; }

}  // namespace

void ApplyMaterialValues(const MaterialDialogValues& v, CuttingListInfo& r)
{
    const auto text = [](const TXString& value, auto store) {
        if (Stored(value))
            store(value.bytes().c_str());
    };
    text(v.description, [&](const char* t) { r.SetMaterialName(t); });
    text(v.board, [&](const char* t) { r.SetArticleNo(t); });
    text(v.covering1, [&](const char* t) { r.SetCovering1(t); });
    text(v.covering2, [&](const char* t) { r.SetCovering2(t); });
    text(v.laminate1, [&](const char* t) { r.SetLaminate(1, t); });
    text(v.laminate2, [&](const char* t) { r.SetLaminate(2, t); });
    text(v.laminate3, [&](const char* t) { r.SetLaminate(3, t); });
    text(v.note, [&](const char* t) { r.SetRemark(t); });
    text(v.edge, [&](const char* t) {
        for (int edge = 1; edge <= 4; ++edge)
            r.SetEdge(edge, t);
    });
    if (Stored(v.boardThickness))
        r.SetThickness(v.boardThickness);
    if (Stored(v.edgeThickness))
        r.SetEdgeThicknesses(v.edgeThickness, v.edgeThickness, v.edgeThickness, v.edgeThickness);
}

void ReadMaterialValues(const CuttingListInfo& r, MaterialDialogValues& v)
{
    v.description = r.GetMaterialName();
    v.board = r.GetArticleNo();
    v.boardThickness = r.GetThickness();
    v.covering1 = r.GetCovering1();
    v.covering2 = r.GetCovering2();
    v.laminate1 = r.GetLaminate1();
    v.laminate2 = r.GetLaminate2();
    v.laminate3 = r.GetLaminate3();
    v.note = r.GetRemark();
    v.edge = r.GetEdge(1);
    v.edgeThickness = r.GetEdgeThickness(1);
}
