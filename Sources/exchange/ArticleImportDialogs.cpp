/*
 * Puts the import of supplier price lists behind three dialogs: one for the import's settings, one
 * that assigns source columns to article fields, and one that names a saved format. The import
 * dialog keeps one column record per kind of destination, and RecordFor picks the record for the
 * chosen source, mode and table. The assignment dialog works on its own copy of that record, which
 * goes back only when it is confirmed. Format files in the favourites folder store the same
 * settings and rows, so loading one fills the controls and a record. OnOK copies the controls into
 * members, from which RunArticleImport builds the settings for the run.
 */
#include "exchange/ArticleImportDialogs.h"

#include <algorithm>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "core/files/FileDialogs.h"
#include "lists/production/ArticleTables.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/settings/SalesInfoInterface.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

// Ids named kTitle are looked up with GetDialogTitleString, ids named kCtl with Ctl. The two kinds
// go through different lookups and can't be swapped.
constexpr int16_t kTitleImport = 23386;
constexpr int16_t kTitleFormatName = 23299;
constexpr int16_t kCtlFormatFavorite = 23298;
constexpr int16_t kTitleAssign = 23405;
constexpr int16_t kTitleOpenText = 23408;
constexpr int16_t kCtlNoAssignment = 23407;
constexpr int16_t kCtlNone = 23385;
constexpr int16_t kCtlOrderNumber = 23328;
constexpr int16_t kCtlSupplier = 23329;
// Item, Description, Thickness, Price, Waste, Markup, Unit, Order-No., Supplier, Amount / Unit, Group,
// Width, Texture.
constexpr int16_t kSlotTexts[13] = {23321, 23322, 23323, 23324, 23325, 23326, 23327,
                                    23328, 23329, 23330, 23331, 23406, 23332};
// The reader, the writer and the favourites popup all build their path from this name, so a change
// here cuts existing format files off from all three.
const char* const kFormatFolder = "ImportFormat";

TXString Ctl(int16_t id) { return GetDialogControlString(id); }
IHostLayoutDialogs& L() { return Host().LayoutDialogs(); }

// Rows of the six records of the import dialog.
constexpr size_t kRecordRows[6] = {12, 12, 11, 10, 2, 10};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Format files

TXString GetImportFormatFolder() { return GetFavoritesFilePath(TXString(kFormatFolder) + "\\"); }
TXString GetImportFormatPath(const TXString& name) { return GetImportFormatFolder() + name + ".txt"; }

bool IsImportFormatName(const TXString& name) { return IsPortableFileName(name); }

// Alerts go off before the file is opened, because the favourites popup also holds entries that
// stand for no file, and choosing one still builds a file name and comes here.
ArtikelstammImportierenVorgabeReader::ArtikelstammImportierenVorgabeReader(const TXString& fileName)
{
    SuppressAlerts();
    Open(GetImportFormatFolder() + fileName);
}

// An empty name leaves the writer unopened. The folder has to be made before Open, as the first
// format ever saved may find none.
ArtikelstammImportierenVorgabeWriter::ArtikelstammImportierenVorgabeWriter(const TXString& fileName, bool createFolder)
{
    if (fileName.IsEmpty())
        return;
    if (createFolder)
        CreateFolderPath(GetImportFormatFolder());
    Open(GetImportFormatFolder() + fileName);
}

// A key the file lacks reads as 0 or as empty text, so a file that could not be loaded yields text
// source, first destination, overwrite mode and a blank boards record.
ImportFormatValues ReadImportFormat(ArtikelstammImportierenVorgabeReader& reader)
{
    ImportFormatValues v;
    v.sourceType = reader.GetShort("SourceFileType", 0);
    v.destination = reader.GetShort("DestinationFileIndex", 0);
    v.importMode = reader.GetShort("Import", 0);
    // Tables after the separator take price updates only. A file with destination 7 and mode 0 is
    // read as mode 2, which also leads RecordFor to the price record instead of to none.
    if (v.destination > kArticleSeparator && v.importMode != ArtikelstammImportierenEinstellungen::kUpdatePrice)
        v.importMode = ArtikelstammImportierenEinstellungen::kUpdatePrice;
    v.startLine = reader.GetShort("StartLine", 0);
    v.stringDelimiter = reader.GetShort("StringDelimiter", 0);
    v.fieldDelimiter = reader.GetShort("FieldDelimiterIndex", 0);
    // The source type plays no part: a Datanorm format loads into the price update record.
    v.record = ArtikelstammImportierenDialog::RecordFor(0, v.importMode, v.destination);
    // Reached for the separator or a negative destination in a mode other than price update. The
    // rows then stay empty, and LoadFavorite copies nothing.
    if (v.record == ArtikelstammImportierenDialog::kNoRecord)
        return v;
    // The row count comes from the record, not from the file, so a file with fewer rows still
    // gives a full set, the rest unassigned.
    for (size_t i = 0; i < kRecordRows[v.record]; ++i) {
        v.rows.SetColumn(i, reader.GetShort(TXString::Formatted("Assignment%d", static_cast<int>(i)), 0));
        // Both keys must be spelled exactly as SaveFavorite writes them; otherwise saved rows read
        // back as 0 and empty text.
        v.rows.SetDefault(i, reader.GetText(TXString::Formatted("AssignmentDefaulValue%d", static_cast<int>(i)), TXString()));
    }
    return v;
}

