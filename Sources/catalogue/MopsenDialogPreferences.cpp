#include "catalogue/MopsenDialogPreferences.h"

#include "core/files/LibraryConfig.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

namespace {

TXString InImportResources(const TXString& fileName)
{
    return GetNameString(kNameImportResources) + "\\" + fileName;
}

TXString Indexed(const char* key, size_t index) { return TXString(key) + TXString::FromUInt(index); }

// Only the small umlauts are spelled out; capitals stay as they are.
TXString ReplaceUmlauts(TXString text)
{
    text.ReplaceExact("\xC3\xA4", "ae");
    text.ReplaceExact("\xC3\xB6", "oe");
    text.ReplaceExact("\xC3\xBC", "ue");
    // Names read from folders and configuration files hold the system character set.
    text.ReplaceExact("\xE4", "ae");
    text.ReplaceExact("\xF6", "oe");
    text.ReplaceExact("\xFC", "ue");
    return text;
}

// Library and category names come from configuration files and folder names: they may name a file
// below "Import Resources" only.
bool IsSafePart(const TXString& part)
{
    return IsSafeLibraryPath(part);
}

}  // namespace

MopsenDialogPreferencesReader::MopsenDialogPreferencesReader(const TXString& fileName)
    : DialogPreferencesReader(InImportResources(fileName))
{
}

MopsenDialogPreferencesWriter::MopsenDialogPreferencesWriter(const TXString& fileName)
    : DialogPreferencesWriter(fileName.IsEmpty() ? TXString() : InImportResources(fileName), true)
{
}

TXString MopsenDialogPreferences::GetSelectionFileName() const
{
    return fDialog.fBrowseAll ? GetNameString(kNameGenericDialogFile) : TXString("MONGVorgabe.txt");
}

TXString MopsenDialogPreferences::GetLibrarySelectionFileName() const
{
    const TXString name = TXString("MO_") + fDialog.fCurrentLibrary + ".txt";
    return IsSafePart(name) ? name : TXString();
}

TXString MopsenDialogPreferences::GetLibraryPart() const
{
    TXString library = fDialog.fCurrentLibrary;
    if (library.IsEmpty() && fDialog.fLibraries.GetSize() == 1)
        library = fDialog.fLibraries.GetAt(0);
    return ReplaceUmlauts(library);
}

TXString MopsenDialogPreferences::GetCategoryFileName() const
{
    if (fDialog.fSelectedCategoryName.IsEmpty())
        return TXString();
    TXString name = GetLibraryPart() + "\\" + fDialog.fSelectedCategoryName + ".txt";
    // The library's and the category's names are the system set's already (folder names, settings).
    return IsSafePart(name) ? name : TXString();
}

void MopsenDialogPreferences::ReadSelection()
{
    if (!SelectionApplies())
        return;
    MopsenDialogPreferencesReader reader(GetSelectionFileName());
    MopsenDialog& d = fDialog;
    if (d.fBrowseAll)
        d.fCurrentLibrary = reader.GetText("PopupAuswahlName", TXString());
    const TXString popupText = d.fLibraries.GetSize() > 0 ? d.fLibraries.GetAt(0) : TXString();
    if (d.fCurrentLibrary.IsEmpty())
        d.fCurrentLibrary = popupText;
    if (!IsSafeLibraryPath(d.fCurrentLibrary) || !FolderExists(GetLibraryFilePath(d.fCurrentLibrary)))
        d.fCurrentLibrary = d.fLibraries.GetSize() >= 1 ? popupText : TXString();
    d.fSelectedCategory = reader.GetShort("Auswahl", 0);
    d.fSelectedCategoryName = reader.GetText("AuswahlName", TXString());
    if (d.GetDialogId() != 0)
        d.ReadDialogSize(reader);
}

void MopsenDialogPreferences::WriteSelection()
{
    if (!SelectionApplies())
        return;
    MopsenDialogPreferencesWriter writer(GetSelectionFileName());
    writer.SetText("PopupAuswahlName", fDialog.fCurrentLibrary);
    writer.SetShort("Auswahl", fDialog.fSelectedCategory);
    writer.SetText("AuswahlName", fDialog.fSelectedCategoryName);
    if (fDialog.GetDialogId() != 0)
        fDialog.WriteDialogSize(writer);
}

