/*
 * Finds the supplier of the first selected resource and shows its logo and information lines in
 * the dialog. ShowSupplier fetches the id once and passes it to both halves; the text is looked up
 * in the file, split into lines and written to consecutive dialog items. The line count for the
 * whole file uses the same splitter, so it agrees with what is shown.
 */
#include "database/catalogue/SupplierInfo.h"

#include <algorithm>

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "database/catalogue/SupplierInfoText.h"

namespace {

constexpr const char* kSupplierIdKey = "SupplierID";
constexpr const char* kLogoFolder = "lindwerk/Vizivud/SupplierLogos/";
constexpr const char* kDefaultLogo = "11000.png";
constexpr int kInfoTextField = 1;

// The test for empty is needed because all_of is true for an empty range, which would give the
// file name ".png".
bool IsDigits(const TXString& text)
{
    return !text.IsEmpty() && std::all_of(text.bytes().begin(), text.bytes().end(),
                                          [](char c) { return c >= '0' && c <= '9'; });
}

// Keeps the largest line count met while the file is walked; an empty information text still
// counts as one line.
class MaxLineCounter : public LWDateiLineProcessor {
public:
    int ProcessLine(LWDatei& file) override
    {
        TXStringArray lines;
        SplitSupplierInfoText(file.GetFieldText(kInfoTextField), lines);
        fMax = std::max(fMax, int(lines.GetSize()));
        return 0;
    }
    int fMax = 0;
};

}  // namespace

// SupplierInfo --------------------------------------------------------------------------------------

bool SupplierInfo::HasFile(const TXString& path) { return FileExists(path); }

TXString SupplierInfo::GetInfoText(const TXString& supplierId, int field)
{
    TXString text;
    // FindLine has to succeed first, as GetFieldText reads from the line it found.
    if (FindLine(supplierId))
        text = GetFieldText(field);
    text.ReplaceExact("&", "&&");
    return text;
}

// SupplierInfoPanel ---------------------------------------------------------------------------------

TXString SupplierInfoPanel::GetFilePath() { return GetMakerLibraryFolder() + "SupplierInfo.txt"; }

void SupplierInfoPanel::ShowSupplier()
{
    const TXString id = GetSupplierId();
    ShowLogo(id);
    ShowInfoLines(GetInfoLines(id));
}

TXString SupplierInfoPanel::GetSupplierId()
{
    if (!fDialog->HasResourceList())
        return TXString();
    TXStringArray names;
    fDialog->GetSelectedResourceNames(names);
    // With several resources selected, only the first one decides the supplier.
    if (names.GetSize() == 0)
        return TXString();
    return fDialog->GetResourceValue(names.GetAt(0), kSupplierIdKey);
}

TXString SupplierInfoPanel::GetLogoPath(const TXString& supplierId)
{
    // The id comes from a resource index: only a number may name a picture file.
    const TXString file = IsDigits(supplierId) ? supplierId + ".png" : TXString(kDefaultLogo);
    return GetProgramFolder() + kLogoFolder + file;
}

void SupplierInfoPanel::ShowLogo(const TXString& supplierId)
{
    fDialog->SetItemImageFile(kLogoItem, GetLogoPath(supplierId));
}

TXStringArray SupplierInfoPanel::GetInfoLines(const TXString& supplierId)
{
    TXStringArray lines;
    const TXString path = GetFilePath();
    if (!SupplierInfo::HasFile(path)) {
        // The single empty line matches what splitting an empty text gives.
        lines.Append(TXString());
        return lines;
    }
    SupplierInfo file;
    file.Open(path);
    TXString text = file.GetInfoText(supplierId, kInfoTextField);
    ConvertTextToMacCharset(text);
    SplitSupplierInfoText(text, lines);
    return lines;
}

void SupplierInfoPanel::ShowInfoLines(const TXStringArray& lines)
{
    // Clearing first removes the previous supplier's lines when the new text has fewer.
    ClearInfoLines();
    // A negative item count is raised to 0 before the cast, since as size_t it would become huge;
    // lines beyond the dialog's items are dropped.
    const size_t count = std::min(lines.GetSize(), size_t(std::max<int16_t>(fDialog->GetInfoLineItemCount(), 0)));
    for (size_t i = 0; i < count; ++i)
        fDialog->SetItemText(int16_t(kFirstInfoLineItem + i), lines.GetAt(i));
}

void SupplierInfoPanel::ClearInfoLines()
{
    for (int16_t i = 0; i < fDialog->GetInfoLineItemCount(); ++i)
        fDialog->SetItemText(int16_t(kFirstInfoLineItem + i), TXString());
}

int SupplierInfoPanel::GetMaxInfoLineCount()
{
    const TXString path = GetFilePath();
    if (!SupplierInfo::HasFile(path))
        return 0;
    SupplierInfo file;
    file.Open(path);
    MaxLineCounter counter;
    file.ForEachLine(counter);
    return counter.fMax;
}
