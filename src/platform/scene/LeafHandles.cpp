/*
 * Carries reads and changes from the public handles to the image, text, shape, sprite and progress
 * nodes. A method locks its handle and casts to the node type; if that gives null, a change does
 * nothing and a read returns an empty or zero value. Simple fields are mostly changed through the
 * node's `set`, while text, font size and frames go through the node's own methods, which also
 * keep dependent state in step.
 */
#include <numeric>

#include "platform/Scene.h"
#include "platform/scene/Leaves.h"
#include "platform/scene/Pictures.h"

namespace vantrel {

using namespace detail;

Picture Image::picture() const {
    const auto image = as<ImageNode>(lock());
    return image ? image->file->picture : Picture();
}

// Returns false and leaves the old picture in place when the new one is not found. The size chosen
// at creation is not worked out again from the new picture.
bool Image::setPicture(const Picture& picture) const {
    const auto image = as<ImageNode>(lock());
    const auto file = image ? requirePicture(image->stage, picture) : nullptr;
    if (file)
        image->set(image->file, file);
    return file != nullptr;
}

void Image::setTint(Color tint) const {
    if (const auto image = as<ImageNode>(lock()))
        image->set(image->tint, tint);
}

void Image::setGreyscale(bool grey) const {
    if (const auto image = as<ImageNode>(lock()))
        image->set(image->grey, grey);
}

// ImageNode::covers doesn't look at this for an image with copies.
void Image::setHitOnlyWhereDrawn(bool onlyDrawn) const {
    if (const auto image = as<ImageNode>(lock()))
        image->hitOnlyWhereDrawn = onlyDrawn;
}

std::string Text::text() const {
    const auto label = as<TextNode>(lock());
    return label ? label->text() : std::string();
}

void Text::setText(std::string_view text) const {
    if (const auto label = as<TextNode>(lock()))
        label->setText(text);
}

TextStyle Text::style() const {
    const auto label = as<TextNode>(lock());
    // Size 0 marks a text that is gone, as a live one is held to at least 1.
    return label ? label->style.anchored(label->anchor) : TextStyle{.size = 0};
}

void Text::setColor(Color color) const {
    if (const auto label = as<TextNode>(lock()))
        label->set(label->style.color, color);
}

void Text::setFontSize(double size) const {
    if (const auto label = as<TextNode>(lock()))
        label->setFontSize(size);
}

double Text::neededHeight() const {
    const auto label = as<TextNode>(lock());
    return label ? label->neededHeight() : 0;
}

void Shape::setFill(Color color) const {
    // A line is inked with its stroke, so that is the colour to change.
    if (const auto shape = as<ShapeNode>(lock()))
        shape->set(shape->form == ShapeNode::Form::line ? shape->stroke : shape->fill, color);
}

void Shape::setStroke(Color color, double width) const {
    if (const auto shape = as<ShapeNode>(lock())) {
        shape->set(shape->stroke, color);
        shape->set(shape->strokeWidth, tameLength(width));
    }
}

SpriteSequence SpriteSequence::run(int first, int count, Millis time, int passes) {
    constexpr int mostFrames = 10'000;
    // For example, first 3 and count 4 give frames 3, 4, 5 and 6. A negative count gives an empty
    // list, which SpriteNode::play turns into holding the current frame.
    std::vector<int> frames(std::clamp(count, 0, mostFrames));
    // With both values capped, the numbers stay below 20,000 and counting up cannot overflow.
    std::iota(frames.begin(), frames.end(), std::min(first, mostFrames));
    return {std::move(frames), time, passes};
}

void Sprite::play(SpriteSequence sequence, Action onEnded) const {
    if (const auto sprite = as<SpriteNode>(lock()))
        sprite->play(std::move(sequence), std::move(onEnded));
}

void Sprite::setFrame(int frame) const {
    if (const auto sprite = as<SpriteNode>(lock())) {
        // Without the stop, the running sequence would soon replace this frame. Its onEnded is
        // dropped without being called.
        sprite->stop();
        sprite->show(frame);
    }
}

int Sprite::frame() const {
    const auto sprite = as<SpriteNode>(lock());
    return sprite ? sprite->frameNumber() : 0;
}

bool Sprite::isPlaying() const {
    const auto sprite = as<SpriteNode>(lock());
    return sprite && sprite->isPlaying();
}

double ProgressWidget::progress() const {
    const auto bar = as<ProgressNode>(lock());
    return bar ? bar->fraction : 0;
}

void ProgressWidget::setProgress(double fraction) const {
    if (const auto bar = as<ProgressNode>(lock()))
        bar->set(bar->fraction, std::clamp(tame(fraction), 0.0, 1.0));
}

} // namespace vantrel