int32_t ArtikelstammImportierenVorgabeDialog::CreateLayout()
{
    fDialogId = L().CreateLayout(GetDialogTitleString(kTitleFormatName), false, Ctl(kCtlOK), Ctl(kCtlCancel));
    L().CreateStaticText(fDialogId, kNameLabel, Ctl(23315), 30);
    L().CreateEditText(fDialogId, kName, TXString(), 20, 1);
    L().SetFirstLayoutItem(fDialogId, kNameLabel);
    L().SetRightItem(fDialogId, kNameLabel, kName, 0, 0);
    return fDialogId;
}

// The name becomes a file name in the format folder, so it is checked here, before SaveFavorite
// builds a path from it.
bool ArtikelstammImportierenVorgabeDialog::HasInputError()
{
    if (IsImportFormatName(GetItemText(kName)))
        return false;
    AlertRefusedFileName();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Column assignment dialog

using ZD = ArtikelstammImportierenZuordnungDialog;

// The tests run in the same order as in ArtikelstammImportierenDialog::RecordFor, so that the rows
// shown fit the record passed in. Datanorm wins over the mode, and the price mode wins over the
// table: destination 7 gives kFittingPrice in price mode but kNone in mode 0.
ZD::Layout ZD::LayoutFor(int16_t sourceType, int16_t importMode, int16_t destination)
{
    if (sourceType == ArtikelstammImportierenEinstellungen::kDatanormFile)
        return Layout::kDatanorm;
    const bool material = destination >= kArticleBoards && destination <= kArticleFinishings;
    if (importMode == ArtikelstammImportierenEinstellungen::kUpdatePrice)
        return material ? Layout::kMaterialPrice : Layout::kFittingPrice;
    switch (destination) {
    case kArticleBoards: return Layout::kBoards;
    case kArticleCoverings: return Layout::kCoverings;
    case kArticleEdges: return Layout::kEdges;
    case kArticleFinishings: return Layout::kFinishings;
    default: return Layout::kNone;
    }
}

// Lists the slots a layout shows, as indices into kSlotTexts. Row r of an assignment belongs to
// the r-th slot listed, not to slot r: for finishings, which have no thickness, the price is slot
// 3 but row 2, and in the two price layouts it is row 1. Reordering a list therefore changes the
// meaning of saved formats. Datanorm and kNone have no slots, so the loops over them do nothing.
std::vector<int16_t> ZD::Slots(Layout layout)
{
    switch (layout) {
    case Layout::kBoards: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    case Layout::kCoverings: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
    case Layout::kEdges: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
    case Layout::kFinishings: return {0, 1, 3, 4, 5, 6, 7, 8, 9, 12};
    case Layout::kMaterialPrice:
    case Layout::kFittingPrice: return {0, 3};
    default: return {};
    }
}

// The passed assignment is copied, so edits stay in this dialog until the caller fetches them. It
// may be null when the destination has no record.
ZD::ArtikelstammImportierenZuordnungDialog(const TXString& path, int16_t sourceType, int16_t destination,
                                           int16_t importMode, char fieldDelimiter, char stringDelimiter,
                                           const ArtikelstammImportierenZuordnung* assignment)
    : fPath(path), fDestination(destination),
      fFieldDelimiter(fieldDelimiter), fStringDelimiter(stringDelimiter),
      fLayout(LayoutFor(sourceType, importMode, destination))
{
    fAssignment.AppendFrom(assignment);
    // A short record gets unassigned rows so that every shown row has one.
    const size_t rows = Slots(fLayout).size();
    // Setting the row just past the end appends it, so each pass makes the record one row longer
    // until it covers the layout.
    while (fAssignment.GetCount() < rows)
        fAssignment.SetColumn(fAssignment.GetCount(), 0);
    while (fAssignment.GetDefaultCount() < rows)
        fAssignment.SetDefault(fAssignment.GetDefaultCount(), TXString());
}

int32_t ZD::CreateLayout()
{
    fDialogId = L().CreateLayout(GetDialogTitleString(kTitleAssign), false, Ctl(kCtlOK), Ctl(kCtlCancel));
    const int32_t d = fDialogId;
    // A Datanorm file has its columns in fixed places, so the dialog asks for the supplier alone
    // and has no rows and no line buttons. Code that touches those items must leave this layout
    // out, as UpdateControls does.
    if (fLayout == Layout::kDatanorm) {
        L().CreateStaticText(d, kSupplierLabel, Ctl(kCtlSupplier), 25);
        L().CreatePullDownMenu(d, kSupplier, 25);
        L().SetFirstLayoutItem(d, kSupplierLabel);
        L().SetRightItem(d, kSupplierLabel, kSupplier, 0, 0);
        return d;
    }
    L().CreatePushButton(d, kPrevious, Ctl(23316));
    L().CreatePushButton(d, kNext, Ctl(23317));
    L().CreateStaticText(d, 12, Ctl(23318), 25);
    L().CreateStaticText(d, 13, Ctl(23319), 30);
    L().CreateStaticText(d, 14, Ctl(23320), 20);
    L().SetFirstLayoutItem(d, kPrevious);
    L().SetRightItem(d, kPrevious, kNext, 0, 0);
    L().SetBelowItem(d, kPrevious, 12, 0, 0);
    L().SetRightItem(d, 12, 13, 0, 0);
    L().SetRightItem(d, 13, 14, 0, 0);
    L().CreateGroupBox(d, kRowGroup, TXString(), false);
    L().SetBelowItem(d, 12, kRowGroup, 0, 0);
    int16_t above = -1;
    // Item numbers derive from the slot, not from the row, so a field has the same items in every
    // layout that shows it. `above` holds the label of the previous row, and -1 marks the first,
    // which opens the group instead of being placed below another.
    for (int16_t slot : Slots(fLayout)) {
        // Price tables for fittings are searched by order number, so the first row carries that
        // label instead of the item label. It still is slot 0 and row 0.
        const bool orderNumber = fLayout == Layout::kFittingPrice && slot == 0;
        L().CreateStaticText(d, LabelItem(slot), Ctl(orderNumber ? kCtlOrderNumber : kSlotTexts[slot]), 25);
        L().CreatePullDownMenu(d, SourceItem(slot), 25);
        L().CreateEditText(d, DefaultItem(slot), TXString(), 20, 1);
        if (above < 0)
            L().SetFirstGroupItem(d, kRowGroup, LabelItem(slot));
        else
            L().SetBelowItem(d, above, LabelItem(slot), 0, 0);
        L().SetRightItem(d, LabelItem(slot), SourceItem(slot), 0, 0);
        L().SetRightItem(d, SourceItem(slot), DefaultItem(slot), 0, 0);
        L().AlignItemEdge(d, DefaultItem(slot), kAlignLeftEdge, 111, kAlignByResize);
        above = LabelItem(slot);
    }
    L().AlignItemEdge(d, 14, kAlignLeftEdge, 111, kAlignByResize);
    if (fLayout == Layout::kFittingPrice) {
        L().CreateStaticText(d, kSupplierLabel, Ctl(kCtlSupplier), 25);
        L().CreatePullDownMenu(d, kSupplier, 25);
        L().SetBelowItem(d, above, kSupplierLabel, 0, 0);
        L().SetRightItem(d, kSupplierLabel, kSupplier, 0, 0);
    }
    return d;
}

// The entry for no assignment comes first, so a popup's index equals the column number, counted
// from 1, with 0 for none. A line of three fields gives "(1) ", "(2) " and "(3) " with their
// samples; if some row is assigned to column 5, "(4) " and "(5) " follow without one.
// StoreAssignment relies on this match.
void ZD::BuildColumnChoices()
{
    fColumnChoices.Clear();
    fColumnChoices.Append(Ctl(kCtlNoAssignment));
    TXStringArray fields;
    // With an empty or unreadable source there is no line to split, and the list then holds only
    // the columns already assigned.
    if (fCurrentLine >= 0 && static_cast<size_t>(fCurrentLine) < fLines.GetSize()) {
        ArtikelstammImportierenParser parser;
        // The blank assignment and the expected count of 0 keep the fields in file order and add
        // no padding, so the numbers shown are those of the source columns.
        parser.SplitLine(fLines.GetAt(static_cast<size_t>(fCurrentLine)), fFieldDelimiter, fStringDelimiter,
                         ArtikelstammImportierenParser::kEscape, 0, fields, ArtikelstammImportierenZuordnung());
    }
    // A column the assignment names beyond this line's fields stays a choice, shown without a sample, so
    // that browsing a shorter line or opening on one never takes it away.
    size_t count = fields.GetSize();
    for (size_t r = 0; r < fAssignment.GetCount(); ++r)
        count = std::max(count, static_cast<size_t>(std::max<int32_t>(0, fAssignment.GetColumn(r))));
    for (size_t i = 0; i < count; ++i)
        fColumnChoices.Append(TXString::Formatted("(%d) ", static_cast<int>(i + 1)) +
                              (i < fields.GetSize() ? MacCharsetCopy(fields.GetAt(i)) : TXString()));
}

// Appends to the list without clearing it, so it is meant to run once per dialog. A destination
// without a table leaves only the entry for no assignment.
void ZD::BuildSupplierChoices()
{
    fSupplierChoices.Append(Ctl(kCtlNoAssignment));
    std::unique_ptr<SalesInfoInterface> table(CreateArticleTable(fDestination));
    if (!table)
        return;
    TXStringArray suppliers;
    // Material tables and price tables keep their suppliers apart, so each kind has its own query.
    // A Datanorm import can target either.
    if (fDestination <= kArticleFinishings)
        table->GetSuppliers(suppliers);
    else
        table->GetSalesSuppliers(suppliers);
    for (const TXString& s : suppliers)
        fSupplierChoices.Append(MacCharsetCopy(s));
}

// The lines must be read before the column choices are built from the current one, and the choices
// must exist before the popups are filled.
void ZD::LoadValues()
{
    {
        ArtikelstammImportierenReader reader(fPath);
        reader.ReadFirstLines(fLines, kPreviewLines);
    }
    // Is -1 when no line was read, which keeps the Next button off.
    fLastLine = static_cast<int32_t>(fLines.GetSize()) - 1;
    BuildColumnChoices();
    if (HasSupplier()) {
        BuildSupplierChoices();
        FillChoices(kSupplier, fSupplierChoices, 0, 0);
    }
    const std::vector<int16_t> slots = Slots(fLayout);
    for (size_t r = 0; r < slots.size(); ++r) {
        const int32_t column = fAssignment.GetColumn(r);
        // BuildColumnChoices has already stretched the list to the highest assigned column, so
        // this falls back to no assignment just for a negative number.
        const bool shown = column >= 0 && static_cast<size_t>(column) < fColumnChoices.GetSize();
        FillChoices(SourceItem(slots[r]), fColumnChoices, static_cast<int16_t>(shown ? column : 0), 0);
        SetItemText(DefaultItem(slots[r]), fAssignment.GetDefault(r));
    }
    UpdateControls();
}

// Runs after a move to another line, since the samples in every popup change with it. The
// selection can be restored from fAssignment because DispatchEvent stores each change there as
// soon as it is made.
void ZD::RefreshColumnChoices()
{
    BuildColumnChoices();
    // Each row shows the column of the working assignment, not the index its popup had on the last line.
    const std::vector<int16_t> slots = Slots(fLayout);
    for (size_t r = 0; r < slots.size(); ++r) {
        ClearChoices(SourceItem(slots[r]));
        FillChoices(SourceItem(slots[r]), fColumnChoices, static_cast<int16_t>(std::max<int32_t>(0, fAssignment.GetColumn(r))),
                    0);
    }
}

// Takes all rows from the controls at once. The popup index is stored as the column number without
// conversion, because entry 0 means no assignment.
void ZD::StoreAssignment()
{
    const std::vector<int16_t> slots = Slots(fLayout);
    for (size_t r = 0; r < slots.size(); ++r) {
        fAssignment.SetColumn(r, GetSelectedChoiceIndex(SourceItem(slots[r])));
        fAssignment.SetDefault(r, GetItemText(DefaultItem(slots[r])));
    }
    // The popup shows names converted to the Mac character set, so the choice is converted back
    // before it is kept for comparison with the table.
    if (HasSupplier())
        fAssignment.SetSupplier(WindowsCharsetCopy(GetSelectedChoiceText(kSupplier)));
}

void ZD::UpdateControls()
{
    // The default text applies just to a field without a column, so it can be typed in only while
    // the popup stands on no assignment or has no selection.
    for (int16_t slot : Slots(fLayout))
        EnableItem(DefaultItem(slot), GetSelectedChoiceIndex(SourceItem(slot)) <= 0);
    if (fLayout == Layout::kDatanorm)
        return;
    EnableItem(kNext, fLastLine >= 0 && fCurrentLine < fLastLine);
    EnableItem(kPrevious, fCurrentLine > 0);
}

void ZD::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // The limits are tested again here, so the line index stays within the preview lines even if a
    // disabled button sends an event.
    if (item == kPrevious || item == kNext) {
        if (item == kPrevious && fCurrentLine > 0)
            --fCurrentLine;
        if (item == kNext && fCurrentLine < fLastLine)
            ++fCurrentLine;
        RefreshColumnChoices();
        UpdateControls();
    } else if ((item >= SourceItem(0) && item <= DefaultItem(kSlotCount - 1) && (item - 16) % 3 != 0) ||
               item == kSupplier) {
        // Changes are stored at once and not on closing, because moving to another line refills
        // the popups from fAssignment and would otherwise drop them.
        StoreAssignment();
        UpdateControls();
    }
}

