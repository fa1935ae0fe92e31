/*
 * Fetches an exchange document as text and walks its parsed tree into bodies, machinings and
 * fittings. The source takes its text from a file or from the cache, and Read parses that text, so
 * both ways share one path. The walk descends from root to part to element to body; the part and
 * element names are kept in members on the way down, while a body is filled locally and appended
 * when complete. Element names it does not know are passed over without an error, and values that
 * are missing stay zero.
 */
#include "exchange/dynalog/BXFReader.h"

#include "exchange/dynalog/BXFCache.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IXMLFile.h"

namespace {

bool Named(const XMLElement& element, const char* name) { return element.name == name; }

// The vertex children of a polygon: "Punkt" and every longer name that begins with it.
bool IsVertex(const XMLElement& element) { return element.name.BeginsWith("Punkt"); }

}  // namespace

bool BXFSource::LoadFromFile(const TXString& path)
{
    // Emptied first, so that a failed lookup or read cannot leave the text of an earlier load
    // behind.
    SetText(TXString());
    const auto file = QueryHostInterface<IFileIdentifier>();
    const auto xml = QueryHostInterface<IXMLFile>();
    if (!file || !xml || !file->Set(path))
        return false;
    XMLElement root;
    if (xml->ReadFile(*file, root) != 0 || root.asRead.declaresType)
        return false;
    // The text kept is the parsed tree written out again, not the bytes of the file.
    return xml->WriteBuffer(*this, root) == 0;
}

void BXFSource::LoadFromCache(BXFCache& cache)
{
    cache.Load();
    SetText(cache.GetText());
}

bool BXFReader::Read(BXFSource& source, BXFObjects& objects, BXFFittings& fittings)
{
    // The private readers append through these two pointers, so they are set before the walk
    // starts. The lists are not emptied here: what they already hold stays.
    fObjects = &objects;
    fFittings = &fittings;
    const auto xml = QueryHostInterface<IXMLFile>();
    XMLElement root;
    // The document type is tested again because text from the cache has not passed the test in
    // LoadFromFile.
    if (!xml || xml->ReadBuffer(source, root) != 0 || root.asRead.declaresType)
        return false;
    ReadDocument(root);
    return true;
}

void BXFReader::ReadDocument(const XMLElement& root)
{
    for (const XMLElement& part : root.children) {
        // Has to be set before descending, since ReadQuader and ReadPolygon hand the name to the
        // body they construct.
        fPartName = part.name;
        ReadPart(part);
    }
}

void BXFReader::ReadPart(const XMLElement& part)
{
    for (const XMLElement& element : part.children) {
        fElementName = element.name;
        ReadElement(element);
        // Such an element has been through ReadElement already, so bodies directly inside it are
        // read as well as its articles.
        if (Named(element, "Beschlaege"))
            ReadFittings(element);
    }
}

void BXFReader::ReadElement(const XMLElement& element)
{
    for (const XMLElement& child : element.children) {
        if (Named(child, "Quader"))
            ReadQuader(child);
        else if (Named(child, "Polygon"))
            ReadPolygon(child);
    }
}

// Takes whatever child a body did not recognise as geometry; a name not listed here is ignored.
// Machinings are added in file order.
void BXFReader::ReadMachining(const XMLElement& child, BXFObject& body)
{
    if (Named(child, "Nut") || Named(child, "Falz")) {
        // A groove without children gives null and is not added. A fillet has no such test,
        // because its values are attributes of the element itself.
        if (auto dado = CreateDado(child))
            body.AddRouting(std::move(dado));
    } else if (Named(child, "Verrundung")) {
        auto fillet = std::make_unique<BXFFillet>();
        fillet->Read(child);
        body.AddRouting(std::move(fillet));
    } else if (Named(child, "Bohrungen")) {
        ReadBorings(child, body);
    }
}

void BXFReader::ReadQuader(const XMLElement& element)
{
    // An empty element makes no body at all, rather than one with all dimensions zero.
    if (element.children.empty())
        return;
    BXFPoint position, orientation, opposite;
    double height = 0;
    auto body = std::make_unique<BXFQuader>(fPartName, fElementName);
    for (const XMLElement& child : element.children) {
        if (Named(child, "Position"))
            position.Read(child);
        else if (Named(child, "Orientierung"))
            orientation.Read(child);
        else if (Named(child, "Hoehe"))
            height = BXFNumber(child.value);
        else if (Named(child, "PunktC"))
            opposite.Read(child);
        else
            ReadMachining(child, *body);
    }
    // Handed over only after the loop, so the children may stand in any order. Where one is
    // repeated, the last counts.
    body->SetGeometry(position, orientation, opposite, height);
    fObjects->Append(std::move(body));
}

