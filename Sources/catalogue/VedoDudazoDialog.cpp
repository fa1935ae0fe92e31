#include "catalogue/VedoDudazoDialog.h"

#include <cstdlib>
#include <string>

#include "core/files/LibraryConfig.h"
#include "hostobjects/objects/LibraryImport.h"
#include "database/tables/Plankett.h"
#include "core/files/CADIndexFile.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/TimeStamp.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/Suppliers.h"
#include "database/tables/TypeSupplierResource.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "shop/ShopClient.h"
#include "shop/UpdateCheck.h"

namespace {

constexpr int16_t kListHelpTexts = 12035;
constexpr int16_t kCtlType = 31504;
constexpr int16_t kCtlSupplier = 31505;
constexpr int16_t kCtlAllTypes = 31521;
constexpr int16_t kCtlAllSupplierRows = 31522;
constexpr int16_t kCtlRemove = 31553;
constexpr int16_t kCtlAlignment = 31867;
constexpr int16_t kCtlNoSymbols = 31871;
constexpr int16_t kCtlNoSymbolsHint = 31872;
constexpr int16_t kCtlObject = 31894;
constexpr int16_t kCtlImport = 31918;
constexpr int16_t kTitleChooser = 31844;
constexpr int32_t kStoreImage = 11998;
constexpr int32_t kArchiveImage = 12001;
constexpr int32_t kDownloadImage = 11999;
constexpr int16_t kTextColumn = 1;
constexpr int16_t kAlignmentGroup = 30;
constexpr int16_t kNewsGroup = 50;

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

TXString ToDialog(const TXString& text)
{
    TXString converted = text;
    ConvertTextToMacCharset(converted);
    return converted;
}

TXString FromDialog(const TXString& text)
{
    TXString converted = text;
    ConvertTextToWindowsCharset(converted);
    return converted;
}

// Fills the symbol list from catalogue rows (id, supplier id, type id): a row shows when the index files
// of its library folder list its id; their property names are the list's columns.
class SymbolsListBrowserFiller : public SQLiteCursorProcessor {
public:
    SymbolsListBrowserFiller(VedoDudazoDialog& dialog, const TXString& preferenceFile)
        : fDialog(dialog), fPreferenceFile(preferenceFile)
    {
        fDialog.EnableListUpdates(VedoDudazoDialog::kSymbolList, false);
        fDialog.ClearSymbolList();
        fDialog.EnableListUpdates(VedoDudazoDialog::kSymbolList, true);
    }

    ~SymbolsListBrowserFiller() override
    {
        const int16_t list = VedoDudazoDialog::kSymbolList;
        if (fRows == 0) {
            fDialog.RemoveAllColumns(list);
            fDialog.AddColumn(list, 0, 700, TXString(), kTextColumn);
            fDialog.InsertRow(list, 0);
            fDialog.SetCellText(list, 0, 0, GetDialogControlString(kCtlNoSymbols));
            fDialog.InsertRow(list, 1);
            fDialog.SetCellText(list, 1, 0, GetDialogControlString(kCtlNoSymbolsHint));
        }
        fDialog.SetHasSymbols(fRows > 0);
    }

    int ProcessRow(SQLiteCursor* cursor) override
    {
        const TXString id = cursor->GetText(0);
        const TXString supplierId = cursor->GetText(1);
        const TXString typeId = cursor->GetText(2);
        OpenIndexSet(typeId, supplierId);
        if (!fIndex)
            return 0;
        if (fRows == 0) {
            // The first listed row names the columns.
            if (!fIndex->HasKey(id))
                return 0;
            BuildColumns();
        }
        // One look-up answers whether the id is listed and all its values.
        if (!fIndex->LookUpAll(id, fProperties, fValues))
            return 0;
        const int16_t list = VedoDudazoDialog::kSymbolList;
        const int16_t row = fRows;
        fDialog.InsertRow(list, row);
        fDialog.SetCellText(list, row, 0, ToDialog(id));
        fDialog.SetCellData(list, row, 0, fDialog.AddRowSymbol(SymbolInfo(typeId, supplierId)));
        int16_t column = 1;
        for (size_t i = 0; i < fProperties.GetSize(); ++i) {
            if (!fShown[i])
                continue;
            // The index file answers its values in the host set already.
            fDialog.SetCellText(list, row, column++, fValues[i]);
        }
        ++fRows;
        return 0;
    }

private:
    void OpenIndexSet(const TXString& typeId, const TXString& supplierId)
    {
        if (fIndex && typeId.EqualNoCase(fTypeId.view()) && supplierId.EqualNoCase(fSupplierId.view()))
            return;
        fIndex = std::make_unique<CADIndexFileList>();
        fTypeId = typeId;
        fSupplierId = supplierId;
        const TXString folder = SymbolTypes().GetNameById(typeId) + "\\" + Suppliers().GetNameById(supplierId);
        if (IsSafeLibraryPath(folder))
            fIndex->LoadFolder(folder, true);
    }

