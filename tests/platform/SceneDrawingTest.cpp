/*
 * Draws small scenes and compares pixels, redrawn areas and wake-up times with what is expected.
 * Tests build nodes under the fixture's root, move the clock, have the renderer update and then
 * read its frame. Generated pictures are saved to the temporary folder and loaded by name, so
 * loading is exercised too. Reading a pixel also draws whatever is pending, so a test that asks
 * what an update redraws has to ask before it reads one. Tests of partial redraws compare the
 * patched frame with the one that finished() returns.
 */
#include <QPainter>
#include <array>
#include <limits>
#include <numbers>
#include <set>

#include "platform/scene/Animator.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Conversions.h"
#include "platform/scene/Pictures.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/StageCore.h"
#include "support/SceneFixture.h"

namespace vantrel {

// GoogleTest finds this by argument-dependent lookup, so it stands beside Color and not in the
// unnamed namespace below. QColor::name() leaves out alpha: colours that differ only in alpha
// print alike in a failure.
void PrintTo(Color c, std::ostream* out) {
    *out << detail::toQt(c).name().toStdString();
}

namespace {

struct SceneDrawing : SceneFixture {
    using SceneFixture::SceneFixture;

    /// A downloaded picture of 80 by 40 pixels, in two halves.
    Picture halves(Color left, Color right) {
        // These pixels come out as 40 by 20 points, so a picture at x 50 spans 30 to 70 with its
        // halves meeting at 50.
        QImage image(80, 40, QImage::Format_RGB32);
        image.fill(detail::toQt(left));
        // The painter is a temporary, gone at the end of the statement, so the image is no longer
        // being painted when it is saved.
        QPainter(&image).fillRect(40, 0, 40, 40, detail::toQt(right));
        // Counting up gives every picture of a test its own file name, starting at 1.png; a test
        // below relies on that first name.
        const Picture picture(std::to_string(++pictureCount) + ".png", Folder::temporary);
        image.save(QString::fromStdString(*platform.files.locate(picture.folder, picture.path)));
        return picture;
    }
    /// A picture of 80 by 40 pixels whose left half is clear, but for a faint glow at its top.
    Picture clearLeft(Color right) {
        QImage image(80, 40, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so the part that is not painted must be cleared
        // first.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(0, 0, 40, 10, QColor(255, 255, 255, 40));
        painter.fillRect(40, 0, 40, 40, detail::toQt(right));
        // Unlike the temporary in halves(), this painter lives on to the end of the function, so
        // it is ended by hand before the save.
        painter.end();
        const Picture picture(std::to_string(++pictureCount) + ".png", Folder::temporary);
        image.save(QString::fromStdString(*platform.files.locate(picture.folder, picture.path)));
        return picture;
    }
    /// Red, then blue trimmed to the right half of a wider frame.
    Sprite addSprite(const Group& parent, Point at) {
        // The first frame is 20 points wide and centred on the sprite. The second has its ink
        // moved 20 to the right in a frame 40 wide: for a sprite at x 50 the frame spans 30 to 70
        // and blue covers only 50 to 70.
        const std::vector<SpriteFrame> frames{{.area = {0, 0, 20, 20}},
                                              {{20, 0, 20, 20}, {20, 0}, Size{40, 20}}};
        return parent.addSprite(
            std::make_shared<SpriteSheet>(SpriteSheet{halves(red, blue), {40, 20}, frames}), at);
    }

    // Draws what is pending before it reads, so a later update() has nothing left to report of
    // those changes. The coordinates are pixels of the frame, which on the tablet differ from
    // content points.
    Color pixel(int x, int y) {
        renderer.update();
        const QRgb rgb = renderer.frame().pixel(x, y);
        const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
        return {byte(qRed(rgb)), byte(qGreen(rgb)), byte(qBlue(rgb))};
    }

    detail::Renderer& renderer = stage.core().renderer();
    int pictureCount = 0;
};

TEST_F(SceneDrawing, PicturesAreMirroredTurnedTintedAndMasked) {
    const Picture picture = halves(red, blue);
    EXPECT_EQ(root.addImage(picture, {50, 50}).size(), Size(40, 20));
    // Mirrored, the blue half lies on the left, at 130 to 150. Turned by 90 degrees, the left half
    // comes to the top, so red covers y 30 to 50.
    root.addImage(picture, {150, 50}).setScale(-1, 1);
    root.addImage(picture, {250, 50}).setRotation(90);
    root.addImage(halves(white, white), {350, 50}).setTint(green);
    root.addImage(picture, {450, 50}).setGreyscale(true);
    EXPECT_EQ(pixel(40, 50), red);
    EXPECT_EQ(pixel(140, 50), blue);
    EXPECT_EQ(pixel(250, 35), red);
    EXPECT_EQ(pixel(350, 50), green);
    // Red turns to 255 * 11 / 32 = 87, by the weight that Qt's qGray gives to red.
    EXPECT_EQ(pixel(440, 50), (Color{87, 87, 87}));

    const Group group = root.addGroup({150, 150});
    group.addImage(picture, Point{});
    // A mask has to work alike on a picture and on a group. Black hides and white shows, so only
    // the blue half is left, and a touch on the hidden half finds nothing.
    for (const Node& masked : {Node(root.addImage(picture, {50, 150})), Node(group)}) {
        masked.setMask(halves(black, white));
        masked.onTouch(listener("hit"));
        const int x = static_cast<int>(masked.x());
        EXPECT_EQ(pixel(x - 10, 150), black);
        EXPECT_EQ(pixel(x + 10, 150), blue);
        tap({x - 10, 150});
        // This relies on heard() emptying the log: the second round expects nothing here although
        // the first ended with two hits.
        EXPECT_EQ(heard(), "");
        tap({x + 10, 150});
        EXPECT_EQ(heard(), "hit hit");
    }
}

// A row of copies is one node, yet it is drawn, seen and touched as the same pictures one by one, in a
// turned group too, and those far out of view cost nothing to draw.
TEST_F(SceneDrawing, ARowOfPicturesLooksAndIsTouchedAsItsPicturesAlone) {
    const Picture picture = halves(red, blue);
    const std::vector<double> offsets{0, 50, 100, 1e6};
    const Group row = root.addGroup({100, 100}), alone = root.addGroup({100, 300});
    for (const Group& group : {row, alone})
        group.setRotation(30);
    const std::size_t nodes = stage.nodeCount();
    const Image copies = row.addImageRow(picture, offsets, {20, 10});
    EXPECT_EQ(stage.nodeCount(), nodes + 1);
    for (const double at : offsets)
        alone.addImage(picture, {at, 0}, Size{20, 10});

    renderer.update();
    const QImage frame = renderer.frame();
    // The groups stand 200 points apart, so the area 200 pixels lower must be identical, down to
    // the soft edges of the turned pictures.
    EXPECT_EQ(frame.copy(50, 50, 200, 150), frame.copy(50, 250, 200, 150));
    // Rules out two equally empty areas. Turned back by 30 degrees, this point lies about 5 left
    // of the first copy's centre, in its red half.
    EXPECT_EQ(pixel(95, 98), red);
    // Three pictures in view in each of two groups make six; those at 1e6 are not listed.
    EXPECT_EQ(std::ranges::count(stage.look().images, picture.path, &SeenObject::content), 6);

    copies.onTouch(listener("copy", true));
    // The taps fall at 55, 80 and 105 along the row. The copies at 50 and 100 span 40 to 60 and 90
    // to 110, so 80 is in the gap. localToContent() carries the group's turn into each tap.
    for (const double at : {50.0, 75.0, 100.0}) {
        tap(row.localToContent({at + 5, 0}));
        log.push_back("|");
    }
    EXPECT_EQ(heard(), "copy copy | | copy copy |") << "the touch and the lift on each copy, none between";
}

TEST_F(SceneDrawing, APictureMayLetTouchesThroughItsClearParts) {
    root.addRect({0, 0, 800, 480}, red).onTap(note("beneath"));
    const Picture picture = clearLeft(blue);
    const Image plain = root.addImage(picture, {100, 100});
    plain.onTap(note("plain"));
    const Image drawnOnly = root.addImage(picture, {300, 100});
    drawnOnly.onTap(note("drawn"));
    drawnOnly.setHitOnlyWhereDrawn();

    // The picture is 40 by 20 points: its clear half lies left of its centre, the glow along its top.
    for (const double x : {100.0, 300.0}) {
        // The three taps meet the clear part, the glow and the blue. The picture at 300 passes the
        // first two to the rectangle below, so alpha 40 still counts as clear; the plain one takes
        // all three.
        tap({x - 10, 100});
        tap({x - 10, 92});
        tap({x + 10, 100});
    }
    EXPECT_EQ(heard(), "plain plain plain beneath beneath drawn");

    drawnOnly.setHitOnlyWhereDrawn(false);
    tap({290, 100});
    EXPECT_EQ(heard(), "drawn");
}

TEST_F(SceneDrawing, AFailedLoadIsAValueAndADownloadIsSeenWhenItArrives) {
    // The first name is the one that halves() will write, asked for before the file exists. That
    // failure must not be remembered, as the same name loads later, and tryImage() must not list
    // it among the missing.
    const Picture next("1.png", Folder::temporary), cut("cut.png", Folder::temporary);
    EXPECT_FALSE(root.tryImage(next, {}));
    const Image image = root.addImage(halves(red, red), {50, 50});
    EXPECT_EQ(image.picture(), next);

    // Eighty bytes leave a file that exists but holds no complete picture. Refusing it must leave
    // the old picture on the node, so red is still read below.
    platform.files.write(cut.folder, cut.path, platform.files.read(next.folder, next.path)->substr(0, 80));
    EXPECT_FALSE(image.setPicture(cut));
    EXPECT_FALSE(root.addImage("res/none.png", Point{}));
    EXPECT_EQ(pixel(50, 50), red);
    EXPECT_THAT(platform.missing.names(), testing::ElementsAre("cut.png", "res/none.png"));
}

TEST_F(SceneDrawing, SpritesPlayTrimmedFramesAndStopOnTheLast) {
    const Sprite sprite = addSprite(root, {50, 50});
    // A round of 300 shared by three frames gives each 100. At 499 the second round has run for
    // 199 and still shows its second entry, red; at 500 the third begins; at 600 both rounds are
    // over and frame 2 stays.
    sprite.play({{1, 1, 2}, 300, 2}, note("ended"));
    platform.advance(499);
    EXPECT_EQ(pixel(45, 50), red);
    platform.advance(1);
    EXPECT_EQ(pixel(45, 50), black);
    EXPECT_EQ(pixel(65, 50), blue);
    platform.advance(5000);
    EXPECT_EQ(heard(), "ended");
    EXPECT_EQ(sprite.frame(), 2);
}

TEST_F(SceneDrawing, AnEffectWhoseFramesAreNotKeptShowsEachInPlaceAtAnySize) {
    // Drawn straight from the sheet, which has two pixels a point: shown at half that, or at an eighth,
    // the frames come from smaller copies of it. Mirrored, the trimmed frame is on the left.
    for (const double scale : {2.0, 1.0, 0.5, 0.25, -2.0, -0.5}) {
        const Sprite sprite = addSprite(root, {100, 100});
        sprite.setScale(scale, std::abs(scale));
        sprite.play({{1, 1, 2}, 300, 1, false});
        // Turns a distance from the sprite's centre, in its own points, into a column of the
        // frame. With scale -2, x = 6 becomes 100 - 12 = 88, so the probes are mirrored along with
        // the picture.
        const auto at = [&](double x) { return pixel(static_cast<int>(std::floor(100 + x * scale)), 100); };
        EXPECT_EQ(at(0), red) << scale;
        EXPECT_EQ(at(-14), black) << scale;
        platform.advance(250);
        EXPECT_EQ(at(-6), black) << scale;
        EXPECT_EQ(at(6), blue) << scale;
        EXPECT_EQ(at(24), black) << scale;
        sprite.remove();
    }
}

TEST_F(SceneDrawing, OnlyAnUprightEffectThatAsksForItLeavesItsFramesUnkept) {
    // The first frame brings in the sheet; the second is kept as well only when it is made at its size.
    struct Case {
        bool keepFrames;
        double rotation;
        bool secondKept;
    };
    // The third case shows that asking is not enough: turned by 90 degrees, the second frame is
    // kept although keepFrames is false.
    for (const Case c : {Case{false, 0, false}, Case{true, 0, true}, Case{false, 90, true}}) {
        const Sprite sprite = addSprite(root, {100, 100});
        sprite.setRotation(c.rotation);
        sprite.play({{1, 2}, 300, 1, c.keepFrames});
        // Only the drawing matters here, not the colour. The bytes are counted after it, so the
        // sheet is already in the first figure.
        pixel(0, 0);
        const std::size_t before = renderer.cachedBytes();
        platform.advance(200);
        EXPECT_EQ(sprite.frame(), 2);
        pixel(0, 0);
        EXPECT_EQ(renderer.cachedBytes() > before, c.secondKept) << c.keepFrames << " " << c.rotation;
        sprite.remove();
    }
}

TEST_F(SceneDrawing, APictureKeptReadyOutlivesItsFileUntilItsGroupGoes) {
    // Too large for its pixels to be kept between draws otherwise.
    const Picture large("large.png", Folder::temporary);
    // Writes over the same file each time, so the colour found later tells whether pixels come
    // from memory or were read again.
    const auto save = [&](Color colour) {
        QImage image(1000, 600, QImage::Format_RGB32);
        image.fill(detail::toQt(colour));
        image.save(QString::fromStdString(*platform.files.locate(large.folder, large.path)));
    };
    save(red);
    detail::Pictures& pictures = stage.core().pictures();
    const auto file = pictures.find(large);
    const Group holder = root.addGroup();
    holder.keepReady(large);
    save(blue);
    // Still red although the file is blue by now, since the group holds the pixels that were read
    // earlier. Removing the group ends the hold, and the next reading finds blue.
    EXPECT_EQ(pictures.toDraw(*file).pixel(10, 10), qRgb(255, 0, 0));
    holder.remove();
    EXPECT_EQ(pictures.toDraw(*file).pixel(10, 10), qRgb(0, 0, 255));
}

TEST_F(SceneDrawing, APictureKeptReadyIsReadAsItsFileSays) {
    // Of one colour, so drawn as a fill of the colour that its pixels are read as.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255, 128));
    const Picture faint("faint.png", Folder::temporary);
    image.save(QString::fromStdString(*platform.files.locate(faint.folder, faint.path)));
    root.keepReady(faint);
    root.addImage(faint, Point{50, 50}, Size{40, 40});
    // White at alpha 128 over black gives 128. Ignoring the alpha would give 255, and applying it
    // twice about 64.
    EXPECT_NEAR(pixel(50, 50).r, 128, 2);
}

TEST_F(SceneDrawing, ASnapshotBlursAndFollowsItsContent) {
    // A rectangle given by a point and a size is centred on the point, so this one covers 30 to
    // 70. With a blur of 9, x 73 lies in the soft edge and 80 beyond it.
    const Shape dot = root.addSnapshot({50, 50}, {100, 100}, 9).addRect({0, 0}, {40, 40}, red);
    EXPECT_EQ(pixel(50, 50), red);
    EXPECT_GT(pixel(73, 50).r, 0);
    EXPECT_EQ(pixel(80, 50), black);
    dot.setFill(blue);
    // The blurred picture has to be made anew when a node inside it changes; a stale one would
    // still show red here.
    EXPECT_EQ(pixel(73, 50).r, 0);
}

TEST_F(SceneDrawing, ZoomedTilesLeaveNoSeamInMotionOrAtRest) {
    const Group map = root.addGroup();
    const Picture tile = halves(white, white);
    for (int i = 0; i < 18; ++i)
        map.addImage(tile, Rect{i % 6 * 201, i / 6 * 201, 201, 201});
    for (const QSize screen : {QSize(800, 480), QSize(1920, 1152)}) {
        renderer.resize(screen);
        for (int step = 0; step < 40; ++step) {
            // Integer division changes the scale at every second step only, from 0.85 up to 1.097,
            // so steps that zoom alternate with steps that merely shift the map.
            map.setScale(0.85 + step / 2 * 0.013);
            map.setPosition(Point{-0.37, -0.21} * step);
            platform.advance(200);
            // The diagonal crosses the seams between columns and between rows. An edge that let
            // even a little of the black ground through would no longer be pure white.
            for (int i = 0; i < screen.height(); ++i)
                ASSERT_EQ(pixel(i, i), white) << step << " at " << i;
        }
    }
}

TEST_F(SceneDrawing, NothingBehindAFullScreenPanelCausesFramesUntilItGivesWay) {
    stage.core().watched = true;
    const Group base = root.addGroup(), panel = root.addGroup();
    addSprite(base, {50, 50}).play({{1, 1}, 100});
    const Shape dot = base.addRect({100, 100}, {10, 10}, red);
    panel.addImage(halves(green, green), Rect{0, 0, 800, 480});
    renderer.update();
    // The move is real but covered, so no area is redrawn, and the sprite playing behind the panel
    // asks for no wake-up either.
    dot.setX(200);
    EXPECT_TRUE(renderer.update().empty());
    EXPECT_EQ(stage.nextChange(), std::nullopt);

    // Takes the node out of the covered group and puts it in front of the panel.
    root.insert(dot);
    EXPECT_EQ(pixel(200, 100), red);
    // A translucent panel hides nothing, so the sprite shows through it and has to be woken for
    // again.
    panel.setAlpha(0.5);
    EXPECT_GT(pixel(50, 50).r, 100);
    EXPECT_NE(stage.nextChange(), std::nullopt);
}

TEST_F(SceneDrawing, AStraightLineHasItsWidthFlatEndsAndItsClip) {
    const Group group = root.addGroup();
    group.setClip(Rect{0, 0, 300, 480});
    group.addLine({{100, 100}, {400, 400}}, red, 6);
    group.addLine({{50, 20}, {50, 40}}, blue, 1);
    // Thinner than a pixel, and wholly within one row: that row gets only as much ink as the line's width.
    group.addLine({{60, 30.5}, {80, 30.5}}, green, 0.5);
    // Half the width is 3. This pixel's centre lies about 1.4 from the line, while that of (203,
    // 197) lies about 4.2 away and stays black.
    EXPECT_EQ(pixel(201, 199), red);
    // (98, 98) is about 2 before the start, where a round or square end would have inked it, and
    // (301, 301) is past the clip at 300. The last three adjoin the end or the sides of the thin
    // lines.
    for (const auto& [x, y] : {std::pair{203, 197}, {98, 98}, {301, 301}, {50, 41}, {70, 29}, {70, 31}})
        EXPECT_EQ(pixel(x, y), (Color{0, 0, 0})) << x << " " << y;
    // The green line covers y 30.25 to 30.75, half of one row; the blue one covers x 49.5 to 50.5,
    // half of each of two columns. Half of 255 is 128 either way.
    EXPECT_NEAR(pixel(70, 30).g, 128, 1);
    EXPECT_NEAR(pixel(49, 30).b, 128, 1);
    EXPECT_NEAR(pixel(50, 30).b, 128, 1);
    // Up to its first and last rows.
    EXPECT_NEAR(pixel(50, 20).b, 128, 1);
    EXPECT_NEAR(pixel(50, 39).b, 128, 1);
}

TEST_F(SceneDrawing, ADashedLineInksOnlyItsStretchesWhereverItReaches) {
    root.addDashedLine({100, 100}, {400, 100}, {{0, 20}, {30, 40}, {290, 310}}, red, 4);
    for (const int x : {110, 135, 395, 405})
        EXPECT_EQ(pixel(x, 100), red) << x;
    for (const int x : {95, 125, 200, 415})
        EXPECT_EQ(pixel(x, 100), black) << x;

    // Far longer than the screen, in a turned group: the stretches in view still show.
    std::vector<std::pair<double, double>> dashes;
    // Makes a hundred thousand dashes. As -1e6 is a multiple of 20, one of them begins exactly at
    // the group's origin and covers 0 to 10, followed by a gap to 20; the turn by 90 degrees lays
    // these downwards from y 300.
    for (double start = 0; start < 2e6; start += 20)
        dashes.emplace_back(start, start + 10);
    const Group turned = root.addGroup({300, 300});
    turned.setRotation(90);
    turned.addDashedLine({-1e6, 0}, {1e6, 0}, dashes, blue, 4);
    EXPECT_EQ(pixel(300, 305), blue);
    EXPECT_EQ(pixel(300, 315), black);
    root.addDashedLine({-1e6, 400}, {1e6, 400}, dashes, green, 4);
    EXPECT_EQ(pixel(5, 400), green);
    EXPECT_EQ(pixel(15, 400), black);

    // Translucent ink over a colour: the dashes mix with it, their soft edges less, and the gaps keep it.
    root.addRect({500, 200, 200, 40}, blue);
    root.addDashedLine({500, 220}, {700, 220}, dashes, red.withAlpha(128), 4);
    // A dash covers 540 to 550 and a gap 530 to 540. Red at alpha 128 over blue gives red 128 and
    // blue 127. The line covers y 218 to 222, so row 222 is the first one past it.
    const Color middle = pixel(545, 220), edge = pixel(545, 222), gapped = pixel(535, 220);
    EXPECT_NEAR(middle.r, 128, 2);
    EXPECT_NEAR(middle.b, 127, 2);
    EXPECT_GT(edge.r, 0);
    EXPECT_LT(edge.r, middle.r);
    EXPECT_GT(edge.b, middle.b);
    EXPECT_EQ(gapped, blue);
}

// Solid dashes are laid from pictures of them made for a few places within a pixel; a line that is
// barely translucent is stroked one dash at a time. Both look the same, at any angle and for the first
// dash, and what lies below shows through their soft edges alike and is left as it was around them.
TEST_F(SceneDrawing, StampedDashesLookAsStrokedOnes) {
    std::vector<std::pair<double, double>> dashes{{0, 20}};
    for (double start = 30; start < 130; start += 20)
        dashes.emplace_back(start, start + 10);
    // Equal fractions and a distance of exactly 400 pair each pixel on the left with one on the
    // right. The last dash ends 120 from the start, so the ink keeps to its own half at every
    // angle.
    const Point left{200.3, 150.6}, right{600.3, 150.6};
    for (const double angle : {0.0, 17.0, 45.0, 90.0, 161.0, 250.0}) {
        root.clear();
        // Green and blue below: a pixel is mixed in two halves, and each of them holds one.
        root.addRect({0, 0, 800, 300}, Color{0, 160, 255});
        const double turn = angle * std::numbers::pi / 180;
        const Point way{140 * std::cos(turn), 140 * std::sin(turn)};
        root.addDashedLine(left, left + way, dashes, red, 3.5);
        root.addDashedLine(right, right + way, dashes, red, 3.5).setAlpha(0.999);
        renderer.update();
        const QImage& frame = renderer.frame();
        std::array<long, 3> stamped{}, stroked{};
        int worst = 0, changedBelow = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const QRgb one = frame.pixel(x, y), other = frame.pixel(x + 400, y);
                // Red for the ink, green and blue for what shows through it.
                const std::array<std::pair<int, int>, 3> channels{std::pair{qRed(one), qRed(other)},
                                                                  std::pair{qGreen(one), qGreen(other)},
                                                                  std::pair{qBlue(one), qBlue(other)}};
                for (std::size_t channel = 0; channel < channels.size(); ++channel) {
                    const auto [inStamped, inStroked] = channels[channel];
                    // The sums compare the total ink, which should agree even where single pixels
                    // along the edges differ.
                    stamped[channel] += inStamped;
                    stroked[channel] += inStroked;
                    // An edge shifted by a quarter of a pixel changes a channel by about 255 / 4 =
                    // 64, which the limit of 80 below allows for.
                    worst = std::max(worst, std::abs(inStamped - inStroked));
                }
                // The ground has no red, so a pixel without red carries no ink and must equal the
                // corner, which no dash reaches.
                changedBelow += qRed(one) == 0 && one != frame.pixel(0, 0);
            }
        // Without this, two halves with no ink at all would look alike and could hide a line that
        // was not drawn.
        EXPECT_GT(stamped[0], 0) << angle;
        // Differences in all three channels are measured against the red sum, that is the amount
        // of ink, and may come to 2 percent of it.
        for (std::size_t channel = 0; channel < stamped.size(); ++channel)
            EXPECT_NEAR(
                static_cast<double>(stamped[channel] - stroked[channel]) / static_cast<double>(stroked[0]), 0,
                0.02)
                << angle;
        // A stamp starts within a quarter of a pixel of its dash.
        EXPECT_LE(worst, 80) << angle;
        EXPECT_EQ(changedBelow, 0) << angle;
    }
}

// Stamps are laid a few pixels at a time, clear ones and all, but never beyond the part of the frame
// that is drawn again: where that part's edge cuts through dashes, they look as when drawn whole.
TEST_F(SceneDrawing, DashesCutByTheEdgeOfWhatIsDrawnAgainLookAsDrawnWhole) {
    root.addRect({0, 0, 800, 480}, Color{0, 160, 255});
    // The spot lies below the dashes, close to the point through which all seven lines pass, so
    // moving it redraws a small area whose edges cut through them.
    const Shape spot = root.addRect({395.3, 236.6, 7.4, 5.2}, green);
    std::vector<std::pair<double, double>> dashes{{0, 20}};
    for (double start = 30; start < 400; start += 20)
        dashes.emplace_back(start, start + 10);
    for (const double angle : {0.0, 4.0, 17.0, 45.0, 74.0, 90.0, 161.0}) {
        const double turn = angle * std::numbers::pi / 180;
        const Point way{200 * std::cos(turn), 200 * std::sin(turn)};
        root.addDashedLine(Point{400.3, 240.6} - way, Point{400.3, 240.6} + way, dashes, red, 3.5);
    }
    renderer.update();
    for (const Point to : {Point{3.4, 1.7}, Point{-6.2, 4.1}, Point{0.5, -7.3}}) {
        spot.setPosition(spot.position() + to);
        renderer.update();
        // The deep copy is taken before finished() is called, so nothing that call does to the
        // frame can affect the comparison.
        const QImage inPart = renderer.frame().copy();
        EXPECT_EQ(renderer.finished(), inPart) << to.x;
    }
    // Some eight pixels across and down a fraction at a time, for the edges to cut rows at each column
    // of a block: a block laid a pixel too far shows only where the ink reaches its last column.
    const Point middle = spot.position();
    // The places run from -3.8 to 3.9 across. As 5 and 12 share no factor, step * 5 % 12 takes
    // each value from 0 to 11 once, which scatters the heights between -3.3 and 3.3.
    for (int step = 1; step <= 12; ++step) {
        spot.setPosition(middle + Point{step * 0.7 - 4.5, (step * 5 % 12) * 0.6 - 3.3});
        renderer.update();
        const QImage inPart = renderer.frame().copy();
        EXPECT_EQ(renderer.finished(), inPart) << step;
    }
}

TEST_F(SceneDrawing, OnlyWhatShowsAndChangesCausesFrames) {
    stage.core().watched = true;
    const Group hidden = root.addGroup();
    hidden.setVisible(false);
    // One sprite is hidden and the other far outside the view. Both are playing, but neither may
    // ask for a frame, nor may setting the label to the text it already has.
    addSprite(hidden, {50, 50}).play({{1, 2}, 100});
    addSprite(root, {5000, 50}).play({{1, 2}, 100});
    const Text label = root.addText("00:59", {400, 240}, {});
    renderer.update();
    label.setText("00:59");
    platform.advance(50);
    EXPECT_EQ(stage.nextChange(), std::nullopt);
    EXPECT_TRUE(renderer.update().empty());

    label.setText("00:58");
    const auto drawn = renderer.update();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(QRect(360, 220, 80, 40).contains(drawn[0]));

    addSprite(root, {50, 50}).play({{1, 2}, 1000});
    // Two frames in 1000 change at 500. The bounds, 499 to 533, leave room for the wait until a
    // frame of the beat.
    EXPECT_NEAR(*stage.nextChange() - platform.clock.ticks(), 500 + 16, 17);
}

TEST_F(SceneDrawing, AMapFarLargerThanTheScreenShowsWhatComesIntoViewAtAnyDepth) {
    // Each step changes either the map, a group inside it, or a node inside that group.
    const Group map = root.addGroup();
    map.addRect({0, 0, 20, 20}, red);
    const Group far = map.addGroup({5000, 0});
    const Shape square = far.addRect({0, 0, 20, 20}, blue);
    EXPECT_EQ(pixel(10, 10), red);

    // The inner group now stands at 5000 - 4900 = 100, so its square comes into view while the red
    // one leaves. The checks on black catch pixels left over from what has gone.
    map.setX(-4900);
    EXPECT_EQ(pixel(110, 10), blue);
    EXPECT_EQ(pixel(10, 10), black);
    square.setPosition({-80, 50});
    EXPECT_EQ(pixel(110, 10), black);
    EXPECT_EQ(pixel(20, 50), blue);
    far.setVisible(false);
    EXPECT_EQ(pixel(20, 50), black);
    far.setVisible(true);
    EXPECT_EQ(pixel(20, 50), blue);
    square.remove();
    EXPECT_EQ(pixel(20, 50), black);
    map.setX(0);
    EXPECT_EQ(pixel(10, 10), red);
}

// A count-down wakes the game between two frames: only its text is drawn then, and what moves is drawn
// at the frames alone, where it also starts and lands.
TEST_F(SceneDrawing, WhileWatchedWhatMovesKeepsToTheFramesOfTheBeat) {
    using detail::frameTime;
    stage.core().watched = true;
    // Jumps to the moment and animates once there. The moment must not lie before the present, as
    // the clock is advanced by the difference.
    const auto wakeAt = [&](Millis moment) {
        platform.clock.advance(moment - platform.clock.ticks());
        stage.animate();
    };
    // Starts half-way between two frames of the beat, so that start + 10 * frameTime falls between
    // frames as well.
    wakeAt(detail::frameAtOrAfter(platform.clock.ticks()) + frameTime / 2);
    const Text label = root.addText("00:59", {400, 240}, {});
    const Shape dot = root.addRect({100, 100}, {10, 10}, red);
    dot.animate({.time = 10 * frameTime, .x = 300, .onComplete = note("landed")});
    const Millis start = platform.clock.ticks();
    renderer.update();
    EXPECT_EQ(stage.nextChange(), detail::frameAtOrAfter(start + 1));

    // One beat has passed since the start, so the dot has taken its first step. A quarter of a
    // frame later there is no new beat, and it must stand still while the text changes.
    wakeAt(detail::frameAtOrAfter(start) + frameTime / 2);
    const double between = dot.x();
    EXPECT_GT(between, 100);
    renderer.update();
    wakeAt(platform.clock.ticks() + frameTime / 4);
    label.setText("00:58");
    EXPECT_EQ(dot.x(), between);
    const auto drawn = renderer.update();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(QRect(360, 220, 80, 40).contains(drawn[0]));

    // The animation's time is up here, but between two frames: it lands, and reports it, only at
    // the next one.
    wakeAt(start + 10 * frameTime);
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(stage.nextChange(), detail::frameAtOrAfter(start + 10 * frameTime));
    wakeAt(*stage.nextChange());
    EXPECT_EQ(heard(), "landed");
    EXPECT_EQ(dot.x(), 300);
}

TEST_F(SceneDrawing, ASlowDriftMovesAndWakesOnlyAtItsCoarserBeat) {
    using detail::frameTime;
    stage.core().watched = true;
    const Shape drift = root.addRect({100, 100}, {10, 10}, red);
    const Animation moving = drift.animate({.time = 60 * frameTime, .x = 400, .beat = slowBeat});
    std::set<double> seen;
    int wakes = 0;
    for (; moving.isRunning(); ++wakes) {
        const Millis next = *stage.nextChange();
        EXPECT_EQ(next % slowBeat, 0);
        platform.clock.advance(next - platform.clock.ticks());
        stage.animate();
        seen.insert(drift.x());
    }
    EXPECT_NEAR(wakes, 60 * frameTime / slowBeat, 1);
    // The set drops repeated positions, so equal counts mean that no wake-up found the node where
    // it had been before.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(wakes));
    EXPECT_EQ(drift.x(), 400);
}

// A picture turned a step at a time is drawn exactly at once, and needs no second frame once it rests;
// turns that follow closely are motion, drawn exactly only once they stop.
TEST_F(SceneDrawing, APictureTurnedInStepsTakesOneFrameAStep) {
    const Image planet = root.addImage(halves(red, blue), {200, 200});
    renderer.update();
    for (int step = 1; step <= 3; ++step) {
        // Turns 250 apart count as single steps and leave no later update due. Those 30 apart,
        // further down, count as motion and leave one due for the exact drawing.
        platform.advance(250);
        planet.setRotation(step * 1.8);
        EXPECT_FALSE(renderer.update().empty());
        EXPECT_EQ(renderer.nextUpdate(), std::nullopt) << step;
    }
    EXPECT_EQ(pixel(190, 200), red);
    EXPECT_EQ(pixel(210, 200), blue);

    for (int step = 1; step <= 2; ++step) {
        platform.advance(30);
        planet.setRotation(10 + step);
        renderer.update();
    }
    EXPECT_NE(renderer.nextUpdate(), std::nullopt);
    // The turn that follows comes after a pause and would need one frame by itself, so it is the
    // new scale that keeps another update due.
    planet.setScale(1.2);
    platform.advance(250);
    planet.setRotation(20);
    renderer.update();
    EXPECT_NE(renderer.nextUpdate(), std::nullopt) << "a change of scale still waits to rest";
}

TEST_F(SceneDrawing, WhatMovesBehindAnOpaquePictureCausesNoFrameUntilThePictureGivesWay) {
    // Ways in which the picture stops covering the spark. Moving the group down by 400 puts the
    // panel's top edge at 440, well below the spark near 250.
    const std::pair<const char*, std::function<void(const Group&, const Image&)>> ways[] = {
        {"fades", [](const Group&, const Image& panel) { panel.setAlpha(0.5); }},
        {"moves with its group",
         [](const Group& front, const Image&) {
             front.setPosition({0, 400});
         }},
        {"goes behind", [](const Group& front, const Image&) { front.toBack(); }},
        {"is removed", [](const Group&, const Image& panel) { panel.remove(); }},
    };
    for (const auto& [way, giveWay] : ways) {
        SCOPED_TRACE(way);
        const Image spark = root.addImage(halves(red, blue), {400, 240});
        const Group front = root.addGroup();
        const Image panel = front.addImage(halves(green, white), {400, 240}, Size{600, 400});
        renderer.update();
        spark.moveBy({10, 10});
        EXPECT_TRUE(renderer.update().empty());

        giveWay(front, panel);
        // Draws the panel's own change, so that what the next update reports comes from the spark
        // alone.
        renderer.update();
        spark.moveBy({10, 10});
        EXPECT_FALSE(renderer.update().empty());
        const QImage patched = renderer.frame().copy();
        EXPECT_TRUE(patched == renderer.finished());
        spark.remove();
        front.remove();
    }
}

// The long phone shows more than 800 points across: the title below comes out 1040 wide at a
// height of 480.
struct LongDrawing : SceneDrawing {
    LongDrawing() : SceneDrawing(Device::profile(DeviceShape::longPhone)) {}
};

TEST_F(LongDrawing, APictureWithAWiderTwinFitsTheScreenUnderItsOwnName) {
    const Image title = root.addImage("res/scene.jpg", contentCentre);
    EXPECT_EQ(title.size(), Size(1040, 480));
    EXPECT_EQ(title.picture().path, "res/scene.jpg");
    EXPECT_TRUE(root.addImage("res/icon.png", contentCentre));
}

struct TabletDrawing : SceneDrawing {
    TabletDrawing() : SceneDrawing(Device::profile(DeviceShape::tablet)) {}
};

TEST_F(TabletDrawing, TheMarginsAreDrawnAndTouched) {
    // Content begins at y 0, so -60 to 0 is the margin above it. pixel() takes pixels of the frame
    // but press() takes content points, hence the conversion for the touch.
    root.addRect({0, -60, 800, 60}, red).onTouch(listener("margin"));
    EXPECT_EQ(pixel(10, 10), red);
    press(stage.core().canvas().toContent({10, 10}));
    EXPECT_EQ(heard(), "margin");
}

TEST_F(TabletDrawing, PartialRepaintsAddUpToTheWholePicture) {
    Random& random = platform.random;
    // A fixed seed repeats the same changes on every run, so a failing round can be reached again.
    random.seed(3);
    const auto somewhere = [&] { return Point{random.fraction() * 300, random.fraction() * 200}; };
    const auto anyOf = [&](const auto& list) {
        return list[random.between(0, static_cast<int>(list.size()) - 1)];
    };
    const Picture picture = halves(red, blue);
    const ScrollView list = root.addScrollView({100, 100, 300, 200});
    const std::vector<Group> groups{root.addGroup(), list.content(), root.addGroup({200, 100}).addGroup(),
                                    root.addSnapshot({500, 300}, {300, 200}, 4)};
    // Leaves out the last group, the snapshot: its content changes, but it is not itself moved,
    // scaled or hidden.
    std::vector<Node> nodes(groups.begin(), groups.end() - 1);
    std::vector<Text> texts;
    for (int i = 0; i < 8; ++i) {
        nodes.push_back(anyOf(groups).addImage(picture, somewhere()));
        nodes.push_back(anyOf(groups).addRect(somewhere(), {30, 20}, green.withAlpha(100)));
        // Kept in both lists, as setText() needs the type Text. The ring and the descenders reach
        // far up and down, where an area redrawn too small would show.
        nodes.push_back(texts.emplace_back(anyOf(groups).addText("Ågj", somewhere(), {})));
    }

    for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 4; ++change) {
            const Node node = anyOf(nodes);
            switch (random.between(0, 7)) {
            case 0: node.setVisible(!node.isVisible()); break;
            case 1: node.setScale(0.5 + random.fraction(), 1); break;
            case 2: node.toFront(); break;
            case 3: anyOf(groups).insert(anyOf(texts)); break;
            case 4: anyOf(texts).setText(std::string(random.between(0, 9), 'W')); break;
            case 5: list.scrollTo(random.between(0, 100)); break;
            case 6: anyOf(texts).setRotation(random.between(0, 360)); break;
            default: node.setPosition(somewhere());
            }
        }
        // The handles stay in the lists, so later rounds also call on nodes that are gone, which
        // must do no harm.
        if (round % 10 == 9)
            anyOf(texts).remove();
        // The first update draws the changes as they come, the second what is still due after a
        // rest of 1000; after that nothing more may be due.
        renderer.update();
        platform.advance(1000);
        renderer.update();
        EXPECT_EQ(renderer.nextUpdate(), std::nullopt);
        const QImage patched = renderer.frame().copy();
        ASSERT_TRUE(patched == renderer.finished()) << "round " << round;
    }
}

