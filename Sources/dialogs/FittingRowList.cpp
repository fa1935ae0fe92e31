#include "dialogs/FittingRowList.h"

namespace {
constexpr int32_t kConnector = 0;
constexpr int32_t kConnectorDowel = 6;
}  // namespace

bool FittingRowList::HasPairedKindRow(const TXString& articleText, int32_t fittingKind) const
{
    if (fittingKind != kConnector && fittingKind != kConnectorDowel)
        return false;
    const int32_t partner = fittingKind == kConnector ? kConnectorDowel : kConnector;
    for (const FittingRow* row : fRows) {
        if (row->fittingKind == partner && row->articleText == articleText)
            return true;
    }
    return false;
}

int16_t FittingRowList::AddToMatchingRow(const TXString& articleText, const TXString& usage, int32_t fittingKind,
                                         int32_t quantity, int32_t& newQuantity)
{
    newQuantity = 0;
    int16_t result = -1;
    for (size_t i = 0; i < fRows.size(); ++i) {
        FittingRow* row = fRows[i];
        if (row->articleText == articleText && row->usage == usage &&
            row->fittingKind == fittingKind) {
            row->quantity += quantity;
            newQuantity = row->quantity;
            result = static_cast<int16_t>(i);
        }
    }
    return result;
}

FittingRow* FittingRowList::AppendRow(const TXString& articleId, const TXString& articleText,
                                      const TXString& supplier, const TXString& description, const TXString& usage,
                                      uint32_t componentCode, int32_t quantity, int32_t segmentNumber,
                                      int32_t fittingKind)
{
    if (fRows.size() >= static_cast<size_t>(kMaxRows))
        return nullptr;
    auto* row = new FittingRow;
    row->articleId = articleId;
    row->articleText = articleText;
    row->supplier = supplier;
    row->description = description;
    row->usage = usage;
    row->componentCode = componentCode;
    row->quantity = quantity;
    row->fittingKind = fittingKind;
    const int32_t segment = segmentNumber >= RightLeafIdOffset ? segmentNumber - RightLeafIdOffset : segmentNumber;
    row->segment = TXString(std::to_string(segment).c_str());
    fRows.push_back(row);
    return row;
}

FittingRow* FittingRowList::GetRow(int index) const
{
    return index >= 0 && index < static_cast<int>(fRows.size()) ? fRows[index] : nullptr;
}

void FittingRowList::DeleteAll()
{
    while (!fRows.empty()) {
        delete fRows.back();
        fRows.pop_back();
    }
}
