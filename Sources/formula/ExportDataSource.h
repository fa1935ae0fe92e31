#pragma once
// The data behind an export definition's keywords: the parts collected for one run, walked one part at
// a time. It owns its part list and never its parser.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"

class CuttingListCollector;
class ExportFileParser;
class ExportPartList;
class PartListRecord;

class ExportDataSource {
public:
    explicit ExportDataSource(ExportFileParser* parser = nullptr);
    ~ExportDataSource();
    ExportDataSource(const ExportDataSource&) = delete;
    ExportDataSource& operator=(const ExportDataSource&) = delete;

    void Reset();
    void SetParser(ExportFileParser* parser) { fParser = parser; }
    ExportFileParser* GetParser() const { return fParser; }

    // Takes the list; no current part until First.
    void SetPartList(std::unique_ptr<ExportPartList> list);
    ExportPartList* GetPartList() const { return fParts.get(); }
    // A new list with the collect mode and the two options (include accessories, boards only), filled by
    // the collector object by object in the order given, then numbered.
    void BuildPartList(CuttingListCollector& collector, const std::vector<MCObjectHandle>& objects, char collectMode,
                       bool includeAccessories, bool boardsOnly);
    void NumberParts();
    // 3: the standard order; other modes: the list's sorting by that criterion.
    void SortParts(int32_t mode);

    bool First();
    bool Next();
    PartListRecord* GetCurrentPart() const { return fCurrent; }
    int32_t GetCurrentIndex() const { return fIndex; }
    int32_t GetConsecutiveNumber() const { return fConsecutive; }

private:
    ExportFileParser* fParser = nullptr;
    std::unique_ptr<ExportPartList> fParts;
    PartListRecord* fCurrent = nullptr;
    int32_t fIndex = 0;
    int32_t fConsecutive = 1;
};