    void BuildColumns()
    {
        const int16_t list = VedoDudazoDialog::kSymbolList;
        fDialog.RemoveAllColumns(list);
        fDialog.AddColumn(list, 0, 100, GetDialogControlString(kCtlObject), kTextColumn);
        fProperties = fIndex->GetAllColumnNames();
        fShown.clear();
        for (const TXString& property : fProperties)
            fShown.push_back(!IsSupplierIdField(property));
        int16_t made = 1;
        for (size_t i = 0; i < fProperties.GetSize(); ++i)
            if (!IsSupplierIdField(fProperties.GetAt(i)))
                fDialog.AddColumn(list, made++, 100, ToDialog(fProperties.GetAt(i)), kTextColumn);
        DialogPreferencesReader reader(fPreferenceFile);
        fDialog.ReadListLayout(reader, list, made);
    }

    VedoDudazoDialog& fDialog;
    int16_t fRows = 0;
    TXString fPreferenceFile;
    std::unique_ptr<CADIndexFileList> fIndex;
    TXString fTypeId;
    TXString fSupplierId;
    LWTXStringArray fProperties;
    std::vector<char> fShown;  // per property: not the supplier number
    std::vector<TXString> fValues;
};

}  // namespace

// Alignment views ----------------------------------------------------------------------------------

VedoDudazoAlignmentView::VedoDudazoAlignmentView(const FrontSymbolInfo& info) : AlignmentView(10), fInfo(info)
{
    Pick(3 * fInfo.GetVerticalAlignment() + fInfo.GetHorizontalAlignment());
}

void VedoDudazoAlignmentView::StoreSelection(LayoutManagerDialog&)
{
    const int picked = GetPickedPosition();
    fInfo.SetVerticalAlignment(picked / 3);
    fInfo.SetHorizontalAlignment(picked % 3);
}

void VedoDudazoAlignmentView::GetAlignment(FrontSymbolInfo& info) const
{
    info.SetVerticalAlignment(fInfo.GetVerticalAlignment());
    info.SetHorizontalAlignment(fInfo.GetHorizontalAlignment());
}

// The dialog -----------------------------------------------------------------------------------------

VedoDudazoDialog::VedoDudazoDialog(TypeSupplierResource& table, const SymbolInfo& initialChoice,
                                   AlignmentView& alignment, const TXString& preferenceFile, bool removeButton,
                                   const TXString& okText)
    : fChosen(initialChoice),
      fTable(table),
      fAlignment(alignment),
      fPreferenceFile(preferenceFile),
      fRemoveButton(removeButton),
      fOkText(okText.IsEmpty() ? GetDialogControlString(kCtlOK) : okText)
{
    if (!fChosen.AllHaveFolder())
        fChosen.SetAllFolders(GetControlString(kCtlAllTypes));
    if (!fChosen.AllHaveFile())
        fChosen.SetAllFiles(GetControlString(kCtlAllSupplierRows));
    // The news stand in a frame of their own beside the preview.
    fNews.SetFramed(true);
}

VedoDudazoDialog::~VedoDudazoDialog() = default;

int32_t VedoDudazoDialog::AddRowSymbol(const SymbolInfo& info)
{
    fRowData.push_back(std::make_unique<SymbolInfo>(info));
    return static_cast<int32_t>(fRowData.size());
}

const SymbolInfo* VedoDudazoDialog::GetRowData(int16_t row)
{
    const int index = GetCellData(kSymbolList, row, 0);
    return index > 0 && size_t(index) <= fRowData.size() ? fRowData[size_t(index - 1)].get() : nullptr;
}

void VedoDudazoDialog::ClearSymbolList()
{
    ClearList(kSymbolList);
    fRowData.clear();
}

void VedoDudazoDialog::GetFirstChoice(SymbolInfo& info) const
{
    info.Clear();
    if (fChosen.GetSize() > 0)
        info = *fChosen.GetAt(0);
}

