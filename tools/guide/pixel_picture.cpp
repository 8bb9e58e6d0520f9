/*
 * Turns the pixels of a run into an enlarged image with a grid and coordinate labels. PixelPicture
 * collects the pixels in a set, takes a window around them, derives a layout from the window and
 * the label font, sizes the image by it and paints in layers: cells, grid lines, area edge,
 * labels. The order matters, since a later layer covers an earlier one. CellLeft and CellTop hold
 * the mapping from line coordinates to image positions, which the sizes and the layers share.
 */
#include "tools/guide/pixel_picture.h"

#include "tools/guide/pixel_font.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace pixmora::guide {
namespace {

constexpr int kCell = 24;      // picture pixels per line pixel
constexpr int kFrame = 4;      // the frame of a pixel set outside the area
constexpr int kEdge = 3;       // the width of the area's edge
constexpr int kMargin = 8;     // around the grid and its labels
// A label of three glyphs is (3 * 4 - 1) * 2 = 22 wide, just under kCell, so neighbouring column
// labels of that length stay apart. A larger scale needs a larger cell.
constexpr int kLabelScale = 2; // picture pixels per pixel of a label's glyph
// These two must agree with the size of the area RunExample draws on, whose height also turns rows
// into y.
constexpr std::int64_t kAreaWidth = 400;
constexpr std::int64_t kAreaHeight = 300;

const QColor kAreaGrey(0xE0, 0xE0, 0xE0);
const QColor kOutside(0xFF, 0xFF, 0xFF);
const QColor kGrid(0xA0, 0xA0, 0xA0);
const QColor kPixel(0x00, 0x00, 0x00);
const QColor kEdgeColor(0x20, 0x60, 0xC0);
const QColor kLabel(0x30, 0x30, 0x30);

// The window of line coordinates the picture shows.
struct Window
{
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
    std::int64_t top = 0;

    // Both ends belong to the window, hence the + 1. The cast fits, because WholePixel holds
    // coordinates to about a million either way.
    int Columns() const { return static_cast<int>(right - left + 1); }
    int Rows() const { return static_cast<int>(top - bottom + 1); }
};

// The pixels set and one cell around them.
Window WindowAround(const std::set<std::pair<std::int64_t, std::int64_t>>& pixels)
{
    if (pixels.empty()) {
        throw std::runtime_error("a picture of a line that set no pixel");
    }
    // Starts from a real pixel, because starting from 0 would stretch the window to the origin.
    Window window{pixels.begin()->first, pixels.begin()->first, pixels.begin()->second,
                  pixels.begin()->second};
    for (const auto& [x, y] : pixels) {
        window.left = std::min(window.left, x);
        window.right = std::max(window.right, x);
        window.bottom = std::min(window.bottom, y);
        window.top = std::max(window.top, y);
    }
    window.left -= 1;
    window.right += 1;
    window.bottom -= 1;
    window.top += 1;
    // The counts include the cells added around the line, so 98 columns or rows of pixels still
    // pass. At 24 picture pixels a cell the grid stays within 2400 a side, plus its closing line.
    if (window.Columns() > 100 || window.Rows() > 100) {
        throw std::runtime_error("a line too long for an enlarged picture");
    }
    return window;
}

// Line y = ScaleHeight - row: the area's rows 0..299 are the line's y 300..1.
bool InsideArea(std::int64_t x, std::int64_t y)
{
    return x >= 0 && x < kAreaWidth && y >= 1 && y <= kAreaHeight;
}

void FillRect(QImage& image, int left, int top, int width, int height, QColor color)
{
    // The rectangle is clipped to the image first, and one without width or height paints nothing.
    for (int y = std::max(top, 0); y < std::min(top + height, image.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, image.width()); ++x) {
            image.setPixelColor(x, y, color);
        }
    }
}

// Where the grid lies in the picture: the labels of the rows left of it.
struct Layout
{
    Window window;
    int gridLeft = 0;
    int gridTop = 0;
    int labelHeight = 0;
};

Layout LayoutFor(const Window& window, const PixelFont& font)
{
    // The row labels stand left of the grid, so the widest one decides where the grid begins: with
    // "-1", 14 wide at scale 2, gridLeft is 8 + 14 + 8 = 30.
    int widest = 0;
    for (std::int64_t y = window.bottom; y <= window.top; ++y) {
        widest = std::max(widest, font.Width(std::to_string(y)));
    }
    return {window, kMargin + widest + kMargin, kMargin, font.Height()};
}

int CellLeft(const Layout& layout, std::int64_t x)
{
    return layout.gridLeft + static_cast<int>(x - layout.window.left) * kCell;
}

int CellTop(const Layout& layout, std::int64_t y)
{
    // Line y grows upwards and picture rows downwards, so the window's top row lands at gridTop
    // and a y one lower lies kCell further down.
    return layout.gridTop + static_cast<int>(layout.window.top - y) * kCell;
}

int GridRight(const Layout& layout)
{
    // One column past the last gives the position of the closing grid line.
    return CellLeft(layout, layout.window.right + 1);
}

int GridBottom(const Layout& layout)
{
    return CellTop(layout, layout.window.bottom - 1);
}

int PictureWidth(const Layout& layout)
{
    // The + 1 is the closing grid line itself. With gridLeft 30 and 5 columns, GridRight is 30 +
    // 120 = 150 and the width 159.
    return GridRight(layout) + 1 + kMargin;
}

