/*
 * Tests the list of identifiers kept for a whole document, the identifier records of single
 * objects and the choice of language parts in texts. The document list is a tagged data object on
 * the document header, so the fixture can compare what LWUUIDManager answers with the stored
 * bytes, and can plant records of its own for it to read. The object tests make, copy and nest
 * worktops and ask LWUUIDObject which of them share an identifier. The language tests at the end
 * need no drawing.
 */
#include "HostFixture.h"

#include <cstring>

#include "host/document/HostDrawing.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "core/text/LanguageTexts.h"
#include "sdk/IHostUndo.h"

namespace {

UuidValue Id(const char* text)
{
    UuidValue value;
    value.Parse(text);
    return value;
}

const char* const kA = "{00000000-0000-0000-0000-00000000000A}";
const char* const kB = "{00000000-0000-0000-0000-00000000000B}";
const char* const kC = "{00000000-0000-0000-0000-00000000000C}";
const char* const kD = "{00000000-0000-0000-0000-00000000000D}";

class ObjectIdentifiersTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Looked up on each call, because the record may be created or rewritten between two checks;
    // null when the document has none.
    MCObjectHandle Record() { return d().FindDataObject(d().DocumentHeader(), LWUUIDManager::kTag); }
    // Gives the contents behind the 44 bytes of host prefix. The text "(none)" keeps a missing
    // record apart from one with empty contents.
    std::string RecordBytes()
    {
        MCObjectHandle r = Record();
        if (!r)
            return "(none)";
        const uint8_t* bytes = d().GetDataObjectBytes(r);
        return std::string(reinterpret_cast<const char*>(bytes) + 44, d().GetDataObjectSize(r) - 44);
    }
    // A document record of the given contents after the host's prefix.
    void WriteRecord(const std::string& contents)
    {
        MCObjectHandle r = d().NewDataObject(d().DocumentHeader(), LWUUIDManager::kTag, 44 + contents.size());
        std::memcpy(d().GetDataObjectBytes(r) + 44, contents.data(), contents.size());
    }
    // One entry takes 40 bytes: the 38 characters of the identifier with its braces, then two zero
    // bytes.
    static std::string Slot(const char* text) { return std::string(text) + std::string(2, '\0'); }
    // The length must be stated: built from the literal alone, the string would end at the first
    // zero byte and be empty.
    static std::string Version1() { return std::string("\0\0\0\1", 4); }
    void Hold(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts)
            LWUUIDManager::Add(Id(t));
    }
    // Registers the type on the first call only, since some tests make several worktops in one
    // drawing.
    MCObjectHandle NewWorktop()
    {
        if (!d().IsPluginTypeRegistered("LW Worktop"))
            d().RegisterPluginType("LW Worktop", {}, nullptr);
        return d().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0);
    }
};

TEST_F(ObjectIdentifiersTest, ListOperationsKeepOrderAndRemoveEveryCopy)
{
    Hold({kA, kB, kC});
    // Positions count from 1, and -1 means not held.
    EXPECT_EQ(2, LWUUIDManager::IndexOf(Id(kB)));
    EXPECT_EQ(-1, LWUUIDManager::IndexOf(Id(kD)));
    EXPECT_TRUE(LWUUIDManager::Contains(Id(kC)));
    LWUUIDManager::Add(Id(kA));  // already held: not added again
    EXPECT_EQ(3, LWUUIDManager::Count());

    LWUUIDManager::KeepOnly({Id(kB)});
    EXPECT_EQ(Version1() + Slot(kB), RecordBytes());

    // A value held twice (as a drawing may hold it) goes entirely.
    WriteRecord(Version1() + Slot(kA) + Slot(kB) + Slot(kA));
    LWUUIDManager::Remove(Id(kA));
    EXPECT_EQ(Version1() + Slot(kB), RecordBytes());

    const UuidValue fresh = LWUUIDManager::NewUUID();
    EXPECT_EQ(2, LWUUIDManager::IndexOf(fresh));

    // A record changed since the last answer is read anew.
    std::memcpy(d().GetDataObjectBytes(Record()) + 44 + 4, kD, std::strlen(kD));
    // The 38 characters of the first entry were overwritten behind the manager's back, past the
    // prefix and the 4-byte version. D therefore stands in B's place, and the fresh identifier
    // stays second.
    EXPECT_EQ(1, LWUUIDManager::IndexOf(Id(kD)));
    EXPECT_FALSE(LWUUIDManager::Contains(Id(kB)));
    EXPECT_EQ(2, LWUUIDManager::IndexOf(fresh));
}

