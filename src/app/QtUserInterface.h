#pragma once
// The program's user interface for the core: Qt file dialogs and message box.
#include "model/UserInterface.h"

class QtUserInterface final : public UserInterface {
public:
    std::optional<std::string> ChooseSaveFile(const std::string& defaultName) override;
    std::optional<std::string> ChooseOpenFile() override;
    bool ShowMessage(const std::string& message, const std::string& explanation,
                     bool showCancel) override;
};
