/*
 * Builds the work instructions in two stages: a list that merges equal parts and gives each entry
 * its timed steps, and a writer that lays the finished list out as a sheet. Fill merges the parts
 * first and then calls CollectSteps, because the steps are timed with the entry's final quantity.
 * The entries and a hash index of their positions grow together in AppendCopy, and lookups go
 * through that index. The writer reads the entries without changing them and leaves the summing of
 * the times to a worksheet formula.
 */
#include "lists/production/AnweisungenInfoListe.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <limits>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/cutting/ListTable.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "lists/costing/MaterialCostSheet.h"
#include "model/records/GenericTeil.h"
#include "model/partlists/TeileListe.h"

namespace {

// The first four are cell format codes, the next two are text styles; a plain number and a plain
// style both happen to be 0.
constexpr int16_t kPlainCode = 0;
constexpr int16_t kWholeCode = 1;
constexpr int16_t kTextCode = 4;
constexpr int16_t kMinutesCode = 5;
constexpr int16_t kPlain = 0;
constexpr int16_t kBold = 1;
// Columns 0 to 6 form the bordered box, so column 7 with the unit group is the first one to its
// right.
constexpr int32_t kTimedColumns = 7;
constexpr int32_t kGroupColumn = 7;

// The conversion works in place, hence the copy: the entry or step keeps its own text unconverted.
TXString HostText(const TXString& text)
{
    TXString converted = text;
    ConvertTextToMacCharset(converted);
    return converted;
}

// The raw bytes make the key as strict as the exact comparison of sizes in Matches: 600 and
// 600.0001 give different keys. Adding 0.0 turns -0 into 0 and changes no other number.
void AppendBytes(std::string& key, double value)
{
    // -0 and 0 are equal sizes: one key.
    const double v = value + 0.0;
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    key.append(bytes, sizeof v);
}

// The part a step is timed on: a copy of the entry's part with the entry's count; without one, the
// entry's name, sizes, count and kind in a unit of its own.
Teil* MakeProxyPart(const AnweisungenInfo& entry)
{
    // Both branches return a newly created object that the receiver has to own. The clone gets the
    // merged quantity, since the stored part still carries the count of the first part alone.
    if (const Teil* part = entry.GetPart()) {
        Teil* proxy = part->Clone();
        proxy->SetQuantity(entry.GetQuantity());
        return proxy;
    }
    // The texts and the unit size of 1000 are fixed fillers. What differs between entries is the
    // sizes, quantity, name and type code.
    GenericTeilRecord r;
    r.unitName = "moebelName";
    r.unitWidth = r.unitHeight = r.unitDepth = 1000;
    r.positionNumber = "posNr";
    r.positionName = "posName";
    r.positionQuantity = "posAnzahl";
    r.itemId = "Fpy-19";
    r.length = entry.GetLength();
    r.width = entry.GetWidth();
    r.depth = entry.GetThickness();
    r.quantity = entry.GetQuantity();
    r.description = entry.GetName();
    r.typeCode = entry.GetTypeCode();
    r.unitId = "moebelID";
    r.partId = "teilID";
    r.comment = "bemerkung";
    return new GenericTeil(r);
}

void Align(ListTable& table, int32_t row, int32_t column)
{
    table.SetCellAlignment(row, column, 1);
    table.SetCellVerticalAlignment(row, column, 9);
    table.SetCellTextAngle(row, column, 0);
    table.SetCellWrapText(row, column, true);
}

void FormatRow(ListTable& table, int32_t row, int size, int16_t style)
{
    for (int32_t c = 0; c < InstructionSheetWriter::kColumnCount; ++c)
        table.SetCellTextFormat(row, c, 1, int16_t(size), style);
}

}  // namespace

// The entry clones the part, so it stays usable after the part list is gone. The part's depth
// becomes the entry's thickness.
AnweisungenInfo::AnweisungenInfo(const Teil& part)
    : fName(part.GetDescription()), fItemNumber(part.GetItemId()), fUnitGroupName(part.GetUnitGroupName()),
      fPart(part.Clone()), fLength(part.GetLength()), fWidth(part.GetWidth()), fThickness(part.GetDepth()),
      fQuantity(part.GetQuantity()), fTypeCode(part.GetTypeCode())
{
}

// Written out because the part is held by a unique_ptr, which cannot be copied. Each copy gets its
// own clone, and an entry without a part stays without one.
AnweisungenInfo::AnweisungenInfo(const AnweisungenInfo& other)
    : fName(other.fName), fItemNumber(other.fItemNumber), fUnitGroupName(other.fUnitGroupName),
      fPart(other.fPart ? other.fPart->Clone() : nullptr), fLength(other.fLength), fWidth(other.fWidth),
      fThickness(other.fThickness), fQuantity(other.fQuantity), fTypeCode(other.fTypeCode), fSteps(other.fSteps)
{
}

