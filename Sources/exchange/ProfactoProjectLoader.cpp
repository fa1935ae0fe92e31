/*
 * Reads one project and its positions from the exchange database into a job data record and a
 * position list owned by the caller. Load runs both queries with SQL error messages held back,
 * then decides from the outcome: an SQL error discards the record and alerts once, an unknown
 * project fails silently, and a project without positions loads with a notice. Positions are read
 * after the project row has been found.
 */
#include "exchange/ProfactoProjectLoader.h"

#include "core/text/LocaleTexts.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"
#include "exchange/ProfactoDatabase.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"

// Keeps references to the record and the list, so both must outlive the loader. The record is
// emptied here, before Load is called; the position list is left alone until LoadPositions.
ProfactoProjectLoader::ProfactoProjectLoader(const TXString& projectNumber, JobData& record, JobPositionen& positions)
    : fRecord(record), fPositions(positions), fProjectNumber(projectNumber)
{
    fRecord.Clear();
}

bool ProfactoProjectLoader::Load()
{
    if (fProjectNumber.IsEmpty() || !ProfactoDatabase::Exists())
        return false;
    bool loaded = false, positions = false;
    // Carries the first error text out of the block, so that the alert comes after the quiet scope
    // has ended.
    TXString why;
    {
        // A damaged exchange file fails each statement: the user hears of it once.
        SQLiteDB::QuietErrors quiet(*SQLiteDB::Instance());
        loaded = LoadProject();
        positions = loaded && LoadPositions();
        if (quiet.Failed())
            why = quiet.FirstMessage();
    }
    // Checked before the two results, because a failed statement also looks like "no rows". If the
    // project was read and the positions query failed, the record is cleared again, so no
    // half-loaded project remains.
    if (!why.IsEmpty()) {
        fRecord.Clear();
        ProfactoDatabase::AlertFailure("The project could not be read from the ERP's exchange database", why);
        return false;
    }
    if (!loaded)
        return false;
    if (!positions)
        AlertInform(GetDialogMessageString(kMsgNoPositionFound), GetDialogMessageString(kMsgImportWithoutPositions));
    return true;
}

// "Miller" and "Ltd" give "Miller Ltd"; an empty name1 gives name2 as it is, and two empty names
// give an empty text.
TXString ProfactoCompanyName(const TXString& name1, const TXString& name2)
{
    if (name1.IsEmpty())
        return name2;
    return name2.IsEmpty() ? name1 : name1 + " " + name2;
}

bool ProfactoProjectLoader::LoadProject()
{
    SQLiteCursor cursor;
    SQLiteDB::Instance()->Prepare("SELECT projectno, projectname, description, deliverydate, deliveryweek, deliveryyear,"
                                  " customerno, name1, name2, street, postalcode, city, manager, salutation, firstname,"
                                  " lastname FROM profacto.Projects WHERE projectno = ?",
                                  cursor, {fProjectNumber});
    // Just the first matching row is read. False stands for a failed statement as well as an
    // unknown number; Load tells them apart by the recorded error.
    if (!cursor.HasStatement() || !cursor.Step())
        return false;
    // The record keeps its texts in the host's character set.
    auto text = [&cursor](int16_t column) { return cursor.GetTextInHostCharset(column); };
    // The indices follow the SELECT list above, so a column added in its middle shifts all those
    // behind it. Columns 7 and 8 are joined into the one company field.
    fRecord.SetProjectID(text(0).c_str());
    fRecord.SetProjectCommission(text(1).c_str());
    fRecord.SetProjectConstruction(text(2).c_str());
    fRecord.SetDeliveryDate(DateToShortDateText(text(3)).c_str());
    fRecord.SetDeliveryWeek(text(4).c_str());
    fRecord.SetDeliveryYear(text(5).c_str());
    fRecord.SetCustomerNumber(text(6).c_str());
    fRecord.SetCompany(ProfactoCompanyName(text(7), text(8)).c_str());
    fRecord.SetStreetName(text(9).c_str());
    fRecord.SetPostalCode(text(10).c_str());
    fRecord.SetCity(text(11).c_str());
    fRecord.SetAdministrator(text(12).c_str());
    fRecord.SetTitle(text(13).c_str());
    fRecord.SetFirstName(text(14).c_str());
    fRecord.SetLastName(text(15).c_str());
    return true;
}

// In the order the ERP wrote the rows, not in the order of an index the schema happens to have.
bool ProfactoProjectLoader::LoadPositions()
{
    // Emptied before the query, so that positions from an earlier project do not remain when this
    // one has none.
    fPositions.Assign(JobPositionen());
    SQLiteCursor cursor;
    SQLiteDB::Instance()->Prepare(
        "SELECT positionno, description, quantity FROM profacto.Projectpositions WHERE projectno = ? ORDER BY rowid", cursor,
        {fProjectNumber});
    bool any = false;
    // A statement that could not be prepared skips the loop and returns false, like a project
    // without positions.
    while (cursor.HasStatement() && cursor.Step()) {
        JobPosition position;
        position.SetNumber(cursor.GetTextInHostCharset(0).c_str());
        position.SetDescription(cursor.GetTextInHostCharset(1).c_str());
        position.SetQuantity(cursor.GetTextInHostCharset(2).c_str());
        fPositions.Append(position);
        any = true;
    }
    return any;
}

// The loader lives for this call alone; the results stay in the caller's record and list.
bool LoadProfactoProject(const TXString& projectNumber, JobData& record, JobPositionen& positions)
{
    ProfactoProjectLoader loader(projectNumber, record, positions);
    return loader.Load();
}
