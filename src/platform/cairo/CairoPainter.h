#pragma once

#include "engine/Painter.h"
#include "platform/cairo/LayerBands.h"
#include "platform/cairo/PictureLayers.h"
#include "platform/cairo/RadialGradientCache.h"
#include "platform/cairo/RowRuns.h"
#include "platform/cairo/TextLayoutCache.h"

#include <cairo.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace platform {

// Draws the stage through a cairo context it does not own, stretched onto width x height pixels,
// each axis on its own. Follows canvas rules where cairo differs: the path survives fill, stroke,
// clip and text; global alpha lives in save/restore; an unmatched restore, a non-finite argument
// and a collapsing transform are harmless (the last draws nothing until restore). A path is handed
// to cairo only once it is filled, stroked or clipped to where it can land inside the clip, so a
// redraw of a few areas costs little for the shapes outside them.
class CairoPainter : public engine::Painter {
public:
    CairoPainter(cairo_t* cr, int width, int height);

    void save() override;
    void restore() override;
    void translate(double x, double y) override;
    void scale(double sx, double sy) override;
    void rotate(double radians) override;
    void multiplyAlpha(double alpha) override;

    void beginPath() override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void quadraticCurveTo(double cx, double cy, double x, double y) override;
    void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    void arc(double cx, double cy, double radius, double startAngle, double endAngle,
             bool counterClockwise = false) override;
    void ellipse(double cx, double cy, double rx, double ry) override;
    void rect(double x, double y, double w, double h) override;
    void closePath() override;

    void fill(const engine::Paint& paint) override;
    void stroke(const engine::Paint& paint, double lineWidth) override;
    void clip() override;

    void fillText(const std::string& text, double x, double y, const engine::Font& font,
                  const engine::Paint& paint, engine::TextAlign align = engine::TextAlign::Left,
                  engine::TextBaseline baseline = engine::TextBaseline::Alphabetic) override;
    double measureText(const std::string& text, const engine::Font& font) override;
    void drawPicture(const engine::Picture& picture, double x, double y, double w, double h) override;
    // Keeps pictures of up to an eighth of the output in layers from their second draw on, within
    // the budget of PictureLayers, and of a larger one the parts under a few small clip rectangles;
    // a picture under a global alpha is drawn directly, as the alpha applies shape by shape.
    void drawRetained(std::uint64_t fingerprint, const engine::Rect& stageBox,
                      const std::function<void(engine::Painter&)>& draw) override;
    // Keeps shapes of up to an eighth of the output in the same layers, put back under the alpha; a
    // turned shape keeps only the bands of rows its turned box reaches (LayerBands). A layer is made
    // only from the shape's draws at full alpha: its fainter copies (ghosts, a fade) are put back once
    // it is kept, and until then faded as one picture all the same.
    void drawKeptShape(std::uint64_t fingerprint, const engine::Rect& box,
                       const std::function<void(engine::Painter&)>& draw) override;
    // Starts a frame drawn whole; its large fills are made in bands on helper threads (BandedFill).
    void startWholeFrame();
    // Keeps one backdrop over the box's pixels as runs along its rows (RowRuns), drawn a band of whole
    // rows of the output at a time, beside the layers, while the box's pixels take no more than their
    // budget; a new one takes the old one's place. It is put back by copies into the output's pixels.
    bool keepBackdrop(std::uint64_t fingerprint, const engine::Rect& stageBox,
                      const std::function<void(engine::Painter&)>& draw) override;
    void putBackBackdrop() override;
    void dropBackdrop() override;
    // Starts a frame drawn only inside the stage areas: clips drawing to them, each widened to whole
    // pixels (a clip of whole pixels stays a plain region, which Cairo paints through fastest), and
    // clears them to black, as a frame drawn whole starts. Undone by the matching restore.
    void clipToStageAreas(const std::vector<engine::Rect>& areas);

private:
    struct State {
        double alpha = 1;
        bool collapsed = false;
        bool clipped = false; // since the matching save
    };
    // A step of the path not yet handed to cairo, with the transform it was given under.
    struct PathStep {
        enum class Kind { Move, Line, Curve, Arc, ArcNegative, Rect, Close };
        Kind kind;
        std::array<double, 6> values;
        cairo_matrix_t matrix;
    };
    // A box in output pixels.
    struct Box {
        double x0, y0, x1, y1;
    };
    struct Path {
        std::vector<PathStep> pending;
        std::optional<Box> covered; // by every step since beginPath, handed over or not
    };

