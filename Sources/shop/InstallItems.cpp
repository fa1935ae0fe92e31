/*
 * Carries out the install and change items of a package through an InstallTransaction. For each
 * item, InstallItems::Install fills in the destination, lets the language decide whether the item
 * applies, and then has it stage a file or folder or import a table. Names and destinations come
 * from the package, so sources are held to the package folder and destinations to a few folders of
 * the user before anything is written. Failures and a cancel by the user leave as
 * DownloadPackageException; nothing is undone here, as what was staged is in the transaction's
 * hands.
 */
#include "shop/InstallItems.h"

#include <limits>

#include "core/files/FileOperations.h"
#include "core/settings/HostInformation.h"
#include "core/files/LWDatei.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/Suppliers.h"
#include "database/catalogue/TableSpec.h"
#include "dialogs/VWProgressDialog.h"
#include "hostobjects/objects/VWResourceNames.h"
#include "shop/DownloadPackageException.h"
#include "shop/InstallTransaction.h"

namespace {

// LiesInside adds a backslash to the folder itself, so the folders compared there must come
// without one.
TXString WithoutSeparator(TXString folder)
{
    while (folder.GetLast() == '\\')
        folder.Truncate(folder.GetLength() - 1);
    return folder;
}

// The package library folder ("<user libraries>\lw"); empty when the host names no user libraries.
TXString PackageLibraryFolder()
{
    return GetHostFolder(13, EFolderTree::User).IsEmpty() ? TXString() : WithoutSeparator(GetUserLibrariesLWFolder());
}

// Compares whole parts between separators, so "a/../b" is found but "a..b" is not. After a
// trailing separator the loop still looks at one last, empty part and then ends.
bool HasParentPart(const TXString& path)
{
    TXString rest = path;
    rest.ReplaceChar('/', '\\');
    size_t at = 0;
    while (at <= rest.GetLength()) {
        size_t end = rest.Find('\\', at);
        if (end == TXString::npos)
            end = rest.GetLength();
        if (rest.Mid(at, end - at).EqualExact(".."))
            return true;
        at = end + 1;
    }
    return false;
}

// Inside the folder (or the folder itself), with no ".." part.
bool LiesInside(const TXString& path, const TXString& folder)
{
    if (folder.IsEmpty() || HasParentPart(path))
        return false;
    // The backslash after the folder is part of the comparison: for "C:\lib", the path "C:\lib\a"
    // lies inside and "C:\lib2\a" does not. The length test also turns away "C:\lib\", which names
    // nothing below the folder.
    return path == folder || (path.GetLength() > folder.GetLength() + 1 && path.Left(folder.GetLength() + 1) == folder + "\\");
}

// Does not return, so callers continue without a check of their own. The exception carries no
// text, which makes the log line the only record of the reason; it has to be written first.
void ThrowFailure(LWLogger2* log, const TXString& text)
{
    if (log)
        log->AddEntry(text);
    throw DownloadPackageException();
}

TXString HostLanguage()
{
    TXString language, variant;
    GetHostLanguage(language, variant);
    return language;
}

}  // namespace

// Only joins: "C:\p" and "a/b.txt" give "C:\p\a\b.txt", and an empty folder gives the relative
// name alone. Whether the name stays inside the package is checked by SourcePath.
TXString GetPackageFilePath(const TXString& packageFolder, const TXString& name)
{
    TXString relative = name;
    relative.ReplaceChar('/', '\\');
    TXString folder = packageFolder;
    if (!folder.IsEmpty() && folder.GetLast() != '\\')
        folder += '\\';
    return folder + relative;
}

// InstallItem ------------------------------------------------------------------------------------------

InstallItem::InstallItem(const TXString& name, const TXString& destination) : fName(name), fDestination(destination)
{
}

InstallItem::InstallItem(const TXString& name, const TXString& destination, const ShopNodeAttributes& attributes,
                         LWLogger2* log)
    : fName(name), fDestination(destination), fAttributes(attributes), fLog(log)
{
}

void InstallItem::SetTags(const TXString& elementTag, const TXString& nameTag, const TXString& destinationTag)
{
    fElementTag = elementTag;
    fNameTag = nameTag;
    fDestinationTag = destinationTag;
}

void InstallItem::Log(const TXString& text) const
{
    if (fLog)
        fLog->AddEntry(text);
}

void InstallItem::LogFlag(const TXString& text, bool flag) const
{
    if (fLog)
        fLog->AddBool(text, flag);
}

