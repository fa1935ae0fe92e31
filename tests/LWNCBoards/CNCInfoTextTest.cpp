// The text form of the NC information record in preset files: the file form stays byte for byte.

#include "HostFixture.h"

#include "model/partlists/CNCInfo.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Checks the key text of a CNCInfo against stored fixture files. Preset builds the record whose
// text the fixtures hold; Write puts a record into a temporary file through LWFileWriter and
// returns the bytes. The test compares those bytes with the fixture, then reads the fixture with
// ReadKeys and writes it out again, so both directions must agree.
class CNCInfoTextTest : public HostFixture {
protected:
    static CNCInfo Preset()
    {
        CNCInfo info;
        NCMacroSpec front;
        front.SetRawName("Bohren");
        // Offers seven parameters, N1 with 10 up to N7 with 70; the record read back from the text
        // holds five.
        for (int i = 1; i <= 7; ++i)
            front.AppendRawParameter(TXString("N") + TXString(std::to_string(i).c_str()),
                                     TXString(std::to_string(i * 10).c_str()));
        NCMacroSpec back;
        back.SetRawName("Fraesen");
        back.AppendRawParameter("T", "");
        back.SetFinishedSize(true);
        NCFormatierungSpec f;
        f.SetFormatieren(true);
        f.SetZugabeLaenge(2.5);
        f.SetZugabeBreite(12);
        f.SetFertigungFuegen(true);
        f.SetFertigungFuegenmass(0.75);
        info.SetFrontMacro(front);
        info.SetBackMacro(back);
        info.SetFormatting(f);
        return info;
    }
    std::string Write(const CNCInfo& info, const TXString& prefix)
    {
        const fs::path path = userDir() / "written.txt";
        {
            // The inner block ends the writer's life before the file is read, so the bytes are
            // complete.
            LWFileWriter writer(NativePath::FromNative(path.string()));
            info.WriteKeys(writer, prefix);
        }
        return ReadFileBytes(path);
    }
};

TEST_F(CNCInfoTextTest, PresetFilesOfEarlierVersionsReadBackAndWriteIdentically)
{
    for (const char* prefix : {"", "Korpus"}) {
        // The prefix is also part of the fixture's name: Korpus leads to cncinfo-presetKorpus.txt.
        const fs::path fixture = SourceDir() / "tests/fixtures/nc" / (std::string("cncinfo-preset") + prefix + ".txt");
        const std::string expected = ReadFileBytes(fixture);
        ASSERT_FALSE(expected.empty()) << fixture;
        EXPECT_EQ(expected, Write(Preset(), prefix));

        LWFileReader reader(NativePath::FromNative(fixture.string()));
        CNCInfo read;
        read.ReadKeys(reader, prefix);
        EXPECT_EQ(expected, Write(read, prefix)) << prefix;
        EXPECT_EQ(5u, read.GetFrontMacro().GetParameterCount());
        EXPECT_EQ(12.0, read.GetFormatting().GetZugabeBreite());
    }
}

}  // namespace
