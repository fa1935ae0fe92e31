#pragma once
// The programs an NC export wrote, gathered for the work info, cutting info and production list files and
// for the export formats: one entry per program, per workpiece or per group of equal cuts, depending on
// the list. Entries that must be found again (same object, same unit/part/object, same cut) are found
// through hash indexes with the keys the matching tests compare, so recording a program stays constant
// time however long the lists grow.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/partlists/NCCuttingValues.h"
#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class CrossFile;
class NCBearbeitung;
class NCMachineTemplate;
class NCWerkstueck;
struct NCExportSettings;
struct NCUnitEntry;

// One list row; its strings are the names of the entry's main programs.
class NCProgramListEntry : public LWTXStringArray {
public:
    // What a row takes of its workpiece and unit. A program adds a row to up to eight lists, and a kitchen
    // has thousands of programs: the rows of one program hold these values once.
    struct Workpiece {
        Workpiece(const NCWerkstueck& workpiece, const NCUnitEntry* unit);

        TXString fPartName;
        TXString fOutputName;
        TXString fMaterial;
        TXString fPartNumber;
        double fLength = 0;
        double fWidth = 0;
        double fThickness = 0;
        bool fFormatted = false;
        bool fFormattedSeparately = false;
        // Left, right, top (back), bottom (front).
        TXString fEdgeKinds[4];
        double fEdgeThicknesses[4] = {0, 0, 0, 0};
        TXString fInnerCovering;
        TXString fOuterCovering;
        TXString fCoatings[3];
        TXString fRemark;
        TXString fDesignation;
        TXString fObjectId;
        TXString fOrderText;
        TXString fPositionName;
        TXString fUnitId;
        TXString fPartId;
        TXString fStopCorner;
        int32_t fGrainCode = 0;
        NCCuttingValues fNCInfo;
        bool fRectangular = true;
        double fEdgeStopX = 0;
        double fEdgeStopY = 0;
        double fOversizeX = 0;
        double fOversizeY = 0;
        bool fIsFormat = false;
        TXString fSide;
        bool fJointing = false;
        double fJointingAllowance = 0;
        bool fMainSideFinished = false;
        bool fOtherSideFinished = false;
        int32_t fInstanceCount = 1;
        // The workpiece's own; a row counts the cuts merged into it in a quantity of its own.
        int32_t fQuantity = 1;
    };

    NCProgramListEntry(const NCWerkstueck& workpiece, const TXString& programName, const NCUnitEntry* unit,
                       const TXString& programPath);
    NCProgramListEntry(std::shared_ptr<const Workpiece> workpiece, const TXString& programName,
                       const TXString& programPath);

    // Names arrive in the Mac character set; a name or path left empty records nothing.
    void AddProgram(const TXString& name, const TXString& path);
    void AddFormatProgram(const TXString& name, const TXString& path);
    // Another workpiece of the same cut: its quantity is added, the program paths are dropped.
    void Merge(const NCWerkstueck& workpiece);
    // A row of a cutting list: it gives the piece's length and width as the other lists do, exchanged where
    // its grain runs across.
    void ListTheCut() { fCut = true; }

    bool HasSameObject(const NCWerkstueck* workpiece) const;
    bool HasSameUnitPartObject(const NCWerkstueck* workpiece) const;
    bool HasSameCut(const NCWerkstueck* workpiece) const;
    // The keys of the three tests (empty: the workpiece matches nothing). Equal keys, equal test.
    static std::string ObjectKey(const NCWerkstueck& workpiece);
    static std::string UnitPartObjectKey(const NCWerkstueck& workpiece);
    static std::string CutKey(const NCWerkstueck& workpiece);

    const TXString& GetUnitId() const { return fWs->fUnitId; }
    // The object id up to its first "-".
    TXString GetSymbolName() const;
    int32_t GetQuantity() const { return fQuantity; }
    int32_t GetInstanceCount() const { return fWs->fInstanceCount; }
    const LWTXStringArray& GetProgramPaths() const { return fProgramPaths; }
    const LWTXStringArray& GetFormatProgramNames() const { return fFormatProgramNames; }
    const LWTXStringArray& GetFormatProgramPaths() const { return fFormatProgramPaths; }
    // The values the rows of the export formats take.
    const TXString& GetMaterial() const { return fWs->fMaterial; }
    double GetLength() const { return Exchanged() ? fWs->fWidth : fWs->fLength; }
    double GetWidth() const { return Exchanged() ? fWs->fLength : fWs->fWidth; }
    double GetThickness() const { return fWs->fThickness; }
    bool IsFormatted() const { return fWs->fFormatted; }
    bool IsFormattedSeparately() const { return fWs->fFormattedSeparately; }
    // 0 left, 1 right, 2 top (back), 3 bottom (front).
    const TXString& GetEdgeKind(size_t edge) const { return fWs->fEdgeKinds[edge & 3]; }
    double GetEdgeThickness(size_t edge) const { return fWs->fEdgeThicknesses[edge & 3]; }
    const TXString& GetInnerCovering() const { return fWs->fInnerCovering; }
    const TXString& GetOuterCovering() const { return fWs->fOuterCovering; }
    // Coating 0-2.
    const TXString& GetCoating(size_t i) const { return fWs->fCoatings[i < 3 ? i : 0]; }
    const TXString& GetRemark() const { return fWs->fRemark; }
    const TXString& GetObjectId() const { return fWs->fObjectId; }
    const TXString& GetPositionName() const { return fWs->fPositionName; }
    const TXString& GetPartId() const { return fWs->fPartId; }
    int32_t GetGrainCode() const { return fWs->fGrainCode; }
    // The part's cutting-list record the workpiece carries (none without one).
    const CuttingListInfo* GetPartsRecord() const { return fWs->fNCInfo.record.get(); }
    double GetOversizeX() const { return fWs->fOversizeX; }
    double GetOversizeY() const { return fWs->fOversizeY; }
    // The value of "[?ANZAHL]".
    int32_t GetCount() const { return fWs->fInstanceCount * fQuantity; }