TEST_F(SceneDrawing, AbsurdFiguresNeitherCrashNorFillTheMemory) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const Picture picture = halves(red, blue);
    // Long enough to strain the layout, and ending in a line break after 0xFF, a byte that never
    // occurs in valid UTF-8.
    const std::string novel = std::string(200'000, 'W') + "\xFF\n";
    // NaN compares false with everything, so a limit written as a comparison can let it pass. The
    // infinities and 1e300 fit no integer type, and zero and 1e-300 make poor divisors.
    for (const double bad : {std::nan(""), infinity, -infinity, 1e300, 240'000.0, -1.0, 0.0, 1e-300}) {
        SCOPED_TRACE(bad);
        const Group group = root.addGroup({400, 240});
        const Rect area{0, 0, bad, bad};
        group.addImage(picture, area).setMask(picture, area.size());
        group.addImage(picture, {}, Size{bad, 10}, {bad, 0.5}).setRotation(bad);
        group.addText(novel, {}, {.size = bad});
        group.addText(novel, {}, {.box = {bad, 0}});
        group.addCircle({}, bad, red).setStroke(red, bad);
        group.addLine({{0, 0}, {bad, bad}}, red, 2);
        group.addRoundedRect({bad, 0}, area.size(), bad, red);
        group.addSnapshot({}, area.size(), bad).addRect(area, red);
        group.addProgress({}, bad).setProgress(bad);
        group.addTableView(area, {.rowCount = 2'000'000'000, .rowExtent = bad}).scrollTo(bad);
        group.addTextField(area, {.style = {.size = bad}});
        // A sheet of two has no frames -5 and 99, and the time is the largest there is, so sums
        // with it can overflow.
        addSprite(group, {}).play({{-5, 99}, std::numeric_limits<Millis>::max(), -1});
        group.animate({.time = 100, .xScale = bad, .yScale = bad, .rotation = bad});
        // With 50 between them, the three frames see the start, the middle and the end of the
        // animation of 100.
        for (int frame = 0; frame < 3; ++frame) {
            stage.core().canvas().present();
            stage.look();
            tap({bad, 240});
            platform.advance(50);
        }
        EXPECT_LT(renderer.cachedBytes(), 40u << 20);
        group.remove();
    }
}

TEST_F(SceneDrawing, TheRasterCacheIsBounded) {
    const Image image = root.addImage(halves(red, blue), {400, 240});
    // Fifty sizes, none repeated. At four bytes a pixel each takes at least 800 * 480 * 4 =
    // 1,536,000 bytes, so keeping them all whole would take over 76 million, against a limit of
    // 41,943,040.
    for (int i = 0; i < 50; ++i) {
        image.setSize({800 + i, 480});
        renderer.update();
    }
    EXPECT_LT(renderer.cachedBytes(), 40u << 20);
}

} // namespace
} // namespace vantrel