int32_t VedoDudazoDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Layouts();
    const int32_t d = l.CreateResizableLayout(GetDialogTitleString(kTitleChooser), true, fOkText,
                                              GetDialogControlString(kCtlCancel), true, true);
    fDialogId = d;
    l.CreateGroupBox(d, 10, TXString(), false);
    l.SetFirstLayoutItem(d, 10);
    l.SetEdgeBinding(d, 10, true, true, true, true);
    l.CreateGroupBox(d, 15, TXString(), false);
    l.SetFirstGroupItem(d, 10, 15);
    l.CreateImagePushButton(d, kStoreButton, kStoreImage);
    l.SetFirstGroupItem(d, 15, kStoreButton);
    l.CreateImagePushButton(d, kDownloadButton, kDownloadImage);
    l.SetRightItem(d, kStoreButton, kDownloadButton, 0, 0);
    l.CreateImagePushButton(d, kArchiveButton, kArchiveImage);
    l.SetBelowItem(d, kStoreButton, kArchiveButton, 0, 0);
    l.CreatePushButton(d, kUpdateButton, GetDialogTitleString(kTitlePreferences));
    l.SetRightItem(d, kArchiveButton, kUpdateButton, 0, 0);
    l.CreateGroupBox(d, 11, TXString(), false);
    l.SetRightItem(d, 15, 11, 0, 0);
    l.SetEdgeBinding(d, 11, true, true, true, true);
    l.CreateListBrowser(d, kTypeList, 30, 10);
    l.SetFirstGroupItem(d, 11, kTypeList);
    l.SetEdgeBinding(d, kTypeList, true, false, true, false);
    l.CreateListBrowser(d, kSupplierList, 30, 10);
    l.SetRightItem(d, kTypeList, kSupplierList, 0, 0);
    l.SetEdgeBinding(d, kSupplierList, true, true, true, false);
    l.CreateListBrowser(d, kSymbolList, 70, 14);
    l.SetBelowItem(d, kTypeList, kSymbolList, 0, 0);
    l.SetEdgeBinding(d, kSymbolList, true, true, true, true);

    const int16_t preview = fPreview.CreateItems(d);
    l.SetRightItem(d, 11, preview, 0, 0);
    l.SetEdgeBinding(d, preview, false, true, false, true);

    fHasAlignment = fAlignment.CreateItems(d, kAlignmentGroup, GetDialogControlString(kCtlAlignment)) >= 0;
    if (fHasAlignment) {
        l.SetBelowItem(d, 11, kAlignmentGroup, 0, 2);
        l.SetEdgeBinding(d, kAlignmentGroup, true, false, false, true);
    }
    fHasNews = fNews.CreatePane(d, kNewsGroup, fHasAlignment ? 70 : 95) >= 0;
    if (fHasNews) {
        if (fHasAlignment)
            l.SetRightItem(d, kAlignmentGroup, kNewsGroup, 2, 0);
        else
            l.SetBelowItem(d, 11, kNewsGroup, 0, 0);
        l.SetEdgeBinding(d, kNewsGroup, true, true, false, true);
    }

    l.AlignItemEdge(d, kSupplierList, kAlignRightEdge, 100, kAlignByShift);
    l.AlignItemEdge(d, kSymbolList, kAlignRightEdge, 100, kAlignByShift);
    if (fHasNews) {
        l.AlignItemEdge(d, 10, kAlignRightEdge, 101, kAlignByShift);
        l.AlignItemEdge(d, kNewsGroup, kAlignRightEdge, 101, kAlignByShift);
        // The shared bottom marker only where the two panes stand side by side.
        if (fHasAlignment) {
            l.AlignItemEdge(d, kAlignmentGroup, 4, 102, kAlignByShift);
            l.AlignItemEdge(d, kNewsGroup, 4, 102, kAlignByShift);
        }
    }
    l.AlignItemEdge(d, kSymbolList, 4, 104, kAlignByShift);
    l.AlignItemEdge(d, preview, 4, 104, kAlignByResize);

    if (fRemoveButton)
        l.CreatePushButton(d, kLayoutThirdButton, GetDialogControlString(kCtlRemove));
    const int16_t help[][2] = {{1, 31923},        {kStoreButton, 31919}, {kArchiveButton, 31921},
                               {kTypeList, 23478}, {kSupplierList, 23479}, {kSymbolList, 23480}};
    for (const auto& h : help)
        l.SetHelpText(d, h[0], GetDialogResourceString(kListHelpTexts, h[1]));
    return d;
}

