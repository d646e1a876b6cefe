#pragma once
// The only road from the core to the user. The program installs a Qt
// implementation at start-up; tests install a scripted one.
#include <optional>
#include <string>

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A file to write, proposed under defaultName; nullopt when the user cancels.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& defaultName) = 0;
    // A file to read; nullopt when the user cancels.
    virtual std::optional<std::string> ChooseOpenFile() = 0;
    // Modal message with the action button "O.K." and, when asked, a Cancel
    // button. True unless Cancel was pressed.
    virtual bool ShowMessage(const std::string& message, const std::string& explanation,
                             bool showCancel) = 0;
};

// The installed implementation. Without one, messages answer True and file
// choosers answer "cancelled", so a core without a user never blocks.
UserInterface& CurrentUserInterface();
void InstallUserInterface(UserInterface* ui);
