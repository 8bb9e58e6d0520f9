#pragma once

#include "engine/message_box.h"

#include <string>

namespace pixmora::bench {

// A message box that only counts: the benchmarked lines raise no message, and
// a count above 0 says the set-up went wrong.
class MessageCounter : public MessageBox
{
public:
    void Show(const std::string&) override { ++count_; }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

} // namespace pixmora::bench
