#include "formula/ExportDataSource.h"

#include "model/CuttingListCollector.h"
#include "model/ExportPartList.h"

ExportDataSource::ExportDataSource(ExportFileParser* parser) : fParser(parser) { Reset(); }

ExportDataSource::~ExportDataSource() = default;

void ExportDataSource::Reset()
{
    fConsecutive = 1;
    fParts.reset();
    fCurrent = nullptr;
    fIndex = 0;
}

void ExportDataSource::SetPartList(std::unique_ptr<ExportPartList> list)
{
    fCurrent = nullptr;
    fParts = std::move(list);
}

void ExportDataSource::BuildPartList(CuttingListCollector& collector, const std::vector<MCObjectHandle>& objects,
                                     char collectMode, bool includeAccessories, bool boardsOnly)
{
    fCurrent = nullptr;
    fParts.reset();
    // Made after the unit-link check: the list gathers the unit links of the document when it is made.
    auto list = std::make_unique<ExportPartList>();
    list->SetIncludeAccessories(includeAccessories);
    list->SetBoardsOnly(boardsOnly);
    list->SetMergeMode(collectMode, true);
    for (MCObjectHandle object : objects)
        collector.CollectObject(object, *list);
    list->NumberByPosition();
    fParts = std::move(list);
}

void ExportDataSource::NumberParts()
{
    if (fParts)
        fParts->NumberByPosition();
}

void ExportDataSource::SortParts(int32_t mode)
{
    if (!fParts)
        return;
    if (mode == 3)
        fParts->SortStandard();
    else
        fParts->SortBy(mode);
    fCurrent = nullptr;
}

bool ExportDataSource::First()
{
    if (!fParts)
        return false;
    fIndex = 0;
    fCurrent = fParts->GetPart(0);
    return fCurrent != nullptr;
}

bool ExportDataSource::Next()
{
    if (!fParts)
        return false;
    ++fIndex;
    fCurrent = fParts->GetPart(fIndex);
    ++fConsecutive;
    return fCurrent != nullptr;
}
