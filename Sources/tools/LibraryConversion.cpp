#include "tools/LibraryConversion.h"

#include <cinttypes>
#include <cstdarg>

#include "LWNCBoards/export/KeyStates.h"
#include "sdk/CharSets.h"
#include "sdk/IApplicationFolders.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderContentListener.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostTraversal.h"
#include "tools/MaintenanceCommands.h"

namespace {

void Out(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Out(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Host().Application().WriteStandardOutput(text);
}

unsigned long long HandleNumber(MCObjectHandle h) { return (unsigned long long)(uintptr_t)h; }

IHostClasses& Classes() { return Host().Classes(); }
IHostDocument& Doc() { return Host().Document(); }

const char* NoneClassName(LibraryLanguage language) { return language == LibraryLanguage::English ? "None" : "Keine"; }
const char* DimensionClassName(LibraryLanguage language)
{
    return language == LibraryLanguage::English ? "Dimension" : "Bema\xC3\x9F" "ung";
}

bool IsDimensionLikeClassName(const TXString& name)
{
    for (const char* utf8 : {"Bemassung", "Bema\xC3\x9F" "ung", "Dimension"})
        if (name.EqualNoCase(HostNameText(utf8).view()))
            return true;
    return false;
}

bool IsKeptClassName(const TXString& name) { return name.EqualNoCase("LW-Blocks"); }

// Every object of class `from` (anywhere in the document) goes into class `to`.
void MoveClassObjects(int32_t from, int32_t to)
{
    const TXString fromName = Classes().GetClassName(from);
    const TXString toName = Classes().GetClassName(to);
    Host().Traversal().Traverse(TraversalCode::kEverything70, [&](MCObjectHandle h) {
        if (Doc().GetClassIndex(h) == from) {
            Out("Moving object \"%#llX\" from class \"%s\" to class \"%s\"\n", HandleNumber(h), fromName.c_str(),
                toName.c_str());
            Doc().SetClassIndex(h, to);
        }
        return false;
    });
}

void DeleteClassAfterMoving(int32_t index, int32_t target)
{
    const TXString name = Classes().GetClassName(index);
    MoveClassObjects(index, target);
    Out("Deleting class \"%s\"...\n", name.c_str());
    Classes().DeleteClass(index);
}

struct NameRow {
    const char* source;
    const char* english;
    const char* german;
};

// Processed in row order: later rows see what earlier ones renamed.
constexpr NameRow kNameTable[] = {
    {"Alder", "Alder", "Erle"},
    {"Aluminium", "Aluminium", "Aluminium"},
    {"Aluminium Gray", "Aluminium", "Aluminium"},
    {"Alu Grau", "Aluminium", "Aluminium"},
    {"Ash", "Ash", "Esche"},
    {"Beech", "Beech", "Buche"},
    {"Beige", "Beige", "Beige"},
    {"Birch", "Birch", "Birke"},
    {"Black", "Black", "Schwarz"},
    {"Blue", "Blue", "Blau"},
    {"Brass", "Brass", "Messing"},
    {"Bronze", "Bronze", "Bronze"},
    {"Brown", "Brown", "Braun"},
    {"Ceder", "Ceder", "Zeder"},
    {"Cherry", "Cherry", "Kirsche"},
    {"Chrome", "Chrome", "Chrom"},
    {"Chipboard", "Chipboard", "Spanplatte"},
    {"Chipboard White", "Chipboard White", "Spanplatte Wei\xC3\x9F"},
    {"Fir", "Fir", "Fichte"},
    {"Glass", "Glass", "Glas"},
    {"Granite", "Granite", "Granit"},
    {"Gray", "Gray", "Grau"},
    {"Green", "Green", "Gr\xC3\xBCn"},
    {"Grey", "Gray", "Grau"},
    {"Mahogany", "Mahogany", "Mahagoni"},
    {"Maple", "Maple", "Ahorn"},
    {"Metal Chrome Plate", "Metal Chrome Plated", "Verchromt"},
    {"Metal Chrome Plated", "Metal Chrome Plated", "Verchromt"},
    {"Metal Chrome Brushed", "Metal Chrome Brushed", "Verchromt Geb\xC3\xBCrstet"},
    {"Metal Zinc", "Metal Zinc", "Verzinkt"},
    {"MDF", "MDF", "MDF"},
    {"Nickel", "Nickel", "Nickel"},
    {"Oak", "Oak", "Eiche"},
    {"Oak Red", "Oak Red", "Eiche Rot"},
    {"Oak White", "Oak White", "Eiche Wei\xC3\x9F"},
    {"Pear", "Pear", "Birne"},
    {"Pine", "Pine", "Kiefer"},
    {"Plastic", "Plastic", "Kunststoff"},
    {"Poplar", "Poplar", "Pappel"},
    {"Red", "Red", "Rot"},
    {"Roughcast", "Roughcast", "Rauhputz"},
    {"Stainless Steel", "Stainless Steel", "Edelstahl"},
    {"Steel", "Steel", "Stahl"},
    {"Transparent", "Transparent", "Transparent"},
    {"Walnut", "Walnut", "Nussbaum"},
    {"White", "White", "Wei\xC3\x9F"},
    {"Zamak", "Zamak", "Zamak"},
    {"Zinc", "Zinc", "Zink"},
    {"Zinc Plated", "Zinc Plated", "Verzinkt"},
    {"Metal Zinc", "Zinc Plated", "Verzinkt"},
    {"Metal Zink", "Zinc Plated", "Verzinkt"},
    {"Nickel Plated", "Nickel Plated", "Vernickelt"},
    {"Silver", "Silver", "Silber"},
};
static_assert(std::size(kNameTable) == 53);

const char* Entry(const NameRow& row, NameColumn column)
{
    switch (column) {
    case NameColumn::Source: return row.source;
    case NameColumn::English: return row.english;
    case NameColumn::German: return row.german;
    }
    return row.source;
}

void RenameAndUpdate(MCObjectHandle object, const TXString& name)
{
    Doc().SetObjectName(object, name);
    Doc().ResetObject(object);
}

// The folder markers of a path: a kitchen folder's files and the backups are left alone. Paths of this
// host separate with "\", the libraries' own with ":"; either marks the start of a folder name.
bool HasFolderNamed(const TXString& path, const TXString& start)
{
    for (const char* separator : {":", "\\", "/"}) {
        const size_t at = path.FindExact((TXString(separator) + start).view());
        if (at != TXString::npos && at > 0)
            return true;
    }
    return false;
}

class LibraryFileWalk : public IFolderContentListener {
public:
    explicit LibraryFileWalk(LibraryLanguage language) : fLanguage(language) {}
    int OnFolder(IFolderIdentifier&) override { return kFolderContentContinue; }
    int OnFile(IFileIdentifier& file) override
    {
        // A link may name a library anywhere: only the files inside the folder are rewritten.
        if (file.IsLink()) {
            Out("Ignoring linked file %s...\n", file.GetFullPath().c_str());
            return kFolderContentContinue;
        }
        const TXString name = file.GetFileName();
        const size_t dot = name.ReverseFindExact(".");
        const TXString extension = dot == TXString::npos ? TXString() : name.Mid(dot);
        return ConvertLibraryFile(file.GetFullPath(), extension, fLanguage) == kConvertStop ? kFolderContentStop
                                                                                              : kFolderContentContinue;
    }

private:
    LibraryLanguage fLanguage;
};

}  // namespace

TXString HostNameText(const char* utf8) { return TXString(charsets::Utf8ToCp1252(utf8)); }

void MacUmlautsToUtf8(TXString& text)
{
    struct Umlaut {
        const char* utf8;
        char host;
        const char* marker;
    };
    static constexpr Umlaut kUmlauts[] = {
        {"\xC3\x84", char(0x80), "[-AE-]"}, {"\xC3\x96", char(0x85), "[-OE-]"}, {"\xC3\x9C", char(0x86), "[-UE-]"},
        {"\xC3\x9F", char(0xA7), "[-sz-]"}, {"\xC3\xA4", char(0x8A), "[-ae-]"}, {"\xC3\xB6", char(0x9A), "[-oe-]"},
        {"\xC3\xBC", char(0x9F), "[-ue-]"},
    };
    for (const Umlaut& u : kUmlauts)
        text.ReplaceExact(std::string_view(&u.host, 1), u.marker);
    for (const Umlaut& u : kUmlauts)
        text.ReplaceExact(u.marker, u.utf8);
}

void RenameClass(int32_t classIndex, const TXString& newName)
{
    const int32_t taken = Classes().FindClass(newName);
    if (taken >= 0 && taken != classIndex) {
        const MCObjectHandle takenObject = Classes().GetClassDefinition(taken);
        Out("Class name already exists (%#llX - \"%s\") - Trying to delete it...\n", HandleNumber(takenObject),
            newName.c_str());
        MoveClassObjects(taken, classIndex);
        Out("Deleting class \"%s\" (%#llX)...\n", newName.c_str(), HandleNumber(takenObject));
        Classes().DeleteClass(taken);
    }
    const MCObjectHandle definition = Classes().GetClassDefinition(classIndex);
    Out("Renaming class (%#llX) from \"%s\" to \"%s\"\n", HandleNumber(definition),
        Classes().GetClassName(classIndex).c_str(), newName.c_str());
    Classes().SetClassName(classIndex, newName);
    Doc().ResetObject(definition);
}

void ConvertClasses(LibraryLanguage language)
{
    const TXString noneName = HostNameText(NoneClassName(language));
    const TXString dimensionName = HostNameText(DimensionClassName(language));
    if (!Classes().GetClassName(kNoneClassIndex).EqualNoCase(noneName.view()))
        RenameClass(kNoneClassIndex, noneName);
    const int32_t dimension = Classes().GetDimensionClass();
    if (dimension >= 0 && !Classes().GetClassName(dimension).EqualNoCase(dimensionName.view()))
        RenameClass(dimension, dimensionName);
    const int32_t last = Classes().GetLastClassIndex();
    for (int32_t i = 0; i <= last; ++i) {
        if (!Classes().IsClassIndex(i) || i == kNoneClassIndex || i == dimension)
            continue;
        const TXString name = Classes().GetClassName(i);
        if (dimension >= 0 && IsDimensionLikeClassName(name))
            DeleteClassAfterMoving(i, dimension);
        else if (IsKeptClassName(name))
            Out("Ignoring class \"%s\"...\n", name.c_str());
        else
            DeleteClassAfterMoving(i, kNoneClassIndex);
    }
}

void RenameResourcesByTable(NameColumn from, NameColumn to)
{
    for (const NameRow& row : kNameTable) {
        TXString fromName = HostNameText(Entry(row, from));
        const TXString toName = HostNameText(Entry(row, to));
        const MCObjectHandle object = Doc().GetNamedObject(fromName);
        if (!object)
            continue;
        fromName = Doc().GetObjectName(object);
        if (fromName.EqualNoCase(toName.view())) {
            if (fromName.EqualExact(toName.view()))
                continue;
            Out("Only case difference!!! Renaming Resource (%#llX) from \"%s\" to \"%s\"\n", HandleNumber(object),
                fromName.c_str(), toName.c_str());
            RenameAndUpdate(object, fromName + "lwCase");
            RenameAndUpdate(object, toName);
        } else if (Doc().GetNamedObject(toName)) {
            Out("\t!!! Duplicated Symbol Names !!! (\"%s\" to \"%s\")\n", fromName.c_str(), toName.c_str());
            continue;
        } else {
            Out("Renaming Resource (%#llX) from \"%s\" to \"%s\"\n", HandleNumber(object), fromName.c_str(),
                toName.c_str());
            RenameAndUpdate(object, toName);
        }
        Host().Resources().UpdateResource(Host().Resources().GetResourceIndex(object));
    }
}

void RenameResources(LibraryLanguage language)
{
    if (language == LibraryLanguage::German) {
        RenameResourcesByTable(NameColumn::English, NameColumn::Source);
        RenameResourcesByTable(NameColumn::Source, NameColumn::German);
        RenameResourcesByTable(NameColumn::German, NameColumn::German);
    } else {
        RenameResourcesByTable(NameColumn::German, NameColumn::Source);
        RenameResourcesByTable(NameColumn::Source, NameColumn::English);
        RenameResourcesByTable(NameColumn::English, NameColumn::English);
    }
}

int32_t ConvertLibraryFile(const TXString& path, const TXString& extension, LibraryLanguage language)
{
    if (HasFolderNamed(path, HostNameText("K\xC3\xBC" "che -")) || HasFolderNamed(path, "Kitchen -")) {
        Out("Ignoring kitchen-file...\n");
        return kConvertGoOn;
    }
    if (!extension.EqualNoCase(".VWX")) {
        Out("Ignoring non-vwx file...\n");
        return kConvertGoOn;
    }
    Out("Processing vwx-file %s...\n", path.c_str());
    if (HasFolderNamed(path, "VW Backup\\") || HasFolderNamed(path, "VW Backup:")) {
        Out("VW Backup - File... processing skipped\n");
        return kConvertGoOn;
    }
    const auto file = QueryHostInterface<IFileIdentifier>();
    if (!file || !file->Set(path)) {
        Out("VCOM failed. Processing canceled...\n");
        return kConvertGoOn;
    }
    if (!file->ExistsOnDisk()) {
        Out("File does not exist. Processing canceled...\n");
        return kConvertGoOn;
    }
    Out("File exists. Continue processing...\n");
    if (!Host().Application().OpenDocument(file->GetFullPath())) {
        Out("Failed to open file...\n");
        return kConvertGoOn;
    }
    ConvertClasses(language);
    RenameResources(language);
    // Saved over the file it was opened from, through the host's save (which replaces the file whole).
    if (!Host().Application().SaveActiveDocument(file->GetFullPath())) {
        Out("Saving failed... Processing stopped: %s\n", path.c_str());
        return kConvertStop;
    }
    Host().Application().RunHostCommand(kCloseDocumentCommand, 0);
    Out("Processing OK\n");
    return kConvertGoOn;
}

void ConvertLibraryFolder(const char* folderName, LibraryLanguage language)
{
    Out("Converting all vwx files in %s to %s\n", folderName, language == LibraryLanguage::English ? "English" : "German");
    const auto folders = QueryHostInterface<IApplicationFolders>();
    const auto folder = QueryHostInterface<IFolderIdentifier>();
    const TXString root = folders ? folders->GetFolder(kAccessoryLibraryFolderKind, EFolderTree::Program) : TXString();
    if (!folder || root.IsEmpty() || !folder->Set(root + folderName)) {
        Out("VCOMPtr<IFolderIdentifier>::Set() failed...\n");
        return;
    }
    if (!folder->ExistsOnDisk()) {
        Out("Folder %s does not exist...\n", folderName);
        return;
    }
    LibraryFileWalk walk(language);
    folder->EnumerateContents(walk, true);
}

int32_t ConvertLibrariesCommand()
{
    Out("Starting library conversion\n");
    const bool activeOnly = GetShiftKeyState() != 0;
    const bool english = GetControlKeyState() != 0;
    const LibraryLanguage language = english ? LibraryLanguage::English : LibraryLanguage::German;
    if (activeOnly) {
        Out("Converting active document only...\n");
        ConvertClasses(language);
        RenameResources(language);
    } else {
        ConvertLibraryFolder(english ? kEnglishLibraryFolder : kGermanLibraryFolder, language);
    }
    Out("End of library conversion\n");
    return 0;
}
