#pragma once
// The worksheets of the coverings list, the fittings list and the unit list, laid out from a template
// worksheet of the document as the edge lists are: the list block copied once per row, its markers
// replaced by the row's values.

#include <cstddef>

#include "lists/production/PartListSheets.h"

class AVMoebelInfoListe;
class AVStueckInfo;
class AVStueckInfoListe;
class ListTable;
class TeileListe;
class WorkshopPreferences;
struct ListSettings;

class CoveringsSheetWriter : public TemplateListSheetWriter {
public:
    using TemplateListSheetWriter::TemplateListSheetWriter;

    void Write(ListTable& output, const ListTable& templateTable, const AVStueckInfoListe& list,
               const WorkshopPreferences& prefs, const TXString& name, const TXString& unitGroup, bool overwrite);
};

class FittingsSheetWriter : public TemplateListSheetWriter {
public:
    using TemplateListSheetWriter::TemplateListSheetWriter;

    void Write(ListTable& output, const ListTable& templateTable, const AVStueckInfoListe& list,
               const WorkshopPreferences& prefs, const TXString& name, const TXString& unitGroup, bool overwrite);
};

class UnitListSheetWriter : public TemplateListSheetWriter {
public:
    using TemplateListSheetWriter::TemplateListSheetWriter;

    // The sheet is named with the title and the name only: the unit list has no unit group.
    void FillUnitList(ListTable& output, const ListTable& templateTable, const AVMoebelInfoListe& units,
                      const WorkshopPreferences& prefs, const TXString& name, bool overwrite, bool show = true);
    void FillUnitRows(ListTable& output, const ListTable& listBlock, const AVMoebelInfoListe& units,
                      const WorkshopPreferences& prefs);
    void RegisterUnitMarkers(const ListTable& listBlock);
    void FillUnitRow(ListTable& blockCopy, const AVStueckInfo& row, size_t index);
};

void BuildCoveringsListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                             const WorkshopPreferences& prefs, const TXString& name);
// The positions are those of all cutting-list parts, also on a unit's sheet.
void BuildFittingsListSheet(const ListTable& templateTable, const TeileListe& materialParts,
                            const TeileListe& allCuttingParts, const ListSettings& settings,
                            const WorkshopPreferences& prefs, const TXString& name);
// Unsorted, in the order of the unit entries; the items text is that of the unit entries.
void BuildUnitListSheet(const ListTable& templateTable, const TeileListe& units, const TeileListe& cuttingParts,
                        const ListSettings& settings, const WorkshopPreferences& prefs, const TXString& name);
