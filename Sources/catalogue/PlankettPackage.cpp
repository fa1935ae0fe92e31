// The catalogue package built from the resource infos of a drawing: list, data and spec files, library
// files per type and supplier, and the package description the installer reads.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/PlankettResourceInfos.h"
#include "catalogue/SpecLists.h"
#include "database/tables/Plankett.h"
#include "core/files/FileOperations.h"
#include "core/settings/HostInformation.h"
#include "core/files/LWLogger.h"
#include "core/files/WinFile.h"
#include "database/tables/FrontInsertables.h"
#include "database/tables/SQLiteSalesTable.h"
#include "dialogs/VWProgressDialog.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/IXMLFile.h"
#include "shop/InstallItems.h"
#include "database/tables/CountertopInsertables.h"

namespace {

constexpr long kNone = -999999;
const char* const kDestination = "%USERLIBRARIES%/%TYPE%/%SUPPLIER%/";

TXString Number(double value)
{
    // "%lf" writes every digit before the point: a large value needs more than any fixed buffer holds.
    std::string text(size_t(std::snprintf(nullptr, 0, "%lf", value)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%lf", value);
    return TXString(text);
}

TXString Decimal(long value)
{
    TXString text;
    text << value;
    return text;
}

// Tab, CR and LF would split a row of a tab-separated file.
TXString Field(TXString text)
{
    text.ReplaceChar('\t', ' ');
    text.ReplaceChar('\r', ' ');
    text.ReplaceChar('\n', ' ');
    return text;
}

TXString SqlTextOrEmpty(const TXString& text)
{
    return text.IsEmpty() ? TXString("''") : Field(text);
}

TXString SpecText(const TXString& table, const TXString& columns, const TXString& indexes)
{
    return "tablename:" + table + "\r\ncolumns:" + columns + "\r\nindexes:" + indexes;
}

struct FlavourTable {
    long flavour;
    const char* shortName;
    TXString mainSpec;
    TXString salesSpec;
};

// The catalogue tables of the three flavours, in the order their files are written.
std::vector<FlavourTable> FlavourTables()
{
    Plankett plankett;
    FrontInsertables front;
    CountertopInsertables countertop;
    return {
        {3, "PL", plankett.BuildMainSpecText(), plankett.BuildSalesSpecText()},
        {1, "FI", front.BuildMainSpecText(), front.BuildSalesSpecText()},
        {2, "CTI", countertop.BuildMainSpecText(), countertop.BuildSalesSpecText()},
    };
}

ShopNodeAttributes ForLanguage(const TXString& language)
{
    ShopNodeAttributes attributes;
    attributes.SetLanguage(language);
    return attributes;
}

// False when the file could not be written whole.
bool WriteTextFile(const TXString& folder, const TXString& name, const TXString& text)
{
    const TXString path = folder + "\\" + name;
    if (FileExists(path))
        return true;
    ReplacementFile file(path);
    file.Write(text + "\r\n");
    if (file.Commit())
        return true;
    LWLogger::Instance().AddMessage("The file could not be written " + file.GetErrorText());
    return false;
}

class PackageBuilder {
public:
    PackageBuilder(const std::vector<PlankettResourceInfo>& records, const LWTXStringArray& languages,
                   const TXString& folder)
        : fRecords(records), fLanguages(languages), fFolder(folder), fName(GetDocumentFileTitle()),
          fDrawingFile(GetDocumentFileName())
    {
    }

    // False when any file of the package could not be written.
    bool Build()
    {
        VWProgressDialog progress;
        progress.Open("Creating Archive...");
        const TXString first = fLanguages.GetSize() > 0 ? fLanguages[0] : TXString();
        SpecIdList types0, suppliers0;
        Collect(first, types0, suppliers0);
        const long steps = static_cast<long>(types0.GetCount()) * suppliers0.GetCount() *
                           static_cast<long>(fLanguages.GetSize());
        progress.SetMeterMaximum(static_cast<int16_t>(steps > 32767 ? 32767 : steps));
        progress.SetBottomText(first);
        progress.SetMiddleText(TXString());
        progress.SetTopText(TXString());
        progress.SetCanCancel(false);

        XMLElement root("package");
        root.SetAttribute("version", "1.0");
        InstallItems lists;
        for (size_t i = 0; i < fLanguages.GetSize(); ++i) {
            SpecIdList types, suppliers;
            Collect(fLanguages[i], types, suppliers);
            WriteSpecListFiles("types", "types", types, lists, fLanguages[i]);
            WriteSpecListFiles("suppliers", "supplier", suppliers, lists, fLanguages[i]);
        }
        WriteInstallNode(root, lists, kNone, kNone);

        for (int32_t t = 0; t < types0.GetCount(); ++t)
            for (int32_t s = 0; s < suppliers0.GetCount(); ++s)
                for (size_t l = 0; l < fLanguages.GetSize(); ++l) {
                    const TXString& language = fLanguages[l];
                    SpecIdList types, suppliers;
                    Collect(language, types, suppliers);
                    TXString typeName, supplierName;
                    types.Lookup(types0.GetKeyAt(t), typeName);
                    suppliers.Lookup(suppliers0.GetKeyAt(s), supplierName);
                    progress.SetBottomText("Language: " + language);
                    progress.SetTopText("Supplier: " + supplierName + " / " + "Type: " + typeName);
                    progress.AdvanceMeterAndRefresh(1);
                    WriteCombination(root, types0.GetKeyAt(t), suppliers0.GetKeyAt(s), language);
                }

        auto file = QueryHostInterface<IFileIdentifier>();
        auto xml = QueryHostInterface<IXMLFile>();
        if (!file || !xml || !file->Set(fFolder + "\\" + fName + ".xml") || xml->WriteFile(*file, root) != 0)
            fWritten = false;
        progress.Close();
        return fWritten;
    }

private:
    // Every type and supplier id of the records (any language), named from the lists of the language.
    void Collect(const TXString& language, SpecIdList& types, SpecIdList& suppliers) const
    {
        SpecIdList allTypes, allSuppliers;
        GetSymbolTypes(allTypes, language);
        GetSuppliers(allSuppliers, language);
        for (const PlankettResourceInfo& r : fRecords) {
            TXString name;
            if (types.Find(r.type) < 0) {
                allTypes.Lookup(r.type, name);
                types.Add(r.type, name);
            }
            name.Clear();
            if (suppliers.Find(r.supplier) < 0) {
                allSuppliers.Lookup(r.supplier, name);
                suppliers.Add(r.supplier, name);
            }
        }
    }

    TXString Item(const TXString& file) const { return fName + "/" + file; }

    void Write(const TXString& name, const TXString& text)
    {
        if (!WriteTextFile(fFolder, name, text))
            fWritten = false;
    }

    void WriteSpecListFiles(const char* table, const char* shortName, const SpecIdList& list, InstallItems& items,
                            const TXString& language)
    {
        TXString rows;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (!list.GetValueAt(i).IsEmpty())
                rows << Decimal(list.GetKeyAt(i)) << "\t" << Field(list.GetValueAt(i)) << "\r\n";
        if (rows.IsEmpty())
            return;
        const TXString data = fName + "_" + shortName + language + ".txt";
        const TXString spec = fName + "_" + shortName + "Spec" + language + ".txt";
        Write(data, rows);
        Write(spec, SpecText(table, "id|NUMERIC\tname|TEXT", "id|UNIQUE"));
        items.Append(std::make_unique<DBImportInstallItem>(Item(data), Item(spec), ForLanguage(language)));
    }

    void WriteCombination(XMLElement& root, long type, long supplier, const TXString& language)
    {
        InstallItems items;
        for (const FlavourTable& table : FlavourTables())
            WriteFlavourFiles(table, items, type, supplier, language);
        if (items.IsEmpty())
            return;
        const TXString library = "T" + Decimal(type) + "S" + Decimal(supplier) + "_" + fDrawingFile;
        const TXString libraryPath = fFolder + "\\" + library;
        auto documentFolder = QueryHostInterface<IFolderIdentifier>();
        if (documentFolder && GetDocumentFolder(*documentFolder) &&
            !CopyFileContents(documentFolder->GetFullPath() + "empty.vwx", libraryPath))
            fWritten = false;
        ExportResources(libraryPath, type, supplier);
        items.Append(std::make_unique<FileInstallItem>(Item(library), kDestination + fDrawingFile,
                                                       ForLanguage(language)));
        WriteInstallNode(root, items, type, supplier);
    }

    void WriteFlavourFiles(const FlavourTable& table, InstallItems& items, long type, long supplier,
                           const TXString& language)
    {
        TXString tech, sales, attributes;
        for (const PlankettResourceInfo& r : fRecords)
            if (r.language == language && r.type == type && r.supplier == supplier && r.flavour == table.flavour)
                r.AppendRows(tech, sales, attributes);
        const TXString prefix = "F" + Decimal(table.flavour) + "T" + Decimal(type) + "S" + Decimal(supplier) + "_" +
                                fName + "_";
        const ShopNodeAttributes marks = ForLanguage(language);
        if (!tech.IsEmpty()) {
            const TXString data = prefix + table.shortName + language + ".txt";
            const TXString spec = prefix + table.shortName + "TechSpec" + language + ".txt";
            Write(data, tech);
            Write(spec, table.mainSpec);
            items.Append(std::make_unique<DBImportInstallItem>(Item(data), Item(spec), marks));
        }
        if (!sales.IsEmpty()) {
            const TXString data = prefix + table.shortName + "Sales" + language + ".txt";
            const TXString spec = prefix + table.shortName + "SalesSpec" + language + ".txt";
            Write(data, sales);
            Write(spec, table.salesSpec);
            items.Append(std::make_unique<DBImportInstallItem>(Item(data), Item(spec), marks));
        }
        if (!attributes.IsEmpty()) {
            AttributeSpec spec(type, language);
            spec.Load();
            TXString text;
            spec.AppendHeader(text);
            const TXString file = prefix + "attributes" + language + ".lwx";
            Write(file, text + attributes);
            items.Append(std::make_unique<FileInstallItem>(Item(file), kDestination + file, marks));
        }
    }

    void ExportResources(const TXString& libraryPath, long type, long supplier)
    {
        IHostDocument& doc = Host().Document();
        IHostResources& resources = Host().Resources();
        for (const PlankettResourceInfo& r : fRecords) {
            if (r.type != type || r.supplier != supplier)
                continue;
            for (const TXString& name : {r.name, r.name + "-S"})
                if (MCObjectHandle h = doc.GetNamedObject(name); h && !resources.ExportResourceToFile(h, libraryPath))
                    fWritten = false;
        }
    }

    static void WriteInstallNode(XMLElement& parent, const InstallItems& items, long type, long supplier)
    {
        XMLElement& install = parent.AddChild("install");
        if (type != kNone)
            install.SetAttribute("type", Decimal(type));
        if (supplier != kNone)
            install.SetAttribute("supplier", Decimal(supplier));
        items.WriteAllToXML(install);
    }

    const std::vector<PlankettResourceInfo>& fRecords;
    const LWTXStringArray& fLanguages;
    TXString fFolder;
    TXString fName;
    TXString fDrawingFile;
    bool fWritten = true;
};

}  // namespace

void ResourceSalesInfo::AppendRow(TXString& text) const
{
    text << "\t" << SqlTextOrEmpty(description) << "\t" << Number(cost) << "\t" << Number(markup) << "\t"
         << Number(waste) << "\t" << Field(unit) << "\t" << Number(amountPerUnit) << "\t" << SqlTextOrEmpty(supplier)
         << "\t" << SqlTextOrEmpty(supplierID) << "\r\n";
}

void FrontInsertableInfo::AppendRow(TXString& text) const
{
    text << "\t" << Number(minHeight) << "\t" << Number(minWidth) << "\t" << Number(minDepth) << "\t"
         << Number(lowerInset) << "\t" << Number(upperInset) << "\t" << (hasBack ? "1" : "0") << "\r\n";
}

void PlankettResourceInfo::AppendRows(TXString& tech, TXString& salesRows, TXString& attributeRows) const
{
    const TXString id = Field(name);
    tech << id << "\t" << Decimal(supplier) << "\t" << Decimal(type);
    if (flavour == 1)
        front.AppendRow(tech);
    else
        tech << "\n";
    salesRows << id;
    sales.AppendRow(salesRows);
    attributeRows << id;
    for (size_t i = 0; i < attributes.GetSize(); ++i)
        attributeRows << "\t" << Field(attributes[i]);
    attributeRows << "\r\n";
}

TXString PlankettResourceInfos::GetPackageFolder()
{
    auto folder = QueryHostInterface<IFolderIdentifier>();
    const TXString name = GetDocumentFileTitle();
    if (!folder || !GetDocumentFolder(*folder) || name.IsEmpty() || name == "." || name == ".." ||
        name.Find('\\') != TXString::npos || name.Find('/') != TXString::npos)
        return TXString();
    return folder->GetFullPath() + name;
}

bool PlankettResourceInfos::CreateArchive()
{
    // Only the folder named after the drawing beside it is ever replaced.
    const TXString folder = GetPackageFolder();
    if (folder.IsEmpty())
        return false;
    // Built in a fresh folder beside it and put in place only when whole, so a failed build leaves the
    // earlier package as it was.
    TXString fileName, parent;
    SplitPath(folder, fileName, parent);
    const TXString building = parent + "." + fileName + ".lwtmp-package";
    const TXString earlier = parent + "." + fileName + ".lwtmp-earlier";
    for (const TXString& stale : {building, earlier})
        if (FolderExists(stale))
            DeleteFolderOnDisk(stale);
    bool ok = CreateFolderPath(building) && PackageBuilder(fRecords, fLanguages, building).Build();
    if (ok && FolderExists(folder)) {
        MoveFileTo(folder, earlier);
        ok = !FolderExists(folder);
    }
    if (ok) {
        MoveFileTo(building, folder);
        ok = FolderExists(folder) && !FolderExists(building);
        if (!ok)
            MoveFileTo(earlier, folder);
    }
    for (const TXString& rest : {building, earlier})
        if (FolderExists(rest))
            DeleteFolderOnDisk(rest);
    if (!ok)
        LWLogger::Instance().AddMessage("The catalogue package <" + folder + "> could not be written");
    return ok;
}
