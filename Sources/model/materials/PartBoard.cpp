/*
 * Matches a part's cutting-list record to a catalogue board of the part's own thickness and
 * answers questions about the result. ChooseDrawnPartBoard filters out unlisted bodies and hands
 * the rest to ChoosePartBoard, which looks for a replacement within the old board's group. A
 * failed search is kept in the record's own texts, an empty article plus a fixed name prefix, and
 * that is what IsWithoutBoardOfItsThickness and PartGetsNCProgram read later.
 */
#include "model/materials/PartBoard.h"

#include <cmath>

#include "core/text/MillimetreText.h"
#include "model/materials/Platten.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

// As the group look-up matches thicknesses: to six places.
bool SameThickness(double a, double b) { return std::round(a * 1e6) == std::round(b * 1e6); }

}  // namespace

// Both written by MissingBoardText and searched for by IsWithoutBoardOfItsThickness. With a
// changed wording, records already carrying the old one would no longer be recognised.
constexpr const char* kMissingBoard = "No board of ";

TXString MissingBoardText(const TXString& article, double thickness)
{
    const DocumentUnits units = Host().Units().GetDocumentUnits();
    return kMissingBoard + DocumentUnitsToMillimetreText(thickness, units.storedAccuracy, units.unitsPerInch) +
           " mm for " + article;
}

TXString BoardNameAfterChange(const TXString& name, const TXString& oldArticle, const TXString& newArticle)
{
    Platten boards;
    // Read before the second look-up moves boards to the new article. An unknown old article gives
    // an empty description, so then only an empty name is replaced.
    const TXString oldDescription = boards.FindById(oldArticle) ? boards.GetDescription() : TXString();
    if (!name.IsEmpty() && !name.EqualNoCase(oldDescription.view()))
        return name;
    return boards.FindById(newArticle) ? boards.GetDescription() : name;
}

PartBoardChoice ChooseDrawnPartBoard(CuttingListInfo& record, double thickness)
{
    // A body the lists do not show (a catalogue runner's) is no board: it names none, not a board missing.
    if (!record.IsListedPart()) {
        record.SetArticleNo("");
        record.SetOrderNumber("");
        record.SetMaterialName("");
        return PartBoardChoice::kNotABoard;
    }
    return ChoosePartBoard(record, thickness);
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
    // The group has to be read while boards still stands on the old article; the look-up of the
    // replacement below moves it.
    const TXString group = boards.GetText(Platten::kGroupId);
    const TXString board = group.IsEmpty() ? TXString() : FindBoardIdByGroupAndThickness(group, thickness);
    if (board.IsEmpty() || !boards.FindById(board)) {
        // With the article gone, a later call stops at the empty-article test above and leaves
        // this message in place.
        record.SetArticleNo("");
        record.SetOrderNumber("");
        record.SetMaterialName(MissingBoardText(article, thickness).c_str());
        return PartBoardChoice::kMissing;
    }
    // boards now stands on the replacement, so this is the new board's order number.
    const TXString orderNumber = boards.GetOrderNumber();
    record.SetMaterialName(BoardNameAfterChange(record.GetMaterialName(), article, board).c_str());
    record.SetArticleNo(board.c_str());
    // A record that had no order number does not gain one through the change.
    if (!record.GetOrderNumber().IsEmpty())
        record.SetOrderNumber(orderNumber.c_str());
    return PartBoardChoice::kChanged;
}

bool IsWithoutBoardOfItsThickness(const TXString& article, const TXString& materialName)
{
    TXString trimmed = article;
    trimmed.Trim();
    // Both signs are needed: a name with this prefix on a part that still has an article does not
    // count. The prefix is matched with its case.
    return trimmed.IsEmpty() && materialName.view().starts_with(kMissingBoard);
}


bool IsWithoutBoardOfItsThickness(const CuttingListInfo& record)
{
    return IsWithoutBoardOfItsThickness(record.GetArticleNo(), record.GetMaterialName());
}

bool IsGlazingBoard(const TXString& article)
{
    TXString id = article;
    id.Trim();
    if (id.IsEmpty())
        return false;  // no article: nothing to ask the catalogue
    Platten boards;
    return boards.FindById(id) && boards.GetText(Platten::kGroupId).EqualExact(kGlazingBoardGroup);
}

bool ChooseGlazingBoard(CuttingListInfo& record, double thickness)
{
    // Written as a negation so that a NaN thickness is turned away too.
    if (!(thickness > 0))
        return false;
    const TXString board = FindBoardIdByGroupAndThickness(kGlazingBoardGroup, thickness);
    Platten boards;
    if (board.IsEmpty() || !boards.FindById(board))
        return false;
    record.SetArticleNo(board.c_str());
    record.SetOrderNumber(boards.GetOrderNumber().c_str());
    record.SetMaterialName(boards.GetDescription().c_str());
    for (int e = 1; e <= 4; ++e)
        record.SetEdge(e, "");
    record.SetCovering1("");
    record.SetCovering2("");
    record.SetCoveringDescription1("");
    record.SetCoveringDescription2("");
    record.SetLaminate1("");
    record.SetLaminate2("");
    record.SetLaminate3("");
    return true;
}

bool PartGetsNCProgram(int32_t kind, const TXString& article, const TXString& materialName)
{
    // The kind is tested first, which spares other parts the catalogue look-up in IsGlazingBoard.
    // An empty article under an ordinary name passes both board tests, so there the kind alone
    // decides.
    return PartKindGetsNCProgram(kind) && !IsWithoutBoardOfItsThickness(article, materialName) &&
           !IsGlazingBoard(article);
}
