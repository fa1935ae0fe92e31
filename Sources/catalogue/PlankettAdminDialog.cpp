#include "catalogue/PlankettAdminDialog.h"

#include "catalogue/RenameSymbolDialog.h"
#include "catalogue/SpecLists.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/VWResourceList.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"

#include <iterator>

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kTextColumn = 1;
constexpr int16_t kCtlObject = 31894;
constexpr int16_t kAttributeLabel = 52;  // 52..61
constexpr int16_t kAttributeValue = 62;  // 62..71
constexpr int16_t kAttributeCount = 10;
constexpr int16_t kBottomMarker = 104;
constexpr int16_t kSalesEditColumn = 105;
constexpr int16_t kFrontEditColumn = 106;
constexpr int16_t kLeftMarker = 107;
constexpr int16_t kButtonColumn = 108;
constexpr int16_t kHasBack = 49;
const char* const kPreferenceFile = "PlankettAdmin.txt";

enum : int16_t {
    kDescription = 23, kCost = 25, kMarkup = 27, kWaste = 29, kUnit = 31, kAmount = 33, kSalesSupplier = 35,
    kSupplierID = 37, kMinWidth = 40, kMinHeight = 42, kMinDepth = 44, kUpperInset = 46, kLowerInset = 48,
};

// The host keeps records and dialog texts in one character set, so both directions leave the text as it is;
// they stay named so every text crosses the boundary through them.
TXString ToStoredForm(const TXString& text) { return text; }
TXString ToDialogForm(const TXString& text) { return text; }

const int16_t kResourceTypes[] = {ObjectType::kSymbolDefinition, ObjectType::kTexture, ObjectType::kHatch,
                                  ObjectType::kWorksheet};

}  // namespace

PlankettAdminDialog::PlankettAdminDialog(PlankettResourceInfos& infos) : fInfos(infos) {}

