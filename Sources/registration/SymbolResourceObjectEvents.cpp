/*
 * Keeps a drawing object in step with three record fields that name a library folder, a library
 * file and a symbol. Regeneration reads the fields, imports the symbol and puts an instance of it,
 * or a box if that fails, into the object. Palette events leave notes in an event queue keyed by
 * object; the next widget preparation takes them, refills the popups from folder down to symbol,
 * and resets the object if a field took a new value. Folder and file names are stored in the Mac
 * character set and converted to the Windows one for look-ups.
 */
#include "registration/SymbolResourceObjectEvents.h"

#include <exception>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "catalogue/VedoDudazoDialog.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/FrontInsertables.h"
#include "dialogs/WidgetPopupRef.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/records/ObjectRecordFields.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "shop/ShopClient.h"
#include "shop/ShopSettings.h"
#include "shop/UpdateCheck.h"

namespace {

// Fields of the parameter record.
constexpr int16_t kFieldFolder = 1;
constexpr int16_t kFieldFile = 2;
constexpr int16_t kFieldSymbol = 3;

// The placeholder: a rectangle from (0, 0) to (200, -100) extruded to 200.
constexpr double kPlaceholderWidth = 200;
constexpr double kPlaceholderDepth = 100;
constexpr double kPlaceholderHeight = 200;

// Values the host's object-info palette expects from this type at widget set-up.
constexpr int32_t kObjectInfoModeValue = 3;
constexpr int16_t kSecondSetterProperty = 1;

// The event kinds the object keeps; a changed field is kept as kind 4 (field index, 0).
constexpr int32_t kTrackedEventKinds[] = {13, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// NoteFieldChanged stores under this kind and TakeNotes reads it back through TakeKind4, so the
// number cannot change on its own.
constexpr int32_t kFieldChangedKind = 4;

// A null object reads as empty text, the same as an unset field: FindLibrarySymbol then gives up
// and UpdatePopups refills the folder popup.
TXString ReadField(MCObjectHandle object, int16_t field)
{
    TXString text;
    if (object)
        ObjectRecordFields(object, kSymbolResourceObjectName).GetFieldText(field, text);
    return text;
}

void WriteField(MCObjectHandle object, int16_t field, const TXString& value)
{
    if (object)
        ObjectRecordFields(object, kSymbolResourceObjectName).SetFieldText(field, value);
}

// The conversion works in place on the parameter's own copy, so the caller's text keeps the host's
// character set.
TXString FromHost(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

// The reverse of FromHost for a whole list, in the same order. Symbol ids do not go through it;
// they are shown and stored as the table gives them.
TXStringArray ForDisplay(const TXStringArray& texts)
{
    TXStringArray shown;
    for (size_t i = 0; i < texts.GetSize(); ++i) {
        TXString text = texts[i];
        ConvertTextToMacCharset(text);
        shown.Append(text);
    }
    return shown;
}

// Fills the popup and makes the field's value its current entry, else the first; the field takes the
// current entry. A popup without entries leaves the field as it is. Answers whether the field changed.
bool FillPopup(IWidgetProvider* widgets, int32_t widgetId, const TXStringArray& entries, MCObjectHandle object,
               int16_t field)
{
    WidgetPopupRef popup;
    popup.FindInProvider(widgetId, widgets);
    // Filling comes before the check for an empty list, so that an empty list reaches the popup
    // too.
    popup.FillWithTexts(entries);
    if (entries.GetSize() == 0)
        return false;
    const TXString value = ReadField(object, field);
    // With the entries A, B, C and the value B, current becomes 1 and nothing is written. With the
    // value X no entry matches, current stays 0, the field is overwritten with A and the answer is
    // true.
    int32_t current = 0;
    for (size_t i = 0; i < entries.GetSize(); ++i)
        if (entries[i].EqualExact(value.view())) {
            current = static_cast<int32_t>(i);
            break;
        }
    popup.PassNumber(current);
    const TXString chosen = entries[size_t(current)];
    if (chosen.EqualExact(value.view()))
        return false;
    WriteField(object, field, chosen);
    return true;
}

// An empty popup leaves no note in the event queue, so UpdatePopups has to ask the widget itself.
bool IsPopupEmpty(IWidgetProvider* widgets, int32_t widgetId)
{
    WidgetPopupRef popup;
    popup.FindInProvider(widgetId, widgets);
    TXStringArray entries;
    popup.CollectEntries(entries);
    return entries.GetSize() == 0;
}

// The table's popups and the chooser need the catalogue in the data folder; a folder problem is for the
// commands to report.
void EnsureFolders()
{
    // Once the folders are ready the check is skipped, so each palette event can call this first.
    if (!IsProgramFoldersReady())
        CheckProgramFoldersQuietly();
}

bool HasShopNews()
{
    // The loaded news is dropped here; only whether there is some decides about the button.
    ShopNews news;
    return LoadShopNews(news);
}

// The symbol definition the fields name, imported from its library when the drawing lacks it; null
// when it cannot be had.
MCObjectHandle FindLibrarySymbol(MCObjectHandle object)
{
    // Folder and file are converted for the library look-up, while the symbol name is passed on
    // exactly as stored.
    const TXString symbol = ReadField(object, kFieldSymbol);
    const TXString folder = FromHost(ReadField(object, kFieldFolder));
    const TXString file = FromHost(ReadField(object, kFieldFile));
    if (symbol.IsEmpty() || folder.IsEmpty() || file.IsEmpty())
        return nullptr;
    SymbolInfo info(folder, file);
    info.SetSymbolName(symbol);
    MCObjectHandle found = ImportChosenSymbol(info, TXString());
    // OnRegenerate hands the result to CreateSymbol as a definition, so an object of another type
    // counts as not found.
    return found && Host().Document().GetObjectType(found) == ObjectType::kSymbolDefinition ? found : nullptr;
}

void AddPlaceholder(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    // The rectangle takes y before x for each corner: (0, 0), then -100 and 200, which is the
    // point (200, -100).
    MCObjectHandle outline = doc.CreateRectangle(WorldRect(0, 0, -kPlaceholderDepth, kPlaceholderWidth));
    MCObjectHandle body = doc.CreateExtrude(0, kPlaceholderHeight);
    if (!outline || !body)
        return;
    // The outline becomes the content of the extrude, and the extrude that of the object, so the
    // box belongs to the object being regenerated.
    doc.AddToContainer(outline, body);
    doc.AddToContainer(body, object);
}

}  // namespace

SymbolResourceObjectHandler::SymbolResourceObjectHandler()
{
    // The queue has to be created before kinds can be registered with it. If there is none,
    // nothing is registered and the other methods skip their queue work.
    fEvents.CreateQueue();
    if (ObjectEventQueue* queue = fEvents.GetQueue())
        for (int32_t kind : kTrackedEventKinds)
            queue->RegisterKind(kind);
}

SymbolResourceObjectHandler::~SymbolResourceObjectHandler() { fEvents.ReleaseQueue(); }

void SymbolResourceObjectHandler::NoteFieldChanged(MCObjectHandle object, int32_t field)
{
    // The pair matches the two integers TakeNotes reads back; a changed file is stored as 2, 0.
    // The size is passed in bytes.
    const int32_t change[2] = {field, 0};
    if (ObjectEventQueue* queue = fEvents.GetQueue())
        queue->StoreEvent(object, kFieldChangedKind, change, sizeof change);
}

SymbolResourceObjectHandler::Notes SymbolResourceObjectHandler::TakeNotes(MCObjectHandle object)
{
    Notes notes;
    // A download changes what every popup offers.
    notes.reset = fEvents.IsChanged();
    // Cleared only after it was read into the notes, so that one download causes one full refill
    // and not one at every preparation.
    fEvents.ClearChanged();
    ObjectEventQueue* queue = fEvents.GetQueue();
    if (!queue)
        return notes;
    int32_t field = 0, unused = 0;
    // Several changes may be waiting for the object, so the loop runs until none is left. The
    // flags only accumulate: the fields 1, 2, 1 set folderChanged and fileChanged once each.
    while (queue->TakeKind4(object, field, unused)) {
        notes.folderChanged |= field == kFieldFolder;
        notes.fileChanged |= field == kFieldFile;
    }
    // Whatever is left for the object under the other kinds goes too, so old events do not pile
    // up.
    queue->RemoveObject(object);
    return notes;
}

void SymbolResourceObjectHandler::OnRegenerate(MCObjectHandle object)
{
    // A library, file or symbol that is gone gives the placeholder, never a failed regeneration.
    MCObjectHandle definition = nullptr;
    // An exception leaves definition null, which leads to the placeholder below.
    try {
        definition = FindLibrarySymbol(object);
    } catch (const std::exception& e) {
        LWLogger::Instance().AddMessage(TXString("The symbol resource's import failed: ") + e.what());
    }
    IHostDocument& doc = Host().Document();
    // Two failures share the else branch: without a definition CreateSymbol is not called, and
    // with one it may still return null.
    if (MCObjectHandle instance = definition ? doc.CreateSymbol(definition, WorldPt3(0, 0, 0), 0) : nullptr)
        doc.AddToContainer(instance, object);
    else
        AddPlaceholder(object);
}

void SymbolResourceObjectHandler::OnWidgetSetUp(MCObjectHandle object, IWidgetProvider* widgets)
{
    using namespace SymbolResourceWidget;
    EnsureFolders();
    IHostPluginObjects& objects = Host().PluginObjects();
    auto props = QueryHostInterface<IExtendedProps>();
    // The interface may be missing; each use is guarded, and the rest of the palette is set up
    // without it.
    if (props)
        props->SetObjectProperty(object, ObjectProperty::kHasWidgets, true);
    if (widgets) {
        // The names are those of SymbolResourceParameterFields, and the ids follow the field
        // order, which OnWidgetChange relies on.
        widgets->AddParameterWidget(kFolder, "p1");
        widgets->AddParameterWidget(kFile, "p2");
        widgets->AddParameterWidget(kSymbol, "p3");
        widgets->AddParameterWidget(kNote, "p4");
    }
    AppendObjectButton(object, kOthers, GetControlString(kCtlSymbolResourceOthers));
    AppendObjectButton(object, kShop, GetControlString(kCtlSymbolResourceShop));
    AppendObjectButton(object, kDownload, GetControlString(kCtlSymbolResourceDownload));
    // The button depends on there being news at set-up, so OnWidgetPreparation has to cope with
    // its absence.
    if (HasShopNews())
        AppendObjectButton(object, kNews, GetControlString(kCtlSymbolResourceNews));
    objects.SetObjectProperty(object, ObjectProperty::kCustomWidgets, 1);
    Host().Application().SetProgramVariable(ProgramVariable::kObjectInfoMode, kObjectInfoModeValue);
    if (props) {
        props->SetObjectProperty(object, ObjectProperty::kProperty18, true);
        props->SetObjectProperty(object, ObjectProperty::kProperty19, true);
    }
    objects.SetObjectProperty(object, kSecondSetterProperty, 1);
    objects.SetObjectProperty(object, kSecondSetterProperty, 2);
    if (props)
        props->SetObjectProperty(object, ObjectProperty::kProperty2, true);
}

// Works down the cascade folder, file, symbol. A refill at one level forces a refill of the levels
// below, because their lists depend on it.
void SymbolResourceObjectHandler::UpdatePopups(MCObjectHandle object, IWidgetProvider* widgets, Notes notes)
{
    using namespace SymbolResourceWidget;
    FrontInsertables table(-1, -1, -1, -1);
    bool changed = false;
    bool folderRefilled = false;
    if (notes.reset || IsPopupEmpty(widgets, kFolder) || ReadField(object, kFieldFolder).IsEmpty()) {
        TXStringArray names;
        table.GetTypeNames(names);
        changed |= FillPopup(widgets, kFolder, ForDisplay(names), object, kFieldFolder);
        folderRefilled = true;
    }
    // Read only now, since FillPopup may just have written another folder into the field.
    const TXString folder = FromHost(ReadField(object, kFieldFolder));
    if (notes.folderChanged || folderRefilled) {
        TXStringArray names;
        // Without a folder the look-up is skipped and the list stays empty; FillPopup then leaves
        // the file field as it is.
        if (!folder.IsEmpty())
            table.GetSupplierNames(folder, names);
        changed |= FillPopup(widgets, kFile, ForDisplay(names), object, kFieldFile);
    }
    const TXString file = FromHost(ReadField(object, kFieldFile));
    // A file replaced by FillPopup above leaves no note. It can only happen under the two folder
    // conditions, which are repeated here so that the symbols still follow the new file.
    if (notes.fileChanged || notes.folderChanged || folderRefilled) {
        TXStringArray ids;
        if (!folder.IsEmpty() && !file.IsEmpty())
            table.GetIds(folder, file, ids);
        changed |= FillPopup(widgets, kSymbol, ids, object, kFieldSymbol);
    }
    // The object shows the symbol its fields now name.
    if (changed)
        Host().Document().ResetObject(object);
}

int32_t SymbolResourceObjectHandler::OnWidgetPreparation(MCObjectHandle object, IWidgetProvider* widgets)
{
    using namespace SymbolResourceWidget;
    // Leaves before TakeNotes, so the notes wait for a preparation that has widgets.
    if (!widgets)
        return ObjectEventAnswer::kHandled;
    EnsureFolders();
    UpdatePopups(object, widgets, TakeNotes(object));
    // Without a shop address both web page buttons are greyed out; the download button is not
    // touched.
    const bool shop = !GetShopPageAddress().IsEmpty();
    for (int32_t id : {kShop, kNews})
        if (WidgetDefinition* w = widgets->GetWidgetByID(id))
            w->enabled = shop;
    return ObjectEventAnswer::kWidgetsPrepared;
}

void SymbolResourceObjectHandler::OnParameterChanged(MCObjectHandle object, int32_t parameterIndex)
{
    // Only the folder and the file have popups depending on them, so a changed symbol or field 4
    // needs no note.
    if (parameterIndex == kFieldFolder || parameterIndex == kFieldFile)
        NoteFieldChanged(object, parameterIndex);
}

void SymbolResourceObjectHandler::OnWidgetChange(MCObjectHandle object, int32_t widgetId, IWidgetProvider*)
{
    // Turns the widget id into a field index: the file popup 102 gives 102 - 101 + 1 = 2, which is
    // kFieldFile.
    OnParameterChanged(object, widgetId - SymbolResourceWidget::kFolder + kFieldFolder);
}

void SymbolResourceObjectHandler::OnButton(MCObjectHandle object, int32_t widgetId)
{
    using namespace SymbolResourceWidget;
    EnsureFolders();
    switch (widgetId) {
    case kOthers: {
        CheckForUpdatesIfDue();
        SymbolInfo choice(FromHost(ReadField(object, kFieldFolder)), FromHost(ReadField(object, kFieldFile)));
        choice.SetSymbolName(ReadField(object, kFieldSymbol));
        FrontInsertables table(-1, -1, -1, -1);
        // Without a choice the method returns before any field is written, and the object stays as
        // it was.
        if (!ChooseTableSymbol(choice, table))
            return;
        TXString folder = choice.GetFolder(), file = choice.GetFile();
        // Back to the character set ForDisplay gives the popup entries; otherwise FillPopup would
        // not find a name with converted characters and would replace it by the first entry.
        ConvertTextToMacCharset(folder);
        ConvertTextToMacCharset(file);
        WriteField(object, kFieldFolder, folder);
        WriteField(object, kFieldFile, file);
        WriteField(object, kFieldSymbol, choice.GetSymbolName());
        // WriteField leaves no note of its own, so these make the next preparation refill the
        // dependent popups.
        NoteFieldChanged(object, kFieldFolder);
        NoteFieldChanged(object, kFieldFile);
        Host().Document().ResetObject(object);
        return;
    }
    case kShop:
    case kNews: OpenShopWebPage(); return;
    case kDownload:
        // Only a successful load sets the flag, which TakeNotes later turns into a refill of every
        // popup.
        if (LoginAndLoadShopOrders())
            fEvents.SetChanged();
        return;
    default: return;
    }
}

std::vector<PluginFieldSpec> SymbolResourceParameterFields()
{
    using namespace RecordFieldType;
    // The popups' fields are filled by the palette; field 4 is shown, the regeneration does not read it.
    return {{"p1", kPopup, ""}, {"p2", kPopup, ""}, {"p3", kPopup, ""}, {"p4", kText, ""}};
}

ObjectTypeRow SymbolResourceObjectRow()
{
    // The row carries the handler's address, so the handler has to outlive this call.
    static SymbolResourceObjectHandler handler;
    return {kSymbolResourceObjectName, SymbolResourceParameterFields(), &handler};
}
