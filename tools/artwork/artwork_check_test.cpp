// Checks the committed pictures against tools/artwork/atlas_cuts.tsv, the table of every piece the program cuts
// from a picture: each picture has the size of the program's resource table, every piece that is drawn has
// visible pixels, the pieces that must cover what lies beneath are opaque, and distinct pieces do not overlap
// (only cuts of one piece, which share a piece name, may).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/image_texture.h"

namespace {

namespace fs = std::filesystem;

// The program's resource table: square 8-bit RGBA pictures and their edge length; the window icon besides.
const std::map<std::string, int>& ResourceSizes() {
    static const std::map<std::string, int> sizes = {
        {"Sheet.png", 2048},      {"Sheet2.png", 2048},      {"Sheet3.png", 2048},     {"Core16.png", 16},
        {"Core32.png", 32},       {"Core64.png", 64},        {"Core128.png", 128},     {"Core256.png", 256},
        {"Core512.png", 512},     {"DirectionOff.png", 32},  {"DirectionOn.png", 32},  {"Orbit2x.png", 1024},
        {"Orbit.png", 512},       {"4.png", 1024},           {"1.png", 1024},          {"2.png", 1024},
        {"3.png", 1024},          {"icon.png", 48},
    };
    return sizes;
}

fs::path SourceDir() {
    if (const char* dir = std::getenv("KAVLEN_SOURCE_DIR"); dir != nullptr && *dir != '\0') return dir;
    return KAVLEN_SOURCE_DIR_DEFAULT;
}

// The table's columns, in order: nothing else is kept in it.
const std::vector<std::string> kColumns = {"file",   "x0",    "y0",          "x1",    "y1",    "piece",
                                           "sprites", "shows", "text_colour", "words", "drawn", "opaque"};

struct Row {
    int line = 0;
    std::string file, piece, sprites, drawn, opaque;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Pixel span, top-left origin, half-open: columns [left, right), rows [top, bottom).
    int left = 0, right = 0, top = 0, bottom = 0;
    std::string Name() const { return file + " " + piece + " (" + sprites + ", line " + std::to_string(line) + ")"; }
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    if (!line.empty() && line.back() == '\t') out.emplace_back();
    return out;
}

std::vector<Row> ReadTable(std::string* error) {
    const fs::path path = SourceDir() / "tools/artwork/atlas_cuts.tsv";
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path.string();
        return {};
    }
    std::vector<Row> rows;
    std::vector<std::string> header;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const auto fields = SplitTabs(line);
        if (header.empty()) {
            header = fields;
            if (header != kColumns) {
                *error = "atlas_cuts.tsv line " + std::to_string(number) + ": columns other than the check's";
                return {};
            }
            continue;
        }
        if (fields.size() != header.size()) {
            *error = "atlas_cuts.tsv line " + std::to_string(number) + ": " + std::to_string(fields.size()) + " fields";
            return {};
        }
        std::map<std::string, std::string> f;
        for (size_t i = 0; i < header.size(); ++i) f[header[i]] = fields[i];
        Row r;
        r.line = number;
        r.file = f["file"];
        r.piece = f["piece"];
        r.sprites = f["sprites"];
        r.drawn = f["drawn"];
        r.opaque = f["opaque"];
        r.x0 = std::stod(f["x0"]);
        r.y0 = std::stod(f["y0"]);
        r.x1 = std::stod(f["x1"]);
        r.y1 = std::stod(f["y1"]);
        rows.push_back(r);
    }
    return rows;
}

// Atlas rectangles: y counts from the bottom edge; x0 > x1 mirrors, the pixels are the same.
void SetSpan(Row& r, int size) {
    r.left = static_cast<int>(std::floor(std::min(r.x0, r.x1)));
    r.right = static_cast<int>(std::ceil(std::max(r.x0, r.x1)));
    r.top = size - static_cast<int>(std::ceil(std::max(r.y0, r.y1)));
    r.bottom = size - static_cast<int>(std::floor(std::min(r.y0, r.y1)));
}

