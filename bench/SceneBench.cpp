/*
 * Compares the stage with Qt's own graphics view, with a full-screen blit and with itself under a
 * lighter or heavier load. A seeded generator builds the same crowd for both renderers, and both
 * move it along the same circles. The lists of actors and of nodes or items run in parallel: an
 * index in one names the same object in the other. Each call moves the objects and draws the frame
 * before it returns, so both costs fall into the measured action.
 */
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPixmapCache>
#include <cmath>

#include "Bench.h"
#include "platform/scene/Typesetter.h"
#include "support/TestPlatform.h"

namespace vantrel::bench {
namespace {

constexpr int spriteCount = 300;
constexpr int textCount = 100;
constexpr double spriteAlpha = 0.8;
constexpr int fontSize = 16;
constexpr const char* pictures[] = {"res/ui/platform_res.png", "res/ui/platform_normal.png",
                                    "res/ui/planet_moon.png"};

/// One object of the crowd that both renderers draw. A text has no side.
struct Actor {
    Point home;
    double side;
    double rotation;
    std::string content;

    // Circles round `home` with a radius of 30, once in about 63 frames. Adding `home.x` to the
    // phase keeps the objects from moving in step.
    Point at(int frame) const {
        const double phase = frame * 0.1 + home.x;
        return home + Point{std::cos(phase), std::sin(phase)} * 30;
    }
};

std::vector<Actor> crowd() {
    Random random;
    // The fixed seed gives the same actors at every call, as long as the order of the draws below
    // stays the same.
    random.seed(1);
    const auto somewhere = [&] { return Point{random.between(0, 800), random.between(0, 480)}; };
    std::vector<Actor> actors;
    // Every fifth picture is turned, 60 of the 300; the sides run from 40 to 150.
    for (int i = 0; i < spriteCount; ++i)
        actors.push_back({somewhere(), 40 + 110 * random.fraction(), i % 5 == 0 ? 360 * random.fraction() : 0,
                          pictures[i % std::size(pictures)]});
    for (int i = 0; i < textCount; ++i)
        actors.push_back({somewhere(), 0, 0, "Metal Mine Lv." + std::to_string(i)});
    return actors;
}

Node addActor(const Group& group, const Actor& actor) {
    if (actor.side == 0)
        return group.addText(actor.content, actor.home, {.size = fontSize, .anchor = anchor::topLeft});
    const Image image = group.addImage(actor.content, actor.home, Size{actor.side, actor.side});
    image.setRotation(actor.rotation);
    image.setAlpha(spriteAlpha);
    return image;
}

QGraphicsItem* addActor(QGraphicsScene& scene, const Actor& actor) {
    if (actor.side == 0) {
        auto* text = scene.addSimpleText(QString::fromStdString(actor.content),
                                         detail::Typesetter::font(font::orbitronLight, fontSize));
        text->setBrush(Qt::white);
        return text;
    }
    const QPixmap picture(QString::fromStdString(resourceRoot() + "/" + actor.content));
    auto* image = scene.addPixmap(picture);
    // Spares Qt from working out a shape from the picture's transparent pixels.
    image->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    image->setTransformationMode(Qt::SmoothTransformation);
    // Moves the origin to the picture's centre, so that position, rotation and scale all refer to
    // it.
    image->setOffset(-QRectF(picture.rect()).center());
    // Qt applies the scaling first and the rotation after it. A picture of 50 by 100 with side 100
    // is scaled by 2 and 1, then turned as a square.
    image->setTransform(QTransform()
                            .rotate(actor.rotation)
                            .scale(actor.side / picture.width(), actor.side / picture.height()));
    image->setOpacity(spriteAlpha);
    return image;
}

/// The toolkit's own scene graph at its best: no index, whole-screen updates and room for every item's cache.
class GraphicsViewCrowd {
public:
    explicit GraphicsViewCrowd(const Device& device) {
        // The limit is in KiB, so this is 512 MiB. It holds for the whole process and stays in
        // force after this object is gone.
        QPixmapCache::setCacheLimit(512 << 10);
        scene.setSceneRect(0, 0, contentSize.width, contentSize.height);
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        scene.setBackgroundBrush(Qt::black);
        for (const Actor& actor : actors) {
            items.push_back(addActor(scene, actor));
            // Qt draws the item once into a pixmap and copies that while the item just moves.
            items.back()->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        }
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        view.scale(device.pixels.width / contentSize.width, device.pixels.height / contentSize.height);
        view.resize(QSizeF(device.pixels.width, device.pixels.height).toSize());
        view.show();
    }

