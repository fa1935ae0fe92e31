/*
 * Merges material lines by article and sums their cost in two ways. Add looks the article up with
 * FindIndex, then either adds the amounts to the stored line or appends a copy. The plain totals
 * keep full precision, while the sheet totals take each line through SheetLineTotal and sum values
 * already brought to cents, so the two can differ slightly. The totals over all lists add up the
 * results of the single lists.
 */
#include "model/materials/MaterialInfoListen.h"

#include "model/submodels/SheetFigures.h"

int MaterialInfoListe::FindIndex(const MaterialInfo& line) const
{
    // TXString equality ignores case.
    for (size_t i = 0; i < fLines.size(); ++i)
        if (fLines[i]->GetArticleId() == line.GetArticleId())
            return int(i);
    return -1;
}

void MaterialInfoListe::AddQuantity(const MaterialInfo& line, int index)
{
    // The sign is tested before the cast, so the -1 of a failed FindIndex leaves the list
    // unchanged.
    if (index < 0 || size_t(index) >= fLines.size())
        return;
    MaterialInfo& stored = *fLines[size_t(index)];
    stored.SetQuantity(stored.GetQuantity() + line.GetQuantity());
    stored.SetAllowance(stored.GetAllowance() + line.GetAllowance(),
                        stored.GetAllowancePieces() + line.GetAllowancePieces());
}

void MaterialInfoListe::Add(const MaterialInfo& line)
{
    const int index = FindIndex(line);
    if (index >= 0)
        AddQuantity(line, index);
    else
        AppendCopy(line);
}

double MaterialInfoListe::GetTotal() const
{
    double total = 0;
    // Waste and markup are percentages: price 10, quantity 2 and waste 5 give 10 * (2 * 1.05) =
    // 21.
    for (const auto& line : fLines)
        total += line->GetPrice() * (line->GetQuantity() * (1 + line->GetWaste() / 100));
    return total;
}

double MaterialInfoListe::GetTotalWithMarkup() const
{
    double total = 0;
    for (const auto& line : fLines)
        total += (1 + line->GetMarkup() / 100) * (line->GetPrice() * (line->GetQuantity() * (1 + line->GetWaste() / 100)));
    return total;
}

namespace {

// The page's line total: amount incl. waste times price, to the cent.
double SheetLineTotal(const MaterialInfo& line)
{
    return SheetCents((SheetWrittenNumber(line.GetQuantity()) * (1 + SheetWrittenNumber(line.GetWaste()) / 100)) *
                      SheetWrittenNumber(line.GetPrice()));
}

}  // namespace

double MaterialInfoListe::GetSheetTotal() const
{
    double total = 0;
    for (const auto& line : fLines)
        total += SheetLineTotal(*line);
    return total;
}

double MaterialInfoListe::GetSheetTotalWithMarkup() const
{
    double total = 0;
    // The markup is applied to the line total already in cents, and the result is rounded again:
    // 10.01 with 15 percent is 11.5115 and counts as 11.51.
    for (const auto& line : fLines)
        total += SheetCents(SheetLineTotal(*line) * (1 + SheetWrittenNumber(line->GetMarkup()) / 100));
    return total;
}

double MaterialInfoListen::GetSheetTotal() const
{
    double total = 0;
    for (const MaterialInfoListe& list : fLists)
        total += list.GetSheetTotal();
    return total;
}

double MaterialInfoListen::GetSheetTotalWithMarkup() const
{
    double total = 0;
    for (const MaterialInfoListe& list : fLists)
        total += list.GetSheetTotalWithMarkup();
    return total;
}

double MaterialInfoListen::GetTotal() const
{
    double total = 0;
    for (const MaterialInfoListe& list : fLists)
        total += list.GetTotal();
    return total;
}

double MaterialInfoListen::GetTotalWithMarkup() const
{
    double total = 0;
    for (const MaterialInfoListe& list : fLists)
        total += list.GetTotalWithMarkup();
    return total;
}
