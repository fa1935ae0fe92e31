// End to end: the built lwpatch program run on temporary preference and workspace folders.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, because the iterators of a failed stream
// are equal from the start. Comparisons with expected text therefore fail on a missing file
// instead of throwing.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // Missing parent folders are made first, so a test can name a file in a folder that does not
    // exist yet, such as "shared" or "sub".
    fs::create_directories(path.parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, before a
    // child process can be started to read the file. An existing file is truncated.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The code stays -1 when the program could not be started for lack of a pipe. An exit status lies
// between 0 and 255, so -1 matches no code a test expects.
struct Outcome {
    int code = -1;
    std::string err;
};

// The inner, empty MenuItems element stands ahead of the top-level one that Workspace() adds. A
// search that took the first MenuItems at whatever depth would put the new record inside this
// menu, and the expected texts would not match.
const char* const kMenus =
    "<MenuBar>\n<local.lwhost.workspaceitem.menu.A/>\n</MenuBar>\n"
    "<Menus>\n<local.lwhost.workspaceitem.menu.A>\n<DisplayName>File</DisplayName>\n"
    "<ResourceManagerID>500</ResourceManagerID>\n<MenuItems/>\n</local.lwhost.workspaceitem.menu.A>\n</Menus>\n";

// A workspace with the menu bar and menus above and the given top-level menu-item records.
std::string Workspace(const std::string& records, const std::string& menus = kMenus)
{
    // The line feed right after the XML declaration matters: WorkspaceBody() cuts the text there.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace>\n" + menus + "<MenuItems>\n" + records
           + "</MenuItems>\n</Workspace>\n";
}

// Both values go in without escaping. A test can thus pass an entity reference such as "&a9;" as
// the name, or text that is no number, such as "abc", as the number.
std::string Record(const std::string& universalName, const std::string& number = "1")
{
    return "<local.lwhost.workspaceitem.menuitem.x>\n<ResourceManagerID>" + number
           + "</ResourceManagerID>\n<UniversalName>" + universalName
           + "</UniversalName>\n</local.lwhost.workspaceitem.menuitem.x>\n";
}

// The workspace without its XML declaration, to follow a document type declaration.
std::string WorkspaceBody(const std::string& records)
{
    // An XML declaration may stand at the very start of a document and nowhere else, so a test
    // that puts its DOCTYPE first has to drop the declaration or the parse would fail for the
    // wrong reason.
    const std::string whole = Workspace(records);
    return whole.substr(whole.find('\n') + 1);
}

// A workspace whose top-level menu items hold the given XInclude elements.
std::string IncludingWorkspace(const std::string& includes)
{
    // There are no line feeds around the includes, so whatever they leave behind follows directly
    // on the opening MenuItems tag and can be matched exactly.
    return "<W xmlns:xi='http://www.w3.org/2001/XInclude'>" + std::string(kMenus) + "<MenuItems>" + includes
           + "</MenuItems></W>";
}

// `levels` elements, each inside the one before.
std::string Nested(int levels)
{
    // Nested(2) gives "<a><a></a></a>"; 0 gives an empty text. The depth is relative: the elements
    // that the caller wraps around it add to it.
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<a>";
    for (int i = 0; i < levels; ++i)
        text += "</a>";
    return text;
}

// The name carries no extension: "Standard" here stands for the file Standard.vww in the user or
// the program folder.
std::string Preferences(const std::string& name)
{
    return "<?xml version=\"1.0\"?>\n<Preferences>\n<defaultWorkspace>" + name + "</defaultWorkspace>\n</Preferences>\n";
}

// Each test gets a temporary root of its own with preferences that name "Standard" and with empty
// user and program folders. A test decides which workspace is the source by where it writes
// Standard.vww: a copy in the user folder is taken ahead of the one in the program folder.
class LwpatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and the root is taken from it after the call.
        std::string pattern = (fs::temp_directory_path() / "lwpatch-test-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        root = pattern;
        prefs = root / "prefs.xml";
        user = root / "user";
        program = root / "program";
        fs::create_directories(user);
        fs::create_directories(program);
        WriteBytes(prefs, Preferences("Standard"));
    }
    // remove_all deletes symbolic links themselves and does not follow them, so the links some
    // tests make add nothing to what is removed.
    void TearDown() override { fs::remove_all(root); }

    // Runs the program in `folder` with the arguments as given; the error stream is kept. A file-size limit
    // of 0 or more is set in the child, with its signal ignored unless `signalAsInherited`, so that writes
    // past it fail as on a full disk.
    Outcome RunIn(const fs::path& folder, const std::vector<std::string>& args, long fileSizeLimit = -1,
                  bool signalAsInherited = false)
    {
        // A pipe, not a file: the limit holds for every file the child writes.
        int errPipe[2];
        // No child exists at this point, so the default outcome with code -1 is returned and
        // nothing needs to be reaped.
        if (pipe(errPipe) != 0)
            return Outcome();
        // From here to execv the child only prepares its surroundings. Its own failures end with
        // 100, 101 or 102, away from the codes 0 to 6 that the tests expect of the program, so a
        // broken setup cannot pass for a result.
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(folder.c_str()) != 0)
                _exit(100);
            // The error stream becomes the pipe's write end. Both original descriptors are then
            // closed, so that descriptor 2 is the child's remaining hold on the pipe and the
            // parent sees its end when the child exits.
            dup2(errPipe[1], 2);
            close(errPipe[0]);
            close(errPipe[1]);
            // execv takes pointers to non-const characters but does not change the strings. The
            // pointers stay valid because `args` outlives the call. The first entry is the
            // program's own path, as is customary, so the real arguments start at index 1.
            std::vector<char*> argv{const_cast<char*>(LW_LWPATCH_PATH)};
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            // execv finds the end of the list by this null pointer, as it is given no count.
            argv.push_back(nullptr);
            // The local 8-bit code page that names are narrowed to.
            setenv("LC_ALL", "C.UTF-8", 1);
            // Both the limit and an ignored signal survive execv, which is why they can be set
            // here, before the program itself runs. With the default action, a write past the
            // limit ends the process by SIGXFSZ; with the signal ignored, the write fails with
            // EFBIG.
            if (fileSizeLimit >= 0) {
                signal(SIGXFSZ, signalAsInherited ? SIG_DFL : SIG_IGN);
                // The hard limit is lowered along with the soft one, so an unprivileged program
                // cannot raise it again for itself.
                const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    _exit(102);
            }
            // execv returns only when it fails, so the next line is reached just in that case.
            // _exit is used in the child because exit would also run the test process's exit
            // handlers and flush its copied output buffers a second time.
            execv(LW_LWPATCH_PATH, argv.data());
            _exit(101);
        }
        // The parent has to give up its own write end, else the read below would never report the
        // end of the stream and the loop would wait for ever.
        close(errPipe[1]);
        Outcome run;
        char buffer[4096];
        // The pipe is emptied before waitpid. A child that writes more than the pipe holds blocks
        // until someone reads, so waiting for it first would leave both processes stuck. A result
        // of 0 is the end; a read interrupted by a signal is tried again, other errors end the
        // loop.
        for (ssize_t got; (got = read(errPipe[0], buffer, sizeof buffer)) != 0;) {
            if (got > 0)
                run.err.append(buffer, static_cast<size_t>(got));
            else if (errno != EINTR)
                break;
        }
        close(errPipe[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // An end by signal is mapped as shells do it: signal 11 gives 128 + 11 = 139. A crash
        // therefore cannot be mistaken for one of the program's own small exit codes.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return run;
    }
    // The paths are taken from the fixture at the time of the call, so a test that points
    // `program` at another folder runs the next patch against that one.
    Outcome RunPatch(long fileSizeLimit = -1, bool signalAsInherited = false)
    {
        return RunIn(root, {prefs.string(), user.string(), program.string()}, fileSizeLimit, signalAsInherited);
    }

    // The names in the user's folder, sorted: shows every file left behind.
    std::vector<std::string> UserFiles() const
    {
        // A directory iterator has no defined order, so the names are sorted to compare with a
        // fixed list. Subfolders and links are listed as well, not just regular files.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(user))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root, prefs, user, program;
};

// `after` is itself a regular expression, so its dots have to be escaped by the caller, and it
// must hold no capture group, since the UUID is taken from group 1. Lower-case hex digits do not
// match. No match gives an empty string.
std::string UuidIn(const std::string& text, const std::string& after)
{
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(after + "([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})")))
        return std::string();
    return m[1];
}

