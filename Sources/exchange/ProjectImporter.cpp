/*
 * Reads an XML project file and passes the values it recognises to a job data writer. The path
 * runs from the file dialog or a given path through ReadFile to ReadRoot, which walks the element
 * tree down to project, delivery, customer and line items; unknown elements are skipped. The
 * writer must be set before reading, since without one the values are dropped. The functions at
 * the end pair an importer with a writer, and the two that work on the document save it after a
 * successful read. The position count runs on across reads, so each import uses a new importer.
 */
#include "exchange/ProjectImporter.h"

#include <cstddef>

#include "core/settings/DialogPreferences.h"
#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "exchange/JobDataWriters.h"
#include "sdk/CharSets.h"
#include "sdk/IFileChooser.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IXMLFile.h"

namespace {

constexpr const char* kSettingsFile = "ProjectImporter.txt";
enum : int16_t { kTextChooseFile = 19683, kTextXMLFiles = 19684 };

// An element's text in the host character set, as the job record stores it.
TXString HostValue(const XMLElement& element)
{
    // For example, an ü changes from byte 0xFC to 0x9F.
    return TXString(charsets::Cp1252ToMacRoman(element.value.view()));
}

}  // namespace

bool ProjectImporter::ImportWithFileDialog()
{
    const auto folder = QueryHostInterface<IFolderIdentifier>();
    const auto chooser = QueryHostInterface<IFileChooser>();
    const auto file = QueryHostInterface<IFileIdentifier>();
    // The chooser and the file are indispensable; the folder merely supplies the starting place,
    // so the import goes on without it.
    if (!chooser || !file)
        return false;
    if (folder)
        ReadLastFolder(*folder);
    chooser->SetTitle(GetControlString(kTextChooseFile));
    chooser->AddFilter(TXStringArray{"xml"}, GetControlString(kTextXMLFiles));
    chooser->FinishFilters();
    // The remembered folder may have been removed or renamed since the last import; the dialog
    // then opens without a default folder.
    if (folder && folder->IsSet() && folder->ExistsOnDisk())
        chooser->SetDefaultFolder(*folder);
    size_t count = 0;
    if (!chooser->RunOpenDialog() || !chooser->GetSelectedFileCount(count) || count == 0)
        return false;
    // Index 0: if several files were selected, the first is the one imported.
    if (!chooser->GetSelectedFile(0, *file))
        return false;
    // The folder is remembered even when the file turns out unreadable.
    SaveLastFile(*file);
    return ReadFile(*file);
}

bool ProjectImporter::ReadFile(const IFileIdentifier& file)
{
    const auto xml = QueryHostInterface<IXMLFile>();
    XMLElement root;
    // Any result but 0 counts as a failure. ReadRoot is not reached then, so the writer has
    // received nothing from this file.
    if (!xml || xml->ReadFile(file, root) != 0)
        return false;
    ReadRoot(root);
    return true;
}

// The root's own name is not checked: a document of another kind passes through without a value
// and ReadFile still returns true. Children are handled in document order.
void ProjectImporter::ReadRoot(const XMLElement& root)
{
    // Every version is read alike.
    (void)root.GetAttribute("version");
    for (const XMLElement& child : root.children) {
        if (child.name == "PROJECT_HEADER")
            ReadProjectHeader(child);
        else if (child.name == "PROJECT_ITEM_LIST")
            ReadProjectItemList(child);
    }
}

void ProjectImporter::ReadLastFolder(IFolderIdentifier& folder)
{
    DialogPreferencesReader reader(kSettingsFile);
    const TXString path = reader.GetText("Path", TXString());
    // With no saved path the folder stays as it was, and the caller's IsSet check decides whether
    // the dialog gets a default folder.
    if (!path.IsEmpty())
        folder.Set(path);
}

void ProjectImporter::SaveLastFile(const IFileIdentifier& file)
{
    // Stays empty when the folder cannot be determined; ReadLastFolder takes an empty path as none
    // saved.
    TXString folderPath;
    if (const auto folder = QueryHostInterface<IFolderIdentifier>(); folder && file.GetFolder(*folder))
        folderPath = folder->GetFullPath();
    DialogPreferencesWriter writer(kSettingsFile, true);
    writer.SetText("Path", folderPath);
    writer.SetText("File", file.GetFileName());
}

void ProjectImporter::ReadProjectHeader(const XMLElement& element)
{
    for (const XMLElement& child : element.children) {
        if (child.name == "PROJECT_INFO")
            ReadProjectInfo(child);
        else if (child.name == "CUSTOMER")
            ReadCustomer(child);
    }
}

void ProjectImporter::ReadProjectInfo(const XMLElement& element)
{
    if (!fWriter)
        return;
    for (const XMLElement& child : element.children) {
        // The name DELIVERY_DATE occurs on two levels: here it encloses date, year and week, and
        // inside it an element of the same name holds the date itself. Without this branch the
        // outer element would never be opened.
        if (child.name == "DELIVERY_DATE") {
            // A container: its own text is not a value.
            ReadDeliveryDate(child);
            continue;
        }
        const TXString value = HostValue(child);
        if (child.name == "PROJECT_ID")
            fWriter->SetProjectID(value);
        else if (child.name == "BUILDING")
            fWriter->SetProjectConstruction(value);
        else if (child.name == "COMMISSION")
            fWriter->SetProjectCommission(value);
        else if (child.name == "SALESREP")
            fWriter->SetAdministrator(value);
    }
}