int PictureHeight(const Layout& layout)
{
    // Below the grid comes the row of column labels between two margins: 4 rows give a GridBottom
    // of 8 + 96 = 104 and a height of 104 + 1 + 8 + 10 + 8 = 131.
    return GridBottom(layout) + 1 + kMargin + layout.labelHeight + kMargin;
}

void DrawCells(QImage& image, const Window& window, const Layout& layout,
               const std::set<std::pair<std::int64_t, std::int64_t>>& pixels)
{
    for (std::int64_t y = window.bottom; y <= window.top; ++y) {
        for (std::int64_t x = window.left; x <= window.right; ++x) {
            const bool inside = InsideArea(x, y);
            const int left = CellLeft(layout, x);
            const int top = CellTop(layout, y);
            FillRect(image, left, top, kCell, kCell, inside ? kAreaGrey : kOutside);
            if (!pixels.contains({x, y})) {
                continue;
            }
            // Leaves the cell's first column and row of picture pixels to the grid lines, so the
            // square is 23 wide.
            FillRect(image, left + 1, top + 1, kCell - 1, kCell - 1, kPixel);
            if (!inside) {
                // Whitens the middle, 23 - 2 * 4 = 15 pixels square, which leaves a black frame 4
                // wide.
                FillRect(image, left + 1 + kFrame, top + 1 + kFrame, kCell - 1 - 2 * kFrame,
                         kCell - 1 - 2 * kFrame, kOutside);
            }
        }
    }
}

void DrawGrid(QImage& image, const Window& window, const Layout& layout)
{
    for (std::int64_t x = window.left; x <= window.right + 1; ++x) {
        FillRect(image, CellLeft(layout, x), layout.gridTop, 1,
                 GridBottom(layout) - layout.gridTop + 1, kGrid);
    }
    // CellTop gives the line above a row, so the line under the last row is the one of bottom - 1.
    for (std::int64_t y = window.bottom - 1; y <= window.top; ++y) {
        FillRect(image, layout.gridLeft, CellTop(layout, y),
                 GridRight(layout) - layout.gridLeft + 1, 1, kGrid);
    }
}

// The edges of the drawing area that cross the window, between the cells in
// and outside it.
void DrawAreaEdge(QImage& image, const Window& window, const Layout& layout)
{
    const std::int64_t bottom = std::max<std::int64_t>(window.bottom, 1);
    const std::int64_t top = std::min(window.top, kAreaHeight);
    const std::int64_t left = std::max<std::int64_t>(window.left, 0);
    const std::int64_t right = std::min(window.right, kAreaWidth - 1);
    // Clamping to the area turns the range around when the window lies wholly beyond one side, and
    // then no edge crosses it.
    if (bottom > top || left > right) {
        return;
    }
    const int x0 = CellLeft(layout, left);
    const int x1 = CellLeft(layout, right + 1);
    const int y0 = CellTop(layout, top);
    const int y1 = CellTop(layout, bottom - 1);
    // 3 / 2 is 1, which centres the edge on its grid line. Adding kEdge to the length below makes
    // two edges that meet fill their corner.
    const int half = kEdge / 2;
    // An edge is drawn just where the window reaches past it; otherwise the clamped value is the
    // border of the window and not of the area.
    if (window.bottom < 1) {
        FillRect(image, x0 - half, y1 - half, x1 - x0 + kEdge, kEdge, kEdgeColor);
    }
    if (window.top > kAreaHeight) {
        FillRect(image, x0 - half, y0 - half, x1 - x0 + kEdge, kEdge, kEdgeColor);
    }
    if (window.left < 0) {
        FillRect(image, x0 - half, y0 - half, kEdge, y1 - y0 + kEdge, kEdgeColor);
    }
    if (window.right >= kAreaWidth) {
        FillRect(image, x1 - half, y0 - half, kEdge, y1 - y0 + kEdge, kEdgeColor);
    }
}

void DrawLabels(QImage& image, const Window& window, const Layout& layout, const PixelFont& font)
{
    const int labelTop = GridBottom(layout) + 1 + kMargin;
    for (std::int64_t x = window.left; x <= window.right; ++x) {
        const std::string text = std::to_string(x);
        // A cell with the grid lines on both sides is kCell + 1 wide, so "10", 14 wide, starts (25
        // - 14) / 2 = 5 pixels in.
        font.Draw(image, CellLeft(layout, x) + (kCell + 1 - font.Width(text)) / 2, labelTop, text,
                  kLabel);
    }
    for (std::int64_t y = window.bottom; y <= window.top; ++y) {
        const std::string text = std::to_string(y);
        font.Draw(image, layout.gridLeft - kMargin - font.Width(text),
                  CellTop(layout, y) + (kCell + 1 - font.Height()) / 2, text, kLabel);
    }
}

} // namespace

QImage PixelPicture(const ExampleRun& run)
{
    // A pixel the engine set more than once becomes one entry, and the order of the steps plays no
    // part in the picture.
    std::set<std::pair<std::int64_t, std::int64_t>> pixels;
    for (const PixelStep& pixel : run.pixels) {
        pixels.insert({pixel.x, pixel.y});
    }
    const Window window = WindowAround(pixels);
    const PixelFont font(kLabelScale);
    const Layout layout = LayoutFor(window, font);
    QImage image(PictureWidth(layout), PictureHeight(layout), QImage::Format_RGB32);
    // A new QImage has undefined contents, and the layers below leave most of the margins
    // unpainted.
    image.fill(kOutside);
    DrawCells(image, window, layout, pixels);
    DrawGrid(image, window, layout);
    DrawAreaEdge(image, window, layout);
    DrawLabels(image, window, layout, font);
    return image;
}

} // namespace pixmora::guide
