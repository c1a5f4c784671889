#include "platform/scene/Typesetter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "platform/scene/Conversions.h"
#include "platform/scene/LruCache.h"

namespace vantrel::detail {

namespace {

struct Face {
    std::string_view name;
    const char* family;
    QFont::Weight weight;
};

constexpr std::array faces{
    Face{font::orbitronLight, "Play", QFont::Normal}, Face{font::orbitronMedium, "Play", QFont::Bold},
    Face{font::helvetica, "Roboto", QFont::Normal},   Face{font::helveticaLight, "Roboto", QFont::Normal},
    Face{font::helveticaBold, "Roboto", QFont::Bold}, Face{font::helveticaNeueLight, "Roboto", QFont::Light},
};
constexpr const char* fallbackFamily = "WenQuanYi Micro Hei";

constexpr int settingSize = 48;
/// More than any screen has a use for. The rest of a longer text is not set.
constexpr std::size_t mostBytes = 32 << 10;
constexpr double widestLine = 4e6;
constexpr std::size_t sizeBudget = 1 << 20;
constexpr std::size_t layoutBudget = 1 << 20;
constexpr std::size_t layoutCostPerByte = 64;
/// Letters are meant to stand a little into their neighbour's room, but not this far. Past it, as with
/// the hard sign of Play Bold, the letter is set wider so that its ink ends where its room does.
constexpr double widestOverhang = settingSize / 8.0;

std::size_t faceIndex(std::string_view name) {
    const auto found =
        std::find_if(faces.begin(), faces.end(), [&](const Face& face) { return face.name == name; });
    return found == faces.end() ? 0 : static_cast<std::size_t>(found - faces.begin());
}

/// The toolkit takes quadratic time to wrap one endless word, so such a word is given places to break.
QString withBreaks(const QString& text) {
    constexpr int longestWord = 200;
    constexpr QChar zeroWidthSpace(0x200B);
    QString broken;
    int run = 0;
    for (const QChar character : text) {
        run = character == u' ' || character == QChar::LineSeparator ? 0 : run + 1;
        if (run > longestWord && !character.isLowSurrogate()) {
            broken += zeroWidthSpace;
            run = 0;
        }
        broken += character;
    }
    return broken;
}

QString prepared(std::string_view text) {
    text = text.substr(0, mostBytes);
    return QString::fromUtf8(text.data(), std::ssize(text))
        .replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(u'\r', u'\n')
        .replace(u'\t', u' ')
        .replace(u'\n', QChar::LineSeparator);
}

/// In the units of the setting size.
double lineWidthFor(const TextStyle& style) {
    // A text wrapped at its own measured width must not break for a rounding error.
    constexpr double slack = 0.05;
    return style.box.width > 0 ? std::min(style.box.width * settingSize / style.size + slack, widestLine)
                               : widestLine;
}

} // namespace

struct Typesetter::Impl {
    /// Lines keep the pitch of their own face, also where they fall back on another.
    struct LoadedFace {
        QFont font;
        double ascent;
        double pitch;
        QRawFont raw;
        /// The room added after each letter that has been seen, most often none.
        std::unordered_map<char16_t, double> extraRoom;

        double roomAfter(QChar letter) {
            const auto [known, isNew] = extraRoom.try_emplace(letter.unicode(), 0);
            if (!isNew)
                return known->second;
            const QList<quint32> glyphs = raw.glyphIndexesForString(QString(letter));
            if (glyphs.size() != 1 || glyphs[0] == 0 || letter.isMark())
                return 0;
            const double advance = raw.advancesForGlyphIndexes(glyphs)[0].x();
            const QRectF ink = raw.boundingRect(glyphs[0]);
            // As much room after the ink as there is before it.
            const double overhang = ink.right() + std::max(ink.left(), 0.0) - advance;
            return known->second = overhang > widestOverhang ? overhang : 0;
        }
    };

