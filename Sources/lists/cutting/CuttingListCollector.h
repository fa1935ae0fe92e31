#pragma once
// The cutting-list export of the drawing: walks the selected objects (cabinets, worktops, custom parts,
// groups and symbols that carry cutting-list records), turns every cutting-list and fitting record into
// a listed part of an export part list and hands the list to an export definition. One collector serves
// one command, one scripted export or one NC export run.

#include <cstdint>
#include <memory>
#include <vector>

#include "formula/ExportPartCollector.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CabinetUnit;
class CarcassRecord;
class CNCInfo;
class CuttingListInfo;
class DataObject;
class ExportDataSource;
class ExportPartList;
class Extended2DPoly;
class FittingRecord;
class FrontNode;
class PartListRecord;

class CuttingListCollector : public ExportPartCollector {
public:
    // Results of an export run; any other value is the template writer's.
    static constexpr int32_t kResultOk = 0;
    static constexpr int32_t kResultWriterFailed = 1;
    static constexpr int32_t kResultCheckAborted = 3;
    static constexpr int32_t kResultNoFormat = 5;
    // The position buffer of a walk.
    static constexpr size_t kPositionBufferSize = 256;

    CuttingListCollector();
    ~CuttingListCollector();
    CuttingListCollector(const CuttingListCollector&) = delete;
    CuttingListCollector& operator=(const CuttingListCollector&) = delete;

    // ---- runs ----
    // The menu command: the "Export..." dialog, then the chosen definition over the selection. False when
    // the export failed (a cancel is no failure); the alert and the run log say why. In a turned top/plan
    // view only the alert, no dialog: false.
    bool RunExportCommand(int32_t unitListAllowed);
    // The script's entry: scripted, no alert; the caller reports the code.
    int32_t ExportTo(const TXString& formatPath, const TXString& outputPath, bool unitList, int32_t sortMode,
                     bool boardList);
    // An output path longer than 255 characters is refused (result 1), never cut.
    int32_t Export(const TXString& formatPath, int16_t scripted, const TXString& outputPath, ExportDataSource* context,
                   const TXString& basePath);

    // ---- collecting ----
    void CollectObject(MCObjectHandle object, ExportPartList& list) override;
    void LoadUnitOfObject(MCObjectHandle object);
    // True when the object carries a carcass record.
    bool AddUnitData(MCObjectHandle object, ExportPartList& list, CarcassRecord& carcass, char* position,
                     int32_t& unitIndex);
    void AddPart(MCObjectHandle object, const CuttingListInfo& record, const CNCInfo* nc, ExportPartList& list,
                 char* position, int32_t unitIndex, const TXString& unitName);
    void AddFittingPartsOfUnit(MCObjectHandle object, ExportPartList& list, char* position, int32_t unitIndex,
                               const TXString& unitName);
    void AddFittingParts(const DataObject& fitting, ExportPartList& list, MCObjectHandle cabinet, char* position,
                         int32_t unitIndex, const TXString& unitName);
    void AddSuspensionParts(MCObjectHandle cabinet, const FittingRecord& fitting, const CuttingListInfo& prepared,
                            ExportPartList& list, char* position, int32_t unitIndex, const TXString& unitName);
    void AddDrawerParts(const FittingRecord& fitting, MCObjectHandle cabinet, CuttingListInfo& working,
                        ExportPartList& list, char* position, int32_t unitIndex, const TXString& unitName);
    // Unit data for a unit that is not in the drawing; its unit index.
    int32_t AddPlaceholderUnit(ExportPartList& list, const TXString& name);
    // A worktop's unit data (its name and outer size, as the unit list gives them); its unit index.
    int32_t AddWorktopUnit(ExportPartList& list, MCObjectHandle worktop, const TXString& name);
    // The unit-table number of the unit object's box data, added with the counts of the current unit;
    // -1 when the object has no box record.
    int32_t AddUnitBoxData(MCObjectHandle unit, ExportPartList& list);