TEST_F(ObjectIdentifiersTest, CountOnANewDocumentLeavesAnEmptyRecordOfVersionOne)
{
    ASSERT_EQ(nullptr, Record());
    // The mere question creates the record, which did not exist one line earlier.
    EXPECT_EQ(0, LWUUIDManager::Count());
    ASSERT_NE(nullptr, Record());
    // The prefix of 44 bytes and the version of 4 make 48.
    EXPECT_EQ(48u, d().GetDataObjectSize(Record()));
    EXPECT_EQ(Version1(), RecordBytes());
}

TEST_F(ObjectIdentifiersTest, AReadOfAWellFormedRecordLeavesTheDrawingUntouched)
{
    Hold({kA, kB});
    const MCObjectHandle before = Record();
    host().Undo().BeginUndoEvent("read");
    // The length of the undo log is the measure: a read that rewrote the record would add to it.
    // The unchanged handle at the end shows that the record was not replaced either.
    const size_t logged = host().Undo().UndoLog().size();
    EXPECT_TRUE(LWUUIDManager::Contains(Id(kB)));
    EXPECT_EQ(2, LWUUIDManager::IndexOf(Id(kB)));
    EXPECT_EQ(logged, host().Undo().UndoLog().size());
    host().Undo().EndUndoEvent();
    EXPECT_EQ(before, Record());
}

