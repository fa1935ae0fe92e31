/*
 * Edits the default values in the cabinet type's record format. RunCabinetPreferences opens the
 * dialog on that format, LoadValues fills it from the stored defaults or, when no cabinet is
 * found, from the favourites file, and OnOK writes the rows back. Insertion point and size mode
 * have no control here; they travel from loading to OnOK in members.
 */
#include "cabinet/object/KMPIOPreferencesDialog.h"

#include "cabinet/object/KMPIO.h"
#include "core/files/LWFileReader.h"
#include "core/text/LWTXString.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostRecords.h"
#include "sdk/IPluginObjectEvents.h"

namespace {

// Parameters of the cabinet type.
constexpr int16_t kParamName = 1, kParamWidth = 2, kParamHeight = 3, kParamDepth = 4, kParamSizeMode = 5,
                  kParamInsertionPoint = 6;
constexpr int16_t kCtlNameLabel = 20090,
                  kCtlPreferences = 20298;
constexpr int16_t kEditWidth = 20;

struct Row {
    int16_t label, edit, text, parameter;
};
// Layout, loading and OnOK all run over this table, so a row added here is shown, filled and
// stored by the same loops.
constexpr Row kRows[] = {
    {KMPIOPreferencesDialog::kNameLabel, KMPIOPreferencesDialog::kName, kCtlNameLabel, kParamName},
    {KMPIOPreferencesDialog::kWidthLabel, KMPIOPreferencesDialog::kWidth, kCtlWidthLabel, kParamWidth},
    {KMPIOPreferencesDialog::kHeightLabel, KMPIOPreferencesDialog::kHeight, kCtlHeightLabel, kParamHeight},
    {KMPIOPreferencesDialog::kDepthLabel, KMPIOPreferencesDialog::kDepth, kCtlDepthLabel, kParamDepth},
};

// False when the type has no such parameter.
bool ReadDefault(MCObjectHandle format, int16_t index, TXString& text)
{
    IHostRecords& records = Host().Records();
    // Indices count from 1, so with six fields index 6 is still read and 7 is refused.
    if (!format || index > records.GetRecordFieldCount(format))
        return false;
    text = records.GetRecordFieldDefault(format, index);
    return true;
}

}  // namespace

int32_t KMPIOPreferencesDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Host().LayoutDialogs();
    const int32_t d = L.CreateLayout(GetDialogControlString(kCtlPreferences), false, GetDialogControlString(kCtlOK),
                                     GetDialogControlString(kCtlCancel));
    // 0 means no row has been placed yet: the first label anchors the layout and each later one
    // goes below the label before it.
    int16_t above = 0;
    for (const Row& r : kRows) {
        L.CreateStaticText(d, r.label, GetDialogControlString(r.text), -1);
        L.CreateEditText(d, r.edit, TXString(), kEditWidth);
        if (above)
            L.SetBelowItem(d, above, r.label, 0, 4);
        else
            L.SetFirstLayoutItem(d, r.label);
        L.SetRightItem(d, r.label, r.edit, 0, 0);
        above = r.label;
    }
    return d;
}

bool KMPIOPreferencesDialog::LoadFromDefaultFavourite()
{
    CabinetFavouriteDefaults values;
    // On false nothing has been written, and LoadValues falls back to the type's stored defaults.
    if (!ReadCabinetFavouriteDefaults(values))
        return false;
    // Written at once: these are the type's defaults even when the dialog is cancelled.
    const struct {
        double length;
        int16_t parameter, item;
    } dimensions[] = {{values.width, kParamWidth, kWidth}, {values.height, kParamHeight, kHeight},
                      {values.depth, kParamDepth, kDepth}};
    for (const auto& d : dimensions) {
        const TXString text = LengthToDimensionText(d.length);
        fFormat.SetTextAt(d.parameter, text);
        SetItemText(d.item, text);
    }
    fFormat.SetTextAt(kParamName, values.name);
    SetItemText(kName, values.name);
    fInsertionPoint = values.insertionPoint;
    fSizeMode = values.sizeMode;
    return true;
}

void KMPIOPreferencesDialog::LoadValues()
{
    // The favourite is tried only when no cabinet is found, since loading it overwrites the type's
    // defaults.
    if (!KMPIO::FindFirstCabinet() && LoadFromDefaultFavourite())
        return;
    for (const Row& r : kRows)
        SetItemText(r.edit, fFormat.GetTextAt(r.parameter));
    TXString text;
    double point = 0;
    // A default that is missing or no number gives corner 5; a fraction is cut off, so 4.7 gives
    // 4.
    fInsertionPoint = ReadDefault(fFormatHandle, kParamInsertionPoint, text) && text.ToDouble(point) ? int32_t(point) : 5;
    // A mode that cannot be read counts as the overall size.
    fSizeMode = !ReadDefault(fFormatHandle, kParamSizeMode, text) || text.EqualNoCase("a") ? 2 : 1;
}

void KMPIOPreferencesDialog::OnOK()
{
    for (const Row& r : kRows)
        fFormat.SetTextAt(r.parameter, GetItemText(r.edit));
    fFormat.SetLongAt(kParamInsertionPoint, fInsertionPoint);
    fFormat.SetTextAt(kParamSizeMode, fSizeMode == 2 ? "a" : "k");
}

bool ReadCabinetFavouriteDefaults(CabinetFavouriteDefaults& values)
{
    LWFileReader reader;
    // A file that cannot be opened is reported through the return value, without an alert from the
    // reader.
    reader.SuppressAlerts();
    if (reader.Open(GetFavoritesFilePath("Main.txt")) != 0)
        return false;
    // The keys are the file's own field names, not texts for display. values is only touched once
    // the file is open.
    values.width = reader.GetDimension("Breite");
    values.height = reader.GetDimension("Hoehe");
    values.depth = reader.GetDimension("Tiefe");
    values.name = reader.GetText("Name");
    values.name.Trim();
    values.insertionPoint = reader.GetInt("Einfuegepunkt");
    values.sizeMode = reader.GetInt("PolyIst");
    return true;
}

int32_t RunCabinetPreferences()
{
    KMPIOPreferencesDialog dialog(Host().Records().GetRecordFormat(kCabinetObjectName));
    return dialog.Run() ? ObjectEventAnswer::kPreferencesOK : ObjectEventAnswer::kPreferencesCancel;
}