// Expects the enclosing element, not the inner one of the same name. Date, year and week are
// passed on separately as text; none is derived from another, so a missing one is not set here.
void ProjectImporter::ReadDeliveryDate(const XMLElement& element)
{
    if (!fWriter)
        return;
    for (const XMLElement& child : element.children) {
        const TXString value = HostValue(child);
        if (child.name == "DELIVERY_DATE")
            fWriter->SetDeliveryDate(value);
        else if (child.name == "DELIVERY_YEAR")
            fWriter->SetDeliveryYear(value);
        else if (child.name == "DELIVERY_WEEK")
            fWriter->SetDeliveryWeek(value);
    }
}

// Each element found is passed on by itself, in document order; one that is absent causes no call,
// so the writer keeps whatever it holds for that field.
void ProjectImporter::ReadCustomer(const XMLElement& element)
{
    if (!fWriter)
        return;
    for (const XMLElement& child : element.children) {
        const TXString value = HostValue(child);
        if (child.name == "CUSTOMER_ID")
            fWriter->SetCustomerNumber(value);
        else if (child.name == "COMPANY")
            fWriter->SetCompany(value);
        else if (child.name == "FIRSTNAME")
            fWriter->SetFirstName(value);
        else if (child.name == "LASTNAME")
            fWriter->SetLastName(value);
        else if (child.name == "STREET")
            fWriter->SetStreetName(value);
        else if (child.name == "POSTAL_CODE")
            fWriter->SetPostalCode(value);
        else if (child.name == "CITY")
            fWriter->SetCity(value);
        else if (child.name == "SALUTATION")
            fWriter->SetTitle(value);
    }
}

// Other elements between the items are ignored and do not count as positions.
void ProjectImporter::ReadProjectItemList(const XMLElement& element)
{
    for (const XMLElement& child : element.children)
        if (child.name == "PROJECT_ITEM")
            ReadProjectItem(child);
}

void ProjectImporter::ReadProjectItem(const XMLElement& element)
{
    if (!fWriter)
        return;
    // Positions are counted in 16 bits.
    if (fPositions == kMaxJobPositions) {
        // Logs once: item 32768 finds the count at 32767, writes the message and raises the count
        // to 32768. It then returns below, as do all later items, which no longer meet the
        // equality and add no further message.
        LWLogger::Instance().AddMessage("Project items beyond 32767 were not imported");
        ++fPositions;
    }
    if (fPositions > kMaxJobPositions)
        return;
    // A new position for each item, so a missing quantity or description is not carried over from
    // the item before.
    JobPosition position;
    for (const XMLElement& child : element.children) {
        // These three setters get the element's text as it was read, while the header's values go
        // through HostValue first.
        if (child.name == "LINE_ITEM_ID")
            position.SetNumberConverted(child.value.c_str());
        else if (child.name == "QUANTITY")
            position.SetQuantityConverted(child.value.c_str());
        else if (child.name == "DESCRIPTION")
            position.SetDescriptionConverted(child.value.c_str());
    }
    // Counts every item handed over, even one without any recognised child.
    ++fPositions;
    fWriter->AddPosition(position);
}

// Nothing is saved here: the values stay in the caller's writer, which must outlive this call.
// False may mean a cancelled dialog as well as an unreadable file.
bool ImportProjectFileWithWriter(GenericJobDataHandlerWriter& writer)
{
    ProjectImporter importer;
    importer.SetWriter(&writer);
    return importer.ImportWithFileDialog();
}

bool ImportProjectFileFromPath(const TXString& path)
{
    const auto file = QueryHostInterface<IFileIdentifier>();
    // A script may name the file relative to the current folder.
    if (!file || !file->Set(MakeFullPathText(path)) || !file->ExistsOnDisk())
        return false;
    JobDataHandlerWriter writer;
    ProjectImporter importer;
    importer.SetWriter(&writer);
    // Returning before Save is what keeps the document unchanged; the values are gathered in the
    // local writer until then.
    if (!importer.ReadFile(*file)) {
        // The document keeps its job data.
        LWLogger::Instance().AddMessage("The project file " + path + " is no XML document; the job data stay as they were");
        return false;
    }
    // True records the change for undo; the dialog import below passes false. A root element
    // without any known values also gets this far and is saved.
    writer.Save(true);
    return true;
}

bool ImportProjectFileIntoDocument()
{
    JobDataHandlerWriter writer;
    ProjectImporter importer;
    importer.SetWriter(&writer);
    // A cancelled dialog or an unreadable file ends here, before Save, and unlike the import by
    // path it leaves no line in the run log.
    if (!importer.ImportWithFileDialog())
        return false;
    writer.Save(false);
    return true;
}
