/*
 * Supplies the default program-assembly steps of a template, built on GetSetting, and a static
 * reader for the tool file name.
 */
#include "LWNCBoards/machinings/NCTemplate.h"

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCBearbeitungsTypSorter.h"
#include "LWNCBoards/machinings/NCSortBySurfaceEntries.h"
#include "LWNCBoards/programs/NCTemplateFile.h"

// SetText clears first, so groups already in the list are replaced.
void NCTemplate::FillSurfaceOrder(NCSortBySurfaceEntries& entries) const { entries.SetText(GetSetting("ORDER:")); }

void NCTemplate::FillKindOrder(NCBearbeitungsTypSorter& sorter) const { sorter.SetOrder(GetSetting("ORDERSURFACE:")); }

// Any non-empty value switches this on, even "0".
bool NCTemplate::OrdersByDistance() const { return !GetSetting("ORDERDISTANCE:").IsEmpty(); }

bool NCTemplate::WriteHeaderFooter(const NCWerkstueck&, const TXString& text, NCBearbeitungOutput& out)
{
    if (text.IsEmpty())
        return false;
    out.AddText(text);
    return true;
}

TXString NCTemplate::ReadToolFileName(const TXString& templatePath)
{
    // An empty path, a file that does not open and a missing setting all give the same empty
    // result.
    if (templatePath.IsEmpty())
        return TXString();
    NCTemplateFile file(templatePath);
    if (!file.Open())
        return TXString();
    TXString name = file.GetSetting("WERKZEUGE:", TXString());
    name.TrimLeft(" \t");
    return name;
}