TEST_F(ObjectIdentifiersTest, MalformedRecordsAreReadSafelyAndWrittenBackInTextForm)
{
    struct Case {
        const char* what;
        std::string contents;
        int32_t count;
    };
    // Whole slots count whatever they hold, so 40 letters "x" are one entry, while a slot that
    // breaks off is dropped. An unknown version number does not keep the entries behind it from
    // being read.
    const Case cases[] = {
        {"shorter than the header", std::string("\0\0", 2), 0},
        {"a slot cut short", Version1() + Slot(kA) + "{0000", 1},
        {"lower-case digits", Version1() + Slot("{00000000-0000-0000-0000-00000000000a}"), 1},
        {"no terminator in the slot", Version1() + std::string(40, 'x'), 1},
        {"another version", std::string("\0\0\0\7", 4) + Slot(kB), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the record of the previous case, so that each one starts from its own contents.
        d().Clear();
        WriteRecord(c.contents);
        EXPECT_EQ(c.count, LWUUIDManager::Count());
        const std::string bytes = RecordBytes();
        // The record has been rewritten by the count: 4 bytes for no entry, 44 for one. The
        // cut-off slot has left nothing behind.
        ASSERT_EQ(4u + 40u * size_t(c.count), bytes.size());
        EXPECT_EQ(Version1(), bytes.substr(0, 4));
        for (int32_t i = 0; i < c.count; ++i) {
            const std::string slot = bytes.substr(4 + 40 * size_t(i), 40);
            UuidValue parsed;
            const std::string text = slot.substr(0, 38);
            // Parsing the stored text and printing it again must give the same text, which holds
            // only if it was already in the normal written form, upper case included.
            EXPECT_EQ(text, parsed.Parse(TXString(text)).ToString().bytes());
            EXPECT_EQ(std::string(2, '\0'), slot.substr(38));
        }
    }
    // The lower-case entry is the same identifier, now in upper case.
    d().Clear();
    WriteRecord(Version1() + Slot("{00000000-0000-0000-0000-00000000000a}"));
    EXPECT_EQ(1, LWUUIDManager::IndexOf(Id(kA)));
    EXPECT_EQ(Version1() + Slot(kA), RecordBytes());
}

TEST_F(ObjectIdentifiersTest, TheListSurvivesSaveAndLoad)
{
    Hold({kC, kA});
    const std::string path = (userDir() / "ids.lwd").string();
    std::string error;
    ASSERT_TRUE(SaveDrawing(d(), path, error)) << error;
    d().Clear();
    // The cleared drawing holds no identifiers, so the two found after loading must come from the
    // file.
    EXPECT_EQ(0, LWUUIDManager::Count());
    ASSERT_TRUE(LoadDrawing(d(), path, error)) << error;
    EXPECT_EQ(2, LWUUIDManager::Count());
    EXPECT_EQ(2, LWUUIDManager::IndexOf(Id(kA)));
}

TEST_F(ObjectIdentifiersTest, ACopiedWorktopIsRenewedWhileAUniqueOneKeepsItsIdentifier)
{
    const MCObjectHandle worktop = NewWorktop();
    EXPECT_FALSE(LWUUIDObject(worktop).HasUUID());
    // Gives the worktop an identifier because it has none; the second call below finds one and
    // must leave it unchanged.
    EnsureObjectUUID(worktop);
    const TXString first = LWUUIDObject(worktop).GetUUID();
    ASSERT_EQ(38u, first.GetLength());
    EnsureObjectUUID(worktop);
    EXPECT_EQ(first.bytes(), LWUUIDObject(worktop).GetUUID().bytes());
    // Stored as a named record: version 1, an empty name, then the identifier text.
    const MCObjectHandle lwid = d().FindDataObject(worktop, LWUUIDObject::kTag);
    ASSERT_NE(nullptr, lwid);
    // The bytes in order are the version 1, the name length 0 and the text length 0x26, which is
    // 38, each in 4 bytes with the highest first. The length 12 is given because the literal
    // contains zeros.
    EXPECT_EQ(std::string("\0\0\0\1\0\0\0\0\0\0\0\x26", 12) + first.bytes(),
              std::string(reinterpret_cast<const char*>(d().GetDataObjectBytes(lwid)) + 44, d().GetDataObjectSize(lwid) - 44));

    // Duplicating an object copies its records as well, so both worktops carry the same identifier
    // until one is renewed.
    const MCObjectHandle copy = d().DuplicateObject(worktop);
    EXPECT_EQ(first.bytes(), LWUUIDObject(copy).GetUUID().bytes());
    EXPECT_TRUE(LWUUIDObject(copy).IsDuplicate());

    LWUUIDObject(copy).RenewIfDuplicate();
    const TXString renewed = LWUUIDObject(copy).GetUUID();
    EXPECT_NE(first.bytes(), renewed.bytes());
    EXPECT_EQ(1, [&] {  // one LWID record, replaced
        int n = 0;
        // Continues the search behind each record found, so a second record left beside the
        // renewed one would be counted.
        for (MCObjectHandle a = d().FindDataObject(copy, LWUUIDObject::kTag); a;
             a = d().FindDataObjectFrom(d().NextObject(a), LWUUIDObject::kTag))
            ++n;
        return n;
    }());

    // The copy has its own identifier by now, so the first worktop is unique again and the call
    // must change nothing.
    LWUUIDObject(worktop).RenewIfDuplicate();
    EXPECT_EQ(first.bytes(), LWUUIDObject(worktop).GetUUID().bytes());

    // Objects nested in groups are compared too.
    const MCObjectHandle group = d().CreateGroup();
    const MCObjectHandle nested = d().DuplicateObject(worktop);
    d().AddToContainer(nested, group);
    EXPECT_TRUE(LWUUIDObject(worktop).IsDuplicate());
}

TEST_F(ObjectIdentifiersTest, IdentityIgnoresTheCaseOfTheDigits)
{
    const MCObjectHandle upper = NewWorktop();
    const MCObjectHandle lower = NewWorktop();
    LWUUIDObject a(upper);
    a.SetUUID("{ABCDEF00-0000-0000-0000-0000000000FF}");
    a.Save(upper);
    LWUUIDObject b(lower);
    b.SetUUID("{abcdef00-0000-0000-0000-0000000000ff}");
    b.Save(lower);
    EXPECT_TRUE(LWUUIDObject(upper).IsSameIdentity(lower));
    EXPECT_TRUE(LWUUIDObject(lower).IsDuplicate());
    // An object does not count as identical with itself; otherwise a worktop that stands alone
    // would be its own duplicate and be renewed.
    EXPECT_FALSE(LWUUIDObject(upper).IsSameIdentity(upper));
    // An object without a record is nobody's duplicate.
    EXPECT_FALSE(LWUUIDObject(d().CreateGroup()).IsDuplicate());
}

TEST(LanguageTextsTest, CodesAndSelection)
{
    // Case and the choice of hyphen or underscore make no difference, but the whole code must
    // match: "de" does not stand for "de-CH".
    EXPECT_TRUE(CompareLanguageCodes("de_CH", "DE-ch"));
    EXPECT_FALSE(CompareLanguageCodes("de", "de-CH"));
    struct Case {
        const char* code;
        const char* text;
        const char* expected;
    };
    // A part for the asked language wins. Without one the text before the first part is returned,
    // with its trailing space: "fr" gives "Door ".
    const Case cases[] = {
        {"en", "Door [de:T\xFCr] [en:Door panel]", "Door panel"},
        {"fr", "Door [de:T\xFCr] [en:Door panel]", "Door "},
        // A part at the very start is not recognised: the whole text comes back.
        {"de", "[de:T\xFCr] [en:Door]", "[de:T\xFCr] [en:Door]"},
        {"en", "Door [en:Door panel", "Door panel"},  // no closing bracket: the rest of the text
        {"en", "Plain text", "Plain text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.expected), SelectLanguageText(c.code, c.text).bytes()) << c.code << " " << c.text;
    EXPECT_EQ(std::string("Plain"), DefaultLanguageText("Plain").bytes());
    EXPECT_EQ(std::string("Door "), DefaultLanguageText("Door [de:T\xFCr]").bytes());
}

}  // namespace