bool AnweisungenInfoListe::Matches(const AnweisungenInfo& a, const AnweisungenInfo& b)
{
    return a.GetName() == b.GetName() && a.GetUnitGroupName() == b.GetUnitGroupName() &&
           a.GetLength() == b.GetLength() && a.GetWidth() == b.GetWidth() && a.GetThickness() == b.GetThickness();
}

std::string AnweisungenInfoListe::Key(const AnweisungenInfo& entry)
{
    // The zero byte closes each text, so that "ab" with "c" and "a" with "bc" do not run together
    // into one key. Quantity, item number and type code are left out: parts that differ in these
    // alone are merged.
    std::string key = TXString(entry.GetName()).MakeLower().bytes();
    key.push_back('\0');
    key += TXString(entry.GetUnitGroupName()).MakeLower().bytes();
    key.push_back('\0');
    AppendBytes(key, entry.GetLength());
    AppendBytes(key, entry.GetWidth());
    AppendBytes(key, entry.GetThickness());
    return key;
}

int32_t AnweisungenInfoListe::IndexOf(const AnweisungenInfo& entry) const
{
    // The key narrows the search and Matches decides. Positions are stored in ascending order, so
    // the first match is also the earliest entry.
    const auto found = fIndex.find(Key(entry));
    if (found != fIndex.end())
        for (int32_t i : found->second)
            if (Matches(*fEntries[size_t(i)], entry))
                return i;
    return -1;
}

void AnweisungenInfoListe::AppendCopy(const AnweisungenInfo& entry)
{
    // The position has to be taken before the push, while the size is still the index of the new
    // entry. Entries are not removed or reordered afterwards, which keeps the stored positions
    // valid.
    fIndex[Key(entry)].push_back(int32_t(fEntries.size()));
    fEntries.push_back(std::make_unique<AnweisungenInfo>(entry));
}

void AnweisungenInfoListe::AddQuantity(const AnweisungenInfo& entry, int32_t position)
{
    // A position outside the list is ignored, including the -1 that IndexOf returns for no match.
    if (position < 0 || size_t(position) >= fEntries.size())
        return;
    AnweisungenInfo& target = *fEntries[size_t(position)];
    // The sum is formed in 64 bits and then clamped: 2147483647 plus 5 stays 2147483647 instead of
    // overflowing. The index needs no update, because the quantity is not part of the key.
    const int64_t sum = int64_t(target.GetQuantity()) + entry.GetQuantity();
    target.SetQuantity(int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max())));
}

// Two equal parts with quantities 2 and 3 become one entry with 5. The item number, type code and
// part of the first one are kept.
void AnweisungenInfoListe::AddOrMerge(const AnweisungenInfo& entry)
{
    const int32_t index = IndexOf(entry);
    if (index >= 0)
        AddQuantity(entry, index);
    else
        AppendCopy(entry);
}

void AnweisungenInfoListe::Fill(const KostenstellenListe& costCenters, const TeileListe& parts, const TeileListe& units,
                                const VirtuelleBaugruppenListe& unitGroups, bool takeAllSteps)
{
    for (size_t i = 0; i < parts.GetCount(); ++i) {
        AddOrMerge(AnweisungenInfo(*parts.GetAt(i)));
    }
    CollectSteps(costCenters, units, unitGroups, takeAllSteps);
}

void AnweisungenInfoListe::CollectSteps(const KostenstellenListe& costCenters, const TeileListe& units,
                                        const VirtuelleBaugruppenListe& unitGroups, bool takeAllSteps)
{
    // The per-unit cost centres are dropped once here, ahead of the loop, so each entry picks from
    // the same reduced list.
    KostenstellenListe steps;
    steps.CopyForBasis(GetResourceString(kListTexts, kTextPerUnit), costCenters, true);
    // Each group's file is read once, not once per entry and step.
    const TXStringArray groupNames = unitGroups.GetGroupNames();
    std::map<std::string, VirtuelleBaugruppe> loaded;
    // The cache lives for this call, so a later call reads the groups again. The lambda returns a
    // copy, which leaves the cached group untouched by its users.
    const UnitGroupLoader loader = [&groupNames, &loaded](const TXString& name) {
        auto found = loaded.find(name.bytes());
        if (found == loaded.end())
            found = loaded.emplace(name.bytes(), VirtuelleBaugruppe(name, groupNames)).first;
        return found->second;
    };
    for (auto& entry : fEntries) {
        TeileListe proxy;
        proxy.Append(MakeProxyPart(*entry));
        KostenstellenListe& own = entry->GetSteps();
        // The cost centres' groups name construction groups ("Door") or parts by their names.
        TXStringArray names;
        names.Append(entry->GetName());
        if (!entry->GetUnitGroupName().IsEmpty())
            names.Append(entry->GetUnitGroupName());
        // The steps must be copied into the entry before they are timed: EvaluateQuantity then
        // works on the entry's own steps, and the shared list stays as it was for the next entry.
        own.CopyForUnitGroup(names, steps, loader, !takeAllSteps);
        for (size_t j = 0; j < own.GetCount(); ++j)
            own.GetAt(j)->EvaluateQuantity(proxy, units, loader);
    }
}

