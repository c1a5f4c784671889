#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/SceneNode.h"

namespace vantrel::detail {

class ImageNode : public SceneNode {
public:
    ImageNode(StageCore& stage, std::shared_ptr<const PictureFile> file, std::optional<Size> size,
              Anchor anchor);

    std::optional<Rect> box() const override { return rowBox(); }
    Rect paintBox() const override { return rowBox(); }
    bool covers(Point local) const override;

    /// The box of the copy at `offset` along the x axis.
    Rect copyAt(double offset) const;
    /// The offsets of the copies that may reach into `area` of the node's plane.
    std::span<const double> copiesIn(const Rect& area) const;

    std::shared_ptr<const PictureFile> file;
    Color tint;
    bool grey = false;
    bool hitOnlyWhereDrawn = false;
    /// When not empty, the picture stands at each of these distances along the x axis, in ascending
    /// order, and not once at the origin.
    std::vector<double> copies;

private:
    Rect rowBox() const;
};

/// Measures itself only when someone asks, which in a game that is not drawn is seldom.
class TextNode : public SceneNode {
public:
    TextNode(StageCore& stage, std::string_view text, const TextStyle& style);

    Size size() const override;
    void resize(Size) override {}
    Rect paintBox() const override;
    /// The part of the box that the lines fill.
    Rect lineBox() const;
    double neededHeight() const;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setFontSize(double size);

    TextStyle style;

private:
    Size measured() const;

    std::string text_;
    mutable std::optional<Size> measured_;
};

class ShapeNode : public SceneNode {
public:
    enum class Form { rectangle, ellipse, polygon, line };

    ShapeNode(StageCore& stage, Form form, Size size, Color fill);
    ShapeNode(StageCore& stage, Form form, std::vector<Point> points, Color fill);

    void resize(Size size) override;
    std::optional<Rect> box() const override { return outline.value_or(anchoredBox()); }
    Rect paintBox() const override { return inflated(*box(), strokeWidth); }
    bool covers(Point local) const override;

    const Form form;
    std::vector<Point> points;
    /// A line of two points with these is inked only between each pair of distances from its first.
    std::vector<std::pair<double, double>> dashes;
    double cornerRadius = 0;
    Color fill;
    Color stroke;
    double strokeWidth = 0;

private:
    /// The box around `points`.
    std::optional<Rect> outline;
};

class SpriteNode : public SceneNode {
public:
    SpriteNode(StageCore& stage, std::shared_ptr<const SpriteSheet> sheet,
               std::shared_ptr<const PictureFile> file, int frame);

    Size size() const override;
    void resize(Size) override {}
    Rect paintBox() const override;

    int frameNumber() const { return frame; }
    const SpriteFrame& current() const { return sheet->frames[frame - 1]; }
    void show(int number);

    void play(SpriteSequence sequence, Action onEnded);
    void stop() { playing.reset(); }
    bool isPlaying() const { return playing && !removed; }
    /// Playing a sequence whose frames are not worth keeping.
    bool showsPassingFrames() const { return isPlaying() && !playing->sequence.keepFrames; }
    /// Shows the frame for that moment.
    void moveTo(Millis now);
    /// These three only while playing.
    std::optional<Millis> endsAt() const;
    Millis nextFrameAt(Millis now) const;
    void finish();

    const std::shared_ptr<const SpriteSheet> sheet;
    const std::shared_ptr<const PictureFile> file;

private:
    struct Playing {
        SpriteSequence sequence;
        Millis start;
        Action onEnded;
    };

    /// How many frames have been shown in full.
    std::int64_t stepAt(Millis now) const;

    int frame = 1;
    std::optional<Playing> playing;
};

class ProgressNode : public SceneNode {
public:
    ProgressNode(StageCore& stage, double width);

    double fraction = 0;
};

} // namespace vantrel::detail
