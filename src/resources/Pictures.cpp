#include "Pictures.h"

#include "IconPainter.h"
#include "PicturePainter.h"
#include "PlatePainter.h"
#include "TilePainter.h"

#include "system/CardNumbers.h"

#include <QCoreApplication>
#include <QCache>
#include <QHash>
#include <QPainter>

#include <functional>
#include <optional>

namespace Pictures {

namespace {

using PlatePainter::Arrow;
using PlatePainter::Look;
using TilePainter::Face;

struct Design
{
    Design(QSize designed, std::function<void(QPainter&)> painter, QString word = {})
        : size(designed)
        , paint(std::move(painter))
        , lettering(std::move(word))
    {
    }

    QSize size;
    std::function<void(QPainter&)> paint;
    QString lettering;  // the word painted into it, if any
};

const QColor Blue(0, 0, 224);
const QColor Red(220, 0, 0);
const QColor Yellow(255, 230, 0);

Design tile(std::function<void(QPainter&)> paint) { return {TilePainter::Size, std::move(paint)}; }

Design disc(const QString& text, QColor discColour, QColor textColour)
{
    Design design = tile([=](QPainter& p) { TilePainter::disc(p, text, discColour, textColour); });
    design.lettering = text;
    return design;
}

Design lettered(QSize size, const QString& text, QColor colour, Look look, const QStringList& sizedLike = {})
{
    return {size, [=](QPainter& p) { PlatePainter::lettered(p, size, text, colour, look, sizedLike); }, text};
}

Design plaque(QSize size, const QString& text, Look look, const QStringList& sizedLike)
{
    return {size, [=](QPainter& p) { PlatePainter::plaque(p, size, text, look, sizedLike); }, text};
}

Design arrow(Arrow direction, QColor colour, Look look)
{
    const QSize size(36, 36);
    return {size, [=](QPainter& p) { PlatePainter::arrowSquare(p, size, direction, colour, look); }};
}

Design speaker(bool muted, Look look)
{
    const QSize size(26, 26);
    return {size, [=](QPainter& p) { PlatePainter::speakerSquare(p, size, muted, look); }};
}

// The words painted into the pictures, in the player's language: painted at the first need, once
// the language is chosen.
QString word(const char* english) { return QCoreApplication::translate("Pictures", english); }

QHash<QString, Design> namedDesigns()
{
    // Plates that stand together wear letters of one size, that of their hardest lettering to fit.
    const QString classic = word(QT_TRANSLATE_NOOP("Pictures", "CLASSIC KENO"));
    const QString wild = word(QT_TRANSLATE_NOOP("Pictures", "KENO WILD"));
    const QStringList plaques{classic, wild};
    const QString help = word(QT_TRANSLATE_NOOP("Pictures", "HELP"));
    const QString recall = word(QT_TRANSLATE_NOOP("Pictures", "RECALL"));
    const QString wildBall = word(QT_TRANSLATE_NOOP("Pictures", "Wild"));
    QHash<QString, Design> named{
        {QStringLiteral("HIT"), disc(word(QT_TRANSLATE_NOOP("Pictures", "HIT")), Qt::white, Qt::black)},
        {QStringLiteral("WILD1"), disc(wildBall, Yellow, Blue)},
        {QStringLiteral("WILD2"), disc(wildBall, Qt::white, Blue)},
        {QStringLiteral("HELP"), lettered(QSize(72, 33), help, Qt::black, Look::Raised)},
        {QStringLiteral("HELP2"), lettered(QSize(72, 33), help, Red, Look::Pressed)},
        {QStringLiteral("CLASSIC"), plaque(QSize(217, 68), classic, Look::Raised, plaques)},
        {QStringLiteral("CLASSICBOT"), plaque(QSize(217, 68), classic, Look::Pressed, plaques)},
        {QStringLiteral("WILD"), plaque(QSize(217, 72), wild, Look::Raised, plaques)},
        {QStringLiteral("WILDBOT"), plaque(QSize(217, 72), wild, Look::Pressed, plaques)},
        {QStringLiteral("RECALL"), lettered(QSize(110, 33), recall, Qt::black, Look::Raised, {help, recall})},
        {QStringLiteral("RECALL2"), lettered(QSize(110, 33), recall, Red, Look::Pressed, {help, recall})},
        {QStringLiteral("UP"), arrow(Arrow::Up, Qt::black, Look::Raised)},
        {QStringLiteral("UP2"), arrow(Arrow::Up, Red, Look::Pressed)},
        {QStringLiteral("DOWN"), arrow(Arrow::Down, Qt::black, Look::Raised)},
        {QStringLiteral("DOWN2"), arrow(Arrow::Down, Red, Look::Pressed)},
        {QStringLiteral("MIDDLE"), arrow(Arrow::None, QColor(), Look::Raised)},
        {QStringLiteral("ICON"), {IconPainter::Size, IconPainter::icon}},
        {QStringLiteral("SPEAKER"), speaker(false, Look::Raised)},
        {QStringLiteral("SPEAKER2"), speaker(false, Look::Pressed)},
        {QStringLiteral("MUTED"), speaker(true, Look::Raised)},
        {QStringLiteral("MUTED2"), speaker(true, Look::Pressed)},
    };
    // The picture buttons of the game screen: raised ("EX1") and pressed ("EX2").
    const std::pair<const char*, const char*> buttons[] = {
        {"EX", QT_TRANSLATE_NOOP("Pictures", "EXIT")}, {"ST", QT_TRANSLATE_NOOP("Pictures", "STATS")},
        {"NE", QT_TRANSLATE_NOOP("Pictures", "NEW")},  {"ED", QT_TRANSLATE_NOOP("Pictures", "EDIT")},
        {"AU", QT_TRANSLATE_NOOP("Pictures", "AUTO")}, {"PL", QT_TRANSLATE_NOOP("Pictures", "PLAY")},
    };
    QStringList words;
    for (const auto& button : buttons)
        words.append(word(button.second));
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const QString name = QString::fromLatin1(buttons[i].first);
        named.insert(name + u'1', lettered(QSize(143, 72), words[qsizetype(i)], Qt::black, Look::Raised, words));
        named.insert(name + u'2', lettered(QSize(143, 72), words[qsizetype(i)], Qt::black, Look::Pressed, words));
    }
    return named;
}

// The number a numbered picture is known by, or 0 when id is not written as a plain number.
int numberOf(const QString& id)
{
    bool ok = false;
    const int n = id.toInt(&ok);
    return ok && QString::number(n) == id ? n : 0;
}

std::optional<Design> find(const QString& id)
{
    const int n = numberOf(id);
    if (n >= 1 && n <= CardNumbers)
        return tile([n](QPainter& p) { TilePainter::number(p, n, Face::Blue); });
    if (n >= 101 && n <= 100 + CardNumbers)
        return tile([n](QPainter& p) { TilePainter::number(p, n - 100, Face::Red); });
    if (n == 200)
        return tile(TilePainter::pickMark);
    static const QHash<QString, Design> named = namedDesigns();
    if (const auto it = named.constFind(id); it != named.cend())
        return it.value();
    return std::nullopt;
}

// Painted pictures by id and pixel density, the least lately shown given up first once they hold
// a quarter of a megabyte. Kept for good, the card's tiles in both faces and every button in both
// looks would hold 2 MiB for the whole run. What shows again within moments stays kept (the
// blinking wild ball's two faces, a button's press and release); a picture given up is painted
// again when it shows again, a tile in some 50 microseconds. Only the GUI thread paints.
constexpr qsizetype KeptBytes = qsizetype(256) * 1024;

QCache<QString, QPixmap>& cache()
{
    static QCache<QString, QPixmap> pictures(KeptBytes);
    return pictures;
}

}  // namespace

QPixmap pixmap(const QString& id, qreal devicePixelRatio)
{
    if (!(devicePixelRatio > 0))
        devicePixelRatio = 1.0;
    const QString key = id + u'@' + QString::number(devicePixelRatio);
    QCache<QString, QPixmap>& pictures = cache();
    if (const QPixmap* kept = pictures.object(key))
        return *kept;
    const std::optional<Design> design = find(id);
    if (!design)
        return {};
    QImage image = PicturePainter::canvas(design->size, devicePixelRatio);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        design->paint(painter);
    }
    const qsizetype bytes = image.sizeInBytes();
    QPixmap picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(devicePixelRatio);
    // The pixmaps go with the application, before the toolkit is torn down.
    if (pictures.isEmpty())
        qAddPostRoutine([] { cache().clear(); });
    pictures.insert(key, new QPixmap(picture), bytes);
    return picture;
}

QSize size(const QString& id)
{
    const std::optional<Design> design = find(id);
    return design ? design->size : QSize();
}

QString lettering(const QString& id)
{
    const std::optional<Design> design = find(id);
    return design ? design->lettering : QString();
}

}  // namespace Pictures
