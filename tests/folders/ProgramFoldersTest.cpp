/*
 * Checks how FindProgramFolders chooses the data, help and shipped folders from the program's
 * folder. A folder holding the definitions is used in place. A bin/ beside a share/vireldo/ sends
 * data to XDG_DATA_HOME/vireldo, a copy made there once. A read-only program folder also sends
 * writes to the user folder. Without any definitions, the folders searched are reported. The tests
 * that set XDG_DATA_HOME unset it at the end, and Installed does so in its destructor, so later
 * tests see the real environment.
 */
#include "folders/ProgramFolders.h"
#include "TestFiles.h"
#include "defs/DefinitionsFile.h"
#include "defs/StockFile.h"

#include "defs/Definitions.h"
#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An installed program: bin/ without data, share/vireldo/ read-only with the
// shipped definitions and manual, and a home of its own.
struct Installed {
    // Declared first: members are initialised in declaration order, and Bin and Shared are built
    // from Root.
    TempDir Root;
    std::string Bin = Root.File("prefix/bin") + "/";
    std::string Shared = Root.File("prefix/share/vireldo") + "/";
    // The shipped definitions text, kept to prove later that nothing rewrote it.
    std::string Shipped;

    Installed() {
        fs::create_directories(Bin);
        fs::create_directories(Shared + "Manual");
        fs::copy_file(std::string(VIRELDO_DATA) + DEFINITIONS_FILE_NAME,
                      Shared + DEFINITIONS_FILE_NAME);
        WriteFile(Shared + "Manual/index.html", "<html></html>");
        Shipped = ReadFile(Shared + DEFINITIONS_FILE_NAME);
        // Read-only for everyone, so any attempt to save over the shipped file would fail.
        fs::permissions(Shared + DEFINITIONS_FILE_NAME,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The user's copy is expected under home/vireldo/ inside the temporary root.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Root.File("home")));
    }
    ~Installed() { qunsetenv("XDG_DATA_HOME"); }
};

} // namespace

TEST(ProgramFolders, APortableFolderKeepsEverythingBesideTheProgram) {
    TempDir dir;
    fs::copy_file(std::string(VIRELDO_DATA) + DEFINITIONS_FILE_NAME,
                  dir.File(DEFINITIONS_FILE_NAME));
    const ProgramFolders folders = FindProgramFolders(dir.Dir());
    EXPECT_EQ(folders.Data, dir.Dir());
    EXPECT_EQ(folders.Help, dir.Dir());
    // An empty Shipped means there is no separate shipped folder for the data to follow.
    EXPECT_EQ(folders.Shipped, ""); // worked on in place, nothing to follow
}

TEST(ProgramFolders, AnInstalledProgramWorksOnTheUsersCopy) {
    Installed installed;
    // The first start creates the user folder and copies the shipped definitions into it.
    const ProgramFolders first = FindProgramFolders(installed.Bin);
    const std::string user = installed.Root.File("home/vireldo") + "/";
    EXPECT_EQ(first.Data, user);
    EXPECT_EQ(first.Help, installed.Shared);
    EXPECT_EQ(first.Shipped, installed.Shared); // the copy follows its upgrades
    EXPECT_EQ(ReadFile(user + DEFINITIONS_FILE_NAME), installed.Shipped); // copied once
    // A later start reads the copy as the user left it.
    WriteFile(user + DEFINITIONS_FILE_NAME, installed.Shipped + "# changed\r\n");
    EXPECT_EQ(FindProgramFolders(installed.Bin).Data, user);
    EXPECT_NE(ReadFile(user + DEFINITIONS_FILE_NAME), installed.Shipped);
    // Saving writes the copy; the shipped files stay as they were.
    auto library = std::make_unique<L_DEFINITIONS>();
    LoadDefinitions(*library, first.Data);
    ASSERT_GT(library->Count, 0);
    // Any stock change will do here; it only makes SaveStock produce a file.
    library->Brands[0]->Parts[0].Stock = 7;
    EXPECT_TRUE(SaveDefinitions(*library, first.Data));
    EXPECT_TRUE(SaveStock(*library, first.Data));
    EXPECT_TRUE(fs::exists(user + STOCK_FILE_NAME));
    // Both saves landed in the user folder: the shared definitions are byte-identical, and no
    // stock file appeared there.
    EXPECT_EQ(ReadFile(installed.Shared + DEFINITIONS_FILE_NAME), installed.Shipped);
    EXPECT_FALSE(fs::exists(installed.Shared + STOCK_FILE_NAME));
}

