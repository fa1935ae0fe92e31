// The dialog pictures' rule on a road of transcripts written here: a picture the dialog named that the
// installation lacks is found, by its transcript and line; pictures that are no file are left alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "HostFixture.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace {

// Writes two real pictures and a transcript naming eight into a temporary folder, runs the rule on
// it, then matches each finding to its case by transcript line number.
TEST(WorkshopDialogFaultsTest, APictureTheInstallationLacksIsFoundByItsTranscriptAndLine)
{
    TempFolder road;
    const fs::path program = road.path() / "data";
    WriteFileBytes(program / "lindwerk" / "Media" / "align" / "selected.png", "png");
    WriteFileBytes(program / "lindwerk" / "Frontend" / "MagnifierGlass.png", "png");
    // The rule turns "\" back into "/" and takes a path that then starts with "/" as absolute; any
    // other is looked up under the program folder.
    std::string host = program.string();
    for (char& c : host)
        if (c == '/')
            c = '\\';
    // Keep the picture texts distinct: the rule reports a repeated text once per transcript, so a
    // second missing copy would go unnamed.
    struct Case {
        std::string picture;
        bool missing;
    } cases[] = {
        {host + "\\lindwerk/Media/align/selected.png", false},
        {host + "\\lindwerk/Media/align/ru.png", true},
        {"lindwerk/Frontend/MagnifierGlass.png", false},
        {"lindwerk/Frontend/Missing.png", true},
        {host + "\\lindwerk\\Media\\lockdistancedoor.png", true},
        {"symbol ", false},
        {"image resource 12001", false},
        {"resource:11201", false},
    };
    std::string transcript = "dialog X template 1 \"X\" (layout)\n";
    for (const Case& c : cases)
        transcript += "  picture 7 [ ] picture \"" + c.picture + "\"\n";
    WriteFileBytes(road.path() / "Road" / "02-Kitchen-ui.txt", transcript);
    // The name lacks the "-ui.txt" ending, so the rule skips this file; reading it would add a
    // finding for nowhere.png.
    WriteFileBytes(road.path() / "Road" / "02-Kitchen.txt", "  picture 7 [ ] picture \"nowhere.png\"\n");
    workshop::Workshop w;
    w.folder = road.path();
    w.programFolder = program;
    const std::set<std::string> found = workshop::FindingTexts(workshop::DialogRules(), w, "EveryDialogPictureFound");
    int line = 1, missing = 0;
    for (const Case& c : cases) {
        ++line;
        const bool named = std::any_of(found.begin(), found.end(), [&](const std::string& f) {
            return f.find("line " + std::to_string(line) + ":") != std::string::npos &&
                   f.find("02-Kitchen-ui.txt") != std::string::npos;
        });
        EXPECT_EQ(c.missing, named) << c.picture;
        missing += c.missing;
    }
    // Three findings are expected; the count also catches one that belongs to no case.
    EXPECT_EQ(size_t(missing), found.size()) << "the report is no transcript of a dialog";
}

}  // namespace
