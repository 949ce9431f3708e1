#include "Appl.h"
#include "CommandLine.h"
#include "ProgramEntry.h"
#include "Settings.h"
#include "base/ExecutableDir.h"
#include "base/TextValues.h"
#include "folders/ProgramFolders.h"
#include "i18n/Language.h"

#include <QApplication>
#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    // Help and the version need no display: answered before Qt starts.
    const ProgramArguments early = ParseArguments({argv + 1, argv + argc});
    if (early.Help || early.Version) {
        std::cout << (early.Help ? HelpText() : VersionText()) << std::flush;
        return 0;
    }
    QApplication application(argc, argv); // takes Qt's own options out of argv
    KeepNumbersInCLocale();
    const ProgramArguments arguments = ParseArguments({argv + 1, argv + argc});
    if (!arguments.Error.empty()) {
        std::cerr << "vireldo: " << arguments.Error << "\nTry vireldo --help.\n";
        return 2;
    }
    const ProgramFolders folders = FindProgramFolders(ExecutableDir(argv[0]));
    auto appl = std::make_unique<A_APPL>(folders.Data);
    appl->HelpDir = folders.Help;
    appl->ShippedDir = folders.Shipped;
    appl->DefinitionsSearched = folders.Searched;
    // The language is known before any window is made: the command line's,
    // else the one the user chose, else the system's.
    const std::string asked = arguments.Language.empty()
                                  ? StoredLanguage(*OpenSettings(appl->SettingsFile))
                                  : arguments.Language;
    InstallLanguage(ChooseLanguage(asked, QLocale::system()), QLocale::system());
    return ProgramEntry(*appl, arguments.DesignFile);
}
