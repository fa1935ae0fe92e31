#pragma once
// The output records of one workpiece's NC program in program order: program start, workpiece section,
// formatting and outline machinings, the machinings group by group with their headers, footers and tool
// changes, program end. A workpiece formatted as a program of its own gets a second list for it.

#include <cstdint>
#include <memory>
#include <vector>

#include "LWNCBoards/machinings/NCSortBySurfaceEntry.h"
#include "sdk/TXString.h"

class NCBearbeitung;
class NCBearbeitungOutput;
class NCBearbeitungsTypSorter;
class NCTemplate;
class NCWerkstueck;
struct NCExportSettings;

// Takes the records of a program one by one into its file (the template engine's record writing).
class NCOutputWriter {
public:
    virtual ~NCOutputWriter() = default;
    virtual void Write(const NCBearbeitungOutput& record) = 0;
};

class NCWorkpieceOutputs {
public:
    using OutputList = std::vector<std::unique_ptr<NCBearbeitungOutput>>;

    // Kind codes of the records that come from no machining.
    static constexpr int32_t kWorkpieceSectionKind = 0;
    static constexpr int32_t kFormattingKind = 512;

    NCWorkpieceOutputs() = default;
    NCWorkpieceOutputs(const NCWorkpieceOutputs&) = delete;
    NCWorkpieceOutputs& operator=(const NCWorkpieceOutputs&) = delete;
    ~NCWorkpieceOutputs();

    // Both lists anew; they stay empty for a workpiece the settings do not export. Reorders the
    // workpiece's machinings by the template's surface groups.
    void Build(NCWerkstueck& workpiece, NCTemplate& tmpl, const NCExportSettings* settings,
               const TXString& programName);
    void DeleteAll();

    int32_t GetCount() const { return int32_t(fMain.size()); }
    const NCBearbeitungOutput& GetAt(int32_t index) const { return *fMain[size_t(index)]; }
    TXString GetFirstText(int32_t index) const;
    bool HasFormat() const { return !fFormat.empty(); }
    int32_t GetFormatCount() const { return int32_t(fFormat.size()); }
    const NCBearbeitungOutput& GetFormatAt(int32_t index) const { return *fFormat[size_t(index)]; }

    // Each record of the list, in order, to the writer; the number of records.
    int32_t WriteMain(NCOutputWriter& writer) const;
    int32_t WriteFormat(NCOutputWriter& writer) const;
    // One single-text record per text of the main list, appended to the target.
    void SplitInto(OutputList& target) const;

protected:
    bool WriteMainPart(NCWerkstueck& workpiece, NCTemplate& tmpl, const TXString& definitions);
    void WriteMachinings(NCWerkstueck& workpiece, NCTemplate& tmpl);
    void WriteGroup(NCTemplate& tmpl, const std::vector<NCBearbeitung*>& machinings, const NCSortGroup& group,
                    const NCBearbeitungsTypSorter& kinds);
    void WriteMachiningList(NCTemplate& tmpl, const std::vector<NCBearbeitung*>& machinings, const NCSortGroup* group);
    void WriteOutlines(NCWerkstueck& workpiece, NCTemplate& tmpl, OutputList& list);

private:
    // The settings the sections are given: none when the settings say so.
    const NCExportSettings* SectionSettings() const;
    static void Append(OutputList& list, std::unique_ptr<NCBearbeitungOutput> record);
    void AppendHeaderFooter(NCTemplate& tmpl, const NCWerkstueck& workpiece, const TXString& text);
    static void AppendMachining(OutputList& list, const NCBearbeitung& machining,
                                std::unique_ptr<NCBearbeitungOutput> record);

    OutputList fMain;
    OutputList fFormat;
    const NCExportSettings* fSettings = nullptr;
    TXString fProgramName;
};
