#include "model/materials/PartBoard.h"

#include <cmath>

#include "core/text/MillimetreText.h"
#include "model/materials/Platten.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

// As the group look-up matches thicknesses: to six places.
bool SameThickness(double a, double b) { return std::round(a * 1e6) == std::round(b * 1e6); }

}  // namespace

TXString MissingBoardText(const TXString& article, double thickness)
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    return "No board of " + DocumentUnitsToMillimetreText(thickness, units.storedAccuracy, units.unitsPerInch) +
           " mm for " + article;
}

PartBoardChoice ChoosePartBoard(CuttingListInfo& record, double thickness)
{
    TXString article = record.GetArticleNo();
    article.Trim();
    if (article.IsEmpty() || thickness <= 0)
        return PartBoardChoice::kKept;
    Platten boards;
    if (!boards.FindById(article) || SameThickness(boards.GetThickness(), thickness))
        return PartBoardChoice::kKept;
    const TXString group = boards.GetText(Platten::kGroupId);
    const TXString oldDescription = boards.GetDescription();
    const TXString board = group.IsEmpty() ? TXString() : FindBoardIdByGroupAndThickness(group, thickness);
    const TXString name = record.GetMaterialName();
    // A material name of its own (not the board's description) is the user's and stays.
    const bool nameIsBoards = name.IsEmpty() || name.EqualNoCase(oldDescription.view());
    if (board.IsEmpty() || !boards.FindById(board)) {
        record.SetArticleNo("");
        record.SetOrderNumber("");
        record.SetMaterialName(MissingBoardText(article, thickness).c_str());
        return PartBoardChoice::kMissing;
    }
    record.SetArticleNo(board.c_str());
    if (!record.GetOrderNumber().IsEmpty())
        record.SetOrderNumber(boards.GetOrderNumber().c_str());
    if (nameIsBoards)
        record.SetMaterialName(boards.GetDescription().c_str());
    return PartBoardChoice::kChanged;
}
