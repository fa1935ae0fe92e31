/*
 * Turns the lines of a record file into a list view: the first adds the columns, the later ones
 * the rows. The line counter tells them apart, so each file needs a new processor.
 */
#include "database/views/ListBrowserFileProcessor.h"

#include "core/text/ResourceStrings.h"
#include "database/views/ListBrowserColumn.h"
#include "database/views/ListBrowserView.h"
#include "core/text/LanguageTexts.h"

ListBrowserFileProcessor::ListBrowserFileProcessor(ListBrowserView* view) : fView(view), fLanguage(GetLanguageCode()) {}

int ListBrowserFileProcessor::ProcessLine(LWDatei& file)
{
    if (fLines == 0) {
        // The header's fields up to the first empty one are the columns.
        for (int16_t i = 0;; ++i) {
            const TXString field = file.GetFieldText(i);
            if (field.IsEmpty())
                break;
            TXString title = SelectLanguageText(fLanguage, field);
            ConvertTextToMacCharset(title);
            fView->AddColumn(new ListBrowserColumn(title, i));
            // Leaves before the increment could overflow the 16-bit index.
            if (i == INT16_MAX)
                break;
        }
    } else {
        fView->AddRecordRow(file);
    }
    ++fLines;
    return 0;
}