// Must run before CheckDestination, because an attribute value can bring path parts of its own
// into the destination, and only the finished text can be judged.
void InstallItem::ResolveDestination()
{
    fDestination.ReplaceExact("%USERLIBRARIES%", PackageLibraryFolder().view());
    fDestination.ReplaceExact("%USERPLUGINS%", WithoutSeparator(GetUserPlugInsFolder()).view());
    fDestination.ReplaceExact("%USERTEMPLATES%", WithoutSeparator(GetUserTemplatesFolder()).view());
    fDestination.ReplaceExact("%DESKTOP%", GetDesktopFolderPath().view());
    fDestination.ReplaceChar('/', '\\');
    TXString value;
    // The ids of type and supplier become names before the loop below uses them. With supplier 7
    // named "Oak", "%supplier%\a.txt" becomes "Oak\a.txt"; an id without a name goes in as it is.
    if (fAttributes.Lookup("type", value)) {
        const TXString name = SymbolTypes().GetNameById(value);
        if (!name.IsEmpty())
            fAttributes.Set("type", name);
    }
    if (fAttributes.Lookup("supplier", value)) {
        const TXString name = Suppliers().GetNameById(value);
        if (!name.IsEmpty())
            fAttributes.Set("supplier", name);
    }
    for (int32_t i = 0; i < fAttributes.GetCount(); ++i)
        fDestination.Replace(("%" + fAttributes.GetKeyAt(i) + "%").view(), fAttributes.GetValueAt(i).view());
}

void InstallItem::CheckDestination() const
{
    // One matching folder is enough. A folder that is empty on this host matches nothing.
    for (const TXString& folder : {PackageLibraryFolder(), WithoutSeparator(GetUserPlugInsFolder()),
                                   WithoutSeparator(GetUserTemplatesFolder()), GetDesktopFolderPath()})
        if (LiesInside(fDestination, folder))
            return;
    ThrowFailure(fLog, "Destination <" + fDestination + "> lies outside the user's folders: refused");
}

TXString InstallItem::SourcePath(const TXString& packageFolder, const TXString& name) const
{
    TXString relative = name;
    relative.ReplaceChar('/', '\\');
    // Tested after the slashes are turned, so "/a" is refused like "\a". A colon would allow a
    // drive, as in "C:a", and a ".." part would climb out of the package; "img/a.png" passes.
    if (relative.IsEmpty() || relative.Left(1) == "\\" || relative.Find(':') != TXString::npos ||
        HasParentPart(relative))
        ThrowFailure(fLog, "Package file <" + name + "> lies outside the package: refused");
    return GetPackageFilePath(packageFolder, relative);
}

bool InstallItem::HasHostLanguage() const
{
    TXString language;
    return fAttributes.Lookup("language", language) && language == HostLanguage();
}

// Takes away the item's role as a fallback: if its language is not the host's, ShouldInstall then
// answers false. An item without a language is still installed.
void InstallItem::DropDefaultMode()
{
    TXString mode;
    if (fAttributes.Lookup("mode", mode) && mode == "DEFAULT")
        fAttributes.Remove("mode");
}

bool InstallItem::ShouldInstall() const
{
    TXString language;
    if (!fAttributes.Lookup("language", language))
        return true;
    if (language == HostLanguage())
        return true;
    TXString mode;
    return fAttributes.Lookup("mode", mode) && mode == "DEFAULT";
}

void InstallItem::InstallIfWanted(const TXString& packageFolder, InstallTransaction& transaction)
{
    if (ShouldInstall())
        Install(packageFolder, transaction);
}

void InstallItem::LogItem() const
{
    if (!fLog)
        return;
    fLog->AddEntry("Package:" + fName);
    fLog->AddEntry("DestinationPath:" + fDestination);
    TXString value;
    if (fAttributes.Lookup("language", value))
        fLog->AddValue("Language:", value);
    value.Clear();
    if (fAttributes.Lookup("mode", value))
        fLog->AddValue("Mode:", value);
    fLog->AddEntry(TXString());
}

// Writes the item as it stands. After an install run that means the resolved destination, names in
// place of ids, and possibly no default mode any more.
void InstallItem::WriteToXML(XMLElement& parent) const
{
    XMLElement& element = parent.AddChild(fElementTag);
    for (int32_t i = 0; i < fAttributes.GetCount(); ++i)
        element.SetAttribute(fAttributes.GetKeyAt(i), fAttributes.GetValueAt(i));
    if (!fName.IsEmpty())
        element.AddChild(fNameTag, fName);
    if (!fDestination.IsEmpty())
        element.AddChild(fDestinationTag, fDestination);
}

// FileInstallItem --------------------------------------------------------------------------------------

FileInstallItem::FileInstallItem(const TXString& name, const TXString& destination)
    : InstallItem(name, destination)
{
    SetTags("file", "name", "destination");
}