// ---------------------------------------------------------------------------------------------------
// Import dialog

using ID = ArtikelstammImportierenDialog;

// Gives the index of the column record for a combination, or kNoRecord when there is none, which
// callers must test before indexing fRecords. Edges in add mode have their own record, destination
// 7 in price mode shares the price record with all other tables, and destination 7 in add mode has
// none. Because of that sharing, columns set for a board price update also appear for a fittings
// one.
size_t ID::RecordFor(int16_t sourceType, int16_t importMode, int16_t destination)
{
    if (sourceType == ArtikelstammImportierenEinstellungen::kDatanormFile)
        return kDatanormRecord;
    if (importMode == ArtikelstammImportierenEinstellungen::kUpdatePrice)
        return kPriceRecord;
    switch (destination) {
    case kArticleBoards: return kBoardsRecord;
    case kArticleCoverings: return kCoveringsRecord;
    case kArticleEdges: return kEdgesRecord;
    case kArticleFinishings: return kFinishingsRecord;
    default: return kNoRecord;
    }
}

int32_t ID::CreateLayout()
{
    fDialogId = L().CreateLayout(GetDialogTitleString(kTitleImport), false, Ctl(kCtlOK), Ctl(kCtlCancel));
    const int32_t d = fDialogId;
    L().CreateStaticText(d, kFavoriteLabel, Ctl(kCtlFormatFavorite), 25);
    L().CreatePullDownMenu(d, kFavorite, 30);
    L().CreateStaticText(d, kSaveLabel, TXString(), 25);
    L().CreatePushButton(d, kSaveFavorite, Ctl(23387));
    L().SetFirstLayoutItem(d, kFavoriteLabel);
    L().SetRightItem(d, kFavoriteLabel, kFavorite, 0, 0);
    L().SetBelowItem(d, kFavoriteLabel, kSaveLabel, 0, 0);
    L().SetRightItem(d, kSaveLabel, kSaveFavorite, 0, 0);

    L().CreateGroupBox(d, kFileGroup, Ctl(23301), true);
    L().SetBelowItem(d, kSaveLabel, kFileGroup, 0, 0);
    L().CreateEditText(d, kPath, TXString(), 50, 5);
    L().CreatePushButton(d, kChoose, Ctl(23304));
    L().CreateRadioButton(d, kTextFile, Ctl(23302));
    L().CreateRadioButton(d, kDatanorm, Ctl(23303));
    L().SetFirstGroupItem(d, kFileGroup, kPath);
    L().SetBelowItem(d, kPath, kTextFile, 0, 0);
    L().SetRightItem(d, kTextFile, kDatanorm, 0, 0);
    L().SetRightItem(d, kDatanorm, kChoose, 0, 0);

    L().CreateGroupBox(d, kOptionsGroup, TXString(), false);
    L().SetBelowItem(d, kFileGroup, kOptionsGroup, 0, 0);
    const struct {
        int16_t label, field, text;
    } rows[] = {{kDestinationLabel, kDestination, 23305}, {kModeLabel, kMode, 23306},
                {kStartLabel, kStartLine, 23307}, {kQuoteLabel, kQuote, 23308}};
    for (size_t i = 0; i < 4; ++i) {
        L().CreateStaticText(d, rows[i].label, Ctl(rows[i].text), 30);
        // The start line is typed as a number; the other three options are popups.
        if (rows[i].field == kStartLine)
            L().CreateEditReal(d, kStartLine, kEditKindReal, 1, 20);
        else
            L().CreatePullDownMenu(d, rows[i].field, 20);
        if (i == 0)
            L().SetFirstGroupItem(d, kOptionsGroup, rows[i].label);
        else
            L().SetBelowItem(d, rows[i - 1].label, rows[i].label, 0, 0);
        L().SetRightItem(d, rows[i].label, rows[i].field, 0, 0);
    }
    L().CreateGroupBox(d, kDelimiterGroup, Ctl(23309), true);
    L().SetBelowItem(d, kQuoteLabel, kDelimiterGroup, 0, 0);
    const int16_t texts[] = {23310, 23311, 23312, 23313, 23314};
    // The five delimiter buttons have consecutive item numbers from kTab on. Their distance from
    // kTab is the index kept in format files, so their order must not change.
    for (int16_t i = 0; i < 5; ++i)
        L().CreateRadioButton(d, static_cast<int16_t>(kTab + i), Ctl(texts[i]));
    L().CreateEditText(d, kOtherText, TXString(), 10, 1);
    L().SetFirstGroupItem(d, kDelimiterGroup, kTab);
    L().SetRightItem(d, kTab, kComma, 0, 0);
    L().SetRightItem(d, kComma, kOther, 0, 0);
    L().SetRightItem(d, kOther, kOtherText, 0, 0);
    L().SetBelowItem(d, kTab, kSemicolon, 0, 0);
    L().SetRightItem(d, kSemicolon, kBlank, 0, 0);
    L().CreateStaticText(d, kAssignLabel, TXString(), 30);
    L().CreatePushButton(d, kAssign, Ctl(23300));
    L().SetBelowItem(d, kDelimiterGroup, kAssignLabel, 0, 0);
    L().SetRightItem(d, kAssignLabel, kAssign, 0, 0);
    // The right-hand column shares one right edge; so do the path and its button.
    for (int16_t item : std::initializer_list<int16_t>{kFavorite, kSaveFavorite, kFileGroup, kDestination, kMode,
                                                       kStartLine, kQuote, kDelimiterGroup, kAssign})
        L().AlignItemEdge(d, item, kAlignRightEdge, 1, kAlignByResize);
    L().AlignItemEdge(d, kPath, kAlignRightEdge, 2, kAlignByResize);
    L().AlignItemEdge(d, kChoose, kAlignRightEdge, 2, kAlignByResize);
    return d;
}

