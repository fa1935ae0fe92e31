#include "shop/InstallItems.h"

XMLElement& InstallItem::AddElement(XMLElement& parent, const char* name) const
{
    XMLElement& element = parent.AddChild(name);
    for (int32_t i = 0; i < fAttributes.GetCount(); ++i)
        element.SetAttribute(fAttributes.GetKeyAt(i), fAttributes.GetValueAt(i));
    return element;
}

void DBImportInstallItem::WriteXml(XMLElement& parent) const
{
    XMLElement& element = AddElement(parent, "dbimport");
    element.AddChild("name", fName);
    element.AddChild("spec", fSpec);
}

void FileInstallItem::WriteXml(XMLElement& parent) const
{
    XMLElement& element = AddElement(parent, "file");
    element.AddChild("name", fName);
    element.AddChild("destination", fDestination);
}
