#pragma once
// The machine template of one export in memory: every setting and every known section is read once at
// Load into fields of its own; the section writers and placeholder replacers read only these fields.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCBearbeitungsTypSorter.h"
#include "LWNCBoards/export/NCGenericVariables.h"
#include "LWNCBoards/machinings/NCPolyLine.h"
#include "LWNCBoards/machinings/NCSortBySurfaceEntries.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/export/NCTextPair.h"
#include "LWNCBoards/export/NCWerkzeugIDFile.h"
#include "core/text/LWDictionary.h"
#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class NCTemplateFile;
class NCTemplateMacroList;
struct NCExportSettings;
struct NCUnitEntry;

// Initial, start and end depth of one infeed pass.
struct NCInfeedPass {
    double initialZ = 0;
    double startZ = 0;
    double endZ = 0;
};

// Word lists of RADIUSKORREKTUR: and GRAINDEFINITION:.
class NCRadiusKorrektur : public LWTXStringArray {
public:
    virtual ~NCRadiusKorrektur() = default;
};
class NCGrain : public LWTXStringArray {
public:
    virtual ~NCGrain() = default;
};

// What every placeholder replacer is handed; it only points into the template, which outlives it.
struct NCReplacerContext {
    const NCGenericVariables* genericVariables = nullptr;
    const NCTemplateMacroList* macros = nullptr;
    NCTools* tools = nullptr;
};

class NCMachineTemplate : public NCTemplate {
public:
    static constexpr const char* kDosPattern = "X*****NN.X**";
    static constexpr const char* kLegacySection = "WERKSTUECKRUECKSEITEFERTIGMASS";

    NCMachineTemplate();
    ~NCMachineTemplate() override;

    // The reader for a path, not yet opened.
    virtual std::unique_ptr<NCTemplateFile> OpenTemplateFile(const TXString& path);
    void ResetSettings();
    void Load(const NCExportSettings& settings);

    // The section names read at Load, in reading order: the section table, the tool changes, the
    // polyline sections.
    static const std::vector<TXString>& SectionTable();
    static const std::vector<TXString>& PolySectionNames();
    static const std::vector<TXString>& ToolChangeKinds();
    // The text of a known section; empty for an unknown name.
    TXString GetSectionText(const TXString& name) const;