// The search goes on behind the inserted text, so a replacement that contains `what` is not
// replaced again: "aa" with "a" turned into "aa" gives "aaaa" and ends. `what` must not be empty,
// as an empty text is found at each position.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

TEST_F(LwpatchTest, PatchesTheProgramWorkspaceIntoTheUserFolder)
{
    const std::string original = ReadBytes(fs::path(LW_LWPATCH_FIXTURES) / "Tabbed.vww");
    // There is a workspace in the program folder but none in the user folder, which makes the
    // program's copy the source while the result still goes to the user folder.
    WriteBytes(program / "Standard.vww", original);
    const Outcome run = RunPatch();
    ASSERT_EQ(0, run.code) << run.err;

    // The program's copy is only read; no backup without a user workspace.
    EXPECT_EQ(original, ReadBytes(program / "Standard.vww"));
    EXPECT_FALSE(fs::exists(user / "Standard-PLBackup.vww"));
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(user))
        left.push_back(entry.path().filename());
    EXPECT_EQ(std::vector<fs::path>{"Standard.vww"}, left) << "no temporary file stays behind";

    // The same new menu in the menu bar and the menu definitions; the rest of the file byte for byte, with
    // line feeds as separate nodes and nothing re-indented.
    const std::string patched = ReadBytes(user / "Standard.vww");
    // `[^]*` also runs across line feeds, where a dot would stop. It is greedy, so the last menu
    // name with an upper-case UUID after the MenuBar tag supplies the value.
    const std::string uuid = UuidIn(patched, "<MenuBar>[^]*local\\.lwhost\\.workspaceitem\\.menu\\.");
    // An empty UUID must stop the test here, because ReplaceAll below cannot take an empty search
    // text.
    ASSERT_FALSE(uuid.empty()) << patched;
    // Had the pattern picked up this fixed identifier, the placeholder would go in the wrong place
    // below.
    EXPECT_NE("00000000-0000-1000-8000-000000000001", uuid);
    // The new UUID cannot be known beforehand, so the expected file holds a placeholder. One value
    // is replaced throughout the patched text; were the menu bar and the menu definition to carry
    // different UUIDs, one would remain and the comparison would fail.
    const std::string expected = ReadBytes(fs::path(LW_LWPATCH_FIXTURES) / "Tabbed-patched.vww");
    EXPECT_EQ(expected, ReplaceAll(patched, uuid, "NEW-MENU-UUID"));

    EXPECT_NE(std::string::npos, run.err.find("Default Workspace Standard\n"));
    EXPECT_NE(std::string::npos, run.err.find("Default Workspace found @ <" + (program / "Standard.vww").string() + ">\n"));
    EXPECT_NE(std::string::npos,
              run.err.find("Patched Workspace will be created @ <" + (user / "Standard.vww").string() + ">\n"));
    EXPECT_NE(std::string::npos, run.err.find("Writing result to: " + (user / "Standard.vww").string() + "\n"));
}