FileInstallItem::FileInstallItem(const TXString& name, const TXString& destination,
                                 const ShopNodeAttributes& attributes, LWLogger2* log)
    : InstallItem(name, destination, attributes, log)
{
    SetTags("file", "name", "destination");
}

void FileInstallItem::Install(const TXString& packageFolder, InstallTransaction& transaction)
{
    Log("Installing File <" + fName + "> from <" + packageFolder + ">");
    const TXString source = SourcePath(packageFolder, fName);
    const bool sourceExists = FileExists(source);
    LogFlag("Source File <" + fName + "> exists?", sourceExists);
    // Comes before EnsureFolder, so that no folder is created for a destination that is going to
    // be refused.
    CheckDestination();
    TXString name, parent;
    SplitPath(fDestination, name, parent);
    parent = WithoutSeparator(parent);
    const bool parentExists = FolderExists(parent);
    LogFlag("Destination Folder <" + parent + "> exists?", parentExists);
    if (!parentExists)
        LogFlag("Destination Folder <" + parent + "> didn't exist. Created?", transaction.EnsureFolder(parent));
    Log(TXString());
    // Tested only now, so the log holds the state of both source and destination before the item
    // fails.
    if (!sourceExists)
        ThrowFailure(fLog, "Source File <" + fName + "> is missing");
    if (!transaction.StageFile(source, fDestination))
        ThrowFailure(fLog, "Copying <" + fName + "> to <" + fDestination + "> failed");
}

// FolderInstallItem ------------------------------------------------------------------------------------

FolderInstallItem::FolderInstallItem(const TXString& name, const TXString& destination,
                                     const ShopNodeAttributes& attributes, LWLogger2* log)
    : InstallItem(name, destination, attributes, log)
{
    SetTags("folder", "name", "destination");
}

void FolderInstallItem::Install(const TXString& packageFolder, InstallTransaction& transaction)
{
    Log("Installing Folder <" + fName + "> from <" + packageFolder + ">");
    const TXString source = SourcePath(packageFolder, fName);
    CheckDestination();
    TXString name, parent;
    SplitPath(WithoutSeparator(fDestination), name, parent);
    // For the log only: a missing parent is neither created here nor a reason to stop.
    LogFlag("Destination Folder <" + WithoutSeparator(parent) + "> exists?", FolderExists(parent));
    Log(TXString());
    if (!FolderExists(source))
        ThrowFailure(fLog, "Source Folder <" + fName + "> is missing");
    if (!transaction.StageFolder(source, WithoutSeparator(fDestination)))
        ThrowFailure(fLog, "Copying <" + fName + "> to <" + fDestination + "> failed");
}

// DBImportInstallItem ----------------------------------------------------------------------------------

DBImportInstallItem::DBImportInstallItem(const TXString& name, const TXString& spec) : InstallItem(name, spec)
{
    // For an import, the inherited destination holds the name of the spec file, which lies in the
    // package like the data file.
    SetTags("dbimport", "name", "spec");
}

DBImportInstallItem::DBImportInstallItem(const TXString& name, const TXString& spec,
                                         const ShopNodeAttributes& attributes, LWLogger2* log)
    : InstallItem(name, spec, attributes, log)
{
    SetTags("dbimport", "name", "spec");
}

uint32_t DBImportInstallItem::GetImportMode(const TXString& modeText)
{
    // The position in this array is the mode number handed to ImportFile, so the order must not
    // change: "update_or_insert" gives 2. An unknown word gives 3, the same as
    // "insert_if_not_exists".
    const char* const modes[] = {"insert", "update", "update_or_insert", "insert_if_not_exists", "delete"};
    for (uint32_t i = 0; i < 5; ++i)
        if (modeText == modes[i])
            return i;
    return 3;
}

bool DBImportInstallItem::IsImportableTable(const TXString& tableName)
{
    if (!IsValidSQLIdentifier(tableName))
        return false;
    // A catalogue table with prices keeps them in "<name>_sales".
    TXString mainName = tableName;
    // The 6 is the length of "_sales": "doors_sales" has 11 characters, so the suffix starts at 5
    // and the main name is "doors". A name of 6 characters or fewer is never cut.
    const size_t suffix = tableName.GetLength() > 6 ? tableName.GetLength() - 6 : 0;
    if (suffix > 0 && tableName.Mid(suffix) == "_sales")
        mainName = tableName.Left(suffix);
    // The shop's own bookkeeping and the stored login are no catalogue content.
    for (const char* refused : {"keyvaluestore", "shopdownloads", "shopnewscache"})
        if (mainName == refused || tableName == refused)
            return false;
    // Reached only after the refused names, so those stay refused even if one of the lists
    // contains them. A price table is accepted through its main name.
    for (const auto& names : {SQLAllTablesList::TableNames(), SQLShallowTablesList::TableNames()})
        for (const TXString& name : names)
            if (name == tableName || name == mainName)
                return true;
    return false;
}