int32_t PlankettAdminDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    const int32_t d = l.CreateLayout(GetDialogTitleString(kTitlePlankettAdmin), false, GetDialogControlString(kCtlOK),
                                      GetDialogControlString(kCtlCancel));
    l.CreatePullDownMenu(d, kKindPopup, 20);
    l.SetFirstLayoutItem(d, kKindPopup);
    l.CreateGroupBox(d, 10, TXString(), false);
    l.SetBelowItem(d, kKindPopup, 10, 0, 0);
    l.CreateListBrowser(d, kObjectList, 30, 30);
    l.SetFirstGroupItem(d, 10, kObjectList);
    l.CreateGroupBox(d, 11, TXString(), false);
    l.SetRightItem(d, 10, 11, 2, 0);
    l.CreatePullDownMenu(d, kLanguagePopup, 20);
    l.SetFirstGroupItem(d, 11, kLanguagePopup);
    l.CreateListBrowser(d, kTypeList, 20, 10);
    l.SetBelowItem(d, kLanguagePopup, kTypeList, 0, 1);
    l.CreateListBrowser(d, kSupplierList, 20, 10);
    l.SetRightItem(d, kTypeList, kSupplierList, 0, 0);
    l.CreateListBrowser(d, kFlavourList, 25, 10);
    l.SetRightItem(d, kSupplierList, kFlavourList, 0, 0);
    l.CreatePushButton(d, kCopyButton, GetDialogControlString(kCtlPlankettCopy));
    l.SetRightItem(d, 11, kCopyButton, 4, 0);
    l.CreatePushButton(d, kPasteButton, GetDialogControlString(kCtlPlankettPaste));
    l.SetBelowItem(d, kCopyButton, kPasteButton, 0, 0);
    l.CreatePushButton(d, kRenameButton, GetDialogControlString(kCtlPlankettRename));
    l.SetBelowItem(d, kPasteButton, kRenameButton, 0, 0);

    l.CreateTabControl(d, 50);
    l.SetBelowItem(d, 11, 50, 0, 0);

    // A label and its field per row; the first label opens its pane.
    auto row = [&](int16_t group, int16_t label, const TXString& text, int16_t previous, bool real, int16_t width,
                   int16_t column) {
        l.CreateStaticText(d, label, text, -1);
        if (previous)
            l.SetBelowItem(d, previous, label, 0, 0);
        else
            l.SetFirstGroupItem(d, group, label);
        if (real)
            l.CreateEditReal(d, label + 1, kEditKindReal, 0, width);
        l.SetRightItem(d, label, label + 1, 0, 0);
        l.AlignItemEdge(d, label + 1, kAlignLeftEdge, column, kAlignByShift);
    };
    l.CreateGroupBox(d, 21, GetDialogControlString(kCtlPlankettSales), true);
    l.CreateEditText(d, kDescription, TXString(), 50);
    row(21, 22, GetDialogControlString(kCtlPlankettDescription), 0, false, 50, kSalesEditColumn);
    row(21, 24, GetDialogControlString(kCtlPlankettCost), 22, true, 50, kSalesEditColumn);
    row(21, 26, GetDialogControlString(kCtlPlankettMarkup), 24, true, 20, kSalesEditColumn);
    row(21, 28, GetDialogControlString(kCtlPlankettWaste), 26, true, 20, kSalesEditColumn);
    l.CreatePullDownMenu(d, kUnit, 20);
    row(21, 30, GetDialogControlString(kCtlPlankettUnit), 28, false, 20, kSalesEditColumn);
    row(21, 32, GetDialogControlString(kCtlPlankettAmount), 30, true, 20, kSalesEditColumn);
    l.CreateEditText(d, kSalesSupplier, TXString(), 20);
    row(21, 34, GetDialogControlString(kCtlPlankettSupplier), 32, false, 20, kSalesEditColumn);
    l.CreateEditText(d, kSupplierID, TXString(), 20);
    row(21, 36, GetDialogControlString(kCtlPlankettSupplierID), 34, false, 20, kSalesEditColumn);

    l.CreateGroupBox(d, kFrontPane, GetDialogControlString(kCtlPlankettFront), true);
    row(kFrontPane, 39, GetDialogControlString(kCtlPlankettMinWidth), 0, true, 20, kFrontEditColumn);
    row(kFrontPane, 41, GetDialogControlString(kCtlPlankettMinHeight), 39, true, 20, kFrontEditColumn);
    row(kFrontPane, 43, GetDialogControlString(kCtlPlankettMinDepth), 41, true, 20, kFrontEditColumn);
    row(kFrontPane, 45, GetDialogControlString(kCtlPlankettUpperInset), 43, true, 20, kFrontEditColumn);
    row(kFrontPane, 47, GetDialogControlString(kCtlPlankettLowerInset), 45, true, 20, kFrontEditColumn);
    l.CreateCheckBox(d, kHasBack, GetDialogControlString(kCtlPlankettHasBack));
    l.SetBelowItem(d, 47, kHasBack, 0, 0);

    l.CreateGroupBox(d, 51, GetDialogControlString(kCtlPlankettAttributes), true);
    for (int16_t i = 0; i < kAttributeCount; ++i) {
        l.CreateStaticText(d, kAttributeLabel + i, TXString(), 12);
        if (i == 0)
            l.SetFirstGroupItem(d, 51, kAttributeLabel);
        else
            l.SetBelowItem(d, kAttributeLabel + i - 1, kAttributeLabel + i, 0, 0);
        l.CreateEditText(d, kAttributeValue + i, TXString(), 30);
        l.SetRightItem(d, kAttributeLabel + i, kAttributeValue + i, 0, 0);
    }
    l.AddTabPane(d, 50, 21);
    l.AddTabPane(d, 50, kFrontPane);
    l.AddTabPane(d, 50, 51);

    const int16_t preview = fPreview.CreateItems(d);
    l.SetRightItem(d, 50, preview, 7, 0);

    l.AlignItemEdge(d, 11, kAlignLeftEdge, kLeftMarker, kAlignByShift);
    l.AlignItemEdge(d, 50, kAlignLeftEdge, kLeftMarker, kAlignByShift);
    for (int16_t button : {kCopyButton, kPasteButton, kRenameButton})
        l.AlignItemEdge(d, button, kAlignLeftEdge, kButtonColumn, kAlignByShift);
    l.AlignItemEdge(d, kObjectList, 4, kBottomMarker, kAlignByShift);
    l.AlignItemEdge(d, 50, 4, kBottomMarker, kAlignByShift);
    l.AlignItemEdge(d, preview, 4, kBottomMarker, kAlignByResize);

    l.CreatePushButton(d, kLayoutThirdButton, GetDialogControlString(kCtlPlankettCreateArchive));
    return d;
}

