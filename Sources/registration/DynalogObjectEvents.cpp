/*
 * Connects the host's events for the DYNALOG object with its palette, its import and the external
 * planning program. The handler methods at the end only forward to DynalogObjectPanel, where the
 * work is done. Choosing a file stores its name and path in the object's parameters and resets the
 * object, and the regeneration then runs the import. The palette in turn shows class popups
 * according to the part names cached for the object.
 */
#include "registration/DynalogObjectEvents.h"

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/WidgetPopupRef.h"
#include "exchange/dynalog/BXFCache.h"
#include "exchange/dynalog/BXFClassDictionary.h"
#include "exchange/dynalog/DynalogImport.h"
#include "exchange/dynalog/DynalogPathsDialog.h"
#include "hostobjects/pio/LWBasePIO.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"

namespace {

// Separators have no id of their own on the palette; these keep them apart.
constexpr int32_t kSeparatorAfterPath = 901;
constexpr int32_t kSeparatorAfterButtons = 902;
constexpr int32_t kSeparatorAfterClasses = 903;

// Index 0 gives 140 and index 3 gives 170. Index 10 gives 240, the last free step: an index of 11
// would give 250, which is the id of kConfigure.
int32_t ClassWidget(int index) { return DynalogWidget::kFirstClass + index * DynalogWidget::kClassStep; }

TXString Field(MCObjectHandle object, int16_t field)
{
    TXString text;
    // Cleared on failure so that callers can treat an unreadable field like an empty one.
    if (!GetParameterText(object, kDynalogObjectName, field, text))
        text.Clear();
    return text;
}

// Takes its argument by value because the conversion works in place; the caller's string keeps its
// own charset.
TXString ToSystemSet(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

TXString Quoted(const TXString& text) { return "\"" + text + "\""; }

// The planning program's order of an exchange file bears the exchange file's whole name with ".bpf"
// behind it ("Cabinet.bxf.bpf").
TXString OrderFile(const TXString& folder, const TXString& fileName) { return folder + fileName + ".bpf"; }

// After a rebuild the user asked for: a file there that does not read is said at once, not only in the
// run log, and whether the cabinet shown is the kept copy's.
void AlertIfUnreadable(MCObjectHandle object)
{
    const TXString path = Field(object, kDynalogFieldPath);
    // Says nothing when no path is set or the file is gone; only a file that exists but does not
    // read raises the alert.
    if (path.IsEmpty() || !::FileExists(path) || DynalogFileReads(path))
        return;
    const bool fromCopy = BXFCache(object, TXString()).Exists();
    AlertCritical(DynalogUnreadableNote(path), fromCopy ? GetDialogControlString(kCtlDynalogBuiltFromCopy) : TXString());
}

}  // namespace

namespace DynalogObjectPanel {

void DefineWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    using namespace DynalogWidget;
    IHostPluginObjects& objects = Host().PluginObjects();
    // The properties are set before the provider is tested, so they apply even when there are no
    // widgets to add.
    objects.SetObjectProperty(object, ObjectProperty::kResetOnMove, 1);
    objects.SetObjectProperty(object, ObjectProperty::kResetOnUndo, 0);
    if (auto props = QueryHostInterface<IExtendedProps>()) {
        props->SetObjectProperty(object, ObjectProperty::kHasWidgets, true);
        props->SetObjectProperty(object, ObjectProperty::kCustomWidgets, true);
    }
    if (!widgets)
        return;
    widgets->AddParameterWidget(kFileName, "p1");
    widgets->AddParameterWidget(kPath, "p2");
    widgets->AddWidget(WidgetKind::kSeparator, kSeparatorAfterPath, TXString());
    AppendObjectButton(object, kChoose, GetControlString(kCtlDynalogChoose));
    AppendObjectButton(object, kEdit, GetControlString(kCtlDynalogEdit));
    AppendObjectButton(object, kRefresh, GetControlString(kCtlDynalogRefresh));
    widgets->AddWidget(WidgetKind::kSeparator, kSeparatorAfterButtons, TXString());
    // The names built here must match those in DynalogParameterFields, which uses the same prefix
    // and the same first number.
    for (int i = 0; i < kDynalogPartTypeCount; ++i)
        widgets->AddParameterWidget(ClassWidget(i), "p" + TXString::FromInt(kDynalogFieldFirstClass + i));
    widgets->AddWidget(WidgetKind::kSeparator, kSeparatorAfterClasses, TXString());
    AppendObjectButton(object, kConfigure, GetControlString(kCtlDynalogConfigure));
}

void UpdateWidgets(MCObjectHandle object, IWidgetProvider* widgets)
{
    using namespace DynalogWidget;
    if (!widgets)
        return;
    for (int i = 0; i < kDynalogPartTypeCount; ++i) {
        WidgetPopupRef popup;
        popup.FindInProvider(ClassWidget(i), widgets);
        if (popup.IsSet())
            popup.FillWithOIPClassNames();
    }
    SetWidgetEnabled(kFileName, widgets, false);
    SetWidgetVisible(kPath, widgets, false);
    // The list stays empty without an object or without a cache, and then all the class popups are
    // hidden below.
    LWTXStringArray partNames;
    if (object) {
        BXFCache cache(object, kBXFPartNamesCache);
        if (cache.Exists()) {
            cache.Load();
            partNames = cache.GetList();
        }
    }
    for (int i = 0; i < kDynalogPartTypeCount; ++i)
        SetWidgetVisible(ClassWidget(i), widgets, partNames.Contains(DynalogPartType(i)));
    // The paths button shows only while no object is given; edit and refresh need an object and
    // show only with one.
    SetWidgetVisible(kConfigure, widgets, object == nullptr);
    SetWidgetVisible(kEdit, widgets, object != nullptr);
    SetWidgetVisible(kRefresh, widgets, object != nullptr);
}

int32_t OnButton(MCObjectHandle object, int32_t widgetId)
{
    using namespace DynalogWidget;
    // The paths dialog's settings file lies in the user's folders: those LWResourcePath.txt names, read
    // without alerts from the palette; the default ones when it names none that can be used.
    if (!IsProgramFoldersReady() && !CheckProgramFoldersQuietly())
        SetUpProgramFolders();
    switch (widgetId) {
    case kChoose: {
        const TXString path =
            ChooseFileToOpen(GetControlString(kCtlDynalogOpenTitle), TXString(), TXString(), "bxf",
                             GetControlString(kCtlDynalogOpenFilter));
        const auto file = QueryHostInterface<IFileIdentifier>();
        // A cancelled dialog or a file that is not on disk ends here, before either parameter has
        // been touched.
        if (path.IsEmpty() || !file || !file->Set(path) || !file->ExistsOnDisk())
            return 0;
        TXString name = file->GetFileName();
        ConvertTextToMacCharset(name);
        SetParameterText(object, kDynalogObjectName, kDynalogFieldFileName, name);
        SetParameterText(object, kDynalogObjectName, kDynalogFieldPath, path);
        // The reset has to follow both parameter writes so that the rebuild works with the new
        // file. The check comes last because it reports on the state after that rebuild.
        Host().Document().ResetObject(object);
        AlertIfUnreadable(object);
        return 0;
    }
    case kEdit: OpenInDynaplan(object); return 0;
    case kRefresh:
        Host().Document().ResetObject(object);
        AlertIfUnreadable(object);
        return 0;
    case kConfigure: RunPathsDialog(false); return 0;
    default: return 0;
    }
}

void Import(MCObjectHandle object) { ImportDynalogObject(object); }

void OpenInDynaplan(MCObjectHandle object)
{
    const TXString fileName = Field(object, kDynalogFieldFileName);
    if (fileName.IsEmpty())
        return;
    DynalogPaths paths = ReadDynalogPaths();
    TXString program = ToSystemSet(paths.program);
    TXString order = ToSystemSet(OrderFile(paths.orderFolder, fileName));
    if (!DynalogObjectPanel::FileExists(program) || !DynalogObjectPanel::FileExists(order)) {
        // Cancel ends the command: nothing is started with paths the user did not confirm.
        if (!RunPathsDialog(true))
            return;
        // The paths just confirmed are the ones to start with.
        paths = ReadDynalogPaths();
        program = ToSystemSet(paths.program);
        order = ToSystemSet(OrderFile(paths.orderFolder, fileName));
    }
    // A quote would end the quoted argument early and hand the program arguments of the file's choosing.
    if (program.Contains("\"") || order.Contains("\"")) {
        LWLogger::Instance().AddMessage("The DYNALOG order is not opened: its program or order path \"" + program +
                                        "\", \"" + order + "\" holds a double quote.");
        return;
    }
    // The quotes keep a path with spaces together as one argument. The temporary strings live
    // until the call has returned, so the pointers taken from them stay valid during it.
    Host().Environment().ShellExecute("open", Quoted(program).bytes(), Quoted(order).bytes());
}

// Asks again until the program exists or the user cancels. Started with false, a confirmed path
// without a file sets missing, and the next dialog is built with true.
bool RunPathsDialog(bool programMissing)
{
    bool missing = programMissing;
    for (;;) {
        DynalogPathsDialog dialog(missing);
        if (!dialog.Run())
            return false;
        if (DynalogObjectPanel::FileExists(ToSystemSet(dialog.GetProgramPath())))
            return true;
        missing = true;
    }
}

// The leading :: selects the global function; unqualified, the name would find this wrapper as
// well. For the same reason callers in this namespace spell out which of the two they mean.
bool FileExists(const TXString& path) { return ::FileExists(path); }

}  // namespace DynalogObjectPanel

