#pragma once
// The data behind an export definition's keywords: the parts collected for one run, walked one part at
// a time. It owns its part list and never its parser.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/WorkshopPreferences.h"
#include "model/jobdata/JobData.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class ExportFileParser;
class ExportPartCollector;
class ExportPartList;
class PartListRecord;
class ExportDataSource;
using ExportKeywordGetter = TXString (*)(const ExportDataSource&, const PartListRecord&);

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
    void BuildPartList(ExportPartCollector& collector, const std::vector<MCObjectHandle>& objects, char collectMode,
                       bool includeAccessories, bool boardsOnly);
    void NumberParts();
    // 3: the standard order; other modes: the list's sorting by that criterion.
    void SortParts(int32_t mode);

    bool First();
    bool Next();
    bool SetCurrentPart(PartListRecord* part)
    {
        fCurrent = part;
        return true;
    }
    TXString GetCurrentKey() const;
    // True when the list's last part sorts after the key (case ignored).
    bool HasMorePositions(const TXString& key) const;

    // ---- keywords ----
    TXString GetKeywordValue(const TXString& name, const TXString& argument, bool& found);
    TXString GetValueFor(const TXString& name, const TXString& argument);
    bool HasValueFor(const TXString& name, const TXString& argument);
    TXString GetValue(const TXString& name) { return GetValueFor(name, TXString()); }
    bool HasValue(const TXString& name) { return HasValueFor(name, TXString()); }
    TXString GetPartKeywordValue(const TXString& name, const TXString& argument, bool& found);
    TXString GetUnitKeywordValue(const TXString& name, bool& found) const;
    TXString GetJobKeywordValue(const TXString& name, bool& found) const;
    TXString GetAllowanceKeywordValue(const TXString& name, bool& found) const;
    // A keyword resolved once for a run: the getter of a plain part keyword in its usual spelling, null
    // for any other name (those go through the whole resolution for every part).
    using PartGetter = ExportKeywordGetter;
    static PartGetter ResolvePartKeyword(const TXString& name);
    // The keyword's value: through the getter while there is a current part, else as GetValueFor.
    TXString GetResolvedValue(PartGetter getter, const TXString& name, const TXString& argument)
    {
        return getter && fCurrent ? getter(*this, *fCurrent) : GetValueFor(name, argument);
    }
    void SetGrainDefinition(const TXString& grain0, const TXString& grain1, const TXString& grain2);
    TXString GetGrainText(int32_t grain) const;

    // ---- shortcuts ----
    TXString GetPositionName() { return GetValue("PositionName"); }
    TXString GetUnitID();
    int32_t GetUnitGroup() const;
    int32_t GetBoardCount() const;
    TXString GetNcValue(const TXString& name) const;
    bool HasNcValue(const TXString& name) const { return !GetNcValue(name).IsEmpty(); }
    static TXString FormatLength(double length, bool asDimension);
    // The job record and the workshop preferences as read at creation (tests set them).
    JobData& GetJobData() { return fJob; }
    WorkshopPreferences& GetWorkshopPreferences() { return fWorkshop; }
    PartListRecord* GetCurrentPart() const { return fCurrent; }
    int32_t GetCurrentIndex() const { return fIndex; }
    int32_t GetConsecutiveNumber() const { return fConsecutive; }

private:
    ExportFileParser* fParser = nullptr;
    std::unique_ptr<ExportPartList> fParts;
    PartListRecord* fCurrent = nullptr;
    int32_t fIndex = 0;
    int32_t fConsecutive = 1;
    JobData fJob;
    TXString fGrain[3];
    WorkshopPreferences fWorkshop;
};

// The keyword names ExportDataSource::ResolvePartKeyword resolves to getters.
std::vector<const char*> ResolvedPartKeywordNames();

// One heap-held source for callers that keep it by pointer.
class ExportDataSourceHandle {
public:
    ExportDataSourceHandle() = default;
    ~ExportDataSourceHandle() { Release(); }
    ExportDataSourceHandle(const ExportDataSourceHandle&) = delete;
    ExportDataSourceHandle& operator=(const ExportDataSourceHandle&) = delete;
    void Create();
    void Release();
    ExportDataSource* Get() const { return fSource; }
    bool SetCurrentPart(PartListRecord* part);
    TXString GetPartKeywordValue(const TXString& name, bool& found);

private:
    ExportDataSource* fSource = nullptr;
};
