/*
 * Turns a workpiece and a template into the ordered records of its program. Build sets the shared
 * state first (both lists emptied, settings pointer, program name) and then calls the steps in
 * program order, so the sequence of appends is the sequence of the finished program. Every step
 * hands over a record it owns, or null when there is nothing to write, and null never enters a
 * list. WriteMainPart decides whether the formatting lands in the main list or in a program of its
 * own. WriteMachinings orders the rest by surface group before WriteMachiningList adds tool
 * changes.
 */
#include "LWNCBoards/programs/NCWorkpieceOutputs.h"

#include <utility>

#include "LWNCBoards/machinings/NCBearbeitung.h"
#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCBearbeitungsTypSorter.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCSortBySurfaceEntries.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"

namespace {

// Null stands both for a template without this section and for a section that could not be
// written; Append drops either, so callers need no check.
std::unique_ptr<NCBearbeitungOutput> ProgramSection(NCTemplate& tmpl, const NCWerkstueck& workpiece,
                                                    const char* section, const NCExportSettings* settings,
                                                    const TXString& programName, const TXString& text)
{
    if (!tmpl.HasSection(section))
        return nullptr;
    auto out = std::make_unique<NCBearbeitungOutput>();
    if (!tmpl.WriteWorkpieceSection(workpiece, section, settings, programName, text, *out))
        return nullptr;
    return out;
}

}  // namespace

// Defined here and not in the header, because unique_ptr needs the complete NCBearbeitungOutput to
// destroy it and the header only declares that class.
NCWorkpieceOutputs::~NCWorkpieceOutputs() = default;

// Destroys the records, so references handed out by GetAt and GetFormatAt end here, as they also
// do at the next Build.
void NCWorkpieceOutputs::DeleteAll()
{
    fMain.clear();
    fFormat.clear();
}

// The index is not checked: it has to lie between 0 and GetCount() - 1.
TXString NCWorkpieceOutputs::GetFirstText(int32_t index) const { return fMain[size_t(index)]->GetFirstText(); }

// Keeps null out of the list, on which the writing loops rely when they dereference each record.
void NCWorkpieceOutputs::Append(OutputList& list, std::unique_ptr<NCBearbeitungOutput> record)
{
    if (record)
        list.push_back(std::move(record));
}

void NCWorkpieceOutputs::AppendMachining(OutputList& list, const NCBearbeitung& machining,
                                         std::unique_ptr<NCBearbeitungOutput> record)
{
    if (!record)
        return;
    // Kind and surface come from the machining, not from the written text, so the record can still
    // be classified when the machining is gone.
    record->SetKind(machining.GetKindFlag());
    record->SetSurface(machining.GetSurface());
    list.push_back(std::move(record));
}

// Null has two causes here, no settings at all or settings that keep out of the sections. PRGSTART
// and PRGEND do not go through this and get the full settings.
const NCExportSettings* NCWorkpieceOutputs::SectionSettings() const
{
    return fSettings && fSettings->usesSectionSettings ? fSettings : nullptr;
}

void NCWorkpieceOutputs::Build(NCWerkstueck& workpiece, NCTemplate& tmpl, const NCExportSettings* settings,
                               const TXString& programName)
{
    DeleteAll();
    fSettings = settings;
    fProgramName = programName;
    // Comes before the export test, so the numbering restarts even for a workpiece that yields no
    // records.
    tmpl.RestartLineNumbers();
    if (!workpiece.IsExportable(settings))
        return;
    const TXString definitions = workpiece.BuildPolyDefinitions(tmpl);
    Append(fMain, ProgramSection(tmpl, workpiece, "PRGSTART", settings, fProgramName, definitions));
    // Without a workpiece section the machinings are left out, but the program end below is still
    // written and closes the program start.
    if (WriteMainPart(workpiece, tmpl, definitions))
        WriteMachinings(workpiece, tmpl);
    Append(fMain, ProgramSection(tmpl, workpiece, "PRGEND", settings, fProgramName, TXString()));
}

