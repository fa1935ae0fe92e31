/*
 * Supplies the steps that the shared run calls for each earlier version. The 2008 migrator maps
 * German or English names to the current ones and converts material text files by adding columns,
 * while the later ones mostly copy folders whole. Sources are names relative to the source root,
 * destinations are full paths in the current data folder. Renames collect in the base class, so a
 * name must be registered before the copy that may need it. A failing step throws out of these
 * methods, and the run then restores the folders named by FillBackupList.
 */
#include "tools/LWVersionMigrators.h"

#include <fstream>
#include <functional>
#include <vector>
#include <iterator>

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/files/WinFile.h"
#include "core/text/ResourceStrings.h"
#include "database/tables/SQLTableList.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"

namespace {

// Common texts (list 12020): section headers and the default texture.
constexpr int16_t kTxtMigrateFavorites = 21634;
constexpr int16_t kTxtMigrateMaterials = 21635;
constexpr int16_t kTxtMigrateSettings = 21638;
constexpr int16_t kTxtMigrateCamlinker = 21639;
constexpr int16_t kTxtNone = 21588;
// Control texts (list 11529): phase names.
constexpr int16_t kCtlMigrateFavorites = 19826;
constexpr int16_t kCtlMigrateMaterials = 19827;
constexpr int16_t kCtlMigrateSettings = 19829;
constexpr int16_t kCtlMigrateCamlinker = 19830;

// For folders that are only leftovers: one that is missing or cannot be deleted does not make the
// migration fail.
void DeleteFolderIgnoringResult(const TXString& path)
{
    if (auto folder = QueryHostInterface<IFolderIdentifier>(); folder && folder->Set(path))
        folder->DeleteOnDisk();
}

// Adds the new columns to one line and ends it with CR LF. With Thickness and "0" as name and
// value, "#Name" becomes "#Name", tab, "Thickness", and "Oak" becomes "Oak", tab, "0".
void AppendLine(std::string& out, std::string_view line, const ColumnDefaults& columns)
{
    // Trailing tabs go first, so the added columns follow directly after the last filled one.
    while (!line.empty() && line.back() == '\t')
        line.remove_suffix(1);
    out.append(line);
    // A line that starts with "#" carries the column names and gets names; other lines get values.
    // Both arrays need the same length and order, or headings and values no longer match. The
    // emptiness test is needed because a line of tabs alone is empty by now.
    const LWTXStringArray& additions = (!line.empty() && line.front() == '#') ? columns.names : columns.values;
    for (size_t i = 0; i < additions.GetSize(); ++i) {
        out += '\t';
        out.append(additions.GetAt(i).view());
    }
    out += "\r\n";
}

// The favourites of 2009 to 2011: a pair (file and folder) or a folder alone.
struct FavoriteEntry {
    const char* file;    // null for a folder alone
    const char* folder;
    bool in2009;
};

// BlindFront is not in the table because MigrateFavoritesOf handles it by version after the loop.
// ImportFormat and Production are the two entries skipped for 2009.
const FavoriteEntry kFavorites[] = {
    {nullptr, "ImportFormat", false},
    {"Back.txt", "Backs", true},
    {"Case.txt", "Case", true},
    {"DocumentPresets.txt", "DocumentPresets", true},
    {"Door.txt", "Doors", true},
    {"Drawer.txt", "Drawers", true},
    {nullptr, "FillProfile", true},
    {"FinishedShelf.txt", "FinishedShelves", true},
    {nullptr, "FrameProfile", true},
    {nullptr, "FrameSets", true},
    {"FrontDesign.txt", "FrontDesigns", true},
    {"FrontDesignPresets.txt", "FrontDesignPresets", true},
    {"Main.txt", "Main", true},
    {"Material.txt", "Materials", true},
    {"MiscPartMaterial.txt", "MiscPartMaterials", true},
    {"Plinth.txt", "Plinths", true},
    {nullptr, "Polygons", true},
    {"Scribes.txt", "Scribes", true},
    {nullptr, "Title Block", true},
    {nullptr, "Production", false},
};

// 2009 had no blind-front favourites: they are made from the door favourites.
void MigrateFavoritesOf(LWResourcesMigrator& migrator, bool is2009, const std::function<void(int16_t)>& advance)
{
    // The file goes through CopyFile and the folder through CopyFolderIfExists, so a missing
    // folder is passed over while a failed file copy ends the run. The meter comes in as a
    // function because AdvanceMeter is protected and this is no member.
    auto pair = [&](const TXString& fromFile, const TXString& fromFolder, const TXString& toFile, const TXString& toFolder) {
        advance(1);
        migrator.CopyFile(GetFavoritesSubPath(fromFile), GetFavoritesFilePath(toFile));
        migrator.CopyFolderIfExists(GetFavoritesSubPath(fromFolder), GetFavoritesFilePath(toFolder), true);
    };
    for (const FavoriteEntry& entry : kFavorites) {
        // The flag excludes entries for 2009 only; a 2010 or 2011 run takes the whole table.
        if (is2009 && !entry.in2009)
            continue;
        if (entry.file)
            pair(entry.file, entry.folder, entry.file, entry.folder);
        else
            migrator.CopyFolderIfExists(GetFavoritesSubPath(entry.folder), GetFavoritesFilePath(entry.folder), true);
    }
    if (is2009)
        pair("Door.txt", "Doors", "BlindFront.txt", "BlindFronts");
    else
        pair("BlindFront.txt", "BlindFronts", "BlindFront.txt", "BlindFronts");
}

// The folders of the current data folder a 2009 to 2011 run writes into.
void FillDataFolders(LWTXStringArray& list, bool withCamlinker)
{
    // A folder that a step overwrites has to be in this list, because only listed folders are
    // backed up and put back. Camlinker is included for the migrator whose step replaces that
    // folder.
    if (withCamlinker)
        list.Append(GetCamlinkerFilePath(TXString()));
    list.Append(GetFavoritesFilePath(TXString()));
    list.Append(GetSettingsFilePath(TXString()));
    list.Append(GetConfigurationsFilePath(TXString()));
}

}  // namespace

