/*
 * Holds the catalogue records of a drawing in one list and moves them to and from the ".plx" XML
 * file. Loading turns XML elements into records through ReadXml; Store, Find, IsObjectComplete and
 * RenameResource work on that list by name and language; saving turns the records back through
 * WriteXml. The language list taken at construction decides what counts as complete and which
 * records Find may use as a substitute. ReadXml and WriteXml have to agree on the element names,
 * because ReadXml passes over unknown ones without a message.
 */
#include "catalogue/PlankettResourceInfos.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalogue/SpecLists.h"
#include "core/settings/HostInformation.h"
#include "core/files/LWLogger.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

TXString Number(double value)
{
    // "%f" writes every digit before the point: a large value needs more than any fixed buffer holds.
    std::string text(size_t(std::snprintf(nullptr, 0, "%f", value)), '\0');
    // The first snprintf only measures; this one writes, and its terminator lands on the string's
    // own closing null, hence size() + 1. 1.5 becomes "1.500000": six decimals are kept and the
    // rest is rounded away.
    std::snprintf(text.data(), text.size() + 1, "%f", value);
    return TXString(text);
}

TXString Decimal(long value)
{
    TXString text;
    text << value;
    return text;
}

// A text child whose text would be empty is left out.
void AddTextChild(XMLElement& parent, const char* name, const TXString& text)
{
    if (!text.IsEmpty())
        parent.AddChild(name, text);
}

long LongOf(const TXString& text)
{
    // Reading stops at the first character that is no digit, so "12abc" gives 12, and text without
    // a number gives 0. An empty "type" element therefore yields 0, while a missing one leaves the
    // default -1.
    return std::strtol(text.c_str(), nullptr, 10);
}