// Gives each record its full number of rows. LoadFavorite depends on this, because CopyTo writes
// over existing rows and needs a target at least as long as its source.
void ID::ResetZuordnungen()
{
    for (size_t r = 0; r < fRecords.size(); ++r) {
        fRecords[r] = ArtikelstammImportierenZuordnung();
        for (size_t i = 0; i < kRecordRows[r]; ++i) {
            // A Datanorm line keeps its first ten fields in place.
            fRecords[r].SetColumn(i, r == kDatanormRecord ? static_cast<int32_t>(i + 1) : 0);
            fRecords[r].SetDefault(i, TXString());
        }
    }
}

// Two fixed entries precede the file names, so the names begin at index 2 and the conversion loop
// leaves the first two alone.
void ID::FillFavorites()
{
    fFavorites.Clear();
    fFavorites.Append(Ctl(kCtlNone));
    fFavorites.Append("-");
    CollectFileNames(GetImportFormatFolder(), fFavorites, 1, 0);
    // The names as the dialog shows them.
    for (size_t i = 2; i < fFavorites.GetSize(); ++i)
        fFavorites.SetAt(i, MacCharsetCopy(fFavorites.GetAt(i)));
}

void ID::LoadValues()
{
    fDestinations.Clear();
    // The separator takes its own place in the list, so that the popup index is the destination
    // index itself: the first price table stands at 5, directly after the line at 4.
    for (int16_t i = 0; i <= kArticleLastDestination; ++i)
        fDestinations.Append(i == kArticleSeparator ? TXString("-") : Ctl(ArticleDestinationTextId(i)));
    // The order must follow the import mode values 0, 1 and 2, since the selected index is used as
    // the mode.
    fModes = {Ctl(23379), Ctl(23380), Ctl(23381)};
    // The order must match the cases in GetStringDelimiter, where index 1 is the double quote, 2
    // the single quote and 0 none.
    fQuotes = {Ctl(23382), Ctl(23383), Ctl(23384)};
    FillFavorites();
    ResetZuordnungen();
    FillChoices(kDestination, fDestinations, 0, 0);
    FillChoices(kMode, fModes, 0, 0);
    FillChoices(kQuote, fQuotes, 0, 0);
    FillChoices(kFavorite, fFavorites, 0, 0);
    // Text file and Tab from the start, so that every step reads the source kind the same way.
    SetItemChecked(kTextFile, true);
    SetItemChecked(kTab, true);
    // No file is chosen yet, so this disables most of the dialog until ChooseFile has set a path.
    UpdateControls();
}

