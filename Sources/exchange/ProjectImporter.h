#pragma once
// The XML project file of an ordering system: a header with project, delivery and customer, and the line
// items. Every value recognised goes to a job data writer; the importer never touches the document.

#include "sdk/TXString.h"

class GenericJobDataHandlerWriter;
class IFileIdentifier;
class IFolderIdentifier;
struct XMLElement;

class ProjectImporter {
public:
    void SetWriter(GenericJobDataHandlerWriter* writer) { fWriter = writer; }

    // Asks for a file (starting in the folder of the last one) and reads it; false when the user
    // cancelled or the file gave no document.
    bool ImportWithFileDialog();
    // Reads one file into the writer; true when a root element was read (even one that carries nothing).
    bool ReadFile(const IFileIdentifier& file);
    // The same on a document already read.
    void ReadRoot(const XMLElement& root);

    // "ProjectImporter.txt": the folder of the last file chosen.
    void ReadLastFolder(IFolderIdentifier& folder);
    void SaveLastFile(const IFileIdentifier& file);

    void ReadProjectHeader(const XMLElement& element);
    void ReadProjectInfo(const XMLElement& element);
    void ReadDeliveryDate(const XMLElement& element);
    void ReadCustomer(const XMLElement& element);
    void ReadProjectItemList(const XMLElement& element);
    void ReadProjectItem(const XMLElement& element);

private:
    GenericJobDataHandlerWriter* fWriter = nullptr;
    int fPositions = 0;
};

// Runs the file dialog import into the writer (the job data dialog's import).
bool ImportProjectFileWithWriter(GenericJobDataHandlerWriter& writer);
// Replaces the document's job data by the file's (recorded for undo). A path that names no file, or a
// file that is no XML document, changes nothing; the latter is a line in the run log. True when stored.
bool ImportProjectFileFromPath(const TXString& path);
// The file dialog import straight into the document (not recorded for undo).
bool ImportProjectFileIntoDocument();