void InstructionSheetWriter::Write(ListTable& table, const AnweisungenInfoListe& list, const WorkshopPreferences& prefs,
                                   const TXString& listName, const TXString& unitGroupText, bool overwrite, bool show)
{
    const int size = prefs.GetColumnHeaderFontSize();
    AddJobHeader(table, prefs, kColumnCount, 3);

    // Read after the job header has been added, so the headings start right below it whatever its
    // height.
    const int32_t r = table.GetRowCount();
    for (int i = 0; i < 3; ++i)
        table.AppendRow(kColumnCount);
    // The heading texts need consecutive ids: the first seven fill this row, the eighth and ninth
    // go under columns 1 and 2 as headings for the step rows.
    for (int32_t c = 0; c < kTimedColumns; ++c)
        table.SetCellText(r, c, GetDialogListString(int16_t(kListInstructionName + c)));
    table.SetCellText(r + 1, 1, GetDialogListString(int16_t(kListInstructionName + kTimedColumns)));
    table.SetCellText(r + 1, 2, GetDialogListString(int16_t(kListInstructionName + kTimedColumns + 1)));
    // Beside the box: the part's construction group, which tells a door from a side of the same board.
    table.SetCellText(r, kGroupColumn, GetDialogListString(kListPart));
    for (int32_t row = r; row < r + 3; ++row)
        FormatRow(table, row, size, kBold);
    for (int32_t c = 0; c < kTimedColumns; ++c) {
        for (int32_t row : {r, r + 1}) {
            Align(table, row, c);
            table.SetCellLeftBorder(row, c, true);
            table.SetCellRightBorder(row, c, true);
        }
        table.SetCellTopBorder(r, c, true);
        table.SetCellBottomBorder(r + 1, c, true);
    }

    for (size_t i = 0; i < list.Count(); ++i) {
        const AnweisungenInfo& entry = *list.GetAt(i);
        const KostenstellenListe& steps = entry.GetSteps();
        const int32_t n = int32_t(steps.GetCount());
        table.AppendRow(kColumnCount);
        const int32_t q = table.GetRowCount() - 1;
        // The part's texts are the part list's, in the host set already (a fitting's "Aufhänger links").
        SetCell(table, q, 0, entry.GetName(), kTextCode, kPlain);
        SetCell(table, q, 1, entry.GetItemNumber(), kTextCode, kPlain);
        SetCell(table, q, kGroupColumn, HostText(entry.GetUnitGroupName()), kTextCode, kPlain);
        SetCellInteger(table, q, 2, entry.GetQuantity(), kWholeCode);
        SetCellNumber(table, q, 3, entry.GetLength(), kPlainCode);
        SetCellNumber(table, q, 4, entry.GetWidth(), kPlainCode);
        SetCellNumber(table, q, 5, entry.GetThickness(), kPlainCode);
        // Worksheet rows: the entry's row is q + 1, its steps follow it.
        SetFormula(table, q, 6, MakeSumFormula('C', q + 2, q + n + 1), kMinutesCode, kPlain);
        for (int32_t j = 0; j < n; ++j) {
            table.AppendRow(kColumnCount);
            const Kostenstelle& step = *steps.GetAt(size_t(j));
            SetCell(table, q + 1 + j, 1, HostText(step.GetDescription()), kTextCode, kPlain);
            SetCellNumber(table, q + 1 + j, 2, step.GetTime(), kMinutesCode);
        }
        // An empty row separates the entries; it is formatted like the others but gets no borders.
        table.AppendRow(kColumnCount);
        for (int32_t row = q; row <= q + n + 1; ++row)
            FormatRow(table, row, size, kPlain);
        for (int32_t c = 0; c < kTimedColumns; ++c) {
            Align(table, q, c);
            table.SetCellTopBorder(q, c, true);
        }
        table.SetCellLeftBorder(q, 0, true);
        table.SetCellBottomBorder(q, 0, true);
        // The lower edge lies under the last step, or under the entry's own row when it has no
        // steps. Column 0 is closed directly below the name instead, so the steps stand indented
        // beside an open area.
        for (int32_t c = 1; c < kTimedColumns; ++c)
            table.SetCellBottomBorder(q + n, c, true);
        for (int32_t row = q; row <= q + n; ++row)
            table.SetCellRightBorder(row, 6, true);
        for (int32_t row = q + 1; row <= q + n; ++row)
            table.SetCellLeftBorder(row, 1, true);
    }

    // The title has to be set first, because SetSettings takes it through GetTitle.
    SetTitle(GetListString(kListInstructionsTitle), listName, unitGroupText);
    table.SetSettings(GetTitle(), overwrite, show, true, 100, 100, 1000, 600, false, false, true, 0, 0, 0, 0, TXString(),
                      TXString());
    table.SetColumnWidth(1, 160);
    table.SetColumnWidth(6, 140);
    table.SetColumnWidth(kGroupColumn, 120);
}