int16_t ID::GetSourceType() { return IsItemChecked(kDatanorm) ? 1 : 0; }

// Sets both buttons, so exactly one is checked. Any value other than 1 counts as a text file, also
// one read from a format file.
void ID::SetSourceType(int16_t type)
{
    SetItemChecked(kTextFile, type != 1);
    SetItemChecked(kDatanorm, type == 1);
}

char ID::GetStringDelimiter()
{
    switch (GetSelectedChoiceIndex(kQuote)) {
    case 1: return '"';
    case 2: return '\'';
    default: return '\0';
    }
}

// Tab is the fallback when no button is checked. For the free choice just the first character
// typed counts.
char ID::GetFieldDelimiter()
{
    char c = '\t';
    if (IsItemChecked(kSemicolon))
        c = ';';
    if (IsItemChecked(kComma))
        c = ',';
    if (IsItemChecked(kBlank))
        c = ' ';
    if (IsItemChecked(kOther))
        c = GetItemText(kOtherText).GetAt(0);
    return c;
}

int16_t ID::GetFieldDelimiterIndex()
{
    for (int16_t i = 4; i > 0; --i)
        if (IsItemChecked(static_cast<int16_t>(kTab + i)))
            return i;
    return 0;
}

// An index outside 0 to 4, as a format file may hold, leaves the current choice in place instead
// of clearing all five buttons.
void ID::SetFieldDelimiterIndex(int16_t index)
{
    if (index < 0 || index > 4)
        return;
    for (const int16_t item : {kTab, kSemicolon, kComma, kBlank, kOther})
        SetItemChecked(item, item - kTab == index);
}