    State& state() { return states_.back(); }
    // Whether a call with these arguments can change anything.
    bool acts(std::initializer_list<double> arguments) const;
    void transformBy(const cairo_matrix_t& step);
    void useSource(const engine::Paint& paint);
    cairo_pattern_t* createGradient(const engine::Paint& paint) const;
    void showLayoutAt(PangoLayout* layout, double left, double top);
    void addStep(PathStep::Kind kind, std::array<double, 6> values);
    void cover(const cairo_matrix_t& matrix, double x, double y);
    static void extend(std::optional<Box>& box, const cairo_matrix_t& matrix, double x, double y);
    void coverCircle(const cairo_matrix_t& matrix, double cx, double cy, double radius);
    // Hands the pending steps to cairo, each under its own transform.
    void handOverPath();
    // Whether the path, its antialiasing and a reach in output pixels past it, touch the clip.
    bool pathMayLand(double reach);
    const Box& clipBox();
    struct PixelBox {
        int x, y, w, h;

        bool operator==(const PixelBox&) const = default;
    };
    // The pixels under a stage box, widened to whole pixels and by the margin on each side.
    PixelBox pixelBoxOf(const engine::Rect& stageBox, int margin) const;
    // Draws a picture given to drawRetained or drawKeptShape onto the output itself.
    void drawDirectly(const std::function<void(engine::Painter&)>& draw);
    // The same for a box in the current units, around its corners as the transform puts them.
    PixelBox pixelBoxOfCurrent(const engine::Rect& box, int margin) const;
    std::array<LayerBands::Point, 4> cornersOfCurrent(const engine::Rect& box) const;
    // A kept shape's layer, packed into its bands; null when it is better drawn directly.
    cairo_surface_t* shapeLayer(const PictureLayers::Key& key, const PixelBox& pixels,
                                const LayerBands& bands, const cairo_matrix_t& onLayer,
                                const std::function<void(engine::Painter&)>& draw);
    bool fitsALayer(double pixels) const;
    // A kept shape without a layer, drawn onto the output under the alpha.
    void drawUnkept(const PixelBox& pixels, const cairo_matrix_t& onLayer,
                    const std::function<void(engine::Painter&)>& draw);
    // Puts the picture back from its layer under the alpha, drawing the layer first if none is kept.
    void putBackLayer(std::uint64_t fingerprint, const PixelBox& box, double alpha,
                      const std::function<void(engine::Painter&)>& draw);
    // The same from the given layers, but false and nothing drawn when the picture is better drawn
    // directly.
    bool putBackFromLayer(PictureLayers& layers, std::uint64_t fingerprint, const PixelBox& box, double alpha,
                          const std::function<void(engine::Painter&)>& draw);
    void drawInParts(std::uint64_t fingerprint, const std::function<void(engine::Painter&)>& draw);
    // The clip's rectangles, when it is made of whole pixels and covers no more than a sixteenth of
    // the output; else none.
    std::vector<PixelBox> smallClipRectangles();
    // The clip's rectangles, when it is made of whole pixels; else none.
    std::vector<PixelBox> clipRectangles();
    void drawDirectlyInside(const std::vector<PixelBox>& boxes,
                            const std::function<void(engine::Painter&)>& draw);
    void clipToPixels(const std::vector<PixelBox>& boxes);
    // After a frame that drew the whole stage, what it did not use (layers, parts, gradient images)
    // belongs to a screen no longer shown and is let go, before the next screen keeps its own.
    void startFrame(bool wholeStage);
    // Draws into a new layer, whose pixels lie under the current transform as onLayer says.
    void drawLayer(cairo_surface_t* layer, const cairo_matrix_t& onLayer,
                   const std::function<void(engine::Painter&)>& draw);
    // Draws through another context, the painter's own state (alpha, collapse, path) lent to it.
    void drawThrough(cairo_t* cr, const std::function<void(engine::Painter&)>& draw);
    // The backdrop's pixels under the box, each band drawn over black across the whole output.
    RowRuns drawBackdropPixels(const PixelBox& box, const std::function<void(engine::Painter&)>& draw);
    void putBackBackdropThroughAnImage();
    static bool fourBytesAPixel(cairo_surface_t* image);

    struct Backdrop {
        std::uint64_t fingerprint;
        cairo_matrix_t transform;
        PixelBox box;
        RowRuns pixels;
    };

    cairo_t* cr_;
    int width_, height_;
    std::vector<State> states_{State{}};
    Path path_;
    std::optional<Box> clipBox_; // the clip's extents, until the clip changes
    TextLayoutCache texts_;
    RadialGradientCache radials_;
    PictureLayers layers_;
    // Parts of large pictures, in a budget of their own (an eighth of the pictures'), so they never
    // crowd out whole pictures.
    PictureLayers parts_;
    struct FrameStart {
        bool wholeStage = false;
        std::uint64_t layers = 0, parts = 0;
    };
    FrameStart lastFrame_;
    // Off while a backdrop is drawn: a whole frame draws large pictures directly.
    bool keepParts_ = true;
    std::optional<Backdrop> backdrop_;
    // In a frame drawn whole (the first, one after a resize), large fills spread over cores; a frame
    // drawn in changed areas draws too little for helpers to pay.
    bool bandLargeFills_ = false;
};

} // namespace platform