void MopsenDialogPreferences::ReadLibrarySelection()
{
    MopsenDialogPreferencesReader reader(GetLibrarySelectionFileName());
    fDialog.fSelectedCategory = reader.GetShort("Auswahl", 0);
    fDialog.fSelectedCategoryName = reader.GetText("AuswahlName", TXString());
}

void MopsenDialogPreferences::WriteLibrarySelection()
{
    MopsenDialogPreferencesWriter writer(GetLibrarySelectionFileName());
    writer.SetShort("Auswahl", fDialog.fSelectedCategory);
    writer.SetText("AuswahlName", fDialog.fSelectedCategoryName);
}

void MopsenDialogPreferences::ReadCategorySettings()
{
    MopsenDialog& d = fDialog;
    const TXString name = GetCategoryFileName();
    if (name.IsEmpty() || !FileExists(GetDialogPreferencesPath(InImportResources(name)))) {
        d.fRenderModeIndex = -1;
        d.fViewModeIndex = -1;
        d.fColumnWidths.assign(1, 100);
        d.fSortColumn = 0;
        d.fSortState = 0;
        d.fSearchText.Clear();
        d.fOperatorTexts.fill(TXString());
        d.fSelectedRow = 0;
        return;
    }
    MopsenDialogPreferencesReader reader(name);
    d.fShowPreview = reader.GetBool("ShowPreview", true);
    d.fRenderModeIndex = reader.GetShort("RenderMode", -1);
    d.fViewModeIndex = reader.GetShort("ViewMode", -1);
    const int16_t columns = reader.GetShort("NumColumns", 1);
    if (columns != 0) {
        d.fColumnWidths.clear();
        for (int16_t k = 0; k < columns; ++k)
            d.fColumnWidths.push_back(reader.GetShort(Indexed("ColumnWidth", size_t(k)), 100));
    }
    const int sortColumn = reader.GetInt("sortColumn", -1);
    if (sortColumn >= 0) {
        d.fSortColumn = sortColumn;
        d.fSortState = reader.GetInt("sortState", 0);
    }
    d.fSearchText = reader.GetText("Textfilter", TXString());
    const int filters = reader.GetInt("NumPropertyFilters", 0);
    for (int l = 0; l < filters; ++l)
        d.fPropertyFilterValues.Append(reader.GetText(Indexed("PropertyFilter", size_t(l)), TXString()));
    for (size_t i = 0; i < d.fOperatorTexts.size(); ++i)
        d.fOperatorTexts[i] = reader.GetText(Indexed("PropertyOperator", i), TXString());
    d.fSelectedRow = std::max<int16_t>(0, reader.GetShort("ObjectListSelection", 0));
}

void MopsenDialogPreferences::WriteCategorySettings()
{
    MopsenDialog& d = fDialog;
    const TXString name = GetCategoryFileName();
    if (name.IsEmpty())
        return;
    if (d.fCurrentLibrary.IsEmpty() && d.fLibraries.GetSize() == 0)
        return;
    d.TakeColumnWidthsFromList();
    MopsenDialogPreferencesWriter writer(name);
    writer.SetInt("ShowPreview", d.fShowPreview ? 1 : 0);
    writer.SetShort("RenderMode", d.fRenderModeIndex);
    writer.SetShort("ViewMode", d.fViewModeIndex);
    writer.SetShort("NumColumns", int16_t(d.fColumnWidths.size()));
    for (size_t i = 0; i < d.fColumnWidths.size(); ++i)
        writer.SetShort(Indexed("ColumnWidth", i), d.fColumnWidths[i]);
    if (d.fSortColumn >= 0) {
        writer.SetInt("sortColumn", d.fSortColumn);
        writer.SetInt("sortState", d.fSortState);
    }
    writer.SetText("Textfilter", d.fSearchText);
    writer.SetInt("NumPropertyFilters", int(d.fPropertyFilterValues.GetSize()));
    for (size_t i = 0; i < d.fOperatorTexts.size(); ++i)
        writer.SetText(Indexed("PropertyOperator", i), d.fOperatorTexts[i]);
    for (size_t k = 0; k < d.fPropertyFilterValues.GetSize(); ++k)
        writer.SetText(Indexed("PropertyFilter", k), d.fPropertyFilterValues.GetAt(k));
    writer.SetShort("ObjectListSelection", d.fSelectedRow);
}