// A copy of the program in a folder the user may not write: what it writes
// goes to the user's data folder, and the next start finds it there.
TEST(ProgramFolders, AReadOnlyProgramFolderKeepsTheUsersDataInTheirFolder) {
    TempDir root;
    const std::string program = root.File("program") + "/";
    fs::create_directories(program + "Manual");
    fs::copy_file(std::string(VIRELDO_DATA) + DEFINITIONS_FILE_NAME,
                  program + DEFINITIONS_FILE_NAME);
    // Keeping execute on the folder still lets its files be opened, while new files cannot be
    // created in it.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(program + DEFINITIONS_FILE_NAME, fs::perms::owner_read);
    fs::permissions(program, readOnly);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root.File("home")));
    const std::string user = root.File("home/vireldo") + "/";
    const ProgramFolders first = FindProgramFolders(program);
    EXPECT_EQ(first.Data, user);
    EXPECT_EQ(first.Help, program);
    auto library = std::make_unique<L_DEFINITIONS>();
    LoadDefinitions(*library, first.Data);
    ASSERT_GT(library->Count, 0);
    library->Brands[0]->Parts[0].Stock = 5;
    EXPECT_TRUE(SaveStock(*library, first.Data));
    // Once the stock file sits in the user folder, later starts still choose that folder.
    EXPECT_EQ(FindProgramFolders(program).Data, user);
    auto again = std::make_unique<L_DEFINITIONS>();
    LoadDefinitions(*again, user);
    LoadStock(*again, user);
    EXPECT_EQ(again->Brands[0]->Parts[0].Stock, 5);
    EXPECT_FALSE(fs::exists(program + STOCK_FILE_NAME));
    qunsetenv("XDG_DATA_HOME");
    // Write permission is restored so the temporary folder and its contents can be removed.
    fs::permissions(program, fs::perms::owner_all);
}

TEST(ProgramFolders, WithoutShippedDataTheProgramFolderIsKept) {
    TempDir dir;
    const ProgramFolders folders = FindProgramFolders(dir.Dir());
    EXPECT_EQ(folders.Data, dir.Dir()); // start-up then says what is missing
    // The second place searched is share/vireldo next to the program's parent folder,
    // canonicalised.
    const std::string shared = fs::weakly_canonical(dir.Dir() + "../share/vireldo").string() + "/";
    EXPECT_EQ(folders.Searched, (std::vector<std::string>{dir.Dir(), shared}));
    fs::copy_file(std::string(VIRELDO_DATA) + DEFINITIONS_FILE_NAME,
                  dir.File(DEFINITIONS_FILE_NAME));
    // Once definitions are present, nothing is reported as searched.
    EXPECT_TRUE(FindProgramFolders(dir.Dir()).Searched.empty());
}

TEST(ProgramFolders, AFileManagerMayPassAnAddress) {
    EXPECT_EQ(FileFromArgument("/home/me/oval.tr3"), "/home/me/oval.tr3");
    // A file URL is turned into a path, with %20 decoded to a space.
    EXPECT_EQ(FileFromArgument("file:///home/me/my%20oval.tr3"), "/home/me/my oval.tr3");
    // Quotes are not stripped; only file URLs are rewritten.
    EXPECT_EQ(FileFromArgument("\"quoted.tr3\""), "\"quoted.tr3\"");
}
