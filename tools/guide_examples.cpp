// Renders the worked examples of the user's guide from the engine itself: for
// each example it draws the line with the engine's own procedures and writes
// the picture of the pixels set (a PNG in the guide's picture folder) and the
// generated part of docs/guide.md: the messages shown and the table of steps.
//
//   pixmora_guide_examples write GUIDE.md PICTURES
//     rewrites the generated parts of GUIDE.md and the pictures in PICTURES;
//   pixmora_guide_examples check GUIDE.md PICTURES
//     renders them anew into a temporary folder and says which example
//     differs from the guide as it stands, pictures compared pixel by pixel.

#include "tools/guide/generated_blocks.h"
#include "tools/guide/guide_example.h"
#include "tools/guide/pixel_picture.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pixmora::guide::GuideExample;

constexpr std::string_view kRenderCommand = "bash tools/render-guide.sh";

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

QString PathText(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Every generated part of the guide, by name.
std::map<std::string, std::string> GeneratedParts()
{
    std::map<std::string, std::string> parts;
    for (const GuideExample& example : pixmora::guide::GuideExamples()) {
        parts[example.name] = pixmora::guide::ExampleContent(example);
    }
    parts[pixmora::guide::ComparisonName()] = pixmora::guide::ComparisonContent();
    parts[pixmora::guide::ReplicationSplitName()] = pixmora::guide::ReplicationSplitContent();
    return parts;
}

// The guide must hold exactly the parts the examples give.
void CheckPartNames(const std::string& guide, const std::map<std::string, std::string>& parts)
{
    std::set<std::string> named;
    for (const std::string& name : pixmora::guide::BlockNames(guide)) {
        if (!parts.contains(name)) {
            throw std::runtime_error("the guide has a generated part no example gives: " + name);
        }
        named.insert(name);
    }
    for (const auto& [name, content] : parts) {
        if (!named.contains(name)) {
            throw std::runtime_error("the guide has no generated part " + name +
                                     "; add its begin and end lines where it belongs");
        }
    }
}

void Write(const fs::path& guidePath, const fs::path& pictures)
{
    std::string guide = ReadText(guidePath);
    const auto parts = GeneratedParts();
    CheckPartNames(guide, parts);
    for (const auto& [name, content] : parts) {
        guide = pixmora::guide::ReplaceBlock(guide, name, content);
    }
    WriteText(guidePath, guide);
    fs::create_directories(pictures);
    for (const GuideExample& example : pixmora::guide::GuideExamples()) {
        const fs::path picture = pictures / (example.name + ".png");
        if (!pixmora::guide::PixelPicture(pixmora::guide::RunExample(example.line))
                 .save(PathText(picture), "PNG")) {
            throw std::runtime_error("cannot write " + picture.string());
        }
    }
}

// The first line at which two texts differ, numbered from 1.
std::string FirstDifference(const std::string& committed, const std::string& rendered)
{
    std::istringstream a(committed);
    std::istringstream b(rendered);
    std::string lineA;
    std::string lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) {
            return "they differ in their line ends";
        }
        if (!moreA || !moreB || lineA != lineB) {
            return "line " + std::to_string(number) + " of the part reads\n    " +
                   (moreA ? lineA : std::string("(nothing)")) + "\n  the engine gives\n    " +
                   (moreB ? lineB : std::string("(nothing)"));
        }
    }
}

std::string PictureDifference(const fs::path& committedPath, const fs::path& renderedPath)
{
    const QImage committed = QImage(PathText(committedPath)).convertToFormat(QImage::Format_RGB32);
    const QImage rendered = QImage(PathText(renderedPath)).convertToFormat(QImage::Format_RGB32);
    if (committed.isNull()) {
        return "it is missing or does not read as a picture";
    }
    if (committed.size() != rendered.size()) {
        return "it is " + std::to_string(committed.width()) + " x " +
               std::to_string(committed.height()) + " pixels, the engine's " +
               std::to_string(rendered.width()) + " x " + std::to_string(rendered.height());
    }
    for (int y = 0; y < committed.height(); ++y) {
        for (int x = 0; x < committed.width(); ++x) {
            if (committed.pixel(x, y) != rendered.pixel(x, y)) {
                return "its pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                       ") differs from the engine's";
            }
        }
    }
    return {};
}

// Renders everything into a temporary folder and compares it with the guide
// as it stands; returns the differences found.
std::vector<std::string> Check(const fs::path& guidePath, const fs::path& pictures)
{
    const QTemporaryDir temporary;
    if (!temporary.isValid()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    const fs::path folder = temporary.path().toStdString();
    const std::string committed = ReadText(guidePath);
    WriteText(folder / "guide.md", committed);
    Write(folder / "guide.md", folder / "guide");
    const std::string rendered = ReadText(folder / "guide.md");

    std::vector<std::string> differences;
    for (const std::string& name : pixmora::guide::BlockNames(rendered)) {
        const auto was = pixmora::guide::BlockContent(committed, name).value_or("");
        const auto is = pixmora::guide::BlockContent(rendered, name).value_or("");
        if (was != is) {
            differences.push_back(
                "example " + name + ": its part of " + guidePath.string() +
                " differs from what the engine draws today: " + FirstDifference(was, is));
        }
    }
    for (const GuideExample& example : pixmora::guide::GuideExamples()) {
        const std::string file = example.name + ".png";
        const std::string difference = PictureDifference(pictures / file, folder / "guide" / file);
        if (!difference.empty()) {
            differences.push_back("example " + example.name + ": the picture " +
                                  (pictures / file).string() + " differs from what the engine " +
                                  "draws today: " + difference);
        }
    }
    return differences;
}

int Usage()
{
    std::fprintf(stderr, "usage: pixmora_guide_examples write|check GUIDE.md PICTURES\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        return Usage();
    }
    const std::string_view mode = argv[1];
    const fs::path guide = argv[2];
    const fs::path pictures = argv[3];
    try {
        if (mode == "write") {
            Write(guide, pictures);
            return 0;
        }
        if (mode != "check") {
            return Usage();
        }
        const std::vector<std::string> differences = Check(guide, pictures);
        for (const std::string& difference : differences) {
            std::fprintf(stderr, "%s\n", difference.c_str());
        }
        if (!differences.empty()) {
            std::fprintf(stderr,
                         "The guide's examples are not what the engine draws. If the "
                         "engine is right, render the guide anew with: %s\n",
                         std::string(kRenderCommand).c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pixmora_guide_examples: %s\n", error.what());
        if (mode == "check") {
            std::fprintf(stderr,
                         "The guide's examples cannot be rendered from the engine as it "
                         "draws today; once they can, render the guide anew with: %s\n",
                         std::string(kRenderCommand).c_str());
        }
        return 1;
    }
}
