#pragma once
// The game script zebkin.con, filled from the add-on's template with values from the options.

#include "options/botsettings.h"
#include "options/runoptions.h"
#include "platform/textfile.h"

namespace zk {

// The 52 values, in the order of the placeholders (ScriptPlaceholders).
TLines BuildScriptValues(const TBotSettings& bots, const TGameOptions& game);

// Writes GameDir + "zebkin.con" from ProgramDir + "zeb-kin.ctp" (its name in any letter case);
// false when the template is missing. File errors are raised (EFOpenError / EFCreateError).
bool WriteGameScript(const TGamePaths& paths, const TBotSettings& bots, const TGameOptions& game);

}  // namespace zk