void VedoDudazoDialog::ReadDialogSize(DialogPreferencesReader& reader)
{
    LayoutManagerDialog::ReadDialogSize(reader);
    fPreview.ReadPreferences(*this, reader);
}

void VedoDudazoDialog::WriteDialogSize(DialogPreferencesWriter& writer)
{
    LayoutManagerDialog::WriteDialogSize(writer);
    fPreview.WritePreferences(*this, writer);
}

void VedoDudazoDialog::ReadPreferenceFile()
{
    DialogPreferencesReader reader(fPreferenceFile);
    ReadDialogSize(reader);
    fSavedType = reader.GetText("TypeSelection", fSavedType);
    fSavedSupplier = reader.GetText("SupplierSelection", fSavedSupplier);
}

void VedoDudazoDialog::WritePreferenceFile()
{
    DialogPreferencesWriter writer(fPreferenceFile, false);
    WriteDialogSize(writer);
    WriteListLayout(writer, kSymbolList);
    writer.SetText("TypeSelection", fTypes.GetSelectedText());
    writer.SetText("SupplierSelection", fSuppliers.GetSelectedText());
}

void VedoDudazoDialog::InitItems()
{
    ReadPreferenceFile();
    AddColumn(kTypeList, 0, 176, GetDialogControlString(kCtlType), kTextColumn);
    Layouts().SetListSingleSelection(fDialogId, kTypeList, true);
    AddColumn(kSupplierList, 0, 221, GetDialogControlString(kCtlSupplier), kTextColumn);
    Layouts().SetListSingleSelection(fDialogId, kSupplierList, true);
    AddColumn(kSymbolList, 0, 200, "ID", kTextColumn);
    AddColumn(kSymbolList, 1, 450, "Farbe", kTextColumn);
    Layouts().SetListSingleSelection(fDialogId, kSymbolList, fSingleSelection);
    fTypes.Bind(fDialogId, kTypeList);
    fSuppliers.Bind(fDialogId, kSupplierList);
    fNews.MakeRowsClickable(fDialogId);
    fPreview.Attach(*this);
    fAlignment.Setup(*this);
}

void VedoDudazoDialog::LoadValues()
{
    ReadPreferenceFile();
    fPreview.WriteState(*this);
    const SymbolInfo choice = GetInitialChoice();
    FillAllLists(choice);
    SelectSymbol(choice);
    if (fInSetup)
        RestoreFilterSelection();
    fAlignment.ShowSelection(*this);
}

SymbolInfo VedoDudazoDialog::GetInitialChoice() const
{
    SymbolInfo choice;
    GetFirstChoice(choice);
    return choice;
}

void VedoDudazoDialog::FillAllLists(const SymbolInfo& choice)
{
    ClearList(kTypeList);
    ClearList(kSupplierList);
    EnableListUpdates(kSymbolList, false);
    ClearSymbolList();
    EnableListUpdates(kSymbolList, true);
    FillTypeList();
    FillSupplierList(choice);
    FillSymbolList(choice);
}

void VedoDudazoDialog::FillTypeList()
{
    TXStringArray types;
    types.Append(GetControlString(kCtlAllTypes));
    TXStringArray names;
    fTable.GetTypeNames(names);
    for (const TXString& name : names)
        types.Append(name);
    TXStringArray shown;
    for (const TXString& name : types)
        shown.Append(ToDialog(name));
    fTypes.Fill(shown);
}

void VedoDudazoDialog::FillSupplierList(const SymbolInfo& choice)
{
    LWTXStringArray suppliers;
    suppliers.Append(GetControlString(kCtlAllSupplierRows));
    TXStringArray types;
    if (choice.GetFolder().EqualNoCase(GetControlString(kCtlAllTypes).view())) {
        types.Append(GetControlString(kCtlAllTypes));
        fTable.GetTypeNames(types);
    } else {
        types.Append(choice.GetFolder());
    }
    for (const TXString& type : types) {
        TXStringArray names;
        fTable.GetSupplierNames(type, names);
        for (const TXString& name : names)
            if (!suppliers.Contains(name))
                suppliers.Append(name);
    }
    TXStringArray shown;
    for (const TXString& name : suppliers)
        shown.Append(ToDialog(name));
    fSuppliers.Fill(shown);
}