// A picture as the program decodes it; only 8-bit RGBA ones are examined.
struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char[]> pixels;
    const unsigned char* Pixel(int x, int y) const { return pixels.get() + (static_cast<size_t>(y) * width + x) * 4; }
    unsigned char Alpha(int x, int y) const { return Pixel(x, y)[3]; }
};

class ArtworkCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rows_ = ReadTable(&error_);
        for (const auto& [name, size] : ResourceSizes()) {
            auto pic = std::make_unique<Picture>();
            std::ifstream file(SourceDir() / "resources" / name, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            std::optional<platform::DecodedImage> image = platform::DecodeImage(bytes);
            if (image && image->channels == 4) {
                pic->width = image->size.width;
                pic->height = image->size.height;
                pic->pixels = std::move(image->pixels);
            }
            pictures_[name] = std::move(pic);
        }
        for (auto& r : rows_) {
            auto it = ResourceSizes().find(r.file);
            if (it != ResourceSizes().end()) SetSpan(r, it->second);
        }
    }
    static void TearDownTestSuite() {
        pictures_.clear();
        rows_.clear();
    }
    // The rows of one piece, in table order.
    static std::vector<const Row*> Cuts(const std::string& piece) {
        std::vector<const Row*> cuts;
        for (const auto& r : rows_)
            if (r.piece == piece) cuts.push_back(&r);
        return cuts;
    }
    static const Picture* Get(const std::string& file) {
        auto it = pictures_.find(file);
        return it == pictures_.end() || !it->second->pixels ? nullptr : it->second.get();
    }

    static inline std::string error_;
    static inline std::vector<Row> rows_;
    static inline std::map<std::string, std::unique_ptr<Picture>> pictures_;
};

TEST_F(ArtworkCheck, TableIsReadable) {
    ASSERT_TRUE(error_.empty()) << error_;
    EXPECT_GT(rows_.size(), 80u);
    std::set<std::string> files;
    for (const auto& r : rows_) {
        files.insert(r.file);
        EXPECT_TRUE(r.drawn == "yes" || r.drawn == "no") << r.Name();
        EXPECT_TRUE(r.opaque == "yes" || r.opaque == "no") << r.Name();
    }
    // Every picture of the program has at least one piece in the table, and the table names no other file.
    for (const auto& [name, size] : ResourceSizes()) EXPECT_TRUE(files.count(name)) << name << " has no piece";
    for (const auto& f : files) EXPECT_TRUE(ResourceSizes().count(f)) << "atlas_cuts.tsv names unknown file " << f;
}

TEST_F(ArtworkCheck, EveryPictureHasTheSizeOfTheResourceTable) {
    for (const auto& [name, size] : ResourceSizes()) {
        const Picture* pic = Get(name);
        ASSERT_NE(pic, nullptr) << "resources/" << name << " does not decode as 8-bit RGBA";
        EXPECT_EQ(pic->width, size) << name;
        EXPECT_EQ(pic->height, size) << name;
    }
}

TEST_F(ArtworkCheck, NoOtherPictureLiesInResources) {
    for (const auto& entry : fs::directory_iterator(SourceDir() / "resources")) {
        if (entry.path().extension() != ".png") continue;
        EXPECT_TRUE(ResourceSizes().count(entry.path().filename().string()))
            << entry.path().filename() << " is not a picture of the program";
    }
}

TEST_F(ArtworkCheck, EveryRectangleLiesInsideItsPicture) {
    for (const auto& r : rows_) {
        auto it = ResourceSizes().find(r.file);
        if (it == ResourceSizes().end()) continue;
        EXPECT_GE(r.left, 0) << r.Name();
        EXPECT_GE(r.top, 0) << r.Name();
        EXPECT_LE(r.right, it->second) << r.Name();
        EXPECT_LE(r.bottom, it->second) << r.Name();
        EXPECT_LT(r.left, r.right) << r.Name();
        EXPECT_LT(r.top, r.bottom) << r.Name();
    }
}