    LoadedFace& face(std::string_view name) {
        auto& slot = loaded[faceIndex(name)];
        if (!slot) {
            const QFont font = Typesetter::font(name, settingSize);
            const QFontMetricsF metrics(font);
            slot = LoadedFace{font, metrics.ascent(), metrics.height(), QRawFont::fromFont(font), {}};
        }
        return *slot;
    }

    /// Widens the letters of the face that would run into the next one. Only letters beyond ASCII are
    /// asked about: the Latin letters of the game's faces keep to their room.
    void widenCrowdedLetters(QTextLayout& layout, LoadedFace& loaded) {
        const QString& text = layout.text();
        QList<QTextLayout::FormatRange> widened;
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text[i].unicode() < 0x80)
                continue;
            if (const double room = loaded.roomAfter(text[i]); room > 0) {
                QTextCharFormat format;
                format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                format.setFontLetterSpacing(room);
                widened.push_back({i, 1, format});
            }
        }
        if (!widened.isEmpty())
            layout.setFormats(widened);
    }

    const QTextLayout& layOut(std::string_view text, const TextStyle& style, CacheKey key) {
        if (const auto* known = layouts.find(key))
            return **known;
        LoadedFace& loaded = face(style.font);
        auto layout = std::make_unique<QTextLayout>(withBreaks(prepared(text)), loaded.font);
        widenCrowdedLetters(*layout, loaded);
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Screens put a text after a label that ends in a space.
        if (style.box.width <= 0)
            option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
            line.setLineWidth(lineWidthFor(style));
        layout->endLayout();
        return *layouts.insert(key, std::move(layout),
                               (std::min(text.size(), mostBytes) + 32) * layoutCostPerByte);
    }

    static CacheKey keyOf(std::string_view text, const TextStyle& style) {
        return CacheKey(text, style.font, lineWidthFor(style));
    }

    std::array<std::optional<LoadedFace>, faces.size()> loaded;
    LruCache<Size> sizes{sizeBudget};
    LruCache<std::unique_ptr<QTextLayout>> layouts{layoutBudget};
};

Typesetter::Typesetter() : impl(std::make_unique<Impl>()) {}

Typesetter::~Typesetter() = default;

std::string_view Typesetter::knownFont(std::string_view name) {
    return faces[faceIndex(name)].name;
}

QFont Typesetter::font(std::string_view name, int pixelSize) {
    const Face& face = faces[faceIndex(name)];
    QFont font(QStringList{face.family, fallbackFamily});
    font.setWeight(face.weight);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

double Typesetter::shareBefore(Align align) {
    return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}

Size Typesetter::measure(std::string_view text, const TextStyle& style) {
    const CacheKey key = Impl::keyOf(text, style);
    const Size* size = impl->sizes.find(key);
    if (!size) {
        const QTextLayout& layout = impl->layOut(text, style, key);
        double width = 0;
        for (int i = 0; i < layout.lineCount(); ++i)
            width = std::max(width, layout.lineAt(i).naturalTextWidth());
        size = &impl->sizes.insert(
            key, {width, std::max(layout.lineCount(), 1) * impl->face(style.font).pitch}, 0);
    }
    const double scale = style.size / settingSize;
    return {size->width * scale, size->height * scale};
}

void Typesetter::draw(QPainter& painter, std::string_view text, const TextStyle& style, double width,
                      const Rect& wanted) {
    const auto& face = impl->face(style.font);
    const QTextLayout& layout = impl->layOut(text, style, Impl::keyOf(text, style));
    const double scale = style.size / settingSize;
    painter.save();
    painter.scale(scale, scale);
    painter.setPen(toQt(style.color));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const double top = i * face.pitch;
        if ((top + 2 * face.pitch) * scale < wanted.y || (top - face.pitch) * scale > wanted.bottom())
            continue;
        const QTextLine line = layout.lineAt(i);
        const double left = (width / scale - line.naturalTextWidth()) * shareBefore(style.align);
        line.draw(&painter, {left, top + face.ascent - line.ascent()});
    }
    painter.restore();
}

} // namespace vantrel::detail