    void nextFrame() {
        ++frame;
        for (std::size_t i = 0; i < actors.size(); ++i)
            items[i]->setPos(actors[i].at(frame).x, actors[i].at(frame).y);
        // The scene's change asks for the repaint, which takes a second pass.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private:
    const std::vector<Actor> actors = crowd();
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    // The scene owns the items; these pointers only borrow them.
    std::vector<QGraphicsItem*> items;
    int frame = 0;
};

class StageCrowd {
public:
    StageCrowd() {
        for (const Actor& actor : actors)
            nodes.push_back(addActor(root, actor));
    }

    /// Moves the first `count` of the crowd.
    void nextFrame(std::size_t count = spriteCount + textCount) {
        ++frame;
        for (std::size_t i = 0; i < count; ++i)
            nodes[i].setPosition(actors[i].at(frame));
        // Qualified, since this method's own name hides the free function.
        bench::nextFrame(host.platform);
    }

    TestPlatform host{largeScreen()};
    const Group root = host.platform.stage.root();

private:
    const std::vector<Actor> actors = crowd();
    std::vector<Node> nodes;
    int frame = 0;
};

void CrowdAgainstGraphicsView(benchmark::State& state) {
    StageCrowd ours;
    GraphicsViewCrowd theirs(largeScreen());
    compare(
        state, [&] { ours.nextFrame(); }, [&] { theirs.nextFrame(); }, 0.7);
}

void OneMovingAgainstAllMoving(benchmark::State& state) {
    // Both stages hold all 400 objects; with a count of 1 just the first picture moves.
    StageCrowd one, all;
    compare(
        state, [&] { one.nextFrame(1); }, [&] { all.nextFrame(); }, 0.15);
}

void StillSceneInBlits(benchmark::State& state) {
    StageCrowd still;
    compare(
        state, [&] { still.nextFrame(0); }, fullScreenBlit(), 0.05);
}

/// A map of 2,000 objects that reaches to 240,000 is dragged along behind the crowd. Both sides draw the
/// one stage, so that they share its nodes, its frame and where the heap put them; the reference hides
/// the map, which a stage never visits.
void OffScreenMapAgainstNone(benchmark::State& state) {
    StageCrowd stage;
    const Group map = stage.root.addGroup();
    const std::vector<Actor> actors = crowd();
    // Columns lie 4,800 apart and rows 6,000, centred on the map's origin, so even the nearest
    // objects stand 2,400 and 3,000 away from it, beyond the screen.
    for (int i = 0; i < 2000; ++i)
        addActor(map, actors[i % actors.size()])
            .setPosition({(i % 50 - 24.5) * 4800, (i / 50 - 19.5) * 6000});
    const auto dragged = [&] {
        map.setVisible(true);
        // Switches between 0 and 5, so that the map moves in every dragged frame.
        map.setX(map.x() == 0 ? 5 : 0);
        stage.nextFrame();
    };
    const auto none = [&] {
        map.setVisible(false);
        stage.nextFrame();
    };
    compare(state, dragged, none, 1.1);
}

BENCHMARK(CrowdAgainstGraphicsView)->Iterations(60);
BENCHMARK(OneMovingAgainstAllMoving)->Iterations(60);
BENCHMARK(StillSceneInBlits)->Iterations(60);
BENCHMARK(OffScreenMapAgainstNone)->Iterations(60);

} // namespace
} // namespace vantrel::bench
