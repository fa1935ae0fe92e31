/*
 * Looks for the catalogue item in a workspace's DOM tree and inserts it along with a menu that
 * refers to it. The lookup and the insertion find the item records by the same rule: a MenuItems
 * element directly under the document element. MenuInjector uses the elements it looks up without
 * testing them, so MissingMenuElement must have returned an empty string beforehand. Changes are
 * made to the tree in memory; nothing here writes it to a file.
 */
#include "WorkspaceMenus.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include <xercesc/util/XMLString.hpp>

#include "SequentialUuid.h"
#include "XmlFiles.h"

using namespace xercesc;

namespace {

// A parser text made from 8-bit text, released when it goes out of scope.
class WideText {
public:
    explicit WideText(const std::string& text) : fText(XMLString::transcode(text.c_str())) {}
    ~WideText() { XMLString::release(&fText); }
    // The object owns the buffer that transcode allocated, and a copy would release it a second
    // time.
    WideText(const WideText&) = delete;
    WideText& operator=(const WideText&) = delete;
    // A temporary passed straight to a call lives until the full expression ends, so the text
    // stays valid throughout that call.
    operator const XMLCh*() const { return fText; }

private:
    XMLCh* fText;
};

// Checks direct children of the root only: a menu definition inside Menus can hold a MenuItems of
// its own, which a search by tag name could return instead.
DOMElement* TopLevelMenuItems(DOMDocument* document)
{
    DOMElement* root = document->getDocumentElement();
    if (!root)
        return nullptr;
    DOMNode* node = root->getFirstChild();
    while (node && node->getNodeType() == DOMNode::TEXT_NODE)
        node = node->getNextSibling();
    WideText name("MenuItems");
    for (; node; node = node->getNextSibling()) {
        // An entity reference or a processing instruction may carry the name too.
        if (node->getNodeType() == DOMNode::ELEMENT_NODE && XMLString::equals(node->getNodeName(), name))
            return static_cast<DOMElement*>(node);
    }
    return nullptr;
}

// Searches at any depth in document order. item(0) is null when nothing matches, and the cast
// keeps it null.
DOMElement* FirstElementNamed(DOMDocument* document, const char* name)
{
    return static_cast<DOMElement*>(document->getElementsByTagName(WideText(name))->item(0));
}

DOMElement* NewTextElement(DOMDocument* document, const char* name, const std::string& text)
{
    DOMElement* element = document->createElement(WideText(name));
    element->appendChild(document->createTextNode(WideText(text)));
    return element;
}

}  // namespace

DOMElement* FindTopLevelMenuItems(DOMDocument* document, std::ostream& err)
{
    DOMElement* root = document->getDocumentElement();
    err << "DocumentElement " << NarrowText(root ? root->getNodeName() : nullptr) << "\n";
    return TopLevelMenuItems(document);
}

bool HasMenuItemNamed(DOMDocument* document, const char* name, std::ostream& err)
{
    DOMElement* items = FindTopLevelMenuItems(document, err);
    if (!items)
        return false;
    WideText wanted(name);
    DOMNodeList* names = items->getElementsByTagName(WideText("UniversalName"));
    for (XMLSize_t i = 0; i < names->getLength(); ++i) {
        // Only the first child's value is compared, exactly and with case; an empty UniversalName
        // has no child and matches nothing.
        DOMNode* first = names->item(i)->getFirstChild();
        const XMLCh* value = first ? first->getNodeValue() : nullptr;
        if (value && XMLString::equals(value, wanted))
            return true;
    }
    return false;
}

// True also when there is no top-level MenuItems, since neither search can match then. Finding the
// old name skips the second search, so the DocumentElement line is printed once instead of twice.
bool WorkspaceNeedsPatch(DOMDocument* document, std::ostream& err)
{
    return !HasMenuItemNamed(document, kOldCatalogueUniversalName, err)
           && !HasMenuItemNamed(document, kCatalogueUniversalName, err);
}

std::string MissingMenuElement(DOMDocument* document)
{
    if (!FirstElementNamed(document, "MenuBar"))
        return "MenuBar";
    if (!FirstElementNamed(document, "Menus"))
        return "Menus";
    if (!TopLevelMenuItems(document))
        return "MenuItems";
    return std::string();
}

DOMText* NewLineNode(DOMDocument* document)
{
    static const XMLCh kLineFeed[] = {chLF, chNull};
    return document->createTextNode(kLineFeed);
}

void MenuInjector(DOMDocument* document, std::ostream& err)
{
    const std::string prefix = kHostPrefix;
    // The same id names the entry in MenuBar and the definition in Menus, which ties the two
    // together; the new UUID keeps it apart from the menus already there.
    const std::string menuId = prefix + ".workspaceitem.menu." + FormatUuid(NewSequentialUuid());
    const std::string itemId = prefix + ".workspaceitem.menuitem." + kCatalogueUniversalName;

    DOMElement* menuBar = FirstElementNamed(document, "MenuBar");
    menuBar->appendChild(document->createElement(WideText(menuId)));
    menuBar->appendChild(NewLineNode(document));

    DOMElement* menu = document->createElement(WideText(menuId));
    menu->appendChild(NewLineNode(document));
    menu->appendChild(NewTextElement(document, "DisplayName", kCatalogueUniversalName));
    menu->appendChild(NewLineNode(document));
    menu->appendChild(NewTextElement(document, "ResourceManagerID", "0"));
    menu->appendChild(NewLineNode(document));
    DOMElement* menuItems = document->createElement(WideText("MenuItems"));
    menuItems->appendChild(NewLineNode(document));
    // An empty element whose name equals that of the record added below,
    // local.lwhost.workspaceitem.menuitem.plankett, so the menu refers to its item by name.
    menuItems->appendChild(document->createElement(WideText(itemId)));
    menuItems->appendChild(NewLineNode(document));
    menu->appendChild(menuItems);
    menu->appendChild(NewLineNode(document));
    DOMElement* menus = FirstElementNamed(document, "Menus");
    menus->appendChild(menu);
    menus->appendChild(NewLineNode(document));

    DOMElement* records = FindTopLevelMenuItems(document, err);
    DOMElement* record = document->createElement(WideText(itemId));
    records->appendChild(record);
    records->appendChild(NewLineNode(document));

    // The largest resource number of the records, by the C library's decimal conversion. Saturated one
    // short of the top, so that the next number always exists.
    long long largest = 0;
    // The new record is already in this subtree but still empty, so it adds no number. Existing
    // values 3, 17 and a non-numeric text (read as 0) give 17, and the record gets 18; with no
    // numbers at all it gets 1.
    DOMNodeList* numbers = records->getElementsByTagName(WideText("ResourceManagerID"));
    for (XMLSize_t i = 0; i < numbers->getLength(); ++i) {
        DOMNode* first = numbers->item(i)->getFirstChild();
        const XMLCh* value = first ? first->getNodeValue() : nullptr;
        if (!value)
            continue;
        long long number = std::strtoll(NarrowText(value).c_str(), nullptr, 10);
        if (number == INT64_MAX)
            number = INT64_MAX - 1;
        if (number > largest)
            largest = number;
    }

    record->appendChild(NewLineNode(document));
    record->appendChild(NewTextElement(document, "ResourceManagerID", std::to_string(largest + 1)));
    record->appendChild(NewLineNode(document));
    record->appendChild(NewTextElement(document, "UniversalName", kCatalogueUniversalName));
    record->appendChild(NewLineNode(document));
}
