#pragma once
// The catalogue meta data of the resources of one drawing: one record per resource and catalogue
// language, kept in the ".plx" file beside the drawing.

#include <vector>

#include "core/text/LWTXStringArray.h"
#include "sdk/IXMLFile.h"
#include "sdk/TXString.h"

struct ResourceSalesInfo {
    TXString description;
    double cost = 0;
    double waste = 0;
    double markup = 0;
    TXString unit;
    double amountPerUnit = 0;
    TXString supplier;
    TXString supplierID;

    void AppendRow(TXString& text) const;
};

struct FrontInsertableInfo {
    double minWidth = 0;
    double minHeight = 0;
    double minDepth = 0;
    double lowerInset = 0;
    double upperInset = 0;
    bool hasBack = false;

    void AppendRow(TXString& text) const;
};

class PlankettResourceInfo {
public:
    TXString name;
    TXString language;
    long supplier = -1;
    long type = -1;
    long flavour = -1;
    LWTXStringArray attributes;  // index 0 is attribute position 1
    ResourceSalesInfo sales;
    FrontInsertableInfo front;

    // Same name and language, without regard to case.
    bool Matches(const TXString& otherName, const TXString& otherLanguage) const;
    bool IsComplete() const;
    void Assign(const PlankettResourceInfo& other) { *this = other; }
    void ReadXml(const XMLElement& element);
    XMLElement WriteXml() const;
    // The record's rows of the package files: tech, sales and attribute rows.
    void AppendRows(TXString& tech, TXString& salesRows, TXString& attributeRows) const;
};

class PlankettResourceInfos {
public:
    PlankettResourceInfos();  // languages from the spec server
    explicit PlankettResourceInfos(const LWTXStringArray& languages) : fLanguages(languages) {}
    virtual ~PlankettResourceInfos() = default;

    // Appends the records of the ".plx" file beside the active drawing; nothing when it is missing or no XML.
    void LoadFromDocumentFile();
    // Builds the package first when asked to; then writes the records of resources the drawing still has.
    // Answers false when the package or the file could not be written (the old ones are kept; the run log
    // says which).
    bool SaveToDocumentFile();

    void Store(const PlankettResourceInfo& record);
    PlankettResourceInfo Find(const TXString& name, const TXString& language) const;
    void IsObjectComplete(const TXString& name, bool& allLanguages, bool& complete) const;
    void RenameResource(const TXString& oldName, const TXString& newName);
    void SetCreateArchive() { fCreateArchive = true; }
    bool GetCreateArchive() const { return fCreateArchive; }
    const LWTXStringArray& GetLanguages() const { return fLanguages; }
    const std::vector<PlankettResourceInfo>& GetRecords() const { return fRecords; }

    // Builds the catalogue package folder beside the active drawing from the records.
    // Replaces the package folder beside the drawing; false (the earlier package as it was) on a failure.
    bool CreateArchive();
    // The package folder path text ("<drawing folder>\<drawing name>"); empty when the drawing has no file.
    static TXString GetPackageFolder();

private:
    bool fCreateArchive = false;
    std::vector<PlankettResourceInfo> fRecords;
    LWTXStringArray fLanguages;
};

// The ".plx" file beside the active drawing; false when the drawing has no file.
bool GetResourceInfoFile(IFileIdentifier& file);