void PlankettAdminDialog::InitItems()
{
    AddColumn(kObjectList, 0, 158, GetDialogControlString(kCtlObject), kTextColumn);
    AddColumn(kTypeList, 0, 116, GetDialogControlString(kCtlPlankettTypes), kTextColumn);
    AddColumn(kSupplierList, 0, 98, GetDialogControlString(kCtlPlankettSuppliers), kTextColumn);
    AddColumn(kFlavourList, 0, 146, GetDialogControlString(kCtlPlankettFlavour), kTextColumn);
    for (int16_t list : {kObjectList, kTypeList, kSupplierList, kFlavourList})
        Layouts().SetListSingleSelection(fDialogId, list, true);
    for (int16_t i = 0; i < kAttributeCount; ++i)
        EnableItem(kAttributeValue + i, false);
    fPreview.Attach(*this);
}

void PlankettAdminDialog::LoadValues()
{
    {
        DialogPreferencesReader reader(kPreferenceFile);
        ReadDialogSize(reader);
    }
    TXStringArray languages;
    GetLanguages(languages);
    FillChoices(kLanguagePopup, languages, 0, 0);
    const TXString language = GetSelectedChoiceText(kLanguagePopup);
    TXStringArray units;
    GetUnits(units);
    FillChoices(kUnit, units, 0, 0);
    TXStringArray kinds;
    GetResourceKinds(kinds);
    FillChoices(kKindPopup, kinds, 0, 0);
    FillObjectList(0);
    FillSpecLists(language);
    fPreview.WriteState(*this);
}

void PlankettAdminDialog::ReadDialogSize(DialogPreferencesReader& reader)
{
    LayoutManagerDialog::ReadDialogSize(reader);
    fPreview.ReadPreferences(*this, reader);
}

void PlankettAdminDialog::WriteDialogSize(DialogPreferencesWriter& writer)
{
    LayoutManagerDialog::WriteDialogSize(writer);
    fPreview.WritePreferences(*this, writer);
}

void PlankettAdminDialog::OnOK()
{
    StoreCurrentObject(GetSelectedChoiceText(kLanguagePopup));
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
}

void PlankettAdminDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    fPreview.OnItemChanged(*this, item, GetSelectedCellText(kObjectList, 0));
    const TXString language = GetSelectedChoiceText(kLanguagePopup);
    switch (item) {
    case kLanguagePopup:
        OnLanguageChanged(GetSelectedKey(kTypeList), language);
        AfterSetup();
        break;
    case kKindPopup:
        StoreCurrentObject(language);
        FillObjectList(GetSelectedChoiceIndex(kKindPopup));
        AfterSetup();
        break;
    case kObjectList: {
        StoreCurrentObject(language);
        const TXString name = GetSelectedCellText(kObjectList, 0);
        LoadObject(name, language);
        fPreview.ShowSymbol(*this, name);
        AfterSetup();
        break;
    }
    case kTypeList:
        StoreCurrentObject(language);
        ShowAttributeLabels(GetSelectedKey(kTypeList), language);
        AfterSetup();
        break;
    case kFlavourList:
        AfterSetup();
        break;
    case kCopyButton:
        ReadControls(fClipboard);
        AfterSetup();
        break;
    case kPasteButton:
        ShowRecord(fClipboard);
        break;
    case kRenameButton:
        StoreCurrentObject(language);
        RenameObject();
        AfterSetup();
        break;
    case kLayoutThirdButton:
        StoreCurrentObject(language);
        fInfos.SetCreateArchive();
        item = 1;
        break;
    default:
        break;
    }
    LayoutManagerDialog::DispatchEvent(context, item, data);
}