// Accepts CR, LF and CR LF as line ends, even mixed in one text, and writes CR LF throughout.
// Blank lines are dropped, and an empty source gives an empty result.
std::string ConvertMaterialText(std::string_view source, const ColumnDefaults& columns)
{
    std::string out;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find_first_of("\r\n", start);
        // A last line without a line end is still converted and gets one.
        if (end == std::string_view::npos)
            end = source.size();
        const std::string_view line = source.substr(start, end - start);
        if (!line.empty())
            AppendLine(out, line, columns);
        // Start now stands on the line end or at the end of the text. The steps below move past
        // one line end, so the loop always gets further.
        start = end;
        if (start < source.size() && source[start] == '\r') {
            ++start;
            if (start < source.size() && source[start] == '\n')
                ++start;
        } else if (start < source.size()) {
            ++start;
        }
    }
    return out;
}

// 2008 ------------------------------------------------------------------------------------------------

void LWResources2008Migrator::MigrateCamlinker()
{
    BeginSection(kTxtMigrateCamlinker, kCtlMigrateCamlinker);
    AdvanceMeter(1);
    const TXString camlinker = GetCamlinkerFilePath(TXString());
    // The file takes on its current name here, from the singular to the plural form.
    CopyFile("PartOrigin.txt", camlinker + "PartOrigins.txt");
    // These three folders may be missing or fail to copy without ending the run; NC Export below
    // may not.
    CopyFolderTolerant("PartOrigins", camlinker + "PartOrigins", true);
    CopyFolderTolerant("NC Makros", camlinker + "NC Makros", true);
    CopyFolderTolerant("NC Deririd", camlinker + "NC Deririd", true);
    CopyFolder("NC Export", camlinker + "NC Export", true);
    const TXString filenames = camlinker + "NC Export" + "\\" + "NC Filenames";
    // Has to come after the copy of NC Export, which removes an existing destination folder first
    // and would take this subfolder with it.
    CreateFolderChecked(filenames);
    CopyFile("NC Filenames.txt", filenames + "\\" + "NC Filenames.txt");
    DeleteFolderIgnoringResult(camlinker + "NC Deririd");
}