void BXFReader::ReadPolygon(const XMLElement& element)
{
    if (element.children.empty())
        return;
    BXFPoint position, orientation;
    BXFPoints outline;
    double height = 0;
    auto body = std::make_unique<BXFPolygon>(fPartName, fElementName);
    for (const XMLElement& child : element.children) {
        if (Named(child, "Position")) {
            // The position is also a vertex of the outline: Position followed by three "Punkt..."
            // children gives four vertices. A second Position would replace the first as position
            // but add a further vertex.
            position.Read(child);
            AppendBXFPoint(outline, child);
        } else if (Named(child, "Orientierung")) {
            orientation.Read(child);
        } else if (Named(child, "Hoehe")) {
            height = BXFNumber(child.value);
        } else if (IsVertex(child)) {
            // Vertices are kept in file order, which matters beyond the shape: fillets address
            // them by letter, counted from that order.
            AppendBXFPoint(outline, child);
        } else {
            ReadMachining(child, *body);
        }
    }
    body->SetGeometry(position, orientation, outline, height);
    fObjects->Append(std::move(body));
}

namespace {

// The children of a groove, rabbet or cylinder: two points (and a groove's end point), a depth and a
// radius; the last of each counts.
struct MachiningValues {
    BXFPoint position, orientation, second;
    double depth = 0, radius = 0;
};

// The depth's element name differs by machining, "Tiefe" for a groove and "Hoehe" for a cylinder,
// so the caller passes it in. Children that are absent leave their value at zero.
MachiningValues ReadMachiningValues(const XMLElement& element, const char* depthName)
{
    MachiningValues v;
    for (const XMLElement& child : element.children) {
        if (Named(child, "Position"))
            v.position.Read(child);
        else if (Named(child, "Orientierung"))
            v.orientation.Read(child);
        else if (Named(child, "PunktB"))
            v.second.Read(child);
        else if (Named(child, depthName))
            v.depth = BXFNumber(child.value);
        else if (Named(child, "Radius"))
            v.radius = BXFNumber(child.value);
    }
    return v;
}

}  // namespace

std::unique_ptr<BXFDado> BXFReader::CreateDado(const XMLElement& element)
{
    if (element.children.empty())
        return nullptr;
    const MachiningValues v = ReadMachiningValues(element, "Tiefe");
    auto dado = std::make_unique<BXFDado>();
    dado->Set(v.position, v.orientation, v.second, v.depth, v.radius);
    return dado;
}

std::unique_ptr<BXFBoring> BXFReader::CreateBoring(const XMLElement& element)
{
    if (element.children.empty())
        return nullptr;
    // A cylinder's end point plays no part.
    const MachiningValues v = ReadMachiningValues(element, "Hoehe");
    auto boring = std::make_unique<BXFBoring>();
    boring->Set(v.position, v.orientation, v.depth, v.radius);
    return boring;
}

void BXFReader::ReadBorings(const XMLElement& element, BXFObject& body)
{
    // Collected first and handed over in one call; cylinders without children are left out.
    std::vector<std::unique_ptr<BXFRouting>> borings;
    for (const XMLElement& child : element.children)
        if (Named(child, "Zylinder"))
            if (auto boring = CreateBoring(child))
                borings.push_back(std::move(boring));
    body.AddRoutings(borings);
}

// Articles sit two levels down: an outer "Artikel" only groups, and the "Artikel" elements inside
// it are the articles. One standing directly under the fitting is therefore taken as a group, and
// its own attributes are not read.
void BXFReader::ReadFittings(const XMLElement& element)
{
    auto fitting = std::make_unique<BXFFitting>();
    fitting->Read(element);
    for (const XMLElement& group : element.children) {
        if (!Named(group, "Artikel"))
            continue;
        for (const XMLElement& inner : group.children) {
            if (!Named(inner, "Artikel"))
                continue;
            auto article = std::make_unique<BXFArticle>();
            article->Read(inner);
            for (const XMLElement& child : inner.children)
                if (Named(child, "Ablaengen")) {
                    // The cut-to-length record is a child of the inner article, and the article
                    // takes ownership of it.
                    auto record = std::make_unique<BXFAblaengen>();
                    record->Read(child);
                    article->SetAblaengen(std::move(record));
                }
            fitting->AddArticle(std::move(article));
        }
    }
    // Added even when no article was found.
    fFittings->Add(std::move(fitting));
}
