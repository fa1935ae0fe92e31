#include "fittings/lists/BestellNummerFinder.h"

#include "core/files/MaterialFiles.h"
#include "core/text/ResourceStrings.h"

namespace {

constexpr int kArticleIdField = 0;
constexpr int kOrderNumberField = 8;

}  // namespace

BestellNummerFinder::BestellNummerFinder(const TXString& orderNumber) : fSearch(orderNumber)
{
    ConvertTextToWindowsCharset(fSearch);
}

int BestellNummerFinder::ProcessLine(LWDatei& file)
{
    if (!file.GetFieldText(kOrderNumberField).EqualNoCase(fSearch.view()))
        return 0;
    fFound = true;
    fResult = file.GetFieldText(kArticleIdField);
    return 1;
}

TXString FindOrderNumberInFile(BestellNummerFinder& finder, LWDatei& file)
{
    file.ForEachLine(finder);
    return finder.GetResult();
}

TXString FindOrderNumberInOwnerFile(BestellNummerFinder& finder, LWTechSalesDatei& owner)
{
    return FindOrderNumberInFile(finder, owner.GetSalesFile());
}