void PlankettAdminDialog::AfterSetup()
{
    EnableItem(kFrontPane, GetSelectedCellText(kFlavourList, 0).EqualNoCase("Frontinsertable"));
    const bool hasObject = GetFirstSelectedRow(kObjectList) >= 0;
    EnableItem(kCopyButton, hasObject);
    EnableItem(kRenameButton, hasObject);
    EnableItem(kPasteButton, fClipboard.type != -1 && fClipboard.supplier != -1);
}

void PlankettAdminDialog::StoreCurrentObject(const TXString& language)
{
    if (fCurrentObject.IsEmpty())
        return;
    PlankettResourceInfo record;
    record.name = fCurrentObject;
    record.language = language;
    ReadControls(record);
    fInfos.Store(record);
}

void PlankettAdminDialog::LoadObject(const TXString& name, const TXString& language)
{
    const PlankettResourceInfo record = fInfos.Find(name, language);
    ShowRecord(record);
    ShowAttributeLabels(record.type, language);
    ColourObjectRows();
    AfterSetup();
    fCurrentObject = name;
    fCurrentLanguage = language;
}

void PlankettAdminDialog::OnLanguageChanged(int32_t typeKey, const TXString& language)
{
    StoreCurrentObject(fCurrentLanguage);
    FillSpecLists(language);
    ShowAttributeLabels(typeKey, language);
    LoadObject(fCurrentObject, language);
    fCurrentLanguage = language;
}

void PlankettAdminDialog::FillObjectList(int16_t kindIndex)
{
    if (kindIndex >= 0 && kindIndex < static_cast<int16_t>(std::size(kResourceTypes)))
        FillListFromObjects(kObjectList, VWResourceList(kResourceTypes[kindIndex]));
    ShowRecord(PlankettResourceInfo());
    ColourObjectRows();
    fCurrentObject.Clear();
}

void PlankettAdminDialog::FillSpecLists(const TXString& language)
{
    SpecIdList types;
    GetSymbolTypes(types, language);
    FillListFromDictionary(kTypeList, types);
    SpecIdList suppliers;
    GetSuppliers(suppliers, language);
    FillListFromDictionary(kSupplierList, suppliers);
    SpecIdList flavours;
    GetFlavours(flavours);
    FillListFromDictionary(kFlavourList, flavours);
}

void PlankettAdminDialog::ShowAttributeLabels(long type, const TXString& language)
{
    AttributeSpec spec(type, language);
    spec.Load();
    for (int16_t i = 0; i < kAttributeCount; ++i) {
        TXString label = spec.GetLabel(i);
        if (!label.IsEmpty())
            label += ":";
        SetItemText(kAttributeLabel + i, label);
        EnableItem(kAttributeValue + i, !label.IsEmpty());
    }
}

void PlankettAdminDialog::ColourObjectRows()
{
    EnableListUpdates(kObjectList, false);
    const int16_t rows = GetRowCount(kObjectList);
    for (int16_t row = 0; row < rows; ++row) {
        bool allLanguages = false;
        bool complete = false;
        fInfos.IsObjectComplete(GetCellText(kObjectList, row, 0), allLanguages, complete);
        const int16_t red = allLanguages && complete ? 0 : 255;
        Layouts().SetCellTextColor(fDialogId, kObjectList, row, 0, red, 0, 0);
    }
    EnableListUpdates(kObjectList, true);
    Layouts().RefreshList(fDialogId, kObjectList);
}

void PlankettAdminDialog::RenameObject()
{
    const TXString oldName = GetSelectedCellText(kObjectList, 0);
    RenameSymbolDialog rename(oldName);
    if (!rename.Run())
        return;
    const TXString newName = rename.GetNewName();
    IHostDocument& document = Host().Document();
    if (MCObjectHandle object = document.GetNamedObject(oldName))
        document.SetObjectName(object, newName);
    fInfos.RenameResource(oldName, newName);
    const int16_t row = GetFirstSelectedRow(kObjectList);
    if (row >= 0)
        SetCellTextKeepImage(kObjectList, row, 0, newName);
    Layouts().RefreshList(fDialogId, kObjectList);
    fCurrentObject = newName;
}