TEST_F(LwpatchTest, SecondRunFindsTheItemAndOnlyRewritesTheBackup)
{
    WriteBytes(program / "Standard.vww", Workspace(Record("open", "3")));
    // The first run reads the program's copy and creates the user's. The second therefore starts
    // from a user workspace that already has the item.
    ASSERT_EQ(0, RunPatch().code);
    const std::string patched = ReadBytes(user / "Standard.vww");
    WriteBytes(user / "Standard-PLBackup.vww", "an older backup");

    const Outcome second = RunPatch();
    EXPECT_EQ(1, second.code) << second.err;
    EXPECT_EQ(patched, ReadBytes(user / "Standard.vww"));
    // The older backup is overwritten even though the run then changes nothing, so it now equals
    // the patched file.
    EXPECT_EQ(patched, ReadBytes(user / "Standard-PLBackup.vww"));
    EXPECT_NE(std::string::npos, second.err.find("DocumentElement Workspace\n"));
    // The workspace was parsed, as the line checked above shows, but the run ended before it came
    // to writing.
    EXPECT_EQ(std::string::npos, second.err.find("Writing result"));
}

TEST_F(LwpatchTest, PatchesTheUserWorkspaceAfterBackingItUp)
{
    const std::string original = Workspace(Record("open", "3"));
    WriteBytes(user / "Standard.vww", original);
    // Attributes without values make this text malformed, so a run that parsed the program's copy
    // in spite of the user's one would fail.
    WriteBytes(program / "Standard.vww", "<not even read/>");
    const Outcome run = RunPatch();
    ASSERT_EQ(0, run.code) << run.err;
    EXPECT_EQ(original, ReadBytes(user / "Standard-PLBackup.vww"));
    EXPECT_NE(std::string::npos, ReadBytes(user / "Standard.vww").find("<UniversalName>plankett</UniversalName>"));
    EXPECT_NE(std::string::npos, run.err.find("Default Workspace found @ <" + (user / "Standard.vww").string() + ">"));
}

TEST_F(LwpatchTest, LinkedUserWorkspaceIsPatchedWhereItLives)
{
    const std::string original = Workspace(Record("open", "3"));
    WriteBytes(root / "shared" / "Standard.vww", original);
    fs::create_symlink(root / "shared" / "Standard.vww", user / "Standard.vww");
    const Outcome run = RunPatch();
    ASSERT_EQ(0, run.code) << run.err;
    // Renaming a finished file over the link would leave a regular file here and the shared
    // workspace unchanged. The link has to survive and its target has to take the change.
    EXPECT_TRUE(fs::is_symlink(user / "Standard.vww"));
    EXPECT_NE(std::string::npos, ReadBytes(root / "shared" / "Standard.vww").find("<UniversalName>plankett</UniversalName>"));
    EXPECT_EQ(original, ReadBytes(user / "Standard-PLBackup.vww"));
    // The link and the backup. Together with the single entry in the shared folder below, this
    // shows that no temporary file is left in either place.
    EXPECT_EQ(2, std::distance(fs::directory_iterator(user), fs::directory_iterator()));
    EXPECT_EQ(1, std::distance(fs::directory_iterator(root / "shared"), fs::directory_iterator()));
}

TEST_F(LwpatchTest, WorkspaceNameIsNarrowedToTheLocalCodePage)
{
    // The literal is split after \xf6 because a hex escape takes in all hex digits that follow,
    // and the "b" and "e" of "bel" are such digits. The byte F6 is the letter ö in ISO-8859-1.
    WriteBytes(prefs, "<?xml version='1.0' encoding='ISO-8859-1'?><P><defaultWorkspace>M\xf6" "bel</defaultWorkspace></P>");
    // The same ö as the two bytes C3 B6, its UTF-8 form. RunIn sets a UTF-8 locale, so the name
    // from the preferences has to be converted before it matches this file.
    WriteBytes(program / "M\xc3\xb6" "bel.vww", Workspace(Record("open")));
    const Outcome run = RunPatch();
    EXPECT_EQ(0, run.code) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("Default Workspace M\xc3\xb6" "bel\n")) << run.err;
    EXPECT_TRUE(fs::exists(user / "M\xc3\xb6" "bel.vww"));
}

TEST_F(LwpatchTest, OnlyTheExactUniversalNameCountsAsTheCatalogueItem)
{
    // Code 1 means the item was found and code 0 that it was added. The spelling with the "LW_x20"
    // prefix counts as the item too, but a blank at either end, a different case or an extra
    // character makes another name.
    struct Case {
        std::string name;
        int code;
    } cases[] = {{"plankett", 1}, {"LW_x20plankett", 1}, {" plankett", 0}, {"plankett ", 0},
                 {"Plankett", 0}, {"lw_x20plankett", 0}, {"plankett2", 0}};
    for (const auto& c : cases) {
        // The folder is emptied for each case so that a backup from the case before cannot satisfy
        // the check below.
        fs::remove_all(user);
        fs::create_directories(user);
        // The tested name is in the second record, so the search has to go beyond the first one to
        // find it.
        const std::string original = Workspace(Record("open", "2") + Record(c.name, "4"));
        WriteBytes(user / "Standard.vww", original);
        const Outcome run = RunPatch();
        EXPECT_EQ(c.code, run.code) << "'" << c.name << "'\n" << run.err;
        // The backup is written either way.
        EXPECT_EQ(original, ReadBytes(user / "Standard-PLBackup.vww")) << c.name;
        // With code 0 the user's file has been patched and no longer equals the original, so it is
        // compared only when the item was found.
        if (c.code == 1) {
            EXPECT_EQ(original, ReadBytes(user / "Standard.vww")) << c.name;
        }
    }
    // Found in the program's workspace: nothing is written at all.
    fs::remove_all(user);
    fs::create_directories(user);
    WriteBytes(program / "Standard.vww", Workspace(Record("plankett")));
    EXPECT_EQ(1, RunPatch().code);
    EXPECT_TRUE(fs::is_empty(user));
}

