#pragma once
// The parts of a host workspace that hold menus and menu items, and the insertion of the catalogue menu.
#include <ostream>
#include <string>

#include <xercesc/dom/DOM.hpp>

// The headless host's reverse-domain prefix of workspace-item identifiers.
inline constexpr const char* kHostPrefix = "local.lwhost";
inline constexpr const char* kCatalogueUniversalName = "plankett";
// The catalogue item's universal name in older workspaces.
inline constexpr const char* kOldCatalogueUniversalName = "LW_x20plankett";

bool WorkspaceNeedsPatch(xercesc::DOMDocument* document, std::ostream& err);
bool HasMenuItemNamed(xercesc::DOMDocument* document, const char* name, std::ostream& err);
// Prints the document element's name, then answers the top-level MenuItems element (null when none).
xercesc::DOMElement* FindTopLevelMenuItems(xercesc::DOMDocument* document, std::ostream& err);

// The first of MenuBar, Menus and the top-level MenuItems that the workspace lacks; empty when it has all.
std::string MissingMenuElement(xercesc::DOMDocument* document);

// Adds the catalogue menu to the menu bar and the menu definitions, and the catalogue item's record to
// the top-level MenuItems. The workspace must hold all three (see MissingMenuElement).
void MenuInjector(xercesc::DOMDocument* document, std::ostream& err);

xercesc::DOMText* NewLineNode(xercesc::DOMDocument* document);