// Uses the data folder's materials folder as a workplace: it is filled with a copy of the
// GetMaterialsFilePath folder, the converted 2008 files are written over that, the tables are
// imported from it, and then it is deleted.
void LWResources2008Migrator::MigrateMaterials()
{
    BeginSection(kTxtMigrateMaterials, kCtlMigrateMaterials);
    AdvanceMeter(1);
    const TXString target = GetDataMaterialsFilePath(TXString());
    auto resources = QueryHostInterface<IFolderIdentifier>();
    if (!resources)
        CheckResult(kFilingResult::kUnknownError);
    resources->Set(GetMaterialsFilePath(TXString()));
    CheckResult(resources->DuplicateOnDiskAs(target, true));
    ConvertMaterialFiles(target);
    // Takes the data folder and not the target, because the import adds "Materials\" itself.
    MigrateMaterialTables(GetDataFolder());
    // Must stay behind the import, which reads its text files from this folder. A failed delete
    // does not undo a successful migration.
    DeleteFolderIgnoringResult(target);
}

void LWResources2008Migrator::ConvertMaterialFiles(const TXString& target)
{
    // Conversions ask for the German name first, and the second name is tried when that file is
    // missing. An installation with "Edges.txt" is thus found through "Kanten.txt" and written as
    // "EdgeBandings.txt".
    AddRename("Platten.txt", "Boards.txt");
    AddRename("Furniere.txt", "Coverings.txt");
    AddRename("Beschichtungen.txt", "Finishings.txt");
    AddRename("Kanten.txt", "Edges.txt");
    const TXString none = GetCommonString(kTxtNone);
    struct Conversion {
        const char* source;
        const char* destination;
        ColumnDefaults columns;
    };
    // Names and values pair up by position: lines from "Furniere.txt" get "0" under Thickness and
    // the common "none" text under Texture. For "Kanten.txt" the order is Texture, then Width.
    const Conversion conversions[] = {
        {"Platten.txt", "Boards.txt", {{"Texture"}, {none}}},
        {"Furniere.txt", "Coverings.txt", {{"Thickness", "Texture"}, {"0", none}}},
        {"Beschichtungen.txt", "Finishings.txt", {{"Texture"}, {none}}},
        {"Kanten.txt", "EdgeBandings.txt", {{"Texture", "Width"}, {none, "0"}}},
    };
    for (const Conversion& conversion : conversions) {
        AdvanceMeter(1);
        ConvertMaterialFile(conversion.source, target + conversion.destination, conversion.columns);
    }
}

void LWResources2008Migrator::ConvertMaterialFile(const TXString& source, const TXString& destination,
                                                  const ColumnDefaults& columns)
{
    auto file = QueryHostInterface<IFileIdentifier>();
    if (!file)
        CheckResult(kFilingResult::kUnknownError);
    // The false answer needs no test of its own: the identifier then points at a file that is not
    // there, the stream does not open, and the check below reports it as not found.
    LocateSourceFile(*file, source);
    // The streams close themselves when a failing step throws on.
    std::ifstream in(NativePath::ToNative(file->GetFullPath()), std::ios::binary);
    CheckResult(in ? kFilingResult::kOK : kFilingResult::kFileNotFound);
    SetTopText(GetFileName(destination));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal here and does not set bad(); only a real read error
    // does, and it must not pass for a short file.
    CheckResult(in.bad() ? kFilingResult::kUnknownError : kFilingResult::kOK);
    // The converted file replaces its target only when written whole.
    ReplacementFile out(destination);
    // The source has been read completely by now, so an unreadable source ends the step before the
    // replacement is opened.
    CheckResult(out.IsOpen() ? kFilingResult::kOK : kFilingResult::kAccessDenied);
    const std::string converted = ConvertMaterialText(text, columns);
    out.Write(converted.data(), int32_t(converted.size()));
    // Commit is the point where the new file takes effect, so its failure has to end the run; the
    // table import would otherwise read a file without the added columns.
    CheckResult(out.Commit() ? kFilingResult::kOK : kFilingResult::kDiskFull);
}

