/*
 * Finds, reads and replaces the parts of a text that lie between a begin and an end marker with
 * the same name. BlockContent and ReplaceBlock both rest on FindBlock, whose offsets exclude the
 * two markers; BlockNames scans by itself. No offsets are kept between calls, so a replacement
 * that shifts the text does not upset the next lookup.
 */
#include "tools/guide/generated_blocks.h"

#include <stdexcept>

namespace pixmora::guide {
namespace {

constexpr std::string_view kOpening = "<!-- generated: ";
constexpr std::string_view kBegin = " begin -->\n";

std::string BeginLine(std::string_view name)
{
    return std::string(kOpening) + std::string(name) + std::string(kBegin);
}

std::string EndLine(std::string_view name)
{
    return std::string(kOpening) + std::string(name) + " end -->";
}

// Where the content of part `name` starts and ends in `text`.
struct Span
{
    std::size_t start = 0;
    std::size_t end = 0;
};

std::optional<Span> FindBlock(std::string_view text, std::string_view name)
{
    const std::string begin = BeginLine(name);
    const std::size_t beginAt = text.find(begin);
    if (beginAt == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t start = beginAt + begin.size();
    // Searching from start passes over an end marker that stands before the begin line.
    const std::size_t end = text.find(EndLine(name), start);
    if (end == std::string_view::npos) {
        throw std::runtime_error("the generated part " + std::string(name) + " has no end line");
    }
    return Span{start, end};
}

} // namespace

std::vector<std::string> BlockNames(std::string_view text)
{
    std::vector<std::string> names;
    std::size_t at = text.find(kOpening);
    while (at != std::string_view::npos) {
        const std::size_t nameStart = at + kOpening.size();
        const std::size_t lineEnd = text.find('\n', nameStart);
        // Keeps the newline, since kBegin ends with one. When no newline follows, the count wraps
        // to a huge value and substr stops at the end of the text.
        const std::string_view line = text.substr(nameStart, lineEnd - nameStart + 1);
        if (line.ends_with(kBegin)) {
            names.emplace_back(line.substr(0, line.size() - kBegin.size()));
        }
        at = text.find(kOpening, nameStart);
    }
    return names;
}

std::optional<std::string> BlockContent(std::string_view text, std::string_view name)
{
    const std::optional<Span> span = FindBlock(text, name);
    if (!span) {
        return std::nullopt;
    }
    return std::string(text.substr(span->start, span->end - span->start));
}

void ReplaceBlock(std::string& text, std::string_view name, std::string_view content)
{
    const std::optional<Span> span = FindBlock(text, name);
    if (!span) {
        throw std::runtime_error("the guide has no generated part " + std::string(name));
    }
    // The end marker brings no newline in front of it, so content must end with one to keep that
    // marker on its own line.
    text.replace(span->start, span->end - span->start, content);
}

} // namespace pixmora::guide