TEST_F(LwpatchTest, NewRecordTakesTheNextResourceNumber)
{
    // Here the number sits inside a Group, one level deeper than in the records that Record()
    // makes.
    const std::string deep = "<local.lwhost.workspaceitem.menuitem.d>\n<Group><ResourceManagerID>30</ResourceManagerID></Group>"
                             "\n<UniversalName>d</UniversalName>\n</local.lwhost.workspaceitem.menuitem.d>\n";
    // The new number is one more than the highest found, and at least 1: with 12, 7 and "abc" it
    // is 13, and with -4 and -1 it is 1, not 0. Leading blanks and trailing text are passed over,
    // so " 8x" counts as 8. A value too large for 64 bits ends at the largest signed one, without
    // wrapping round when one is added.
    struct Case {
        std::string records;
        std::string number;
    } cases[] = {
        {Record("a", "12") + Record("b", "7") + Record("c", "abc"), "13"},
        {"", "1"},
        {Record("a", "-4") + Record("b", "-1"), "1"},
        {Record("a", "12") + deep, "31"},  // at any depth; the menu's own 500 is not counted
        {Record("a", " 8x"), "9"},
        {Record("a", "99999999999999999999"), "9223372036854775807"},
    };
    for (const auto& c : cases) {
        // The result of the case before would be taken as the user workspace and would already
        // hold the item, so the run would end with 1.
        fs::remove_all(user);
        fs::create_directories(user);
        WriteBytes(program / "Standard.vww", Workspace(c.records));
        const Outcome run = RunPatch();
        ASSERT_EQ(0, run.code) << run.err;
        const std::string patched = ReadBytes(user / "Standard.vww");
        // The closing MenuItems tag is part of the searched text, which fixes the new record's
        // place as the last one in the list.
        EXPECT_NE(std::string::npos,
                  patched.find("<local.lwhost.workspaceitem.menuitem.plankett>\n<ResourceManagerID>" + c.number
                               + "</ResourceManagerID>\n<UniversalName>plankett</UniversalName>\n"
                                 "</local.lwhost.workspaceitem.menuitem.plankett>\n</MenuItems>"))
            << c.number << "\n"
            << patched;
    }
}

TEST_F(LwpatchTest, ArgumentsTakeTheLastThreeElseTheDefaults)
{
    // The defaults, relative to the folder the program runs in.
    WriteBytes(root / "VectorWorks Preferences.xml", Preferences("Default"));
    // The default folders are the "workspaces" subfolders, not the fixture's `user` and `program`
    // folders themselves.
    WriteBytes(root / "program" / "workspaces" / "Default.vww", Workspace(Record("open")));
    fs::create_directories(root / "user" / "workspaces");
    // With fewer than three arguments none of them is used, not even as a partial override: the
    // report below shows all three defaults.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"one"}, {"one", "two"}}) {
        // Without this the second round would find the item in the first round's result and return
        // 1.
        fs::remove(root / "user" / "workspaces" / "Default.vww");
        const Outcome run = RunIn(root, args);
        EXPECT_EQ(0, run.code) << args.size() << " arguments\n" << run.err;
        // Position 0 is required, so these three lines open the error output, ahead of other
        // messages.
        EXPECT_EQ(0u, run.err.find("preferencesFile - VectorWorks Preferences.xml\n"
                                   "userWorkspaceFolder - ./user/workspaces/\n"
                                   "programWorkspaceFolder - ./program/workspaces/\n"))
            << run.err;
        EXPECT_TRUE(fs::exists(root / "user" / "workspaces" / "Default.vww"));
    }

    WriteBytes(program / "Standard.vww", Workspace(Record("open")));
    // With more than three arguments the extra ones are those at the front; "ignored", "a" and "b"
    // must not show up in the reported paths.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ignored", prefs, user, program}, {"a", "b", prefs, user, program}}) {
        fs::remove(user / "Standard.vww");
        const Outcome run = RunIn(root, args);
        EXPECT_EQ(0, run.code) << run.err;
        EXPECT_EQ(0u, run.err.find("preferencesFile - " + prefs.string() + "\nuserWorkspaceFolder - " + user.string()
                                   + "\nprogramWorkspaceFolder - " + program.string() + "\n"));
        EXPECT_TRUE(fs::exists(user / "Standard.vww"));
    }
}

TEST_F(LwpatchTest, PreferencesWithoutAUsableWorkspaceName)
{
    // A workspace that can be patched is in place, so a failing case is down to the preferences.
    // "../program/Standard" would even lead to this very file, which shows that the name is
    // refused for its form and not because nothing was found.
    WriteBytes(program / "Standard.vww", Workspace(""));
    // Code 2 stands for preferences that cannot be read or parsed, code 4 for well-formed ones
    // without a usable name. Both kinds of slash are refused in a name, also the backslash, which
    // is an ordinary file name character on this platform.
    struct Case {
        std::string prefs;
        int code;
        std::string message;
    } cases[] = {
        {"", 2, "Fatal Error at file "},  // no file at all
        {"<Preferences><defaultWorkspace>", 2, "Fatal Error at file "},
        {"<Preferences><defaultWorkspace a='1' a='2'>Standard</defaultWorkspace></Preferences>", 2, "Error at file "},
        {"<Preferences/>", 4, "No defaultWorkspace element in <"},
        {"<Preferences><defaultWorkspace/></Preferences>", 4, ""},
        {"<Preferences><defaultWorkspace><Name>Standard</Name></defaultWorkspace></Preferences>", 4, ""},
        {Preferences("../program/Standard"), 4, "not a plain file name"},
        {Preferences("sub/Standard"), 4, "not a plain file name"},
        {Preferences("a\\b"), 4, "not a plain file name"},
    };
    for (const auto& c : cases) {
        // The file that SetUp wrote, or that of the case before, has to go, so that the first case
        // really runs without preferences.
        fs::remove(prefs);
        if (!c.prefs.empty())
            WriteBytes(prefs, c.prefs);
        const Outcome run = RunPatch();
        EXPECT_EQ(c.code, run.code) << c.prefs << "\n" << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << run.err;
        // The run has to end before it looks for a workspace at all.
        EXPECT_EQ(std::string::npos, run.err.find("Default Workspace found")) << run.err;
        EXPECT_TRUE(fs::is_empty(user)) << c.prefs;
    }
}