void ID::UpdateControls()
{
    const bool p = !GetItemText(kPath).IsEmpty();
    // True for the four material tables, the only ones that can take whole rows. For price tables
    // and Datanorm files the mode is fixed to price update, so its popup is disabled.
    const bool dest = GetSelectedChoiceIndex(kDestination) < kArticleSeparator;
    const bool text = IsItemChecked(kTextFile);
    // The path can't be typed; it changes through ChooseFile alone, and an empty field means that
    // no file was chosen yet.
    EnableItem(kPath, false);
    for (int16_t item : std::initializer_list<int16_t>{kFavoriteLabel, kFavorite, kSaveLabel, kSaveFavorite, kTextFile, kDatanorm, kDestinationLabel,
                         kDestination, kStartLabel, kStartLine, kAssignLabel, kAssign, int16_t(1)})
        EnableItem(item, p);
    EnableItem(kModeLabel, p && dest && text);
    EnableItem(kMode, p && dest && text);
    // Walks the item numbers from the quote label to the free delimiter text, so these must stay
    // consecutive, and an item numbered between them is switched along with them.
    for (int16_t item = kQuoteLabel; item <= kOtherText; ++item)
        EnableItem(item, p && text);
}

void ID::ChooseFile()
{
    const TXString path = ChooseFileToOpen(GetDialogTitleString(kTitleOpenText), TXString(), TXString(), TXString(),
                                           TXString());
    // Cancelling gives an empty path, and the file chosen before then stays.
    if (!path.IsEmpty())
        SetItemText(kPath, MacCharsetCopy(path));
}