void VedoDudazoDialog::FillSymbolList(const SymbolInfo& choice)
{
    EnableListUpdates(kSymbolList, false);
    TXString type = choice.GetFolder();
    TXString supplier = choice.GetFile();
    if (type.EqualNoCase(GetControlString(kCtlAllTypes).view()))
        type = TXString();
    if (supplier.EqualNoCase(GetControlString(kCtlAllSupplierRows).view()))
        supplier = TXString();
    {
        SymbolsListBrowserFiller filler(*this, fPreferenceFile);
        fTable.FillRows(type, supplier, filler);
        EnableListUpdates(kSymbolList, true);
        Layouts().RefreshList(fDialogId, kSymbolList);
    }
}

void VedoDudazoDialog::SelectSymbol(const SymbolInfo& choice)
{
    if (choice.GetFolder().IsEmpty())
        return;
    fTypes.SelectText(ToDialog(choice.GetFolder()));
    if (choice.GetFile().IsEmpty())
        return;
    fSuppliers.SelectText(ToDialog(choice.GetFile()));
    if (!choice.GetSymbolName().IsEmpty())
        SelectSymbolRows(kSymbolList, ToDialog(choice.GetSymbolName()), 0);
}

void VedoDudazoDialog::SelectSymbolRows(int16_t item, const TXString& text, int16_t column)
{
    SelectRowsWithText(item, text, column);
}

void VedoDudazoDialog::RestoreFilterSelection()
{
    if (fSavedType.IsEmpty() || fSavedSupplier.IsEmpty())
        return;
    DeselectListRows(kTypeList, 0, static_cast<int16_t>(GetRowCount(kTypeList) - 1));
    DeselectListRows(kSupplierList, 0, static_cast<int16_t>(GetRowCount(kSupplierList) - 1));
    fTypes.SelectText(fSavedType);
    fSuppliers.SelectText(fSavedSupplier);
    OnTypeChanged();
    OnSupplierChanged();
    AfterSetup();
}

void VedoDudazoDialog::OnTypeChanged()
{
    if (fTypes.GetSelectedRow() < 0)
        return;
    fChosen.SetAllFolders(FromDialog(fTypes.GetSelectedText()));
    const TXString supplier = fSuppliers.GetSelectedText();
    FillSupplierList(GetInitialChoice());
    fSuppliers.SelectText(supplier);
    OnSupplierChanged();
}

void VedoDudazoDialog::OnSupplierChanged()
{
    if (fTypes.GetSelectedRow() < 0 || fSuppliers.GetSelectedRow() < 0)
        return;
    fChosen.SetAllFiles(FromDialog(fSuppliers.GetSelectedText()));
    const TXString symbol = GetSelectedCellText(kSymbolList, 0);
    FillSymbolList(GetInitialChoice());
    if (!symbol.IsEmpty())
        SelectSymbolRows(kSymbolList, symbol, 0);
}

TXString VedoDudazoDialog::TypeNameOfId(const TXString& id) { return SymbolTypes().GetNameById(id); }

TXString VedoDudazoDialog::SupplierNameOfId(const TXString& id) { return Suppliers().GetNameById(id); }

void VedoDudazoDialog::GetCurrentSymbol(SymbolInfo& info)
{
    info.SetFolder(FromDialog(fTypes.GetSelectedText()));
    info.SetFile(FromDialog(fSuppliers.GetSelectedText()));
    const int16_t row = GetFirstSelectedRow(kSymbolList);
    info.SetSymbolName(row < 0 ? TXString() : FromDialog(GetCellText(kSymbolList, row, 0)));
    if (const SymbolInfo* data = row < 0 ? nullptr : GetRowData(row)) {
        info.SetFolder(TypeNameOfId(data->GetFolder()));
        info.SetFile(SupplierNameOfId(data->GetFile()));
    }
}

void VedoDudazoDialog::AfterSetup()
{
    SymbolInfo current;
    GetCurrentSymbol(current);
    fPreview.ShowSymbolInfo(*this, current);
    EnableItem(1, GetFirstSelectedRow(kSymbolList) >= 0 && fHasSymbols);
    EnableItem(kSymbolList, fHasSymbols);
}