TEST_F(LwpatchTest, WorkspacesThatCannotBePatched)
{
    // Each of these replaces both menu parts and supplies just the other one, so exactly one
    // required element is missing.
    const std::string noBar = "<Menus/>\n";
    const std::string noMenus = "<MenuBar/>\n";
    // The three elements have to be children of the root. The MenuItems inside Other and the one
    // inside the menu do not count, nor does a processing instruction of that name. In the last
    // case the content of an entity reference is read-only in the DOM, so the change itself fails
    // after a successful parse.
    struct Case {
        std::string workspace;
        std::string message;
    } cases[] = {
        {"", "Fatal Error at file "},  // neither workspace exists
        {"<Workspace><MenuBar></Workspace>", "Fatal Error at file "},
        {"<Workspace xmlns:a='x' xmlns:a='y'/>", "Error at file "},
        {Workspace(Record("open"), noBar), "Workspace has no MenuBar element"},
        {Workspace(Record("open"), noMenus), "Workspace has no Menus element"},
        {"<Workspace>" + std::string(kMenus) + "<Other><MenuItems/></Other></Workspace>", "Workspace has no MenuItems element"},
        {"<Workspace>" + std::string(kMenus) + "<?MenuItems not an element?></Workspace>", "Workspace has no MenuItems element"},
        // A menu bar that comes from an entity cannot be changed.
        {"<!DOCTYPE W [<!ENTITY bar '<MenuBar/>'>]><W>&bar;<Menus/><MenuItems/></W>", "DOM Error during patching: '"},
    };
    for (const auto& c : cases) {
        fs::remove(program / "Standard.vww");
        if (!c.workspace.empty())
            WriteBytes(program / "Standard.vww", c.workspace);
        const Outcome run = RunPatch();
        EXPECT_EQ(5, run.code) << c.workspace << "\n" << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.message)) << run.err;
        // The patch is completed in memory before a file is made, so a failed run leaves no trace
        // in the user folder.
        EXPECT_TRUE(fs::is_empty(user)) << c.workspace;
    }
}

TEST_F(LwpatchTest, ParserWarningsDoNotFailTheRun)
{
    // Declaring an attribute twice is allowed in XML: the first declaration holds and a parser may
    // warn. This gives a document that causes a warning but no error.
    WriteBytes(program / "Standard.vww",
               "<!DOCTYPE Workspace [<!ATTLIST Workspace a CDATA #IMPLIED><!ATTLIST Workspace a CDATA #IMPLIED>]>\n"
                   + WorkspaceBody(Record("open")));
    const Outcome run = RunPatch();
    EXPECT_EQ(0, run.code) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("\nWarning at file ")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("\n  Message: ")) << run.err;
}

TEST_F(LwpatchTest, FailedBackupIsReportedAndTheRunGoesOn)
{
    WriteBytes(user / "Standard.vww", Workspace(Record("open")));
    // A folder with something in it stands where the backup belongs, so the backup can be neither
    // written there nor moved over it.
    fs::create_directories(user / "Standard-PLBackup.vww" / "in the way");
    const Outcome run = RunPatch();
    // Code 3 reports the missing backup although the patch itself succeeded, as the check of the
    // user's file below shows.
    EXPECT_EQ(3, run.code) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("Cannot write the backup '")) << run.err;
    EXPECT_NE(std::string::npos, ReadBytes(user / "Standard.vww").find("<UniversalName>plankett</UniversalName>"));
    EXPECT_EQ((std::vector<std::string>{"Standard-PLBackup.vww", "Standard.vww"}), UserFiles());

    // A later "already there" replaces it.
    EXPECT_EQ(1, RunPatch().code);
}

TEST_F(LwpatchTest, WriteFailuresAndOverlongPaths)
{
    WriteBytes(program / "Standard.vww", Workspace(Record("open")));

    // No user folder to write into.
    const Outcome missing = RunIn(root, {prefs, (root / "nowhere").string(), program});
    EXPECT_EQ(6, missing.code) << missing.err;
    EXPECT_NE(std::string::npos, missing.err.find("Writing result to: " + (root / "nowhere").string() + "/Standard.vww"));
    // A missing user folder is an error; the program does not create it.
    EXPECT_FALSE(fs::exists(root / "nowhere"));

    // Composed paths of more than 1023 characters are refused, never cut short.
    const std::string longName(1100, 'w');
    // The name alone is beyond the limit, whatever the length of the temporary folder's path.
    WriteBytes(prefs, Preferences(longName));
    const Outcome overlong = RunPatch();
    EXPECT_EQ(6, overlong.code) << overlong.err;
    EXPECT_NE(std::string::npos, overlong.err.find("Path longer than 1023 characters: "));
    EXPECT_TRUE(fs::is_empty(user));

    // 1023 characters in all still work (file names of at most 255 bytes each).
    const std::string name(200, 'w');
    // With ".vww" the file name has 204 bytes, which leaves the rest of the length to the folders.
    WriteBytes(prefs, Preferences(name));
    WriteBytes(program / (name + ".vww"), Workspace(""));
    std::string folder = user.string();
    // Each round adds a slash and up to 200 letters, keeping room for "/", the name and ".vww".
    // From a folder of 50 characters the lengths go 251, 452, 653 and, with the last part cut to
    // 164 letters, 818; 818 + 1 + 200 + 4 = 1023.
    while (folder.size() + 1 + name.size() + 4 < 1023)
        folder += "/" + std::string(std::min<size_t>(200, 1023 - folder.size() - 1 - name.size() - 4 - 1), 'f');
    fs::create_directories(folder);
    const std::string target = folder + "/" + name + ".vww";
    // The test has a point only at exactly the limit, so it stops here if the temporary path was
    // too long to begin with.
    ASSERT_EQ(1023u, target.size());
    const Outcome exact = RunIn(root, {prefs, folder, program});
    EXPECT_EQ(0, exact.code) << exact.err;
    EXPECT_TRUE(fs::exists(target));
}