void ID::AssignFields()
{
    const int16_t destination = GetSelectedChoiceIndex(kDestination);
    const int16_t mode = GetSelectedChoiceIndex(kMode);
    const int16_t source = IsItemChecked(kTextFile) ? 0 : 1;
    const size_t record = RecordFor(source, mode, destination);
    // Remembers which record is being worked on, since SaveFavorite writes the rows of this one.
    // It is set before the dialog runs, so it holds even if the dialog is cancelled.
    if (record != kNoRecord)
        fCurrent = record;
    // Without a record of its own (a whole-row import into a fittings table) the dialog shows no rows and
    // hands nothing back.
    const ArtikelstammImportierenZuordnung* passed = record == kNoRecord ? nullptr : &fRecords[record];
    ArtikelstammImportierenZuordnungDialog dialog(WindowsCharsetCopy(GetItemText(kPath)), source, destination, mode, GetFieldDelimiter(),
                                                  GetStringDelimiter(), passed);
    // A cancelled dialog changes neither the record nor its mark in fMade. Once marked, the record
    // is handed to the run by OnOK.
    if (dialog.Run() && record != kNoRecord) {
        dialog.GetAssignment(fRecords[record]);
        fMade[record] = true;
    }
}

void ID::ReloadFavorites()
{
    FillFavorites();
    ClearChoices(kFavorite);
    FillChoices(kFavorite, fFavorites, 0, 0);
    UpdateControls();
}

void ID::SaveFavorite()
{
    ArtikelstammImportierenVorgabeDialog nameDialog;
    if (!nameDialog.Run())
        return;
    // The block below ends the writer's life before the favourites are collected again, so the new
    // file is complete when the popup lists it.
    const TXString name = nameDialog.GetName();
    {
        ArtikelstammImportierenVorgabeWriter writer(name + ".txt", true);
        if (!writer.IsOpen()) {
            AlertCritical("The import format could not be saved.", name);
            return;
        }
        writer.WriteShort("SourceFileType", GetSourceType());
        writer.WriteShort("DestinationFileIndex", GetSelectedChoiceIndex(kDestination));
        writer.WriteShort("Import", GetSelectedChoiceIndex(kMode));
        writer.WriteShort("StartLine", static_cast<int16_t>(GetRealValue(kStartLine)));
        writer.WriteShort("StringDelimiter", GetSelectedChoiceIndex(kQuote));
        writer.WriteShort("FieldDelimiterIndex", GetFieldDelimiterIndex());
        if (fCurrent != kNoRecord) {
            const ArtikelstammImportierenZuordnung& a = fRecords[fCurrent];
            for (size_t i = 0; i < a.GetCount(); ++i) {
                writer.WriteShort(TXString::Formatted("Assignment%d", static_cast<int>(i)),
                                  static_cast<int16_t>(a.GetColumn(i)));
                writer.WriteText(TXString::Formatted("AssignmentDefaulValue%d", static_cast<int>(i)), a.GetDefault(i));
            }
        }
        // Closing is checked separately, because a file that opened can still fail to be written
        // out. Either failure leaves the favourites list as it was.
        if (!writer.Close()) {
            AlertCritical("The import format could not be saved.", name);
            return;
        }
    }
    ReloadFavorites();
    SelectChoiceByText(kFavorite, MacCharsetCopy(name));
}

