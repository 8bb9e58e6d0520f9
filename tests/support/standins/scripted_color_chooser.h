#pragma once

#include "ui/services/color_chooser.h"

#include <deque>
#include <vector>

namespace pixmora {

// Stands in for the colour dialog: answers each opening with the next answer
// it was given (a colour, or nothing for Cancel), with Cancel once none is
// left, and records the colour each opening started on.
class ScriptedColorChooser : public ColorChooser
{
public:
    void Answer(std::optional<Color> answer) { answers_.push_back(answer); }
    const std::vector<Color>& OpenedOn() const { return openedOn_; }

    std::optional<Color> ShowColor(Color current, QWidget& /*owner*/) override
    {
        openedOn_.push_back(current);
        if (answers_.empty()) {
            return std::nullopt;
        }
        const auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

private:
    std::deque<std::optional<Color>> answers_;
    std::vector<Color> openedOn_;
};

} // namespace pixmora
