/*
 * Brings the user's definitions in appl.Library up to those shipped in appl.ShippedDir.
 * UpgradeDefinitions weighs the two against the record of what was shipped before, and each
 * conflict is put to the user. Only when something changed is the old file copied aside and the
 * library saved. The record is written last, and a failed copy or save returns before it.
 */
#include "FollowShipped.h"

#include "Appl.h"
#include "Dialogs.h"
#include "base/UiText.h"
#include "defs/DefinitionsFile.h"
#include "defs/DefinitionsUpgrade.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

bool KeepUsersTake(A_APPL& appl, const std::string& name) {
    const std::string question = Texts::Fill(
        Texts::Mark("This version of Vireldo brings a new %1, and you have edited your own. Keep "
                    "your %1? (No takes the new one; your definitions as they were are kept in "
                    "%2.)"),
        {name, appl.ProgramDir + PREVIOUS_DEFINITIONS_FILE_NAME});
    // Only a clear No takes the shipped version; any other answer, a closed dialog included, keeps
    // the user's.
    return appl.Dialogs().YesNo(question, DIALOG_CAPTION) != DialogAnswer::No;
}

bool ReplaceCopy(A_APPL& appl) {
    std::error_code error;
    // The backup is taken before SaveDefinitions overwrites the file; if the copy fails, the
    // short-circuit skips the save.
    std::filesystem::copy_file(appl.ProgramDir + DEFINITIONS_FILE_NAME,
                               appl.ProgramDir + PREVIOUS_DEFINITIONS_FILE_NAME,
                               std::filesystem::copy_options::overwrite_existing, error);
    return !error && SaveDefinitions(appl.Library, appl.ProgramDir);
}

} // namespace

void FollowShippedDefinitions(A_APPL& appl) {
    // With no shipped folder, or an empty library with nothing to bring up to date, nothing is
    // touched.
    if (appl.ShippedDir.empty() || appl.Library.Count == 0)
        return;
    auto shipped = std::make_unique<L_DEFINITIONS>();
    LoadDefinitions(*shipped, appl.ShippedDir);
    // An empty shipped set, for example from a folder that could not be read, is taken as nothing
    // to follow.
    if (shipped->Count == 0)
        return;
    const DefinitionsUpgrade upgrade =
        UpgradeDefinitions(appl.Library, *shipped, ReadShippedRecord(appl.ProgramDir));
    bool changed = upgrade.ChangesTheCopy();
    for (const std::string& name : upgrade.Conflicts)
        if (!KeepUsersTake(appl, name)) {
            TakeShippedBrand(appl.Library, *shipped, name);
            changed = true;
        }
    // Without the record written the next start offers the same again.
    if (changed && !ReplaceCopy(appl))
        return;
    WriteShippedRecord(upgrade.Record, appl.ProgramDir);
}