SymbolInfo VedoDudazoDialog::GetRowSymbol(int16_t row)
{
    SymbolInfo info;
    info.SetSymbolName(FromDialog(GetCellText(kSymbolList, row, 0)));
    if (const SymbolInfo* data = GetRowData(row)) {
        info.SetFolder(TypeNameOfId(data->GetFolder()));
        info.SetFile(SupplierNameOfId(data->GetFile()));
    }
    return info;
}

void VedoDudazoDialog::CollectChoices()
{
    fChosen = SymbolInfos();
    std::vector<int16_t> rows;
    GetSelectedRows(kSymbolList, rows);
    for (int16_t row : rows)
        if (GetRowData(row))
            fChosen.Append(GetRowSymbol(row));
}

void VedoDudazoDialog::OnOK()
{
    WritePreferenceFile();
    CollectChoices();
    fAlignment.StoreSelection(*this);
    ClearSymbolList();
}

void VedoDudazoDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    SymbolInfo current;
    GetCurrentSymbol(current);
    fPreview.OnItemChangedForInfo(*this, item, current);
    fAlignment.HandleEvent(*this, item, data);
    switch (item) {
    case kTypeList:
        OnTypeChanged();
        AfterSetup();
        EndSymbolWatch();
        break;
    case kSupplierList:
        OnSupplierChanged();
        AfterSetup();
        EndSymbolWatch();
        break;
    case kSymbolList:
        AfterSetup();
        EndSymbolWatch();
        break;
    case -kSymbolList:
        AfterSetup();
        if (fHasSymbols && GetFirstSelectedRow(kSymbolList) >= 0) {
            OnOK();
            item = 1;
        }
        EndSymbolWatch();
        break;
    case kLayoutThirdButton:
        fRemoved = true;
        fChosen = SymbolInfos();
        ClearSymbolList();
        EndSymbolWatch();
        break;
    case kLayoutTimerEvent:
        OnSymbolWatchTimer();
        break;
    case kStoreButton:
        OpenShopWebPage();
        break;
    case kDownloadButton:
        StopSymbolWatch();
        DownloadShopPackages();
        break;
    case kArchiveButton:
        StopSymbolWatch();
        InstallArchives();
        break;
    case kUpdateButton:
        StopSymbolWatch();
        RunUpdatePreferences();
        break;
    default:
        if (fNews.HandleClick(fDialogId, item))
            StartSymbolWatch();
        break;
    }
    if (item == 2 || item == kLayoutClosingEvent)
        StopSymbolWatch();
    fInSetup = false;
}

void VedoDudazoDialog::InstallArchives()
{
    TXStringArray before;
    MyPlankett::GetAllIds(before);
    if (!InstallLocalZipPackages())
        return;
    RefreshAfterInstall(before);
}

void VedoDudazoDialog::DownloadShopPackages()
{
    TXStringArray before;
    MyPlankett::GetAllIds(before);
    if (LoginAndLoadShopOrders())
        RefreshAfterInstall(before);
}

void VedoDudazoDialog::RunUpdatePreferences()
{
    TXStringArray before;
    MyPlankett::GetAllIds(before);
    if (RunShopUpdatePreferencesDialog())
        RefreshAfterInstall(before);
}

void VedoDudazoDialog::RefreshAfterInstall(const TXStringArray& idsBefore)
{
    TXStringArray now;
    MyPlankett::GetAllIds(now);
    LWTXStringArray before(idsBefore);
    TXStringArray added;
    for (const TXString& id : now)
        if (!before.Contains(id))
            added.Append(id);
    if (now.GetSize() <= idsBefore.GetSize()) {
        Refill();
        return;
    }
    DeselectListRows(kTypeList, 0, static_cast<int16_t>(GetRowCount(kTypeList) - 1));
    DeselectListRows(kSupplierList, 0, static_cast<int16_t>(GetRowCount(kSupplierList) - 1));
    const int16_t first = GetFirstSelectedRow(kSymbolList);
    if (first >= 0)
        DeselectListRows(kSymbolList, first, first);
    ClearList(kTypeList);
    ClearList(kSupplierList);
    FillTypeList();
    FillSupplierList(SymbolInfo());
    fTypes.SelectText(GetControlString(kCtlAllTypes));
    fSuppliers.SelectText(GetControlString(kCtlAllSupplierRows));
    OnTypeChanged();
    OnSupplierChanged();
    AfterSetup();
    for (const TXString& id : added)
        SelectSymbolRows(kSymbolList, ToDialog(id), 0);
    if (added.GetSize() == 1) {
        MyPlankett view;
        SymbolInfo shown(view.GetTypeNameOfId(added.GetAt(0)), view.GetSupplierNameOfId(added.GetAt(0)));
        shown.SetSymbolName(added.GetAt(0));
        fPreview.ShowSymbolInfo(*this, shown);
    }
}