void DynalogObjectHandler::OnRegenerate(MCObjectHandle object) { DynalogObjectPanel::Import(object); }

void DynalogObjectHandler::OnWidgetSetUp(MCObjectHandle object, IWidgetProvider* widgets)
{
    DynalogObjectPanel::DefineWidgets(object, widgets);
}

int32_t DynalogObjectHandler::OnWidgetPreparation(MCObjectHandle object, IWidgetProvider* widgets)
{
    // Without a provider the event is only reported as handled; kWidgetsPrepared is answered once
    // the states have really been set.
    if (!widgets)
        return ObjectEventAnswer::kHandled;
    DynalogObjectPanel::UpdateWidgets(object, widgets);
    return ObjectEventAnswer::kWidgetsPrepared;
}

void DynalogObjectHandler::OnButton(MCObjectHandle object, int32_t widgetId)
{
    DynalogObjectPanel::OnButton(object, widgetId);
}

std::vector<PluginFieldSpec> DynalogParameterFields()
{
    using namespace RecordFieldType;
    // The file name and path come first, followed by one popup for each part type.
    std::vector<PluginFieldSpec> fields = {{"p1", kText, ""}, {"p2", kText, ""}};
    for (int i = 0; i < kDynalogPartTypeCount; ++i)
        fields.push_back({"p" + TXString::FromInt(kDynalogFieldFirstClass + i), kPopup, ""});
    return fields;
}

ObjectTypeRow DynalogObjectRow()
{
    // Static, since the row keeps a pointer to it beyond this call.
    static DynalogObjectHandler handler;
    return {kDynalogObjectName, DynalogParameterFields(), &handler};
}