bool NCWorkpieceOutputs::WriteMainPart(NCWerkstueck& workpiece, NCTemplate& tmpl, const TXString& definitions)
{
    const NCExportSettings* sectionSettings = SectionSettings();
    auto section = workpiece.WriteWorkpieceSection(tmpl, sectionSettings, fProgramName, definitions);
    if (!section)
        return false;
    section->SetKind(kWorkpieceSectionKind);
    fMain.push_back(std::move(section));
    // Such a back side gets neither formatting nor outlines; true still lets the machinings
    // follow.
    if (workpiece.IsBackSideInBackSideMode())
        return true;

    // One sequence for either target list: the optional formatting record first, then the
    // outlines.
    auto formatting = [&](OutputList& list) {
        if (auto record = workpiece.WriteFormattingSection(tmpl, sectionSettings, fProgramName)) {
            record->SetKind(kFormattingKind);
            list.push_back(std::move(record));
        }
        WriteOutlines(workpiece, tmpl, list);
    };
    if (!workpiece.IsGetrenntFormatiert()) {
        formatting(fMain);
        return true;
    }
    // The separate program needs its own start and end, since those made by Build go to the main
    // list only. The main list then holds no formatting and no outlines.
    Append(fFormat, ProgramSection(tmpl, workpiece, "PRGSTART", fSettings, fProgramName, definitions));
    Append(fFormat, workpiece.WriteFormatSection(tmpl, sectionSettings, fProgramName, definitions));
    formatting(fFormat);
    Append(fFormat, ProgramSection(tmpl, workpiece, "PRGEND", fSettings, fProgramName, TXString()));
    return true;
}

// Outlines are written without a group, without tool change records and without asking the
// machining switches of the settings.
void NCWorkpieceOutputs::WriteOutlines(NCWerkstueck& workpiece, NCTemplate& tmpl, OutputList& list)
{
    std::vector<NCBearbeitung*> outlines;
    workpiece.CollectFormatContours(outlines);
    OrderByOutputOrder(outlines);
    for (NCBearbeitung* m : outlines)
        AppendMachining(list, *m, m->Write(tmpl, nullptr));
}

void NCWorkpieceOutputs::AppendHeaderFooter(NCTemplate& tmpl, const NCWerkstueck& workpiece, const TXString& text)
{
    if (text.IsEmpty())
        return;
    auto record = std::make_unique<NCBearbeitungOutput>();
    // The record is added only when the template reports success, so a failed header or footer
    // leaves no empty entry.
    if (tmpl.WriteHeaderFooter(workpiece, text, *record))
        fMain.push_back(std::move(record));
}

// With surface groups in the template, each group is written as a block and the ungrouped
// machinings follow. Without groups, everything collected goes through the plain list at the end.
void NCWorkpieceOutputs::WriteMachinings(NCWerkstueck& workpiece, NCTemplate& tmpl)
{
    NCSortBySurfaceEntries groups;
    tmpl.FillSurfaceOrder(groups);
    std::vector<NCBearbeitung*> rest;
    if (groups.GetCount() > 0) {
        workpiece.SortBySurfaceGroups(groups);
        NCBearbeitungsTypSorter kinds;
        tmpl.FillKindOrder(kinds);
        std::vector<NCBearbeitung*> members;
        for (int32_t i = 0; i < groups.GetCount(); ++i) {
            const NCSortGroup& group = *groups.GetAt(i);
            members.clear();
            workpiece.CollectGroupMachinings(members, &group);
            // A group without members writes neither header nor footer.
            if (members.empty())
                continue;
            AppendHeaderFooter(tmpl, workpiece, group.GetHeader());
            WriteGroup(tmpl, members, group, kinds);
            AppendHeaderFooter(tmpl, workpiece, group.GetFooter());
        }
        // What no group took: the machinings that belong to none.
        std::vector<NCBearbeitung*> all;
        workpiece.CollectGroupMachinings(all, nullptr);
        for (NCBearbeitung* m : all) {
            bool grouped = false;
            for (int32_t i = 0; i < groups.GetCount() && !grouped; ++i)
                grouped = m->BelongsToGroup(groups.GetAt(i));
            if (!grouped)
                rest.push_back(m);
        }
    } else {
        workpiece.CollectGroupMachinings(rest, nullptr);
    }
    if (rest.empty())
        return;
    // This remainder has no group, so it is sorted by output order alone, without the tool,
    // distance and kind passes of WriteGroup.
    OrderByOutputOrder(rest);
    WriteMachiningList(tmpl, rest, nullptr);
}

