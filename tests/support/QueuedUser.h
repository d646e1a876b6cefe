#pragma once
// A user for the tests: the file choosers answer from queues (a cancelled
// chooser once its queue is empty), and every message is noted with its
// explanation and answered with O.K.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/UserInterface.h"

class QueuedUser : public UserInterface {
public:
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::vector<std::string> messages;
    std::vector<std::string> explanations;  // beside messages

    std::optional<std::string> ChooseSaveFile(const std::string&) override { return Next(saveAnswers); }
    std::optional<std::string> ChooseOpenFile() override { return Next(openAnswers); }
    bool ShowMessage(const std::string& message, const std::string& explanation, bool) override {
        messages.push_back(message);
        explanations.push_back(explanation);
        return true;
    }

private:
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto answer = queue.front();
        queue.pop_front();
        return answer;
    }
};