// A full disk, as a file-size limit makes it: writes past the limit fail, the small ones only when the
// file is flushed at its end. The run reports the failure and leaves every earlier file as it was.
TEST_F(LwpatchTest, FailedWritesLeaveTheEarlierFilesWhole)
{
    const std::string original = ReadBytes(fs::path(LW_LWPATCH_FIXTURES) / "Tabbed.vww");
    const std::string olderBackup = "an older backup";
    // The limit holds for each file on its own. One equal to the original's size lets the
    // unchanged copy through to its last byte, while the patched file is longer by the new menu
    // and record and fails.
    struct Case {
        const char* what;
        bool userWorkspace;
        long limit;
        bool signalAsInherited = false;
    } cases[] = {
        {"new file, nothing fits", false, 0},
        {"new file, a few hundred bytes fit", false, 300},
        {"replaced file, nothing fits", true, 0},
        {"replaced file, a few hundred bytes fit", true, 300},
        {"replaced file, the backup fits but the patched file does not", true, static_cast<long>(original.size())},
        // The limit's signal would end the program; it turns it into a failed write itself.
        {"replaced file, the signal not ignored", true, 300, true},
    };
    // Each case rebuilds its files with no limit in force, since the limit is set in the child
    // process alone.
    for (const Case& c : cases) {
        fs::remove_all(user);
        fs::create_directories(user);
        WriteBytes(program / "Standard.vww", original);
        if (c.userWorkspace) {
            WriteBytes(user / "Standard.vww", original);
            WriteBytes(user / "Standard-PLBackup.vww", olderBackup);
        }
        const Outcome run = RunPatch(c.limit, c.signalAsInherited);
        EXPECT_EQ(6, run.code) << c.what << "\n" << run.err;
        // Failure of the main file decides the exit code: it is 6 here even where the backup
        // failed as well.
        EXPECT_NE(std::string::npos, run.err.find("Cannot write '" + (user / "Standard.vww").string() + "': "))
            << c.what << "\n" << run.err;
        if (!c.userWorkspace) {
            // Neither a cut-off workspace nor a temporary file may remain.
            EXPECT_EQ(std::vector<std::string>{}, UserFiles()) << c.what;
            continue;
        }
        EXPECT_EQ((std::vector<std::string>{"Standard-PLBackup.vww", "Standard.vww"}), UserFiles()) << c.what;
        EXPECT_EQ(original, ReadBytes(user / "Standard.vww")) << c.what;
        // The backup is whole: the older one when the copy failed, else the copy.
        const bool backupFits = c.limit >= static_cast<long>(original.size());
        // With a limit of 300 the copy fails, so the older backup must still be there and the
        // message below must appear. With the limit at the original's size the copy replaces it
        // and there must be no message.
        EXPECT_EQ(backupFits ? original : olderBackup, ReadBytes(user / "Standard-PLBackup.vww")) << c.what;
        EXPECT_EQ(!backupFits, run.err.find("Cannot write the backup '") != std::string::npos) << c.what << run.err;
    }
}