void DBImportInstallItem::Install(const TXString& packageFolder, InstallTransaction& transaction)
{
    // Both paths are read from the package, so both go through SourcePath; CheckDestination does
    // not apply because nothing is copied to a folder.
    const TXString specPath = SourcePath(packageFolder, fDestination);
    const TXString dataPath = SourcePath(packageFolder, fName);
    TXString modeText = "insert_if_not_exists";
    fAttributes.Lookup("data", modeText);
    const uint32_t mode = GetImportMode(modeText);
    Log("DBInstall Spec <" + fDestination + "> from <" + fName + "> updatemode " + modeText);
    SQLiteTableSpecFile specFile;
    if (!FileExists(specPath) || specFile.Open(specPath) != 0)
        ThrowFailure(fLog, "Spec file <" + fDestination + "> could not be read");
    TableSpec spec;
    specFile.ReadSpec(spec);
    const bool valid = spec.IsComplete();
    LogFlag("Spec is valid?", valid);
    if (!valid)
        throw DownloadPackageException();
    // The table name comes from the package's own spec, so it is checked before the database is
    // touched.
    if (!IsImportableTable(spec.GetTableName()))
        ThrowFailure(fLog, "Table <" + spec.GetTableName() + "> is no catalogue table: refused");
    LWDatei data;
    if (!FileExists(dataPath) || data.Open(dataPath) != 0)
        ThrowFailure(fLog, "Data file <" + fName + "> could not be read");
    // The left side runs first, so nothing is imported unless the transaction has begun its
    // database part.
    if (!transaction.BeginDatabase() || !SQLiteDB::Instance()->ImportFile(data, spec, mode))
        ThrowFailure(fLog, "Import into <" + spec.GetTableName() + "> failed");
}

// InstallItems -----------------------------------------------------------------------------------------

void InstallItems::Install(const TXString& packageFolder, VWProgressDialog& progress, InstallTransaction& transaction)
{
    // The whole package has to be searched before any default is dropped. With item A in the
    // host's language and item B in another with mode DEFAULT, B loses its mode and is skipped;
    // without A, B keeps it and is installed as the fallback.
    bool hostLanguage = false;
    for (const auto& item : fItems)
        hostLanguage = hostLanguage || item->HasHostLanguage();
    if (hostLanguage)
        for (const auto& item : fItems)
            item->DropDefaultMode();
    // Logged before ResolveDestination, so the log shows the destinations with their placeholders.
    LogAll();
    // The meter takes a 16-bit maximum: 40000 items are capped at 32767, which keeps the cast from
    // overflowing. The loop still handles all the items.
    const size_t steps = std::min<size_t>(fItems.size(), std::numeric_limits<int16_t>::max());
    progress.SetMeterMaximum(static_cast<int16_t>(steps));
    progress.SetTopText(GetControlString(kCtlInstalling));
    for (const auto& item : fItems) {
        item->ResolveDestination();
        item->InstallIfWanted(packageFolder, transaction);
        progress.AdvanceMeterAndRefresh(1);
        // Asked after each item, the last one included, so a cancel never interrupts an item
        // halfway but still fails a package whose items are all done.
        if (progress.HasUserCancelled())
            throw DownloadPackageException();
    }
}

void InstallItems::LogAll() const
{
    for (const auto& item : fItems)
        item->LogItem();
}

void InstallItems::WriteAllToXML(XMLElement& parent) const
{
    for (const auto& item : fItems)
        item->WriteToXML(parent);
}

// ChangeItem -------------------------------------------------------------------------------------------

ChangeItem::ChangeItem(const TXString& target, const TXStringArray& lines) : fTarget(target), fLines(lines)
{
    // This is the only placeholder a change item knows. It is filled in at construction, so Apply
    // sees the final path.
    fTarget.ReplaceExact("%USERLIBRARIES%", PackageLibraryFolder().view());
    fTarget.ReplaceChar('/', '\\');
}

void ChangeItem::Apply(InstallTransaction& transaction) const
{
    const TXString folder = PackageLibraryFolder();
    // LiesInside accepts the folder itself, but lines can only go into a file below it, hence the
    // extra comparison. The check runs before the lines are staged.
    if (fTarget == folder || !LiesInside(fTarget, folder))
        throw DownloadPackageException();
    if (!transaction.StageLines(fTarget, fLines))
        throw DownloadPackageException();
}

// The first item that fails ends the loop; changes staged before it remain with the transaction.
void ChangeItems::ApplyAll(InstallTransaction& transaction) const
{
    for (const auto& item : fItems)
        item->Apply(transaction);
}
