// Checks the committed pictures against tools/artwork/atlas_cuts.tsv, the table of every piece the program cuts
// from a picture: each picture has the size of the program's resource table, every piece that is drawn has
// visible pixels, the pieces that must cover what lies beneath are opaque, and distinct pieces do not overlap
// (only cuts of one piece, which share a piece name, may).
#include <SOIL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

struct Picture {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> pixels{nullptr, SOIL_free_image_data};
    unsigned char Alpha(int x, int y) const { return pixels.get()[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

class ArtworkCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rows_ = ReadTable(&error_);
        for (const auto& [name, size] : ResourceSizes()) {
            auto pic = std::make_unique<Picture>();
            const std::string path = (SourceDir() / "resources" / name).string();
            pic->pixels.reset(SOIL_load_image(path.c_str(), &pic->width, &pic->height, &pic->channels,
                                              SOIL_LOAD_RGBA));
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
        ASSERT_NE(pic, nullptr) << "resources/" << name << " cannot be decoded: " << SOIL_last_result();
        EXPECT_EQ(pic->width, size) << name;
        EXPECT_EQ(pic->height, size) << name;
        EXPECT_EQ(pic->channels, 4) << name << " is not RGBA";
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

}  // namespace