// Choosing an entry that names no file loads the defaults: text source, first destination,
// overwrite, Tab and a blank boards record.
void ID::LoadFavorite()
{
    ArtikelstammImportierenVorgabeReader reader(WindowsCharsetCopy(GetSelectedChoiceText(kFavorite)) + ".txt");
    const ImportFormatValues v = ReadImportFormat(reader);
    SetSourceType(v.sourceType);
    SelectChoice(kDestination, v.destination);
    SelectChoice(kMode, v.importMode);
    SetRealValue(kStartLine, v.startLine);
    SelectChoice(kQuote, v.stringDelimiter);
    SetFieldDelimiterIndex(v.fieldDelimiter);
    if (v.record == kNoRecord)
        return;
    fCurrent = v.record;
    fFieldCount = ArticleFieldCount(0, v.importMode, v.destination);
    // Overwrites the rows of this one record; assignments made for other destinations stay. Both
    // sides have the length kRecordRows gives for the record, as CopyTo requires.
    v.rows.CopyTo(fRecords[v.record]);
    // Marked as filled only when the file was really read, so the blank rows of a missing file are
    // not passed to the run as an assignment.
    fMade[v.record] = reader.IsLoaded();
}

void ID::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kFavorite: LoadFavorite(); break;
    // Returns without the common update below, because a successful save already ends in
    // UpdateControls through ReloadFavorites. Assigning fields changes no control here.
    case kSaveFavorite: SaveFavorite(); return;
    case kChoose: ChooseFile(); break;
    case kDatanorm:
        SetSourceType(1);
        // A Datanorm file can only update prices, so the mode is set along with the source. The
        // popup is disabled afterwards but still read by OnOK and SaveFavorite.
        SelectChoice(kMode, ArtikelstammImportierenEinstellungen::kUpdatePrice);
        SetFieldDelimiterIndex(1);
        SelectChoice(kQuote, 0);
        break;
    case kDestination:
        // Moving back to a material table does not undo this: the mode stays on price update until
        // another is picked.
        if (GetSelectedChoiceIndex(kDestination) > kArticleSeparator)
            SelectChoice(kMode, ArtikelstammImportierenEinstellungen::kUpdatePrice);
        break;
    case kAssign: AssignFields(); return;
    default:
        // The layout's radio buttons leave their state to the dialog.
        if (item == kTextFile)
            SetSourceType(0);
        else if (item >= kTab && item <= kOther)
            SetFieldDelimiterIndex(static_cast<int16_t>(item - kTab));
        break;
    }
    if (item != kSetupEvent && item != 1 && item != 2)
        UpdateControls();
}

bool ID::HasInputError()
{
    // The separator names no table: a run into it would write nothing.
    if (!ArticleDestinationTable(GetSelectedChoiceIndex(kDestination)).IsEmpty())
        return false;
    AlertInform("The line \"-\" is no destination.", "Choose the table the articles are imported into.");
    return true;
}

// Copies the controls into members while they still exist, since GetEinstellungen runs after the
// dialog has closed and reads members only.
void ID::OnOK()
{
    fPath = WindowsCharsetCopy(GetItemText(kPath));
    fStringDelimiter = GetStringDelimiter();
    fFieldDelimiter = GetFieldDelimiter();
    fImportMode = GetSelectedChoiceIndex(kMode);
    fDestination = GetSelectedChoiceIndex(kDestination);
    fSourceType = GetSourceType();
    // The user counts lines from 1, the run from 0: 5 becomes 4, 2.7 becomes 1, and 0 or a
    // negative entry becomes 0.
    const double line = std::trunc(GetRealValue(kStartLine)) - 1;
    fStartLine = line < 0 ? 0 : static_cast<int32_t>(line);
    // False just for a whole-row import into something other than a material table. The field
    // count then keeps its earlier value, as no row layout exists for that combination.
    const bool known = fSourceType == 1 || fImportMode == ArtikelstammImportierenEinstellungen::kUpdatePrice ||
                       (fDestination >= kArticleBoards && fDestination <= kArticleFinishings);
    if (known)
        fFieldCount = ArticleFieldCount(fSourceType, fImportMode, fDestination);
    // The run gets the record of the destination chosen now, and only when it was filled.
    const size_t record = RecordFor(fSourceType, fImportMode, fDestination);
    // An assignment made for another destination is not used: after assigning columns for boards
    // and then switching to edges, the run gets none unless the edges record was filled too.
    fRecordAtOK = record != kNoRecord && fMade[record] ? record : kNoRecord;
}

void ID::GetEinstellungen(ArtikelstammImportierenEinstellungen& settings) const
{
    settings.Set(fPath, fSourceType, fDestination, fFieldDelimiter, fStringDelimiter, fImportMode, fStartLine,
                 fRecordAtOK == kNoRecord ? nullptr : &fRecords[fRecordAtOK], fFieldCount);
}

// Cancelling counts as success, so false means that an import was started and did not end whole.
bool RunArticleImport()
{
    ArtikelstammImportierenDialog dialog;
    if (!dialog.Run())
        return true;
    ArtikelstammImportierenEinstellungen settings;
    dialog.GetEinstellungen(settings);
    return ImportArtikelstamm(settings);
}
