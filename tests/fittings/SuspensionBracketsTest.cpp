// A unit's suspension bracket record over the sample catalogue: filling it from brackets, caps and rail,
// reading it back, and carrying it through back-panel presets.

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/SQLTableList.h"
#include "model/unit/FittingList.h"
#include "model/unit/SuspensionBrackets.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/SchrankAufhaenger.h"

namespace {

// Reads the zero-terminated text that starts at a byte offset of the record. The offset must be
// the start of a text field, as nothing here checks it; the tests use it to pin the record's
// layout, which the getters would hide.
std::string TextAt(const FittingRecord& r, int offset) { return reinterpret_cast<const char*>(r.Bytes() + offset); }

// The byte E4 is the umlaut in the host character set. The record keeps another byte for it, so
// comparisons go through FromSuspensionRecordText.
const std::string kUmlaut = "Aufh\xE4nger links";

// A complete, valid choice in which each id and order number exists in the catalogue. Tests copy
// it and change single fields to get the case they need.
SuspensionBracketChoice Pair()
{
    SuspensionBracketChoice c;
    c.leftId = "SB-L";
    c.leftOrderNumber = "HS-SBL";
    c.rightId = "SB-R";
    c.rightOrderNumber = "HS-SBR";
    c.leftCapId = "SC-L";
    c.leftCapOrderNumber = "HS-SCL";
    c.rightCapId = "SC-R";
    c.rightCapOrderNumber = "HS-SCR";
    c.railId = "SR-1";
    c.railOrderNumber = "HS-SR1";
    c.supplier = "Holm & Sohn";
    return c;
}

// Puts all eleven texts into one string, so a single comparison covers the whole choice and a
// failure prints it. An empty field still leaves its "|", which keeps a missing cap from looking
// like a shifted one.
std::string Texts(const SuspensionBracketChoice& c)
{
    std::string s;
    for (const TXString* t : {&c.leftId, &c.leftOrderNumber, &c.rightId, &c.rightOrderNumber, &c.leftCapId,
                              &c.leftCapOrderNumber, &c.rightCapId, &c.rightCapOrderNumber, &c.railId,
                              &c.railOrderNumber, &c.supplier})
        s += t->bytes() + "|";
    return s;
}

// The pointer leads into the list and is null when it holds no bracket record, so look it up again
// after each assignment.
FittingRecord* Record(FittingList& list) { return list.Find(kSuspensionBracketCode, -5, ' ', 39); }

class SuspensionBracketsTest : public FittingsCatalogueFixture {
protected:
    // The choice saved as a back preset and loaded into a fresh list.
    std::string RoundTrip(const FittingList& source, FittingList& loaded)
    {
        // The source is const and the saver gets a copy, so saving can't alter the record that the
        // caller compares with later.
        FittingList list = source;
        const TXString path = DataPath("Back.txt");
        {
            // The inner block closes the file and ends the saver and writer before the reader
            // opens the same path.
            LWFileWriter writer;
            EXPECT_EQ(0, writer.Open(path));
            SchrankaufhaengerPresetSaver saver(writer, list);
            // Saver and loader need the same key ids, or the loader would look for its values
            // under other names.
            saver.SetKeyIds(presetkeys::kBackSuspension);
            saver.Save();
            EXPECT_TRUE(writer.Close());
        }
        LWFileReader reader(path, false);
        SchrankaufhaengerPresetLoader loader(reader, loaded);
        loader.SetKeyIds(presetkeys::kBackSuspension);
        loader.Load();
        LWFileReader again(path, false);
        // Returns the bracket count as it stands in the file, "1" or "0" in these tests, and "?"
        // if the key is missing.
        return again.GetTextDefault("AufhaengerAnzahlL", "?").bytes();
    }
};

TEST_F(SuspensionBracketsTest, TablesAreRegisteredAndTheKindFillNeverWrites)
{
    for (const char* name : {"suspensionbrackets", "suspensioncaps", "suspensionrails",
                             "suspensionrelationbracketscaps", "suspensionrelationbracketsrails"}) {
        std::unique_ptr<SQLiteTable> table(MakeSQLTable(name));
        ASSERT_TRUE(table) << name;
        EXPECT_TRUE(table->Exists()) << name;
    }
    // 39 is also the kind under which Record finds the bracket record.
    std::unique_ptr<BeschlagsInfoInterface> info(CreateFittingsInfoForFittingType(39));
    ASSERT_TRUE(dynamic_cast<SchrankAufhaenger*>(info.get()));
    FittingRecord record, before;
    // The article exists, yet this general fill refuses and leaves the record as new;
    // AssignSuspensionBrackets is what fills it. The comparison with a second, untouched record
    // proves that no byte was written.
    EXPECT_FALSE(info->FillFittingRecord("SB-L", "HS-SBL", "Holm & Sohn", &record));
    EXPECT_EQ(0, std::memcmp(record.Bytes(), before.Bytes(), FittingRecord::kRecordSize));
}

TEST_F(SuspensionBracketsTest, APairFillsOneRecordThatReadsBackUnchanged)
{
    FittingList list;
    AssignSuspensionBrackets(Pair(), &list);
    // The second call replaces the record of the first, so the list holds one and not two.
    AssignSuspensionBrackets(Pair(), &list);
    ASSERT_EQ(1, list.GetCount());
    const FittingRecord* r = Record(list);
    ASSERT_TRUE(r);
    EXPECT_EQ(2, r->GetQuantity());
    EXPECT_EQ("SB-L", TextAt(*r, 54));
    // The right bracket has its own fields in the same record, far from those of the left one; the
    // offsets are fixed because stored records are read by position.
    EXPECT_EQ("SB-R", TextAt(*r, 546));
    EXPECT_EQ("Bracket left", TextAt(*r, 630));
    EXPECT_EQ("Bracket right", TextAt(*r, 933)) << "the right row's column 5";
    EXPECT_EQ("Aufh\xE4nger rechts", FromSuspensionRecordText(TextAt(*r, 1349)).bytes());
    EXPECT_EQ(kUmlaut, FromSuspensionRecordText(r->GetDescription()).bytes());
    // Checks that a conversion really took place: if the text were stored as it came, the line
    // above alone might not notice.
    EXPECT_NE(kUmlaut, r->GetDescription().bytes()) << "stored in the record character set";
    EXPECT_EQ("SC-L", TextAt(*r, 1029));
    EXPECT_EQ("SC-R", TextAt(*r, 997));
    EXPECT_EQ("Cap left", TextAt(*r, 1669));
    EXPECT_EQ("Cap right", TextAt(*r, 1317));
    EXPECT_EQ("SR-1", TextAt(*r, 965));
    EXPECT_EQ("Rail profile 1", TextAt(*r, 1125));
    EXPECT_EQ("Wall rail 2 m", TextAt(*r, 1413));
    EXPECT_EQ("IGNORE", TextAt(*r, 1733));
    EXPECT_EQ(0, r->GetC1()) << "cap flag: the sample brackets sit behind the back, not in it";
    EXPECT_DOUBLE_EQ(48, r->GetD1());
    EXPECT_DOUBLE_EQ(62, r->GetD2());

    SuspensionBracketChoice read;
    ASSERT_TRUE(ReadSuspensionBrackets(read, &list));
    // All eleven texts survive the way into the record and back, the supplier included.
    EXPECT_EQ(Texts(Pair()), Texts(read));
    FittingList empty;
    SuspensionBracketChoice untouched;
    // A marker to show that a failed read leaves the caller's choice as it was, for an empty list
    // as well as for a null one.
    untouched.leftId = "keep";
    EXPECT_FALSE(ReadSuspensionBrackets(untouched, &empty));
    EXPECT_FALSE(ReadSuspensionBrackets(untouched, nullptr));
    EXPECT_EQ("keep", untouched.leftId.bytes());
}

TEST_F(SuspensionBracketsTest, EqualBracketsAndSetsAreNotLookedUpAgain)
{
    FittingList list;
    SuspensionBracketChoice same = Pair();
    // Left and right now name the same article, but it's still a pair: the quantity stays 2, and
    // the right-hand fields are filled from the left row.
    same.rightId = same.leftId;
    same.rightOrderNumber = same.leftOrderNumber;
    AssignSuspensionBrackets(same, &list);
    ASSERT_TRUE(Record(list));
    EXPECT_EQ(2, Record(list)->GetQuantity());
    EXPECT_EQ("Bracket right", TextAt(*Record(list), 933)) << "the left row's column 5";
    EXPECT_EQ(kUmlaut, FromSuspensionRecordText(TextAt(*Record(list), 1349)).bytes());

    SuspensionBracketChoice set;
    set.leftId = "SB-SET";
    set.leftOrderNumber = "HS-SBS";
    // An id that can't be found. If it were looked up, the assignment would fail and leave no
    // record, as the test below shows for an unknown right bracket.
    set.rightId = "NOT-IN-CATALOGUE";
    set.supplier = "Holm & Sohn";
    // Goes into the list that already holds the pair, so the checks also show the set replacing
    // it.
    AssignSuspensionBrackets(set, &list);
    ASSERT_TRUE(Record(list)) << "a set never looks for a right bracket";
    EXPECT_EQ(1, Record(list)->GetQuantity());
    EXPECT_EQ("SB-SET", TextAt(*Record(list), 54));
    EXPECT_EQ(1, list.GetCount());
}

TEST_F(SuspensionBracketsTest, AFailedAssignmentLeavesNoRecord)
{
    // Each case spoils one part of a valid choice. Only the last, which clears caps and rail
    // altogether, is still valid: an empty cap or rail is allowed, but a named one must exist.
    const struct {
        const char* what;
        void (*change)(SuspensionBracketChoice&);
        bool kept;
    } cases[] = {
        {"empty right id", [](SuspensionBracketChoice& c) { c.rightId = ""; }, false},
        {"empty supplier", [](SuspensionBracketChoice& c) { c.supplier = ""; }, false},
        {"unknown left bracket", [](SuspensionBracketChoice& c) { c.leftId = "SB-X"; c.leftOrderNumber = "X"; }, false},
        {"unknown right bracket", [](SuspensionBracketChoice& c) { c.rightId = "SB-X"; c.rightOrderNumber = "X"; }, false},
        {"unknown left cap", [](SuspensionBracketChoice& c) { c.leftCapId = "SC-X"; c.leftCapOrderNumber = "X"; }, false},
        {"unknown rail", [](SuspensionBracketChoice& c) { c.railId = "SR-X"; c.railOrderNumber = "X"; }, false},
        {"no caps, no rail", [](SuspensionBracketChoice& c) {
             c.leftCapId = c.leftCapOrderNumber = c.rightCapId = c.rightCapOrderNumber = "";
             c.railId = c.railOrderNumber = "";
         }, true},
    };
    for (const auto& c : cases) {
        FittingList list;
        // A valid record is stored first, so a failed assignment has to remove the old one and not
        // merely add nothing.
        AssignSuspensionBrackets(Pair(), &list);
        SuspensionBracketChoice choice = Pair();
        c.change(choice);
        AssignSuspensionBrackets(choice, &list);
        EXPECT_EQ(c.kept, Record(list) != nullptr) << c.what;
        EXPECT_EQ(c.kept ? 1 : 0, list.GetCount()) << c.what;
    }
    // A null list is accepted and the call returns without doing anything.
    AssignSuspensionBrackets(Pair(), nullptr);
}

TEST_F(SuspensionBracketsTest, PresetsCarryTheSetAndAnEmptySupplierRemovesIt)
{
    SuspensionBracketChoice noCaps = Pair();
    // Only the caps are cleared; the rail stays, so the preset has to carry a rail without caps.
    noCaps.leftCapId = noCaps.leftCapOrderNumber = noCaps.rightCapId = noCaps.rightCapOrderNumber = "";
    SuspensionBracketChoice set;
    // The set stands on both sides here because Texts compares the right-hand fields as well, and
    // that is how it reads back.
    set.leftId = set.rightId = "SB-SET";
    set.leftOrderNumber = set.rightOrderNumber = "HS-SBS";
    set.supplier = "Holm & Sohn";
    for (const SuspensionBracketChoice& choice : {Pair(), noCaps, set}) {
        FittingList source, loaded;
        AssignSuspensionBrackets(choice, &source);
        ASSERT_TRUE(Record(source)) << Texts(choice);
        // The saved left count is "1" for the pairs and the set alike, although the record's
        // quantity is 2 for a pair.
        EXPECT_EQ("1", RoundTrip(source, loaded));
        SuspensionBracketChoice read;
        ASSERT_TRUE(ReadSuspensionBrackets(read, &loaded)) << Texts(choice);
        EXPECT_EQ(Texts(choice), Texts(read));
        // Loading rebuilds the record byte for byte, not just the texts compared above.
        EXPECT_EQ(0, std::memcmp(Record(source)->Bytes(), Record(loaded)->Bytes(), FittingRecord::kRecordSize));
    }

    // A unit without record saves "0" and empty texts; loading that removes the loaded unit's record.
    FittingList without, loaded;
    // The target starts with a record, so its absence afterwards comes from loading the empty
    // preset.
    AssignSuspensionBrackets(Pair(), &loaded);
    EXPECT_EQ("0", RoundTrip(without, loaded));
    EXPECT_EQ(nullptr, Record(loaded));
    // Opens the file that the last RoundTrip left behind.
    LWFileReader reader(DataPath("Back.txt"), false);
    // An empty text instead of the default "?" means that the key was written with nothing in it.
    EXPECT_EQ("", reader.GetTextDefaultFound("AufhaengerArtikelNrL", "?").bytes());
    EXPECT_EQ("", reader.GetTextDefaultFound("AufhaengerSchieneBestellNr", "?").bytes());
}

}  // namespace
