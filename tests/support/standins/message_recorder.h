#pragma once

#include "engine/message_box.h"

#include <functional>
#include <string>
#include <vector>

namespace pixmora {

// Stands in for the modal message box: records every prompt, in order, and
// returns at once as if the user had pressed OK. An action armed with OnShow
// runs while a message is "open": a test looks there at what was drawn before
// it, the engine fuzzer notes how far the line had got.
class MessageRecorder : public MessageBox
{
public:
    void Show(const std::string& prompt) override;

    const std::vector<std::string>& Prompts() const { return prompts_; }
    // Forgets the prompts recorded so far; an armed action stays armed.
    void Clear() { prompts_.clear(); }
    void OnShow(std::function<void(const std::string& prompt)> action)
    {
        onShow_ = std::move(action);
    }

private:
    std::vector<std::string> prompts_;
    std::function<void(const std::string&)> onShow_;
};

} // namespace pixmora