    // NCTemplate
    bool HasSection(const TXString& name) const override { return !GetSectionText(name).IsEmpty(); }
    TXString GetSetting(const TXString& key) const override;
    int16_t GetPolyDefStartIndex() const override { return fPolyDefStartIndex; }
    // The section writers (NCSectionWriters.cpp).
    bool WriteToolChange(const NCBearbeitung& machining, const TXString& sectionName, const NCSortGroup* group,
                         NCBearbeitungOutput& out) override;
    bool WriteVerticalDrilling(const NCBohrBearbeitung& drilling, const NCSortGroup* group,
                               NCBearbeitungOutput& out) override;
    bool WriteThroughDrilling(const NCBohrBearbeitung& drilling, const NCSortGroup* group,
                              NCBearbeitungOutput& out) override;
    bool WriteVerticalCentrePunch(const NCBohrBearbeitung& punch, const NCSortGroup* group,
                                  NCBearbeitungOutput& out) override;
    bool WriteHorizontalDrilling(const NCAbstrakteHorizontaleBohrung& drilling, const NCSortGroup* group,
                                 NCBearbeitungOutput& out) override;
    bool WriteHorizontalCentrePunch(const NCAbstrakteHorizontaleBohrung& punch, const NCSortGroup* group,
                                    NCBearbeitungOutput& out) override;
    bool WriteLineBoring(const NCLochreihe& row, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteConnector(const NCVerbinder& connector, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WritePinDrilling(const NCBohrBearbeitung& pin, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WritePolyLine(const NCPolyLine& polyline, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    TXString WritePolyDefinition(const NCPolyLine& polyline) override { return WritePolyLineDefinition(polyline); }
    bool WriteWorkpieceSection(const NCWerkstueck& workpiece, const TXString& section,
                               const NCExportSettings* settings, const TXString& programName, const TXString& text,
                               NCBearbeitungOutput& out) override;
    bool WriteGroove(const NCNut& groove, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteRebate(const NCFalz& rabbet, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteChamfer(const NCFase& chamfer, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteMitre(const NCGehrung& mitre, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteLineGroove(const NCLinienNut& groove, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteLineRebate(const NCLinienFalz& rabbet, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteLineChamfer(const NCLinienFase& chamfer, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteLineMitre(const NCLinienGehrung& mitre, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteHorizontalGroove(const NCHorizontalNut& groove, const NCSortGroup* group,
                               NCBearbeitungOutput& out) override;
    bool WriteCutOut(const NCAusklinkung& cutOut, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteMacro(const NCMaschinenMakro& macro, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteBoardFrame(const NCPositionsrahmen& frame, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteRectangularPocket(const NCRechtecktasche& pocket, const NCSortGroup* group,
                                NCBearbeitungOutput& out) override;
    bool WriteSaw(const NCSaegen& saw, const NCSortGroup* group, NCBearbeitungOutput& out) override;
    bool WriteAngledDrilling(const NCSchraegeBohrung& drilling, const NCSortGroup* group,
                             NCBearbeitungOutput& out) override;
    bool WriteHingeCup(const NCTopf& cup, const NCSortGroup* group, NCBearbeitungOutput& out) override;

    // Workpiece sections: null when the section is missing. unit is the workpiece's cabinet instance
    // entry (none outside a cabinet); definitions replaces "[?POLYDEFINITIONS]".
    using Output = std::unique_ptr<NCBearbeitungOutput>;
    Output WriteWerkstueck(const NCWerkstueck& w, const NCExportSettings* s, const NCUnitEntry* unit,
                           const TXString& definitions);
    Output WriteWerkstueckMain(const NCWerkstueck& w, const NCExportSettings* s, const NCUnitEntry* unit,
                               const TXString& definitions);
    Output WriteWerkstueckFormat(const NCWerkstueck& w, const NCExportSettings* s, const NCUnitEntry* unit,
                                 const TXString& definitions);
    Output WriteWerkstueckSyncFormat(const NCWerkstueck& w, const NCExportSettings* s, const NCUnitEntry* unit,
                                     const TXString& definitions);
    Output WriteWerkstueckRueckseite(const NCWerkstueck& w, const NCExportSettings* s, const NCUnitEntry* unit,
                                     const TXString& definitions);
    Output WriteFormatierung(const NCWerkstueck& w, const NCExportSettings* s, const NCUnitEntry* unit);
    Output WriteWorkpieceSection(const NCWerkstueck& w, const NCExportSettings* s, const NCUnitEntry* unit,
                                 TXString text, const TXString& definitions);
    Output WritePrgStart(const NCWerkstueck& w, const NCExportSettings* s, const NCUnitEntry* unit,
                         const TXString& definitions);
    Output WritePrgEnd(const NCWerkstueck& w, const NCExportSettings* s, const NCUnitEntry* unit);

    // Polylines.
    bool HasPolyDefSections() const;
    TXString WriteSegmentTriples(const NCPolyLine& polyline, bool definition, const TXString& toolId,
                                 const NCInfeedPass& pass);
    TXString WritePolyLineSegments(const NCPolyLine& polyline, const TXString& toolId, const NCInfeedPass& pass);
    TXString WritePolyExec(const NCPolyLine& polyline, const TXString& toolId, const NCInfeedPass& pass,
                           bool workpiece);
    TXString WriteWorkpiecePolyLine(const NCPolyLine& polyline);
    TXString WritePolyLineDefinition(const NCPolyLine& polyline);
    // The counter a polyline's last writing left; 0 with increment 1 for one never written.
    NCPolyVertexCounter GetVertexCounter(const NCPolyLine& polyline) const;
    // A workpiece's machinings die with its program, and a later polyline may reuse an address.
    void ForgetVertexCounters() { fVertexCounters.RemoveAll(); }
    // The cabinet instance entry of the program being written, for the sections the machining model asks
    // for by name (its interface does not carry the entry): whoever exports a workpiece sets it before
    // the program and clears it (none) for a workpiece outside a cabinet. A copy is kept.
    void SetUnitEntry(const NCUnitEntry* unit);
    const NCUnitEntry* GetUnitEntry() const { return fUnitEntry.get(); }

    void RestartLineNumbers() override;
    void FillSurfaceOrder(NCSortBySurfaceEntries& entries) const override { entries.CopyFrom(fSurfaceSorter); }
    void FillKindOrder(NCBearbeitungsTypSorter& sorter) const override { sorter.SetOrder(fKindSorter.GetOrderText()); }
    bool OrdersByDistance() const override { return fOrderDistance; }
    // The shortest-travel order (SortByTravel).
    void OrderByDistance(std::vector<NCBearbeitung*>& machinings) override;
    bool WriteHeaderFooter(const NCWerkstueck& workpiece, const TXString& text, NCBearbeitungOutput& out) override;

    // Settings.
    void ReadSetting(TXString& target, const TXString& key);
    void ReadRequiredSetting(TXString& target, const TXString& key);
    void SetRadiusKorrektur(const TXString& text);
    void SetGrainDefinition(const TXString& text);
    TXString GetRadiusKorrekturText() const;
    TXString GetGrainText(uint32_t index) const;
    const NCRadiusKorrektur& GetRadiusKorrektur() const { return fRadiusKorrektur; }
    void ExpandListFileName(TXString& name);
    void ReadNCFileNames();
    void ReadAllowedPartOriginDefinitions();
    void ReadAllowedPartOrigins();
    bool IsPartOriginDefinitionAllowed(const TXString& name) const;
    bool IsPartOriginAllowed(int32_t origin) const;
    void LoadToolChangeSection(const TXString& kind);
    bool IsDosFormat() const { return fDosFormat.EqualExact(kDosPattern); }
    void SetDosFormat(const TXString& text) { fDosFormat = text; }
    void ExportSettings(NCTextPairList& pairs) const;
    void ApplySettings(NCTextPairList pairs);
    static TXString FindSettingValue(const NCTextPairList& pairs, const TXString& key);

    // Program and folder names, forbidden characters, the back-side merge and the launch commands
    // (NCProgramNames.cpp). Names and folders built here stay below the folder they are put in.
    void BuildProgramName(const TXString& folder, const TXString& proposedName, TXString& path,
                          TXString& programName, const NCExportSettings* settings, const NCUnitEntry* unit,
                          const NCWerkstueck& workpiece);
    TXString LookupNCFileName(const TXString& name) const;
    TXString BuildFolderName(const NCWerkstueck& workpiece, const NCExportSettings* settings, const NCUnitEntry* unit);
    // Answers the number of forbidden characters.
    int32_t RemoveForbiddenCharacters(TXString& text) const;
    void RemoveForbiddenCharactersFromFileName(TXString& path) const;
    // With POSTMERGE:, every "-Back" program of the folder goes to the end of its main program.
    void MergeBackSidePrograms(const TXString& folder) const;
    void RunPostLaunch(const TXString& path, const TXString& baseFolder) const;
    void RunFinalLaunch(const TXString& path, const TXString& baseFolder) const;
    void LaunchCommand(const TXString& command, const TXString& path, const TXString& baseFolder) const;
    // The command with its file names filled in, logged as started; StartLaunchCommand starts it.
    TXString LogLaunchCommand(const TXString& command, const TXString& path, const TXString& baseFolder) const;
    static void StartLaunchCommand(const TXString& filled);

    // Sections.
    void LoadSection(TXString& target, const TXString& name);
    void CheckLegacySection(const TXString& name);
    void LoadGroupSections(NCTemplateFile& file);
    void LoadGroupSections();
    void SetGenericVariables(const NCGenericVariables& variables) { fGenericVariables.Assign(variables); }
    const NCGenericVariables& GetGenericVariables() const { return fGenericVariables; }
    NCReplacerContext MakeReplacerContext() const;
    bool IsListTemplate() const;

    // Fields.
    const TXString& GetExtension() const { return fExtension; }
    const TXString& GetBoolTrueWord() const { return fBoolTrue; }
    const TXString& GetBoolFalseWord() const { return fBoolFalse; }
    int16_t GetStopCorner() const { return fStopCorner; }
    void SetStopCorner(int16_t corner) { fStopCorner = corner; }
    const TXString& GetDosFormat() const { return fDosFormat; }
    bool SortOutputByString() const { return fSortOutputByString; }
    int16_t GetMinLochreihe() const { return fMinLochreihe; }
    void SetMinLochreihe(int16_t value) { fMinLochreihe = value; }
    int16_t GetSegmentStartIndex() const { return fSegmentStartIndex; }
    const TXString& GetWorkInfoFileName() const { return fWorkInfoFile; }
    const TXString& GetCuttingInfoFileName() const { return fCuttingInfoFile; }
    const TXString& GetProductionListFileName() const { return fProductionListFile; }
    const TXString& GetForbiddenCharacters() const { return fForbiddenCharacters; }
    const TXString& GetNCFileNamesPath() const { return fNCFileNamesPath; }
    int32_t GetPolyVertexCounterStart() const { return fPolyVertexStart; }
    int32_t GetPolyVertexCounterIncrement() const { return fPolyVertexIncrement; }
    TXString GetOrder() const { return fSurfaceSorter.GetText(); }
    void SetOrder(const TXString& order);
    TXString GetOrderSurface() const { return fKindSorter.GetOrderText(); }
    bool OrderDistance() const { return fOrderDistance; }
    const TXString& GetFolderNamePattern() const { return fFolderName; }
    void SetFolderNamePattern(const TXString& text) { fFolderName = text; }
    bool CreatePolygonForRectangularWS() const { return fCreatePolygonForRectangularWS; }
    int16_t GetProgramNumber() const { return fProgramNumber; }
    void SetProgramNumber(int16_t value) { fProgramNumber = value; }
    const TXString& GetProgramNumberFormat() const { return fProgramNumberFormat; }
    void SetProgramNumberFormat(const TXString& text) { fProgramNumberFormat = text; }
    const TXString& GetProgramNamePattern() const { return fProgramNamePattern; }
    void SetProgramNamePattern(const TXString& text) { fProgramNamePattern = text; }
    const TXString& GetLastProgramName() const { return fLastProgramName; }
    void SetLastProgramName(const TXString& name) { fLastProgramName = name; }
    const TXString& GetPostLaunch() const { return fPostLaunch; }
    const TXString& GetFinalLaunch() const { return fFinalLaunch; }
    bool Zustellung() const { return fZustellung; }
    bool PostMerge() const { return fPostMerge; }
    double GetMinCircularPocketDiameter() const { return fMinCircularPocketDiameter; }
    double GetMaxArcRadius() const { return fMaxArcRadius; }
    int16_t GetFormulaPrecision() const { return fFormulaPrecision; }
    bool ListsInNCCodeDirectory() const { return fListsInNCCodeDirectory; }
    const LWTXStringArray& GetPartOriginDefinitions() const { return fPartOriginDefinitions; }
    NCWerkzeugIDFile* GetTools() const { return fTools.get(); }
    void SetTools(std::shared_ptr<NCWerkzeugIDFile> tools) { fTools = std::move(tools); }
    // The table itself, shared: a settings snapshot keeps it while group settings set another.
    const std::shared_ptr<NCWerkzeugIDFile>& SharedTools() const { return fTools; }
    // The acceptance test's base folder (ends with "\"); its tool tables lie in "Templates\Tools\".
    void SetAcceptanceTestFolder(const TXString& folder) { fAcceptanceTestFolder = folder; }
    // Replaces the tool table by the acceptance test's table of that name. A name that would leave the
    // tools folder is refused (logged) and the table stays; false then or when the file cannot be read.
    bool LoadToolsForAcceptanceTests(const TXString& name);
    const NCTextPairList& GetToolChanges() const { return fToolChanges; }
    // The tool-change section of a machining kind ("TOOLCHANGE-" + kind); empty when there is none.
    TXString GetToolChangeSection(const TXString& sectionName) const { return fToolChanges.Find(sectionName); }
    const NCSortBySurfaceEntries& GetSortGroups() const { return fSurfaceSorter; }
    // Takes over copies of the other sorter's groups; the groups stay owned by one sorter each.
    void CopySortGroups(const NCSortBySurfaceEntries& other) { fSurfaceSorter.CopyFrom(other); }
    const NCBearbeitungsTypSorter& GetKindSorter() const { return fKindSorter; }
    const TXStringArray& GetMacros() const { return fMacros; }
    // The polyline triples: position 0 first, 1 body, 2 last; direction 0 plain, 1 clockwise,
    // 2 counter-clockwise.
    const TXString& GetPolyText(bool definition, int position, int direction) const
    {
        return fPoly[definition ? 1 : 0][size_t(position)][size_t(direction)];
    }
    const TXString& GetPolyExec() const { return fPolyExec; }
    const TXString& GetPolyWSExec() const { return fPolyWSExec; }

private:
    void ReadSettingsAndSections(NCTemplateFile& file);
    void LoadToolTable(const TXString& name, bool testExists);
    void SetOrderText(const TXString& order);

    std::unique_ptr<NCTemplateFile> fFile;
    TXString fNCFileNamesFolder;
    TXString fToolsFolder;

    TXString fExtension;
    TXString fBoolTrue;
    TXString fBoolFalse;
    int16_t fStopCorner = 9;
    TXString fDosFormat;
    bool fSortOutputByString = false;
    int16_t fMinLochreihe = -1;
    NCRadiusKorrektur fRadiusKorrektur;
    NCGrain fGrain;
    int16_t fSegmentStartIndex = 0;
    TXString fWorkInfoFile;
    TXString fCuttingInfoFile;
    TXString fProductionListFile;
    TXString fForbiddenCharacters;
    TXString fNCFileNamesPath;
    int32_t fPolyVertexStart = 0;
    int32_t fPolyVertexIncrement = 1;
    NCSortBySurfaceEntries fSurfaceSorter;
    NCBearbeitungsTypSorter fKindSorter;
    bool fOrderDistance = false;
    TXString fFolderName;
    bool fCreatePolygonForRectangularWS = false;
    int16_t fPolyDefStartIndex = 0;
    LWTXStringArray fPartOriginDefinitions;
    std::array<bool, 4> fAllowedPartOrigins{{true, true, true, true}};
    int16_t fProgramNumber = -1;
    TXString fProgramNumberFormat;
    TXString fProgramNamePattern;
    TXString fLastProgramName;
    TXString fPostLaunch;
    TXString fFinalLaunch;
    bool fZustellung = false;
    bool fPostMerge = false;
    double fMinCircularPocketDiameter = 20.0;
    double fMaxArcRadius = -1.0;
    int16_t fFormulaPrecision = -1;
    bool fListsInNCCodeDirectory = false;

    std::shared_ptr<NCWerkzeugIDFile> fTools;
    TXString fAcceptanceTestFolder;
    NCTextPairList fToolChanges;
    TXStringArray fMacros;
    std::unique_ptr<NCTemplateMacroList> fMacroList;
    NCGenericVariables fGenericVariables;
    std::vector<TXString> fSections;
    std::array<std::array<std::array<TXString, 3>, 3>, 2> fPoly;
    TXString fPolyExec;
    TXString fPolyWSExec;
    LWDictionary<const NCPolyLine*, NCPolyVertexCounter> fVertexCounters;
    std::unique_ptr<NCUnitEntry> fUnitEntry;
};
