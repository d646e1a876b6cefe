/*
 * Keeps one installed user interface behind a file-scope pointer. When none is installed it falls
 * back to a silent implementation that cancels every file choice and confirms every message.
 */
#include "model/UserInterface.h"

namespace {

class SilentUserInterface final : public UserInterface {
public:
    std::optional<std::string> ChooseSaveFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> ChooseOpenFile() override { return std::nullopt; }
    bool ShowMessage(const std::string&, const std::string&, bool) override { return true; }
};

SilentUserInterface silent;
UserInterface* installed = &silent;

}  // namespace

UserInterface& CurrentUserInterface() { return *installed; }

// Passing null reinstalls the silent one, so CurrentUserInterface never dereferences null.
void InstallUserInterface(UserInterface* ui) { installed = ui ? ui : &silent; }