double DoubleOf(const TXString& text)
{
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

bool PlankettResourceInfo::Matches(const TXString& otherName, const TXString& otherLanguage) const
{
    return name == otherName && language == otherLanguage;
}

bool PlankettResourceInfo::IsComplete() const
{
    // -1 is the unset mark of type and supplier. Flavour, unit, prices, attributes and front sizes
    // are not looked at, so a record may be complete while these still have their defaults.
    return type != -1 && supplier != -1 && !sales.description.IsEmpty() && !sales.supplier.IsEmpty() &&
           !sales.supplierID.IsEmpty();
}

void PlankettResourceInfo::ReadXml(const XMLElement& element)
{
    // Elements may come in any order. A field without an element keeps its value and attributes
    // are appended, so the record passed in should be a fresh one; reading twice into the same
    // record would double its attributes.
    for (const XMLElement& child : element.children) {
        if (child.name == "resourcename")
            name = child.value;
        else if (child.name == "language")
            language = child.value;
        else if (child.name == "type")
            type = LongOf(child.value);
        else if (child.name == "supplier")
            supplier = LongOf(child.value);
        else if (child.name == "flavour")
            flavour = LongOf(child.value);
        else if (child.name == "attributes") {
            for (const XMLElement& attribute : child.children) {
                if (!(attribute.name == "attribute"))
                    continue;
                // Stays empty when the attribute has no "value" child and is appended all the
                // same. Skipping it would move the later attributes down one position.
                TXString value;
                for (const XMLElement& v : attribute.children)
                    if (v.name == "value")
                        value = v.value;
                attributes.Append(value);
            }
        } else if (child.name == "salesInfo") {
            for (const XMLElement& s : child.children) {
                if (s.name == "description") sales.description = s.value;
                else if (s.name == "unit") sales.unit = s.value;
                else if (s.name == "supplier") sales.supplier = s.value;
                else if (s.name == "supplierID") sales.supplierID = s.value;
                else if (s.name == "cost") sales.cost = DoubleOf(s.value);
                else if (s.name == "waste") sales.waste = DoubleOf(s.value);
                else if (s.name == "markup") sales.markup = DoubleOf(s.value);
                else if (s.name == "amountperUnit") sales.amountPerUnit = DoubleOf(s.value);
            }
        } else if (child.name == "frontInsertableInfo") {
            for (const XMLElement& f : child.children) {
                if (f.name == "minwidth") front.minWidth = DoubleOf(f.value);
                else if (f.name == "minheight") front.minHeight = DoubleOf(f.value);
                else if (f.name == "mindepth") front.minDepth = DoubleOf(f.value);
                else if (f.name == "lowerinset") front.lowerInset = DoubleOf(f.value);
                else if (f.name == "upperinset") front.upperInset = DoubleOf(f.value);
                else if (f.name == "hasback") front.hasBack = f.value == "true";
            }
        }
    }
}

XMLElement PlankettResourceInfo::WriteXml() const
{
    XMLElement e("plankett");
    AddTextChild(e, "resourcename", name);
    AddTextChild(e, "language", language);
    // An unset number is written as "-1", not left out, and reads back as unset.
    AddTextChild(e, "type", Decimal(type));
    AddTextChild(e, "supplier", Decimal(supplier));
    AddTextChild(e, "flavour", Decimal(flavour));
    // Each group is filled before the next one is added to the same parent, so no reference to a
    // child is used after its parent's child list has grown. Keep that order when adding groups.
    XMLElement& s = e.AddChild("salesInfo");
    AddTextChild(s, "description", sales.description);
    AddTextChild(s, "cost", Number(sales.cost));
    AddTextChild(s, "waste", Number(sales.waste));
    AddTextChild(s, "markup", Number(sales.markup));
    AddTextChild(s, "unit", sales.unit);
    AddTextChild(s, "amountperUnit", Number(sales.amountPerUnit));
    AddTextChild(s, "supplier", sales.supplier);
    AddTextChild(s, "supplierID", sales.supplierID);
    XMLElement& f = e.AddChild("frontInsertableInfo");
    AddTextChild(f, "minwidth", Number(front.minWidth));
    AddTextChild(f, "minheight", Number(front.minHeight));
    AddTextChild(f, "mindepth", Number(front.minDepth));
    AddTextChild(f, "lowerinset", Number(front.lowerInset));
    AddTextChild(f, "upperinset", Number(front.upperInset));
    AddTextChild(f, "hasback", front.hasBack ? "true" : "false");
    XMLElement& a = e.AddChild("attributes");
    // An empty value keeps its position as an "attribute" without "value".
    for (size_t i = 0; i < attributes.GetSize(); ++i)
        AddTextChild(a.AddChild("attribute"), "value", attributes[i]);
    return e;
}

PlankettResourceInfos::PlankettResourceInfos()
{
    // The leading "::" is needed: inside the class, the member GetLanguages hides the free
    // function that fills this array.
    TXStringArray languages;
    ::GetLanguages(languages);
    fLanguages.Assign(languages);
}

bool GetResourceInfoFile(IFileIdentifier& file)
{
    auto folder = QueryHostInterface<IFolderIdentifier>();
    if (!folder || !GetDocumentFolder(*folder) || GetDocumentFileTitle().IsEmpty())
        return false;
    // The file takes its name from the drawing: title "Kitchen" gives "Kitchen.plx" in the
    // drawing's folder. Loading and saving both get their path here, so they cannot drift apart.
    return file.Set(*folder, GetDocumentFileTitle() + ".plx");
}

void PlankettResourceInfos::LoadFromDocumentFile()
{
    auto file = QueryHostInterface<IFileIdentifier>();
    auto xml = QueryHostInterface<IXMLFile>();
    XMLElement root;
    if (!file || !xml || !GetResourceInfoFile(*file) || xml->ReadFile(*file, root) != 0)
        return;
    // Records are appended without a check for duplicates, so a second load into the same object
    // would list them twice. The root's own name is not checked; only its "plankett" children
    // count.
    for (const XMLElement& child : root.children) {
        if (!(child.name == "plankett"))
            continue;
        PlankettResourceInfo record;
        record.ReadXml(child);
        fRecords.push_back(record);
    }
}

bool PlankettResourceInfos::SaveToDocumentFile()
{
    // The package is attempted first, but its failure does not stop the ".plx" file from being
    // written; it only turns the final answer to false.
    const bool archived = !fCreateArchive || CreateArchive();
    XMLElement root("plankett");
    IHostDocument& doc = Host().Document();
    // Records whose resource is gone from the drawing are left out of the file but stay in memory,
    // so a later save writes them again if the name has come back.
    for (const PlankettResourceInfo& record : fRecords)
        if (doc.GetNamedObject(record.name))
            root.children.push_back(record.WriteXml());
    auto file = QueryHostInterface<IFileIdentifier>();
    auto xml = QueryHostInterface<IXMLFile>();
    const bool saved = file && xml && GetResourceInfoFile(*file) && xml->WriteFile(*file, root) == 0;
    if (!saved)
        LWLogger::Instance().AddMessage("The catalogue data of the drawing could not be saved");
    return archived && saved;
}

void PlankettResourceInfos::Store(const PlankettResourceInfo& record)
{
    // Replacing the match in place keeps the record's position and prevents a second record for
    // the same name and language, which Find would never reach because it stops at the first.
    for (PlankettResourceInfo& r : fRecords)
        if (r.Matches(record.name, record.language)) {
            r.Assign(record);
            return;
        }
    fRecords.push_back(record);
}

PlankettResourceInfo PlankettResourceInfos::Find(const TXString& name, const TXString& language) const
{
    for (const PlankettResourceInfo& r : fRecords)
        if (r.Matches(name, language))
            return r;
    // Without an exact match, the first record of that name in one of the catalogue languages
    // lends its language, type, supplier and flavour. Name, sales data, attributes and front sizes
    // keep their defaults, as they are not taken over from another language.
    PlankettResourceInfo result;
    for (const PlankettResourceInfo& r : fRecords)
        if (r.name == name && fLanguages.Contains(r.language)) {
            result.language = r.language;
            result.type = r.type;
            result.supplier = r.supplier;
            result.flavour = r.flavour;
            break;
        }
    return result;
}

void PlankettResourceInfos::IsObjectComplete(const TXString& name, bool& allLanguages, bool& complete) const
{
    // With no catalogue languages both answers are false and the loop does not run; otherwise both
    // start as true and can only be lowered.
    allLanguages = complete = fLanguages.GetSize() > 0;
    for (size_t i = 0; i < fLanguages.GetSize() && allLanguages; ++i) {
        const PlankettResourceInfo* found = nullptr;
        for (const PlankettResourceInfo& r : fRecords)
            if (r.Matches(name, fLanguages[i])) {
                found = &r;
                break;
            }
        if (!found)
            allLanguages = false;
        // An incomplete record does not end the loop, since a later language may still be missing.
        // With DEU incomplete and ENG complete the answers are allLanguages true, complete false;
        // with ENG missing both are false.
        if (!found || !found->IsComplete())
            complete = false;
    }
}

void PlankettResourceInfos::RenameResource(const TXString& oldName, const TXString& newName)
{
    // Renames the records of every language. Records left under a name the drawing no longer has
    // would be dropped from the file at the next save.
    for (PlankettResourceInfo& r : fRecords)
        if (r.name == oldName)
            r.name = newName;
}
