// Renders the worked examples of the user's guide from the engine itself: for
// each example it draws the line with the engine's own procedures and writes
// the picture of the pixels set (a PNG in the guide's picture folder) and the
// generated part of docs/guide.md: the messages shown and the table of steps;
// and the sentences of the guide's prose that say how a halfway value rounds.
//
//   pixmora_guide_examples write GUIDE.md PICTURES
//     rewrites the generated parts of GUIDE.md and the pictures in PICTURES;
//   pixmora_guide_examples check GUIDE.md PICTURES
//     renders them anew into a temporary folder and says which example
//     differs from the guide as it stands, pictures compared pixel by pixel.

#include "tools/guide/generated_blocks.h"
#include "tools/guide/guide_example.h"
#include "tools/guide/halfway_text.h"
#include "tools/guide/pixel_picture.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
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

// A picture of the guide: the stem of its file's name, and its pixels.
struct Picture
{
    std::string name;
    QImage image;
};

// The picture of every example, by the example's name. Examples of one line
// whose methods set the same pixels share one picture, named after all their
// methods and the line ("simple-dda-0-0-2-1"), so that no two files of the
// guide are alike.
std::map<std::string, Picture> ExamplePictures()
{
    struct Shared
    {
        std::string methods;
        std::string line;
        QImage image;
        std::vector<std::string> examples;
    };
    std::vector<Shared> pictures;
    for (const GuideExample& example : pixmora::guide::GuideExamples()) {
        const QImage image = pixmora::guide::PixelPicture(pixmora::guide::RunExample(example.line));
        const std::size_t dash = example.name.find('-');
        const std::string method = example.name.substr(0, dash);
        const std::string line = example.name.substr(dash + 1);
        const auto same = std::find_if(pictures.begin(), pictures.end(), [&](const Shared& shared) {
            return shared.line == line && shared.image == image;
        });
        if (same == pictures.end()) {
            pictures.push_back({method, line, image, {example.name}});
        } else {
            same->methods += "-" + method;
            same->examples.push_back(example.name);
        }
    }
    std::map<std::string, Picture> byExample;
    for (const Shared& shared : pictures) {
        for (const std::string& example : shared.examples) {
            byExample[example] = {shared.methods + "-" + shared.line, shared.image};
        }
    }
    return byExample;
}

// The pictures by the stem of their file's name.
std::map<std::string, QImage> PictureFiles(const std::map<std::string, Picture>& pictures)
{
    std::map<std::string, QImage> files;
    for (const auto& [example, picture] : pictures) {
        files[picture.name] = picture.image;
    }
    return files;
}

// The stems of the PNG files in `folder`.
std::set<std::string> PngStems(const fs::path& folder)
{
    std::set<std::string> stems;
    if (!fs::is_directory(folder)) {
        return stems;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") {
            stems.insert(entry.path().stem().string());
        }
    }
    return stems;
}

// Every generated part of the guide, by name.
std::map<std::string, std::string> GeneratedParts(const std::map<std::string, Picture>& pictures)
{
    std::map<std::string, std::string> parts;
    for (const GuideExample& example : pixmora::guide::GuideExamples()) {
        parts[example.name] =
            pixmora::guide::ExampleContent(example, pictures.at(example.name).name);
    }
    parts[pixmora::guide::ComparisonName()] = pixmora::guide::ComparisonContent();
    parts[pixmora::guide::ReplicationSplitName()] = pixmora::guide::ReplicationSplitContent();
    parts.merge(pixmora::guide::HalfwayParts());
    // A blank line before the end line, so that a table or a paragraph ends
    // where the part does.
    for (auto& [name, content] : parts) {
        content += '\n';
    }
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
    const auto examplePictures = ExamplePictures();
    const auto parts = GeneratedParts(examplePictures);
    CheckPartNames(guide, parts);
    for (const auto& [name, content] : parts) {
        pixmora::guide::ReplaceBlock(guide, name, content);
    }
    WriteText(guidePath, guide);
    fs::create_directories(pictures);
    const auto files = PictureFiles(examplePictures);
    // The folder holds the guide's pictures only: one no example shows any
    // more goes.
    for (const std::string& stem : PngStems(pictures)) {
        if (!files.contains(stem)) {
            fs::remove(pictures / (stem + ".png"));
        }
    }
    for (const auto& [stem, image] : files) {
        const fs::path picture = pictures / (stem + ".png");
        if (!image.save(PathText(picture), "PNG")) {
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
    const std::string renderedGuide = ReadText(folder / "guide.md");

    std::vector<std::string> differences;
    for (const std::string& name : pixmora::guide::BlockNames(renderedGuide)) {
        const auto was = pixmora::guide::BlockContent(committed, name).value_or("");
        const auto is = pixmora::guide::BlockContent(renderedGuide, name).value_or("");
        if (was != is) {
            differences.push_back(
                "example " + name + ": its part of " + guidePath.string() +
                " differs from what the engine draws today: " + FirstDifference(was, is));
        }
    }
    const std::set<std::string> rendered = PngStems(folder / "guide");
    for (const std::string& stem : rendered) {
        const std::string file = stem + ".png";
        std::string difference = PictureDifference(pictures / file, folder / "guide" / file);
        if (!difference.empty()) {
            difference.insert(0, "example " + stem + ": the picture " + (pictures / file).string() +
                                     " differs from what the engine draws today: ");
            differences.push_back(difference);
        }
    }
    for (const std::string& stem : PngStems(pictures)) {
        if (!rendered.contains(stem)) {
            differences.push_back("the picture " + (pictures / (stem + ".png")).string() +
                                  " is no example's any more");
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
