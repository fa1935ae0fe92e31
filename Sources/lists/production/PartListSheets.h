#pragma once
// The worksheets of the cutting list, the boards list and the two edge lists: each laid out from a
// template worksheet of the document whose list block ("[ListStart]" to "[ListEnd]") is copied once per
// row with its markers replaced by the row's values; the cutting and boards lists also repeat an edge-ID
// block ("[EdgeIDListStart]" to "[EdgeIDListEnd]") once per edge article.

#include <cstddef>
#include <functional>
#include <vector>

#include "lists/cutting/ListSheetWriter.h"

class AVKantenInfoListe;
class AVStueckInfo;
class CuttingListContents;
class IDInfo;
class ListTable;
class TeileListe;
class WorkshopPreferences;
struct ListSettings;

class CuttingListSheetWriter : public ListSheetWriter {
public:
    using ListSheetWriter::ListSheetWriter;

    // The whole filling of one worksheet; the output table is empty when it starts.
    void FillPartList(ListTable& output, const ListTable& templateTable, const CuttingListContents& contents,
                      const WorkshopPreferences& prefs, const TXString& title, const TXString& name,
                      const TXString& unitGroup, bool overwrite, bool show);
    // After the blocks' rows are cut out of the output (their marker rows stay until the filled rows are in):
    // markers registered, header filled, rows inserted, marker rows removed.
    void FillPartRows(ListTable& output, const ListTable& listBlock, const ListTable& edgeIdBlock,
                      const CuttingListContents& contents, const WorkshopPreferences& prefs);

    void RegisterPartMarkers(const ListTable& listBlock);
    void FillPartRow(ListTable& blockCopy, const AVStueckInfo& record, size_t index, const WorkshopPreferences& prefs);
    void RegisterEdgeIdMarkers(const ListTable& edgeIdBlock);
    void FillEdgeIdRow(ListTable& blockCopy, IDInfo entry, size_t index);

private:
    // Registry entries of the part markers that stand in some cell, in replacement order.
    std::vector<std::pair<size_t, size_t>> fPartMarkerEntries;  // (marker, registry entry)
};

// The layout the one-block lists share: title and output settings, the list block cut out of the copy of
// the template, the header placeholders filled, one filled copy of the block per row where the block
// stood. A template with one marker row only, or none, is treated as the edge lists treat it.
class TemplateListSheetWriter : public ListSheetWriter {
public:
    using ListSheetWriter::ListSheetWriter;

protected:
    // Without a unit group the writer's unit group filter stays as it is.
    void FillTemplateList(ListTable& output, const ListTable& templateTable, const WorkshopPreferences& prefs,
                          const TXString& title, const TXString& name, const TXString* unitGroup, bool overwrite,
                          bool show, size_t rowCount, const std::function<void(const ListTable&)>& registerMarkers,
                          const std::function<void(ListTable&, size_t)>& fillRow);
    void FillTemplateRows(ListTable& output, const ListTable& listBlock, const WorkshopPreferences& prefs,
                          size_t rowCount, const std::function<void(const ListTable&)>& registerMarkers,
                          const std::function<void(ListTable&, size_t)>& fillRow);
};

class EdgeListSheetWriter : public TemplateListSheetWriter {
public:
    using TemplateListSheetWriter::TemplateListSheetWriter;

    void FillEdgeList(ListTable& output, const ListTable& templateTable, const AVKantenInfoListe& edges,
                      const WorkshopPreferences& prefs, const TXString& title, const TXString& name,
                      const TXString& unitGroup, bool overwrite, bool show);
    void FillEdgeRows(ListTable& output, const ListTable& listBlock, const AVKantenInfoListe& edges,
                      const WorkshopPreferences& prefs);
    void RegisterEdgeMarkers(const ListTable& listBlock);
    void FillEdgeRow(ListTable& blockCopy, const AVStueckInfo& row, size_t index);
};

// The sheet builders: rows collected from the parts, sorted by the settings' keys, laid out from the
// template and written as a worksheet named with the list title, the name and the unit group.
void BuildCuttingListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                           const WorkshopPreferences& prefs, const TXString& name);
void BuildBoardsListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                          const WorkshopPreferences& prefs, const TXString& name);
void BuildEdgeSingleListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                              const WorkshopPreferences& prefs, const TXString& name);
void BuildEdgeTotalListSheet(const ListTable& templateTable, const TeileListe& parts, const ListSettings& settings,
                             const WorkshopPreferences& prefs, const TXString& name);
