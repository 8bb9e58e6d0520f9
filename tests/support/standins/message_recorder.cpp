/*
 * Stores each prompt before running the armed action, which therefore already finds it in
 * Prompts().
 */
#include "tests/support/standins/message_recorder.h"

namespace pixmora {

void MessageRecorder::Show(const std::string& prompt)
{
    prompts_.push_back(prompt);
    if (onShow_) {
        onShow_(prompt);
    }
}

} // namespace pixmora