int32_t PlankettAdminDialog::GetSelectedKey(int16_t list)
{
    const int16_t row = GetFirstSelectedRow(list);
    return row < 0 ? 0 : GetCellData(list, row, 0);
}

void PlankettAdminDialog::SelectKey(int16_t list, long key)
{
    const int16_t rows = GetRowCount(list);
    if (rows > 0)
        DeselectListRows(list, 0, rows - 1);
    for (int16_t row = 0; row < rows; ++row)
        if (GetCellData(list, row, 0) == key) {
            SelectListRows(list, row, row);
            break;
        }
}

void PlankettAdminDialog::ReadControls(PlankettResourceInfo& record)
{
    record.type = GetSelectedKey(kTypeList);
    record.supplier = GetSelectedKey(kSupplierList);
    record.flavour = GetSelectedKey(kFlavourList);
    record.attributes.Clear();
    for (int16_t i = 0; i < kAttributeCount; ++i)
        record.attributes.Append(ToStoredForm(GetItemText(kAttributeValue + i)));
    ResourceSalesInfo& sales = record.sales;
    sales.description = ToStoredForm(GetItemText(kDescription));
    sales.cost = GetRealValue(kCost);
    sales.markup = GetRealValue(kMarkup);
    sales.waste = GetRealValue(kWaste);
    sales.unit = GetSelectedChoiceText(kUnit);
    sales.amountPerUnit = GetRealValue(kAmount);
    sales.supplier = ToStoredForm(GetItemText(kSalesSupplier));
    sales.supplierID = ToStoredForm(GetItemText(kSupplierID));
    FrontInsertableInfo& front = record.front;
    front.minWidth = GetRealValue(kMinWidth);
    front.minHeight = GetRealValue(kMinHeight);
    front.minDepth = GetRealValue(kMinDepth);
    front.lowerInset = GetRealValue(kLowerInset);
    front.upperInset = GetRealValue(kUpperInset);
    front.hasBack = IsItemChecked(kHasBack);
}

void PlankettAdminDialog::ShowRecord(const PlankettResourceInfo& record)
{
    SelectKey(kTypeList, record.type);
    SelectKey(kSupplierList, record.supplier);
    SelectKey(kFlavourList, record.flavour);
    for (int16_t i = 0; i < kAttributeCount; ++i)
        SetItemText(kAttributeValue + i,
                    static_cast<size_t>(i) < record.attributes.GetSize() ? ToDialogForm(record.attributes.GetAt(i)) : TXString());
    const ResourceSalesInfo& sales = record.sales;
    SetItemText(kDescription, ToDialogForm(sales.description));
    SetRealValue(kCost, sales.cost);
    SetRealValue(kMarkup, sales.markup);
    SetRealValue(kWaste, sales.waste);
    const int16_t unit = Layouts().FindChoice(fDialogId, kUnit, sales.unit);
    SelectChoice(kUnit, unit < 0 ? 0 : unit);
    SetRealValue(kAmount, sales.amountPerUnit);
    SetItemText(kSalesSupplier, ToDialogForm(sales.supplier));
    SetItemText(kSupplierID, ToDialogForm(sales.supplierID));
    const FrontInsertableInfo& front = record.front;
    SetRealValue(kMinWidth, front.minWidth);
    SetRealValue(kMinHeight, front.minHeight);
    SetRealValue(kMinDepth, front.minDepth);
    SetRealValue(kLowerInset, front.lowerInset);
    SetRealValue(kUpperInset, front.upperInset);
    SetItemChecked(kHasBack, front.hasBack);
}

void RunPlankettAdmin()
{
    PlankettResourceInfos infos;
    infos.LoadFromDocumentFile();
    PlankettAdminDialog dialog(infos);
    if (dialog.Run() && !infos.SaveToDocumentFile())
        AlertCritical("The catalogue data could not be saved.", "The run log names the file.");
}
