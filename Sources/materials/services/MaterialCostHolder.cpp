/*
 * Collects material amounts per article and sums their costs. Adding a line searches the list
 * linearly for its article and either raises the amount found or appends a copy; the holder's
 * totals are the sums over its family lists.
 */
#include "materials/services/MaterialCostHolder.h"

int MaterialInfoListe::FindArticle(const TXString& article) const
{
    for (size_t i = 0; i < fLines.size(); ++i)
        if (fLines[i]->GetArticleId() == article)
            return int(i);
    return -1;
}

void MaterialInfoListe::AddQuantity(const MaterialInfo& line, int index)
{
    // Only the amount grows; price, waste and markup stay those of the line added first. An index
    // outside the list, such as -1, changes nothing.
    if (index >= 0 && size_t(index) < fLines.size())
        fLines[size_t(index)]->SetQuantity(fLines[size_t(index)]->GetQuantity() + line.GetQuantity());
}

void MaterialInfoListe::Add(const MaterialInfo& line) { AddLine(line.GetArticleId(), line); }

void MaterialInfoListe::AddLine(const TXString& article, const MaterialInfo& line)
{
    const int index = FindArticle(article);
    if (index >= 0)
        AddQuantity(line, index);
    else
        AppendCopy(line);
}

double MaterialInfoListe::GetTotal() const
{
    double total = 0;
    // Waste is a percentage added to the amount: price 10, quantity 5 and waste 10 give 10 * 5.5 =
    // 55.
    for (const auto& line : fLines)
        total += line->GetPrice() * (line->GetQuantity() * (1 + line->GetWaste() / 100));
    return total;
}

double MaterialInfoListe::GetTotalWithMarkup() const
{
    double total = 0;
    // Markup is a percentage on top of the cost including waste, so a cost of 55 with markup 20
    // gives 66.
    for (const auto& line : fLines)
        total += (1 + line->GetMarkup() / 100) * (line->GetPrice() * (line->GetQuantity() * (1 + line->GetWaste() / 100)));
    return total;
}

double MaterialCostHolder::GetTotal() const
{
    double total = 0;
    for (const MaterialInfoListe& list : fLists)
        total += list.GetTotal();
    return total;
}

double MaterialCostHolder::GetTotalWithMarkup() const
{
    double total = 0;
    for (const MaterialInfoListe& list : fLists)
        total += list.GetTotalWithMarkup();
    return total;
}
