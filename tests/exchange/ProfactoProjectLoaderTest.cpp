/*
 * Checks how LoadProfactoProject turns rows of the attached exchange database into a JobData
 * record and a JobPositionen list. The tests insert projects and positions with SQL, load by
 * project number and compare what the getters answer. Alerts recorded by the fixture show whether
 * the user would have been told something. Together the cases fix two outcomes: a project that is
 * found fills the record and replaces the list, one that is not found clears the record but leaves
 * the list alone.
 */
#include "ProfactoFixture.h"
#include "exchange/ProfactoProjectLoader.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "sdk/CharSets.h"

#if !defined(LW_CATALOGUE_ONLY_EDITION)
namespace {

class ProfactoProjectLoaderTest : public ProfactoFixture {
protected:
    // Project name, city and last name are fixed texts the tests compare with. Columns not named
    // here, such as the street, stay unset and must read back as empty.
    void AddProject(const std::string& number, const std::string& date, const std::string& name1,
                    const std::string& name2)
    {
        db().Exec("INSERT INTO profacto.Projects (projectno, projectname, deliverydate, name1, name2, city, lastname) "
                  "VALUES (?, 'Kitchen', ?, ?, ?, 'Graz', 'Huber')",
                  {TXString(number), TXString(date), TXString(name1), TXString(name2)});
    }
    // Counts over everything recorded so far in the test, as nothing here clears the records; a
    // test that loads twice therefore sees the sum.
    size_t InformAlerts()
    {
        size_t n = 0;
        for (const AlertRecord& r : alerts().Records())
            n += r.kind == EAlertKind::Inform;
        return n;
    }
};

TEST_F(ProfactoProjectLoaderTest, HeaderFieldsCompanyAndDate)
{
    // The expected dates are written in this pattern, so it has to be set before the first load.
    env().locale.shortDatePattern = "dd.MM.yyyy";
    // Dates with or without hyphens are read. Month 13, a date already in the short form and one
    // in 1899 give an empty delivery date, yet the load still succeeds. The company joins both
    // names with a space only if both are filled: "A" and "B" give "A B", "" and "Example" give
    // "Example".
    const struct {
        const char* date;
        const char* name1;
        const char* name2;
        const char* company;
        const char* shortDate;
    } cases[] = {
        {"2014-03-07", "", "Example", "Example", "07.03.2014"},
        {"20140307", "A", "B", "A B", "07.03.2014"},
        {"2014-13-01", "A", "", "A", ""},
        {"07.03.2014", "", "", "", ""},
        {"1899-12-31", "", "", "", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string number = "P" + std::to_string(++n);
        AddProject(number, c.date, c.name1, c.name2);
        // A project without positions raises an Inform alert, which would break the count of 0
        // expected after the loop.
        db().Exec("INSERT INTO profacto.Projectpositions (projectno, positionno) VALUES (?, '1')", {TXString(number)});
        JobData record;
        // A value left from before must not survive the load.
        record.SetCity("stale");
        JobPositionen positions;
        ASSERT_TRUE(LoadProfactoProject(number.c_str(), record, positions)) << c.date;
        EXPECT_EQ(number, record.GetProjectID().bytes());
        EXPECT_EQ("Kitchen", record.GetProjectCommission().bytes());
        EXPECT_EQ("Graz", record.GetCity().bytes());
        EXPECT_EQ("Huber", record.GetLastName().bytes());
        EXPECT_EQ("", record.GetStreetName().bytes());
        EXPECT_EQ(c.company, record.GetCompany().bytes()) << c.date;
        EXPECT_EQ(c.shortDate, record.GetDeliveryDate().bytes()) << c.date;
    }
    EXPECT_EQ(0u, InformAlerts());
}

TEST_F(ProfactoProjectLoaderTest, PositionsInQueryOrderAndAProjectWithoutThem)
{
    AddProject("A17", "", "", "");
    AddProject("B2", "", "", "");
    db().Exec("INSERT INTO profacto.Projectpositions (projectno, positionno, description, quantity) VALUES "
              "('A17', '3', 'Hall', '1'), ('A17', '1', 'Kitchen', '2'), ('B2', '9', 'x', '1'), ('A17', '2.5', 'Bath', '1')");
    JobData record;
    JobPositionen positions;
    ASSERT_TRUE(LoadProfactoProject("A17", record, positions));
    ASSERT_EQ(3, positions.GetCount());
    // The order is that of insertion, not of the numbers, and the B2 row inserted between them is
    // left out.
    EXPECT_EQ("3|1|2.5", positions.GetAt(0).GetNumber().bytes() + "|" + positions.GetAt(1).GetNumber().bytes() + "|" +
                             positions.GetAt(2).GetNumber().bytes());
    EXPECT_EQ("Kitchen", positions.GetAt(1).GetDescription().bytes());
    EXPECT_EQ("2", positions.GetAt(1).GetQuantity().bytes());
    EXPECT_EQ(0u, InformAlerts());

    db().Exec("DELETE FROM profacto.Projectpositions WHERE projectno = 'B2'");
    // The list still holds the three positions of A17 here, so finding it empty shows that a
    // successful load replaces it even when there is nothing to put in.
    EXPECT_TRUE(LoadProfactoProject("B2", record, positions));
    EXPECT_TRUE(positions.IsEmpty());
    EXPECT_EQ(1u, InformAlerts());
}

// The exchange database holds UTF-8; the record keeps the host's character set and its getters answer the
// system's: every letter of a name, street or position comes back as the ERP wrote it.
TEST_F(ProfactoProjectLoaderTest, LettersBeyondAsciiComeBackThroughTheGetters)
{
    // System (Windows) bytes, and the same texts in the host's set.
    const std::string mueller = "M\xFCller", strasse = "Stra\xDF" "e 5", kueche = "K\xFC" "che",
                      cafe = "Caf\xE9 Zo\xEB", euro = "12\x80";
    // Some literals are split after an escape because a hex escape takes in every hex digit that
    // follows: "\xE4ck" would read the c as part of the number.
    db().Exec("INSERT INTO profacto.Projects (projectno, projectname, description, customerno, name1, name2, street, "
              "postalcode, city, manager, salutation, firstname, lastname) VALUES "
              "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {TXString("B\xE4" "ck-7"), TXString(kueche), TXString(cafe), TXString(euro), TXString(mueller),
               TXString("& S\xF6hne"), TXString(strasse), TXString("A-1\xB0"), TXString("W\xF6rgl"),
               TXString("J\xFCrgen"), TXString("Fr\xE4ulein"), TXString("Zo\xEB"), TXString("\xC4" "rger")});
    db().Exec("INSERT INTO profacto.Projectpositions (projectno, positionno, description, quantity) VALUES "
              "(?, '1', ?, '1'), (?, ?, 'Bad', '2')",
              {TXString("B\xE4" "ck-7"), TXString(kueche + " gro\xDF"), TXString("B\xE4" "ck-7"), TXString("\xA7" "2")});
    JobData record;
    JobPositionen positions;
    // The number is passed in system bytes as well, so it has to match a key stored as UTF-8.
    ASSERT_TRUE(LoadProfactoProject("B\xE4" "ck-7", record, positions));
    const struct {
        TXString (JobData::*get)() const;
        TXString (JobData::*raw)() const;
        std::string text;
    } fields[] = {
        {&JobData::GetProjectID, &JobData::GetProjectIDRaw, "B\xE4" "ck-7"},
        {&JobData::GetProjectCommission, &JobData::GetProjectCommissionRaw, kueche},
        {&JobData::GetProjectConstruction, &JobData::GetProjectConstructionRaw, cafe},
        {&JobData::GetCustomerNumber, &JobData::GetCustomerNumberRaw, euro},
        {&JobData::GetCompany, &JobData::GetCompanyRaw, mueller + " & S\xF6hne"},
        {&JobData::GetStreetName, &JobData::GetStreetNameRaw, strasse},
        {&JobData::GetPostalCode, &JobData::GetPostalCodeRaw, "A-1\xB0"},
        {&JobData::GetCity, &JobData::GetCityRaw, "W\xF6rgl"},
        {&JobData::GetAdministrator, &JobData::GetAdministratorRaw, "J\xFCrgen"},
        {&JobData::GetTitle, &JobData::GetTitleRaw, "Fr\xE4ulein"},
        {&JobData::GetFirstName, &JobData::GetFirstNameRaw, "Zo\xEB"},
        {&JobData::GetLastName, &JobData::GetLastNameRaw, "\xC4" "rger"},
    };
    // Each field is read both ways: the ü of "Müller" is FC from the getter and 9F, its Mac Roman
    // code, from the raw one. A text stored unconverted would fail one of the two.
    for (const auto& f : fields) {
        EXPECT_EQ(f.text, (record.*f.get)().bytes());
        EXPECT_EQ(charsets::Cp1252ToMacRoman(f.text), (record.*f.raw)().bytes()) << f.text;
    }
    ASSERT_EQ(2, positions.GetCount());
    EXPECT_EQ(kueche + " gro\xDF", positions.GetAt(0).GetDescription().bytes());
    EXPECT_EQ(charsets::Cp1252ToMacRoman(kueche + " gro\xDF"), positions.GetAt(0).GetDescriptionRaw().bytes());
    EXPECT_EQ("\xA7" "2", positions.GetAt(1).GetNumber().bytes());
    EXPECT_EQ(0u, CriticalAlerts());
}

TEST_F(ProfactoProjectLoaderTest, NothingFoundClearsTheRecordAndKeepsTheList)
{
    AddProject("A17", "", "", "");
    // "A1" is only the beginning of the stored "A17", and the last text would match every row if
    // its quotes were read as SQL. Finding nothing shows that the whole number is compared as a
    // plain value.
    for (const char* number : {"", "A1", "A17' OR '1'='1"}) {
        JobData record;
        record.SetProjectID("old");
        JobPositionen positions;
        JobPosition kept;
        kept.SetNumber("7");
        positions.Append(kept);
        EXPECT_FALSE(LoadProfactoProject(number, record, positions)) << number;
        EXPECT_EQ("", record.GetProjectID().bytes());
        EXPECT_EQ(1, positions.GetCount());
    }
    // Texts longer than a field are cut to its width less one.
    db().Exec("UPDATE profacto.Projects SET projectno = ?, city = ? WHERE projectno = 'A17'",
              {TXString(std::string(20, 'P')), TXString(std::string(80, 'c'))});
    JobData record;
    JobPositionen positions;
    // The search uses all 20 characters; only the record's copy is cut, to 15, so its project ID
    // no longer equals the key in the table.
    ASSERT_TRUE(LoadProfactoProject(std::string(20, 'P').c_str(), record, positions));
    EXPECT_EQ(std::string(15, 'P'), record.GetProjectID().bytes());
    EXPECT_EQ(std::string(63, 'c'), record.GetCity().bytes());
    EXPECT_EQ(0u, CriticalAlerts());
}

}  // namespace
#endif
