/*
 * Keeps material lines merged by article and totals them in two ways. The plain totals work on the
 * full stored numbers. The sheet totals repeat the arithmetic of the written page: each number
 * goes through its printed form and each line is rounded to cents, so the two kinds can differ
 * slightly. Totals over several lists add up the totals of the single lists.
 */
#include "model/MaterialInfoListen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    // Just the quantity grows: price, waste and markup stay those of the line already in the list.
    // An index outside the list, such as the -1 of FindIndex, changes nothing.
    if (index >= 0 && size_t(index) < fLines.size())
        fLines[size_t(index)]->SetQuantity(fLines[size_t(index)]->GetQuantity() + line.GetQuantity());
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
    for (const auto& line : fLines)
        total += line->GetPrice() * (line->GetQuantity() * (1 + line->GetWaste() / 100));
    return total;
}

double MaterialInfoListe::GetTotalWithMarkup() const
{
    // Waste and markup are percentages: price 10, quantity 2, waste 10 and markup 20 give 10 * 2 *
    // 1.1 * 1.2 = 26.4.
    double total = 0;
    for (const auto& line : fLines)
        total += (1 + line->GetMarkup() / 100) * (line->GetPrice() * (line->GetQuantity() * (1 + line->GetWaste() / 100)));
    return total;
}

namespace {

// A number as the page writes it into its cell ("%f").
double Written(double v)
{
    // The round trip through text cuts the value to six decimals, so 1.23456789 comes back as
    // 1.234568.
    char text[64];
    std::snprintf(text, sizeof text, "%f", v);
    return std::strtod(text, nullptr);
}

double Cents(double v) { return std::round(v * 100) / 100; }

// The page's line total: amount incl. waste times price, to the cent.
double SheetLineTotal(const MaterialInfo& line)
{
    return Cents((Written(line.GetQuantity()) * (1 + Written(line.GetWaste()) / 100)) * Written(line.GetPrice()));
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
    // The markup goes on the rounded line total and the result is rounded again: a line of 0.333
    // counts as 0.33, and 10 percent on that gives 0.363, so 0.36.
    double total = 0;
    for (const auto& line : fLines)
        total += Cents(SheetLineTotal(*line) * (1 + Written(line->GetMarkup()) / 100));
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