void VedoDudazoDialog::Refill()
{
    SymbolInfo current;
    GetCurrentSymbol(current);
    FillAllLists(current);
    SelectSymbol(current);
}

void VedoDudazoDialog::StartSymbolWatch()
{
    if (fInSetup)
        return;
    fWatchRunning = true;
    fRefreshPending = false;
    Layouts().SetTimer(fDialogId, 120000);
    fWatchStart = TXString(std::to_string(CurrentTimeSeconds()));
    fWatchIds = TXStringArray();
    MyPlankett::GetAllIds(fWatchIds);
}

void VedoDudazoDialog::StopSymbolWatch()
{
    if (fWatchRunning)
        Layouts().KillTimer(fDialogId);
    fWatchRunning = false;
}

void VedoDudazoDialog::AdjustSymbolWatch()
{
    if (fWatchStart.IsEmpty())
        return;
    const int64_t elapsed = CurrentTimeSeconds() - std::atoll(fWatchStart.c_str());
    if (elapsed >= 1800)
        StopSymbolWatch();
    else if (elapsed >= 600)
        Layouts().SetTimer(fDialogId, 60000);
    else if (elapsed >= 120)
        Layouts().SetTimer(fDialogId, 15000);
}

void VedoDudazoDialog::OnSymbolWatchTimer()
{
    AdjustSymbolWatch();
    if (fWatchRunning)
        CheckForNewSymbols();
}

// The watch keeps the ids it started with and refreshes the lists when new ones appear.
void VedoDudazoDialog::CheckForNewSymbols()
{
    TXStringArray ids;
    MyPlankett::GetAllIds(ids);
    LWTXStringArray started(fWatchIds);
    bool added = false;
    for (const TXString& id : ids)
        added = added || !started.Contains(id);
    if (!added)
        return;
    const TXStringArray before = fWatchIds;
    fWatchIds = ids;
    RefreshAfterInstall(before);
}

void VedoDudazoDialog::EndSymbolWatch()
{
    if (!fWatchRunning)
        return;
    CheckForNewSymbols();
    StopSymbolWatch();
}

// Commands -----------------------------------------------------------------------------------------------

void RunCatalogueSymbolChooser()
{
    CheckForUpdatesIfDue();
    SymbolInfo initial;
    MyPlankett table;
    NoAlignmentView alignment;
    VedoDudazoDialog dialog(table, initial, alignment, "ChooseSymbols.txt", false, GetDialogControlString(kCtlImport));
    dialog.SetSingleSelection(false);
    if (!dialog.Run())
        return;
    SymbolInfos chosen;
    dialog.GetChoices(chosen);
    if (ImportChosenSymbols(chosen, TXString()))
        ImportChosenSymbols(chosen, "-S");
}

bool RunSingleSymbolChooser(SymbolInfo& choice, AlignmentView& alignment, TypeSupplierResource& table,
                            const TXString& preferenceFile)
{
    VedoDudazoDialog dialog(table, choice, alignment, preferenceFile, true, TXString());
    const bool ok = dialog.Run();
    if (!ok && !dialog.WasRemoved())
        return false;
    dialog.GetFirstChoice(choice);
    table.ApplyToSymbolInfo(choice);
    return true;
}

bool ChooseFrontSymbol(SymbolInfo& choice, AlignmentView& alignment, TypeSupplierResource& table)
{
    return RunSingleSymbolChooser(choice, alignment, table, "ChooseFrontSymbols.txt");
}

bool ChooseCountertopSymbol(SymbolInfo& choice, AlignmentView& alignment, TypeSupplierResource& table)
{
    return RunSingleSymbolChooser(choice, alignment, table, "ChooseCountertopSymbols.txt");
}

bool ChooseTableSymbol(SymbolInfo& choice, TypeSupplierResource& table)
{
    NoAlignmentView alignment;
    VedoDudazoDialog dialog(table, choice, alignment, "ChooseFrontSymbols.txt", false, TXString());
    if (!dialog.Run())
        return false;
    SymbolInfo chosen;
    dialog.GetFirstChoice(chosen);
    if (!chosen.IsComplete())
        return false;
    choice = chosen;
    return true;
}