TEST_F(ArtworkCheck, EveryDrawnPieceHasVisiblePixels) {
    for (const auto& r : rows_) {
        if (r.drawn != "yes") continue;
        const Picture* pic = Get(r.file);
        ASSERT_NE(pic, nullptr) << r.file;
        long visible = 0, opaque = 0;
        for (int y = std::max(0, r.top); y < std::min(pic->height, r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(pic->width, r.right); ++x) {
                const unsigned char a = pic->Alpha(x, y);
                visible += a > 0;
                opaque += a == 255;
            }
        const long area = static_cast<long>(r.right - r.left) * (r.bottom - r.top);
        EXPECT_GT(visible, 0) << r.Name() << " is transparent";
        if (r.opaque == "yes") {
            EXPECT_EQ(opaque, area) << r.Name() << " must be opaque";
        }
    }
}

TEST_F(ArtworkCheck, DistinctPiecesDoNotOverlap) {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& a = rows_[i];
        if (a.drawn != "yes") continue;
        for (size_t j = i + 1; j < rows_.size(); ++j) {
            const Row& b = rows_[j];
            if (b.drawn != "yes" || a.file != b.file || a.piece == b.piece) continue;
            const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(overlap) << a.Name() << " overlaps " << b.Name();
        }
    }
}

// ---- What the screens show over the pictures ----