void LWResources2008Migrator::MigrateFavorites()
{
    BeginSection(kTxtMigrateFavorites, kCtlMigrateFavorites);
    // The first name is the German one looked up in the source root, the alternative is tried when
    // that is missing, and the last is the current name below the favourites folder.
    struct Copy {
        const char* from;
        const char* alternative;  // null: no other name
        const char* to;
        bool folder;
        bool tolerant;
    };
    // Fifteen groups; within a group the file goes before the folder.
    const std::vector<std::vector<Copy>> groups = {
        {{"Rueckwand.txt", "Back.txt", "Back.txt", false, false}, {"Rueckwand", "Back", "Backs", true, false}},
        {{"Schublade.txt", "Drawer.txt", "Drawer.txt", false, false}, {"Schubladen", "Drawers", "Drawers", true, false}},
        {{"FrontenAufteilung.txt", "FrontDesign.txt", "FrontDesign.txt", false, false},
         {"FrontenAufteilung", "FrontDesign", "FrontDesigns", true, false}},
        {{"Tueren.txt", "Doors.txt", "Door.txt", false, false}, {"Fronten", "Door", "Doors", true, false}},
        {{"Sockel.txt", "Plinth.txt", "Plinth.txt", false, false}, {"Sockel", "Plinth", "Plinths", true, false}},
        {{"Blenden.txt", "Cappings.txt", "Scribes.txt", false, false}, {"Blenden", "Cappings", "Scribes", true, false}},
        {{"Deckel.txt", "Lid.txt", "FinishedShelf.txt", false, false}, {"Deckel", "Lid", "FinishedShelves", true, false}},
        {{"FrontenAufteilungVorgaben.txt", "FrontEditPreferences.txt", "FrontDesignPreset.txt", false, false},
         {"FrontenAufteilungVorgaben", "FrontEditPreferences", "FrontDesignPresets", true, false}},
        {{"DokumentVorgaben.txt", "DocumentPresets.txt", "DocumentPresets.txt", false, false},
         {"DokumentVorgaben", "DocumentPresets", "DocumentPresets", true, false}},
        {{"FillProfil", "PanelMoulding", "FillProfile", true, false},
         {"RahmenProfil", "FrameMoulding", "FrameProfile", true, false}},
        {{"Innen.txt", "Interior.txt", "Case.txt", false, false}, {"InnenVorgaben", "Interior", "Case", true, false}},
        {{"Main.txt", nullptr, "Main.txt", false, false}, {"Main", nullptr, "Main", true, false}},
        {{"Material.txt", nullptr, "Material.txt", false, false}, {"MaterialVorgaben", "MaterialDefaults", "Materials", true, false}},
        {{"FreiTeilVorgabe.txt", "MiscPartDefault.txt", "MiscPartMaterial.txt", false, false},
         {"StkLstVorgaben", "CutListDefaults", "MiscPartMaterials", true, false}},
        {{"PolyVorgaben", "PolySets", "Polygons", true, false},
         {"Plankopf", nullptr, "Title Block", true, true},
         {"ImportFormat", nullptr, "ImportFormat", true, true}},
    };
    // Each group moves the meter once, and the copy methods add a step for each item, so a group
    // with a file and a folder counts three.
    for (const auto& group : groups) {
        AdvanceMeter(1);
        for (const Copy& copy : group) {
            // Registered before the group's copies, since the source lookup searches the renames
            // at the moment of the copy. File and folder need a rename each, because whole names
            // are compared.
            if (copy.alternative)
                AddRename(copy.from, copy.alternative);
        }
        for (const Copy& copy : group) {
            const TXString destination = GetFavoritesFilePath(copy.to);
            // Tolerance applies to folders only: a file marked tolerant would still go through
            // CopyFile and could end the run. Title Block and ImportFormat are the two tolerant
            // entries.
            if (!copy.folder)
                CopyFile(copy.from, destination);
            else if (copy.tolerant)
                CopyFolderTolerant(copy.from, destination, true);
            else
                CopyFolder(copy.from, destination, true);
        }
    }
}