// An include reads only a regular file inside the including workspace's own folder. Any other is refused
// before anything of it is read, also where a fallback would cover a missing file, and nothing is written.
TEST_F(LwpatchTest, IncludesOutsideTheWorkspaceFolderAreRefused)
{
    // The file is beside the program folder, not in it. The cases reach for it by a relative path,
    // an absolute path, a file URL, a base attribute and a link.
    const fs::path secret = root / "secret.txt";
    WriteBytes(secret, "SECRET");
    fs::create_symlink(secret, program / "link.txt");
    // Opening a pipe for reading waits until someone opens it for writing. A program that opened
    // it before looking at its kind would hang here.
    ASSERT_EQ(0, mkfifo((program / "pipe").c_str(), 0644));
    // /dev/zero has no end, so following this document type would not finish either.
    WriteBytes(program / "declares.xml", "<!DOCTYPE a SYSTEM '/dev/zero'><a/>");
    // The root and MenuItems come on top, so the last of these elements is at level 257, one too
    // deep, though the file on its own would pass.
    WriteBytes(program / "deep.xml", Nested(255));  // included two levels down
    WriteBytes(program / "large.txt", "");
    // The size is one byte over 16 MiB, that is 16777217. Extending the file this way fills it
    // with zeros without writing them out here.
    fs::resize_file(program / "large.txt", (16u << 20) + 1);
    struct Case {
        std::string include;
        std::string reason;
    } cases[] = {
        {"<xi:include href='../secret.txt' parse='text'/>", "a path with \"..\""},
        {"<xi:include href='../secret.txt' parse='text'><xi:fallback/></xi:include>", "a path with \"..\""},
        {"<xi:include href='../../../../../../../../etc/hostname' parse='text'/>", "a path with \"..\""},
        {"<xi:include href='" + secret.string() + "' parse='text'/>", "an absolute path"},
        {"<xi:include href='/dev/zero' parse='text'/>", "an absolute path"},
        {"<xi:include href='/dev/zero'><xi:fallback/></xi:include>", "an absolute path"},
        {"<xi:include href='file://" + secret.string() + "' parse='text'/>", "not a file of the including file's folder"},
        {"<xi:include xml:base='" + root.string() + "/' href='secret.txt' parse='text'/>", "refused"},
        {"<xi:include href='link.txt' parse='text'/>", "outside the including file's folder"},
        {"<xi:include href='pipe' parse='text'/>", "not a regular file"},
        {"<xi:include href='large.txt' parse='text'/>", "more than 16777216 bytes of included files"},
        {"<xi:include href='declares.xml'/>", "it declares a document type"},
        {"<xi:include href='deep.xml'/>", "nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        WriteBytes(program / "Standard.vww", IncludingWorkspace(c.include));
        const Outcome run = RunPatch();
        EXPECT_EQ(5, run.code) << c.include << "\n" << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.reason)) << c.include << "\n" << run.err;
        EXPECT_EQ(std::vector<std::string>{}, UserFiles()) << c.include;
    }

    // Regular files beside the workspace, and in a folder below it, are included as text and as XML; the
    // folder's name is taken as it is. A file missing inside the folder leaves the include to its fallback.
    program = root / "program%41";
    // `program` now names a folder with "%41" in it, which URL decoding would turn into "A". The
    // includes below are found only if the name is not decoded.
    WriteBytes(program / "part.txt", "beside");
    // (With a fallback: the library leaks an included document whose own include fails without one.)
    WriteBytes(program / "sub" / "part.xml", "<Extra><xi:include xmlns:xi='http://www.w3.org/2001/XInclude' "
                                             "href='../part.txt' parse='text'><xi:fallback/></xi:include></Extra>");
    // "../part.txt" leads from the subfolder to a file that is still in the workspace's folder. It
    // is refused all the same, because the path is judged by its form.
    WriteBytes(program / "Standard.vww", IncludingWorkspace("<xi:include href='part.txt' parse='text'/>"
                                                            "<xi:include href='sub/part.xml'/>"));
    Outcome run = RunPatch();
    EXPECT_EQ(5, run.code) << "the included file's own include leaves the workspace's folder\n" << run.err;
    // The subfolder's file no longer includes anything, so the same include of it now succeeds.
    WriteBytes(program / "sub" / "part.xml", "<Extra>below</Extra>");
    WriteBytes(program / "Standard.vww", IncludingWorkspace("<xi:include href='part.txt' parse='text'/>"
                                                            "<xi:include href='sub/part.xml'/>"
                                                            "<xi:include href='none/missing.xml'><xi:fallback>"
                                                            "fallen back</xi:fallback></xi:include>"));
    run = RunPatch();
    ASSERT_EQ(0, run.code) << run.err;
    const std::string patched = ReadBytes(user / "Standard.vww");
    // The xml:base attribute is what XInclude adds to an included element whose base differs from
    // that of the including document. Included text has no element to carry one.
    EXPECT_NE(std::string::npos,
              patched.find("<MenuItems>beside<Extra xml:base=\"sub/part.xml\">below</Extra>fallen back"))
        << patched;
}

// A document nested deeper than any real workspace is refused at the first element too deep, before the
// rest is read: parsing it whole takes time growing with the square of the depth, and writing it
// overflowed the stack.
TEST_F(LwpatchTest, DocumentsNestedTooDeeplyAreRefused)
{
    // 256 is the last depth accepted: the root, MenuItems and 254 nested elements. The last case
    // is far beyond the limit to show that it is refused as promptly as the one just over it.
    struct Case {
        int levels;
        int code;
    } cases[] = {{256, 0}, {257, 5}, {300, 5}, {100000, 5}};
    for (const Case& c : cases) {
        fs::remove_all(user);
        fs::create_directories(user);
        // The workspace and its MenuItems are two of the levels.
        WriteBytes(program / "Standard.vww", "<W>" + std::string(kMenus) + "<MenuItems>" + Nested(c.levels - 2)
                                                 + "</MenuItems></W>");
        const Outcome run = RunPatch();
        // The output is cut to 2000 characters, to keep a failure message readable.
        EXPECT_EQ(c.code, run.code) << c.levels << " levels\n" << run.err.substr(0, 2000);
        if (c.code == 0)
            continue;
        EXPECT_NE(std::string::npos, run.err.find("Document nested deeper than 256 levels, refused: '"
                                                  + (program / "Standard.vww").string() + "'\n"))
            << run.err.substr(0, 2000);
        EXPECT_EQ(std::vector<std::string>{}, UserFiles()) << c.levels;
    }
}

// The parser's XInclude handling loses its place when an include leaves its parent empty; the text after
// it must still land in that parent (it used to crash the program).
TEST_F(LwpatchTest, TextAfterAnIncludeThatLeftNothing)
{
    // The missing file is replaced by an empty fallback, so the include goes without leaving a
    // node. The plain text and the CDATA section then follow as two separate nodes.
    WriteBytes(program / "Standard.vww",
               "<W xmlns:xi='http://www.w3.org/2001/XInclude'>" + std::string(kMenus)
                   + "<MenuItems><xi:include href='missing.xml'><xi:fallback/></xi:include>kept<![CDATA[ & cdata]]>"
                     "</MenuItems></W>");
    const Outcome run = RunPatch();
    // The CDATA section has to come out as one, with its bare ampersand, and the new record has to
    // stand behind both nodes.
    ASSERT_EQ(0, run.code) << run.err;
    EXPECT_NE(std::string::npos, ReadBytes(user / "Standard.vww")
                                     .find("<MenuItems>kept<![CDATA[ & cdata]]><local.lwhost.workspaceitem.menuitem.plankett>\n"))
        << ReadBytes(user / "Standard.vww");
}