    // ---- rows given by the caller ----
    // The definition over the context's rows: mode 1 writes to the output path without a message, mode 0
    // lets the definition choose the destination and tells the user. The relative name keeps the
    // definition's remembered folder. 0 on success.
    int32_t RunExportDefinition(const TXString& formatPath, int16_t mode, const TXString& outputPath,
                                ExportDataSource& context, const TXString& relativeName);

    // ---- one listed part ----
    // The record is turned for its kind on the way; callers hand in their own copy.
    void FillExportPart(MCObjectHandle object, CuttingListInfo& record, const CNCInfo* nc, PartListRecord& part,
                        char* position, int32_t unitIndex, const TXString& unitName);

    // ---- state ----
    FrontNode* GetFrontNode() const { return fFrontNode; }
    // Not owned; the NC export sets one unit for its whole run.
    void SetUnit(CabinetUnit* unit) { fUnit = unit; }
    CabinetUnit* GetUnit() const { return fUnit; }
    void SetUnitListMode(bool v) { fUnitListMode = v ? 1 : 0; }
    bool IsUnitListMode() const { return fUnitListMode != 0; }
    void SetBoardListMode(bool v) { fBoardListMode = v ? 1 : 0; }
    bool IsBoardListMode() const { return fBoardListMode != 0; }
    void SetContourFlag(bool v) { fContour = v ? 1 : 0; }
    void SetSortMode(int32_t mode) { fSortMode = mode; }
    int32_t GetSortMode() const { return fSortMode; }
    void SetSkipLinkCheck(bool v) { fSkipLinkCheck = v ? 1 : 0; }
    // A run whose rows are given gathers no parts from the drawing and checks no unit links.
    void SetRowsGiven(bool v) { fRowsGiven = v ? 1 : 0; }
    bool AreRowsGiven() const { return fRowsGiven != 0; }

private:
    struct Walk {
        MCObjectHandle object;
        ExportPartList* list;
        char* position;
        int32_t unitIndex;
        CarcassRecord* carcass;
        bool nested;
    };
    void VisitObject(Walk walk);
    void CollectPartsOfObject(Walk& walk);
    void AddFittingRecord(const FittingRecord& fitting, ExportPartList& list, MCObjectHandle cabinet, char* position,
                          int32_t unitIndex, const TXString& unitName);
    // The sink, hob and joint connectors set into a worktop, one piece each, from its accessory entries.
    void AddWorktopAccessoryParts(MCObjectHandle worktop, ExportPartList& list, char* position, int32_t unitIndex,
                                  const TXString& unitName);
    // The front insertables set into a cabinet's segments (its front symbol list), as unit accessories.
    void AddFrontSymbolParts(MCObjectHandle cabinet, ExportPartList& list, char* position, int32_t unitIndex,
                             const TXString& unitName);

    MCObjectHandle fContainer = nullptr;
    FrontNode* fFrontNode = nullptr;
    uint8_t fUnitListMode = 0;
    uint8_t fBoardListMode = 0;
    uint8_t fContour = 0;
    CabinetUnit* fUnit = nullptr;
    std::unique_ptr<Extended2DPoly> fOutline;
    // The outline the unit's builders built on (its insets taken off).
    std::unique_ptr<Extended2DPoly> fBuildOutline;
    int32_t fSortMode = 0;
    uint8_t fCorporaTarget = 0;
    uint8_t fSkipLinkCheck = 0;
    uint8_t fRowsGiven = 0;
    // The name the definition's remembered folder is kept under; empty: from the definition's path.
    TXString fPreferencesName;
    // The unit CollectObject makes for each selected object.
    std::unique_ptr<CabinetUnit> fOwnUnit;
    // Symbol definitions on the way down.
    std::vector<MCObjectHandle> fOpenDefinitions;
};

// Line breaks as single blanks; a break at the very end gives nothing.
TXString JoinLines(const TXString& text);
// The script function's report of a result: 0 for 0, 1 for 4, -1 otherwise.
int32_t ScriptExportResult(int32_t result);