void LWResources2008Migrator::MigrateSettings()
{
    BeginSection(kTxtMigrateSettings, kCtlMigrateSettings);
    AdvanceMeter(1);
    // Renames here stand directly before the copy that uses them; moved behind it, an installation
    // with the English folder name would not be found.
    AddRename("Kostenstellen", "Cost Centers");
    CopyFolder("Kostenstellen", GetSettingsFilePath("Cost Centers"), true);
    AdvanceMeter(1);
    AddRename("Virtuelle Baugruppen", "Virtual Unit Groups");
    CopyFolder("Virtuelle Baugruppen", GetSettingsFilePath("Virtual Unit Groups"), true);
    AdvanceMeter(1);
    // This file has no second source name, only a new name at the destination.
    CopyFile("KAPreferences.txt", GetSettingsFilePath("WorkshopPreferences.txt"));
    AdvanceMeter(1);
    AddRename("EigeneBaugruppen", "CustomUnitGroups");
    // The destination name matches neither source name: both variants end up in CustomComponents.
    CopyFolder("EigeneBaugruppen", GetSettingsFilePath("CustomComponents"), true);
}

// 2009 ------------------------------------------------------------------------------------------------

void LWResources2009Migrator::FillBackupList(LWTXStringArray& list) { FillDataFolders(list, false); }

void LWResources2009Migrator::MigrateMaterials()
{
    BeginSection(kTxtMigrateMaterials, kCtlMigrateMaterials);
    // Imports straight from the source root. Unlike 2008, no text conversion and no work folder
    // come first.
    MigrateMaterialTables(GetSourceRoot());
}

void LWResources2009Migrator::MigrateFavorites()
{
    BeginSection(kTxtMigrateFavorites, kCtlMigrateFavorites);
    // The lambda is made inside a member so that it may call the protected AdvanceMeter on behalf
    // of the free function.
    MigrateFavoritesOf(*this, true, [this](int16_t steps) { AdvanceMeter(steps); });
}

void LWResources2009Migrator::MigrateSettings()
{
    AdvanceMeter(1);
    // The empty names stand for the whole settings folder. CopyFolder removes the current one
    // first, so its earlier content survives only in the backup.
    CopyFolder(GetSettingsSubPath(TXString()), GetSettingsFilePath(TXString()), true);
}

// There is nothing else to carry over for 2009; the slot only moves the meter.
void LWResources2009Migrator::MigrateOther() { AdvanceMeter(1); }

// 2010 and 2011 ---------------------------------------------------------------------------------------

void LWResources2010Migrator::FillBackupList(LWTXStringArray& list) { FillDataFolders(list, true); }

void LWResources2010Migrator::MigrateCamlinker()
{
    CopyFolder(GetCamlinkerSubPath(TXString()), GetCamlinkerFilePath(TXString()), true);
    // The earlier installation's own NC definitions are not carried over.
    DeleteFolderIgnoringResult(GetCamlinkerFilePath("NC Deririd"));
}

// Hands the material tables to SQLTableList with the source root, so neither the text conversion
// of 2008 nor MigrateMaterialTables takes part.
void LWResources2010Migrator::MigrateMaterials()
{
    BeginSection(kTxtMigrateMaterials, kCtlMigrateMaterials);
    SQLTableList tables;
    tables.AddMaterialTables();
    tables.UpdateFromLastVersion(GetSourceRoot());
}

void LWResources2010Migrator::MigrateFavorites()
{
    BeginSection(kTxtMigrateFavorites, kCtlMigrateFavorites);
    // Passing false takes in ImportFormat and Production and copies the blind-front favourites
    // from their own files.
    MigrateFavoritesOf(*this, false, [this](int16_t steps) { AdvanceMeter(steps); });
}

void LWResources2010Migrator::MigrateSettings()
{
    AdvanceMeter(1);
    // Replaces the settings folder whole, which is why FillDataFolders lists it for the backup.
    CopyFolder(GetSettingsSubPath(TXString()), GetSettingsFilePath(TXString()), true);
}

void LWResources2010Migrator::MigrateKeyValueStore()
{
    // A list of its own with this single table, so the material tables handled earlier in the run
    // are not updated a second time.
    SQLTableList tables;
    tables.AppendTable("keyvaluestore");
    tables.UpdateFromLastVersion(GetSourceRoot());
}