TEST_F(LwpatchTest, OversizedEntityExpansionStopsTheParse)
{
    // Each entity refers ten times to the one before: a0 has 10 characters, a1 has 100, and a9
    // would have ten thousand million. The document itself stays small, so its size alone gives no
    // hint.
    std::string dtd = "<!DOCTYPE Workspace [<!ENTITY a0 'aaaaaaaaaa'>";
    for (int i = 1; i < 10; ++i) {
        dtd += "<!ENTITY a" + std::to_string(i) + " '";
        for (int j = 0; j < 10; ++j)
            dtd += "&a" + std::to_string(i - 1) + ";";
        dtd += "'>";
    }
    dtd += "]>\n";
    WriteBytes(program / "Standard.vww", dtd + WorkspaceBody(Record("&a9;")));
    const Outcome run = RunPatch();
    // The parse has to be stopped by a limit on expansions. The text checked below tells this
    // apart from other fatal errors.
    EXPECT_EQ(5, run.code);
    EXPECT_NE(std::string::npos, run.err.find("Fatal Error at file ")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("entity expansions")) << run.err;
}

// A loopback listener that counts the connections made to it and closes each at once.
class Listener {
public:
    // The port is left at 0, so the system picks a free one, and getsockname reads it back for the
    // URL. The socket listens and the URL is complete before the thread starts, so connections
    // made early wait in the queue.
    Listener()
    {
        fSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fSocket, 8);
        socklen_t length = sizeof address;
        getsockname(fSocket, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        fThread = std::thread([this] {
            while (!fStop) {
                // The wait ends after 20 milliseconds at the latest, so the loop gets to look at
                // fStop again. A plain accept would block until a connection came, and the
                // destructor would wait with it.
                pollfd waiting{fSocket, POLLIN, 0};
                if (poll(&waiting, 1, 20) > 0) {
                    int connection = accept(fSocket, nullptr, nullptr);
                    if (connection >= 0) {
                        ++connections;
                        close(connection);
                    }
                }
            }
        });
    }
    ~Listener()
    {
        // The order matters: the thread is told to stop and joined before the socket is closed, so
        // it cannot poll a descriptor that is closed or already in use for something else.
        fStop = true;
        fThread.join();
        close(fSocket);
    }

    std::string url;
    // Atomic because the listener's thread counts while the test's thread reads.
    std::atomic<int> connections{0};

private:
    int fSocket;
    std::atomic<bool> fStop{false};
    std::thread fThread;
};

// The parser reads local files only: an external DTD, schema or entity on the network is never fetched,
// an XInclude of it is refused, while a local XInclude still is read.
TEST_F(LwpatchTest, TheParserNeverReachesTheNetwork)
{
    // The listener has to outlive all three runs, as its count is checked after the last one;
    // `url` refers to its member.
    Listener listener;
    const std::string& url = listener.url;
    // The number 70 is in the included file and nowhere else. A new record numbered 71 thus proves
    // that the local include was read before the highest number was sought.
    WriteBytes(program / "included.xml", "<local.lwhost.workspaceitem.menuitem.inc>\n<ResourceManagerID>70</ResourceManagerID>"
                                         "\n</local.lwhost.workspaceitem.menuitem.inc>");
    WriteBytes(program / "Standard.vww",
               "<!DOCTYPE Workspace SYSTEM '" + url + "workspace.dtd'>\n"
               "<Workspace xmlns:xi='http://www.w3.org/2001/XInclude' "
               "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:noNamespaceSchemaLocation='" + url
                   + "workspace.xsd'>\n" + kMenus + "<MenuItems>\n<xi:include href='included.xml'/>\n</MenuItems>\n</Workspace>\n");
    const Outcome run = RunPatch();
    EXPECT_EQ(0, run.code) << run.err;
    EXPECT_NE(std::string::npos, ReadBytes(user / "Standard.vww").find("<ResourceManagerID>71</ResourceManagerID>"))
        << ReadBytes(user / "Standard.vww");
    // The result is removed so that the next run starts from the program's copy again and the
    // final check can require an empty folder.
    fs::remove(user / "Standard.vww");

    WriteBytes(program / "Standard.vww", IncludingWorkspace("<xi:include href='" + url + "items.xml'><xi:fallback/></xi:include>"));
    const Outcome include = RunPatch();
    EXPECT_EQ(5, include.code) << include.err;
    // The refusal holds despite the fallback; taking the fallback would have let the run succeed.
    EXPECT_NE(std::string::npos, include.err.find("refused: not a file of the including file's folder")) << include.err;

    // An entity that cannot be had stops the parse.
    WriteBytes(program / "Standard.vww", "<!DOCTYPE Workspace [<!ENTITY items SYSTEM '" + url + "items.xml'>]>\n"
                                             + WorkspaceBody("&items;"));
    const Outcome entity = RunPatch();
    EXPECT_EQ(5, entity.code) << entity.err;
    // One count covers all three runs: document type, schema, include and entity.
    EXPECT_EQ(0, listener.connections.load()) << "the parser connected to " << url;
    EXPECT_TRUE(fs::is_empty(user));
}

TEST_F(LwpatchTest, SampleInstallationPatchesThenFindsItsItem)
{
    // The sample files are only read from here. The results go to the temporary user folder, so
    // the installation stays as it is for the next test run.
    const fs::path data = fs::path(LW_DATA_FOLDER) / "lwpatch";
    const std::vector<std::string> args{(data / "Preferences.xml").string(), user.string(),
                                        (data / "program" / "workspaces").string()};
    const Outcome first = RunIn(root, args);
    EXPECT_EQ(0, first.code) << first.err;
    const Outcome second = RunIn(root, args);
    EXPECT_EQ(1, second.code) << second.err;
    // This backup comes from the second run, the first one having found no user workspace to copy.
    EXPECT_TRUE(fs::exists(user / "Furniture-PLBackup.vww"));
}
