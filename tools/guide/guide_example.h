#pragma once

#include "tests/support/engine/line_settings.h"

#include <string>
#include <vector>

namespace pixmora::guide {

// One of the guide's examples: a line as the user sets it in the dialog, and
// what its generated part shows.
struct GuideExample
{
    enum class Shows
    {
        Steps,     // the picture, the messages and the table of steps
        Thickness, // the picture and the messages: a thick line has no table
        SamePen,   // as Thickness, and for which thicknesses the pen sets the same pixels
    };

    std::string name; // of the generated part: the method, then the line
    LineSettings line;
    Shows shows = Shows::Steps;
};

// Every example of the guide, in the order they come in it.
const std::vector<GuideExample>& GuideExamples();

// A line as the guide writes it: (X0,Y0)–(X1,Y1).
std::string LineText(const LineSettings& line);

// The generated part that compares the three methods on the lines of the
// guide's first lesson: its name and its content.
std::string ComparisonName();
std::string ComparisonContent();

// The generated part that splits each thickness of pixel replication between
// the two sides of a point: its name and its content.
std::string ReplicationSplitName();
std::string ReplicationSplitContent();

// The content of an example's generated part, which shows the picture of
// the given name in the guide's picture folder.
std::string ExampleContent(const GuideExample& example, const std::string& picture);

} // namespace pixmora::guide
