#pragma once

#include "engine/message_box.h"

#include <functional>
#include <string>
#include <vector>

namespace pixmora {

// Stands in for the modal message box: records every prompt, in order, and
// returns at once as if the user had pressed OK. A test can arm an action
// that runs while a message is "open", to look at what was drawn before it.
class MessageRecorder : public MessageBox
{
public:
    void Show(const std::string& prompt) override;

    const std::vector<std::string>& Prompts() const { return prompts_; }
    void OnShow(std::function<void(const std::string& prompt)> action)
    {
        onShow_ = std::move(action);
    }

private:
    std::vector<std::string> prompts_;
    std::function<void(const std::string&)> onShow_;
};

} // namespace pixmora
