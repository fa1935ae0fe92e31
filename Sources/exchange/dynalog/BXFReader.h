#pragma once
// Reading a DYNALOG exchange file: the source holds the document's XML text (as the host's XML service
// writes it back, or as the object's cache kept it); the reader walks the parsed document into the list
// of bodies with their machinings and the list of fittings.
//
// The document: a root of any name; each child a part (its name is the bodies' part name); each child of
// a part an element (its name is the bodies' element name) whose "Quader" and "Polygon" children are
// bodies; an element named "Beschlaege" is a fitting as well.

#include "core/text/CStringXMLData.h"
#include "exchange/dynalog/BXFFittings.h"
#include "exchange/dynalog/BXFObjects.h"

class BXFCache;

class BXFSource : public CStringXMLData {
public:
    // Reads the file through the host's XML service and takes the text it writes back. False (the text
    // left empty) when the file cannot be read, is no well-formed document or declares a document type.
    bool LoadFromFile(const TXString& path);
    void LoadFromCache(BXFCache& cache);
};

class BXFReader {
public:
    // Whatever could be read is in the two lists; a source that does not read, or that declares a
    // document type, gives nothing and false.
    bool Read(BXFSource& source, BXFObjects& objects, BXFFittings& fittings);

private:
    void ReadDocument(const XMLElement& root);
    void ReadPart(const XMLElement& part);
    void ReadElement(const XMLElement& element);
    void ReadQuader(const XMLElement& element);
    void ReadPolygon(const XMLElement& element);
    void ReadMachining(const XMLElement& child, BXFObject& body);
    void ReadBorings(const XMLElement& element, BXFObject& body);
    void ReadFittings(const XMLElement& element);
    static std::unique_ptr<BXFDado> CreateDado(const XMLElement& element);
    static std::unique_ptr<BXFBoring> CreateBoring(const XMLElement& element);

    BXFObjects* fObjects = nullptr;
    BXFFittings* fFittings = nullptr;
    TXString fPartName;
    TXString fElementName;
};
