/*
 * Fills the catalogue's id lists from XML documents on the spec server and falls back to built-in
 * entries when a list stays empty. The address comes from an override or a settings file,
 * LoadWithFallback or AttributeSpec adds the path, and SpecIdListLoader downloads and parses the
 * reply. Flavours, resource kinds and units are fixed and need no server.
 */
#include "catalogue/SpecLists.h"

#include <cstdlib>

#include "core/text/CStringXMLData.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWLogger.h"
#include "sdk/IHost.h"
#include "sdk/IXMLFile.h"
#include "shop/DownloadClient.h"

namespace {

TXString& SpecServerOverride()
{
    // One address for the whole process; setting an empty one brings the settings file back into
    // use.
    static TXString address;
    return address;
}

TXString SpecServer() { return GetSpecServerAddress(); }

// Loads the document of the path on the spec server into an empty list, or the fallback when it stays empty.
void LoadWithFallback(const TXString& path, SpecIdList& list, std::initializer_list<std::pair<long, const char*>> fallback)
{
    // The list has to arrive empty: entries already in it would keep the fallback from being
    // added. Whether the download, the parsing or the content failed makes no difference here.
    const TXString server = SpecServer();
    if (!server.IsEmpty())
        SpecIdListLoader().Load(server + path, list);
    if (list.IsEmpty())
        for (const auto& [id, text] : fallback)
            list.Add(id, text);
}

long DecimalOf(const TXString& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace

void SetSpecServerAddress(const TXString& address)
{
    SpecServerOverride() = address;
}

TXString GetSpecServerAddress()
{
    if (!SpecServerOverride().IsEmpty())
        return SpecServerOverride();
    // Read anew each time, like the other server settings: the paths below begin with "/".
    LWConfigurationsReader misc("Miscellaneous.txt", false);
    TXString address = misc.GetTextDefault("SpecServer", TXString());
    address.Trim();
    while (address.GetLast() == '/')
        address.Truncate(address.GetLength() - 1);
    return address;
}

void SpecIdListLoader::Load(const TXString& address, SpecIdList& target)
{
    fTarget = &target;
    if (!URLExists(address))
        return;
    std::string failure;
    // The target is touched only after the whole reply has been downloaded and parsed, so a
    // failure adds nothing and leaves the caller's emptiness test meaningful.
    const TXString reply = DownloadUrl(address, &failure);
    if (!failure.empty()) {
        // An error page or a cut reply is no list: the fallback serves, and the run log says why.
        LWLogger::Instance().AddFormatted("Spec list <%s> could not be downloaded: %s", address.c_str(), failure.c_str());
        return;
    }
    CStringXMLData data(reply);
    auto xml = QueryHostInterface<IXMLFile>();
    XMLElement root;
    if (!xml || xml->ReadBuffer(data, root) != 0)
        return;
    for (const XMLElement& node : root.children) {
        if (!(node.name == "node"))
            continue;
        // Declared inside the loop so that a node without an "id" or "value" gets 0 or an empty
        // text, not the data of the node before.
        long id = 0;
        TXString value;
        for (const XMLElement& child : node.children) {
            if (child.name == "id")
                id = DecimalOf(child.value);
            else if (child.name == "value")
                value = child.value;
        }
        fTarget->Add(id, value);
    }
}

void GetLanguages(TXStringArray& languages)
{
    SpecIdList list;
    LoadWithFallback("/upload/specs/languages.xml", list, {{0, "DEU"}, {0, "ENG"}});
    // Read by index, not by id, because both fallback languages have the id 0.
    for (int32_t i = 0; i < list.GetCount(); ++i)
        languages.Append(list.GetValueAt(i));
}

void GetSymbolTypes(SpecIdList& types, const TXString& language)
{
    LoadWithFallback("/upload/specs/symboltypes_" + language + ".xml", types,
                     {{1, "Herde"}, {2, "Oefen"}, {3, "Kochfelder"}, {4, "Blumen"}});
}

void GetSuppliers(SpecIdList& suppliers, const TXString& language)
{
    LoadWithFallback("/upload/specs/suppliers_" + language + ".xml", suppliers,
                     {{99, "Miele"}, {88, "AEG"}, {77, "Franke"}, {66, "morvane"}});
}

void GetFlavours(SpecIdList& flavours)
{
    flavours.Add(1, "Frontinsertable");
    flavours.Add(2, "Countertopinsertable");
    flavours.Add(3, "Generic plankett");
}

void GetResourceKinds(TXStringArray& kinds)
{
    for (const char* kind : {"Symbols", "Textures", "Hatches", "Worksheets"})
        kinds.Append(kind);
}

void GetUnits(TXStringArray& units)
{
    for (const char* unit : {"m", "m2", "m3", "ft.", "sq. ft.", "cu. ft.", "Stk", "piece", "l", "fl. oz.", "gal",
                             "qt", "pt", "lb", "min"})
        units.Append(unit);
}

AttributeSpec::AttributeSpec(long type, const TXString& language) : fLanguage(language)
{
    fType << type;
}

void AttributeSpec::Load()
{
    const TXString server = SpecServer();
    if (!server.IsEmpty())
        SpecIdListLoader().Load(server + "/upload/specs/attributes/" + fType + "/spec_" + fLanguage + ".xml", fLabels);
    if (!fLabels.IsEmpty())
        return;
    const long type = DecimalOf(fType);
    // Number of placeholder labels for each known type; other types get none. Type 2 gives the ids
    // 0 to 5 with the labels "2_A1" to "2_A6", so the number in the label is one above the id.
    const int count = type == 1 ? 4 : type == 2 ? 6 : type == 3 ? 8 : type == 4 ? 4 : 0;
    for (int i = 0; i < count; ++i) {
        TXString label;
        label << type << "_A" << (i + 1);
        fLabels.Add(i, label);
    }
}

TXString AttributeSpec::GetLabel(long position) const
{
    TXString label;
    fLabels.Lookup(position, label);
    return label;
}

void AttributeSpec::AppendHeader(TXString& text) const
{
    text += "ID";
    // Uses the count as the range of ids, which expects them to run from 0 without gaps. The
    // fallback for type 1 gives "ID" and then "1_A1" to "1_A4", each after a TAB.
    for (long position = 0; position < fLabels.GetCount(); ++position) {
        text += '\t';
        text += GetLabel(position);
    }
    text += "\r\n";
}