// Relative luminance of an sRGB colour (WCAG).
double Luminance(const unsigned char* rgb) {
    double sum = 0;
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = rgb[i] / 255.0;
        sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

TEST_F(ArtworkCheck, WatchPageBackgroundShowsOnlyItsGrid) {
    // A vertical gradient with grid lines every 64 pixels (the horizontal ones from row 60): off the lines,
    // every row is one colour; a chart painted into it would not be.
    for (const Row* r : Cuts("watch_page_bg")) {
        const Picture* pic = Get(r->file);
        ASSERT_NE(pic, nullptr);
        const auto near_grid = [](int local, int first) { return (local - first + 2) % 64 <= 4; };
        for (int y = r->top; y < r->bottom; ++y) {
            if (y - r->top >= 58 && near_grid(y - r->top, 60)) continue;
            const unsigned char* ground = nullptr;
            for (int x = r->left; x < r->right; ++x) {
                if (near_grid(x - r->left, 0)) continue;
                const unsigned char* px = pic->Pixel(x, y);
                if (ground == nullptr) ground = px;
                for (int c = 0; c < 3; ++c) {
                    ASSERT_LE(std::abs(px[c] - ground[c]), 3) << r->Name() << " at column " << x - r->left
                                                               << ", row " << y - r->top;
                }
            }
        }
    }
}

TEST_F(ArtworkCheck, HighlightBarCoversOneRow) {
    // The watch list draws the cut 1.4 units high over rows 1.1 apart (the language list 1.61 over 1.28);
    // rows of the anti-aliased edge under an eighth opaque do not show over the neighbours.
    for (const Row* r : Cuts("highlight_bar")) {
        const Picture* pic = Get(r->file);
        ASSERT_NE(pic, nullptr);
        int visible_rows = 0;
        for (int y = r->top; y < r->bottom; ++y) {
            bool visible = false;
            for (int x = r->left; x < r->right && !visible; ++x) visible = pic->Alpha(x, y) >= 32;
            visible_rows += visible;
        }
        const int height = r->bottom - r->top;
        EXPECT_LE(visible_rows, height * 1.1 / 1.4) << r->Name();
        EXPECT_GE(visible_rows, height * 0.6) << r->Name();
    }
}

TEST_F(ArtworkCheck, WhiteCaptionsOnBlueButtonsAndTabsReachContrast) {
    // The program writes white captions across the middle of these pieces: at least 4.5:1 there.
    for (const char* piece : {"button", "header_button", "done_button", "watch_done", "dialog_button", "tab_current",
                              "tab_first_sel", "tab_middle_sel", "tab_last_sel"}) {
        const auto cuts = Cuts(piece);
        EXPECT_FALSE(cuts.empty()) << piece;
        for (const Row* r : cuts) {
            const Picture* pic = Get(r->file);
            ASSERT_NE(pic, nullptr);
            const int w = r->right - r->left, h = r->bottom - r->top;
            double worst = 21;
            for (int y = r->top + h * 3 / 10; y <= r->top + h * 7 / 10; ++y)
                for (int x = r->left + w / 5; x < r->left + w * 4 / 5; ++x)
                    if (pic->Alpha(x, y) == 255) worst = std::min(worst, 1.05 / (Luminance(pic->Pixel(x, y)) + 0.05));
            EXPECT_GE(worst, 4.5) << r->Name();
        }
    }
}

TEST_F(ArtworkCheck, SearchListFrameLeavesTheListClearAndTheTrackTakesThePanelsTone) {
    for (const Row* r : Cuts("search_cover")) {
        const Picture* pic = Get(r->file);
        ASSERT_NE(pic, nullptr);
        int most = 0;
        for (int y = r->top + 8; y < r->bottom - 8; ++y)
            for (int x = r->left + 8; x < r->right - 8; ++x) most = std::max<int>(most, pic->Alpha(x, y));
        EXPECT_LE(most, 40) << r->Name() << ": the frame covers the list";
    }
    // One track serves the light search list and the dark pages: translucent, so it takes either tone.
    for (const Row* r : Cuts("scroll_track")) {
        const Picture* pic = Get(r->file);
        ASSERT_NE(pic, nullptr);
        const int x = (r->left + r->right) / 2;
        for (int y = r->top + 4; y < r->bottom - 4; ++y) ASSERT_LE(pic->Alpha(x, y), 160) << r->Name() << " row " << y;
    }
}

TEST_F(ArtworkCheck, TermsFillTheShownPartOfTheLastPage) {
    // The help screen scrolls page 4 no further than its top 421 rows: the terms end there, not far above.
    const Picture* pic = Get("4.png");
    ASSERT_NE(pic, nullptr);
    const unsigned char* ground = pic->Pixel(pic->width - 1, pic->height - 1);
    int last_inked = -1;
    for (int y = 0; y < pic->height; ++y)
        for (int x = 112; x < 806; ++x) {
            const unsigned char* px = pic->Pixel(x, y);
            if (std::abs(px[0] - ground[0]) + std::abs(px[1] - ground[1]) + std::abs(px[2] - ground[2]) > 60) last_inked = y;
        }
    EXPECT_GE(last_inked, 300);
    EXPECT_LT(last_inked, 421);
}

TEST_F(ArtworkCheck, DisclaimerMarkIsAPlainRoundMark) {
    // Left of the disclaimer's panel stands one round mark (not a shield with a tick, which reads as "verified").
    for (const Row* r : Cuts("help_disclaimer")) {
        const Picture* pic = Get(r->file);
        ASSERT_NE(pic, nullptr);
        int x0 = pic->width, y0 = pic->height, x1 = -1, y1 = -1;
        const int right = r->left + (r->right - r->left) * 330 / 1024;
        for (int y = r->top; y < r->bottom; ++y)
            for (int x = r->left; x < right; ++x)
                if (pic->Alpha(x, y) >= 200) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, x0) << r->Name() << " has no mark";
        const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0, radius = (x1 - x0) / 2.0 + 1.5;
        EXPECT_NEAR(x1 - x0, y1 - y0, 2) << r->Name();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (pic->Alpha(x, y) >= 200) {
                    ASSERT_LE(std::hypot(x - cx, y - cy), radius) << r->Name() << " at " << x << ", " << y;
                }
    }
}

}  // namespace