void NCWorkpieceOutputs::WriteGroup(NCTemplate& tmpl, const std::vector<NCBearbeitung*>& machinings,
                                    const NCSortGroup& group, const NCBearbeitungsTypSorter& kinds)
{
    // Hinge cups, and connectors on the face, are written as their drillings, made for this group only.
    std::vector<std::unique_ptr<NCBearbeitung>> made;
    // Holds plain pointers, some into the drillings owned by made, so made has to live until the
    // list is written. Growth of made moves only the owning pointers, not the drillings.
    std::vector<NCBearbeitung*> list;
    list.reserve(machinings.size() + 4);
    for (NCBearbeitung* m : machinings) {
        const int32_t kind = m->GetKindFlag();
        const bool split = kind == NCKind::kHingeCup || (kind == NCKind::kConnector && group.GetSurface() == NCSurface::kFace);
        // Marks where this machining's drillings begin in made. If an earlier cup left 3 entries
        // and this one adds 3, first is 3 and entries 3 to 5 join the list. If no drillings can be
        // made, the machining itself is listed.
        const size_t first = made.size();
        if (split && m->MakeGroupDrillings(made)) {
            for (size_t i = first; i < made.size(); ++i)
                list.push_back(made[i].get());
        } else {
            list.push_back(m);
        }
    }
    // The order of the passes counts: each rearranges what the one before left, so the output
    // order has the last word. Ordering by distance happens only when the template asks for it.
    SortByToolValue(list, &group);
    if (tmpl.OrdersByDistance())
        tmpl.OrderByDistance(list);
    kinds.Sort(list);
    OrderByOutputOrder(list);
    WriteMachiningList(tmpl, list, &group);
}

void NCWorkpieceOutputs::WriteMachiningList(NCTemplate& tmpl, const std::vector<NCBearbeitung*>& machinings,
                                            const NCSortGroup* group)
{
    // Stands in when there are no settings; it is a local of the whole function because switches
    // refers to it throughout the loop.
    const NCMachiningSwitches allOn;
    const NCMachiningSwitches& switches = fSettings ? fSettings->switches : allOn;
    // Starts at null for each list, so no tool is carried over from one group to the next.
    const NCBearbeitung* previous = nullptr;
    for (NCBearbeitung* m : machinings) {
        // Has to come before the machining's own record, so that the change precedes the work that
        // needs it.
        Append(fMain, m->WriteToolChangeIfNeeded(previous, tmpl, group));
        if (m->IsEnabled(switches))
            AppendMachining(fMain, *m, m->Write(tmpl, group));
        // A machining switched off still decides the next tool change.
        previous = m;
    }
}

int32_t NCWorkpieceOutputs::WriteMain(NCOutputWriter& writer) const
{
    for (const auto& record : fMain)
        writer.Write(*record);
    return GetCount();
}

int32_t NCWorkpieceOutputs::WriteFormat(NCOutputWriter& writer) const
{
    for (const auto& record : fFormat)
        writer.Write(*record);
    return GetFormatCount();
}

// Leaves the main list as it is; the target keeps its earlier entries.
void NCWorkpieceOutputs::SplitInto(OutputList& target) const
{
    for (const auto& record : fMain)
        record->SplitInto(target);
}
