// Paints the game's icon at the sizes a desktop's icon theme looks for: the success ball that ends
// every room, drawn by the game's own art on a clear ground.
//   iconpaint FOLDER    writes FOLDER/NxN/apps/tessamor.png for each size N, an icon theme's layout
#include "art/ArtLibrary.h"
#include "art/BallArt.h"
#include "engine/Clip.h"
#include "engine/Stage.h"
#include "engine/SymbolLibrary.h"
#include "platform/cairo/PngCanvas.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

constexpr int SIZES[] = {16, 32, 48, 64, 128, 256};
// The ball's share of the icon's side, leaving room for its rim's anti-aliasing.
constexpr double BALL_SHARE = 0.94;

// The canvas maps the whole stage onto the square, so the ball is placed in the stage's middle and
// stretched back to round.
bool paint(engine::Clip& ball, int size, const std::filesystem::path& file) {
    platform::PngCanvas canvas(size, size);
    canvas.clear(engine::Color{0, 0, 0, 0});
    ball.x = engine::Stage::WIDTH / 2;
    ball.y = engine::Stage::HEIGHT / 2;
    ball.scaleX = engine::Stage::WIDTH / 2 * BALL_SHARE / BallArt::RADIUS;
    ball.scaleY = engine::Stage::HEIGHT / 2 * BALL_SHARE / BallArt::RADIUS;
    ball.render(canvas.painter());
    return canvas.writePng(file.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: iconpaint FOLDER\n";
        return 2;
    }
    engine::SymbolLibrary library;
    ArtLibrary::defineAll(library);
    const auto ball = library.create("okbal");
    for (const int size : SIZES) {
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        std::filesystem::create_directories(folder);
        if (!paint(*ball, size, folder / "tessamor.png")) {
            std::cerr << "iconpaint: cannot write " << (folder / "tessamor.png").string() << "\n";
            return 1;
        }
    }
    return 0;
}