    // "[?ANZAHL]": instance count times quantity.
    void FillCount(TXString& text) const;
    // The list placeholders of the entry; index is its place in its list.
    void FillPlaceholders(TXString& text, int32_t index, const NCMachineTemplate& tmpl,
                          const TXString& exportFolder) const;
    void FillAll(TXString& text, int32_t index, const NCMachineTemplate& tmpl, const TXString& exportFolder) const;
    // One filled copy of the loop body and CR LF; the output markers do not act in list files.
    void WriteLine(CrossFile& file, const TXString& body, int32_t index, const NCMachineTemplate& tmpl,
                   const NCExportSettings& settings) const;

private:
    bool Exchanged() const { return fCut && fWs->fGrainCode == 1; }

    std::shared_ptr<const Workpiece> fWs;
    LWTXStringArray fProgramPaths;
    LWTXStringArray fFormatProgramNames;
    LWTXStringArray fFormatProgramPaths;
    int32_t fQuantity = 1;
    bool fCut = false;
};

// A list section cut at "[BEGIN LOOP]" and "[END LOOP]".
struct NCListSection {
    TXString before;
    TXString body;
    TXString after;

    static NCListSection Cut(const TXString& text);
};

class NCProgramLists {
public:
    using EntryList = std::vector<std::unique_ptr<NCProgramListEntry>>;

    NCProgramLists(const TXString& workInfo, const TXString& cuttingInfo, const TXString& productionList,
                   const NCExportSettings& settings);
    ~NCProgramLists();
    NCProgramLists(const NCProgramLists&) = delete;
    NCProgramLists& operator=(const NCProgramLists&) = delete;

    void SetListName(const TXString& name) { fListName = name; }
    // One written program; formatProgram for the separate formatting program of a workpiece.
    void AddProgram(const NCWerkstueck& workpiece, const TXString& programName, const NCUnitEntry* unit,
                    const NCExportSettings& settings, const TXString& programPath, bool formatProgram);

    // Each replaces the file whole: a file that cannot be written keeps its earlier content, is logged
    // "Cannot open file for writing:" and answers false.
    bool WriteWorkInfo(const TXString& path, const NCMachineTemplate& tmpl);
    bool WriteCuttingInfo(const TXString& path, const NCMachineTemplate& tmpl);
    bool WriteProductionList(const TXString& path, const NCMachineTemplate& tmpl);

    const EntryList& GetWorkInfoList() const { return fWorkInfo; }
    const EntryList& GetProductionList() const { return fProduction; }
    const EntryList& GetCuttingInfoList() const { return fCuttingInfo; }
    const EntryList& GetWorkpieceList() const { return fWorkpieces; }
    const EntryList& GetWorkList() const { return fWork; }
    const EntryList& GetCuttingList() const { return fCutting; }
    const EntryList& GetCumulatedCuttingList() const { return fCumulatedCutting; }
    const EntryList& GetCumulatedWorkList() const { return fCumulatedWork; }
    const NCListSection& GetWorkInfoSection() const { return fWorkInfoSection; }
    const NCListSection& GetCuttingInfoSection() const { return fCuttingInfoSection; }
    const NCListSection& GetProductionListSection() const { return fProductionSection; }

private:
    using Index = std::unordered_map<std::string, size_t>;

    using Shared = std::shared_ptr<const NCProgramListEntry::Workpiece>;

    void AddToCuttingLists(const NCWerkstueck& workpiece, const Shared& values, const TXString& name,
                           const NCExportSettings& settings, const TXString& path);
    void AddToProgramLists(const NCWerkstueck& workpiece, const Shared& values, const TXString& name,
                           const NCExportSettings& settings, const TXString& path, bool formatProgram);
    void AddCollected(EntryList& list, Index& index, const NCWerkstueck& workpiece, const Shared& values,
                      const TXString& name, const TXString& path, bool formatProgram);
    static void Append(EntryList& list, Index* index, const std::string& key,
                       std::unique_ptr<NCProgramListEntry> entry);
    static NCProgramListEntry* Find(const EntryList& list, const Index& index, const std::string& key);
    bool WriteList(const TXString& path, const NCMachineTemplate& tmpl, const EntryList& list,
                   NCListSection& section);

    TXString fListName;
    TXString fUnitId;
    NCListSection fWorkInfoSection;
    NCListSection fCuttingInfoSection;
    NCListSection fProductionSection;
    const NCExportSettings& fSettings;

    EntryList fWorkInfo;
    EntryList fProduction;
    EntryList fCuttingInfo;
    EntryList fWorkpieces;
    EntryList fWork;
    EntryList fCutting;
    EntryList fCumulatedCutting;
    EntryList fCumulatedWork;

    Index fWorkpieceObjects;
    Index fProductionKeys;
    Index fCumulatedWorkKeys;
    Index fCuttingInfoCuts;
    Index fCumulatedCuts;
};

// Greedy shortest travel: first the machining nearest to (0, 0), then each time the one whose start is
// nearest to the end of the one before; on equal distances the earlier one.
void SortByTravel(std::vector<NCBearbeitung*>& machinings);
