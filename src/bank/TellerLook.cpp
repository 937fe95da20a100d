#include "TellerLook.h"

#include "widgets/Controls.h"
#include "widgets/RoundedShape.h"
#include "system/Units.h"
#include "resources/Cursors.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace TellerLook {

void shapeScreen(QDialog* screen)
{
    Controls::shapeForm(screen, 3492, 4284, Qt::black);
    screen->setCursor(Cursors::hand());
}

RoundedShape* screenShape(QWidget* parent, int left)
{
    auto* shape = new RoundedShape(parent, QColor(128, 128, 128), QColor(192, 192, 192), 3);
    shape->setGeometry(Units::rect(left, 156, 2904, 3996));
    shape->lower();
    return shape;
}

QLabel* title(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    Controls::TextLook look;
    look.points = 10.2;
    look.color = Blue;
    look.alignment = Qt::AlignHCenter | Qt::AlignTop;
    look.wordWrap = true;
    return Controls::label(parent, text, left, top, width, height, look);
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width, int height, const QColor& color,
              Qt::Alignment alignment, double points, bool bold)
{
    Controls::TextLook look;
    look.points = points;
    look.bold = bold;
    look.color = color;
    look.alignment = alignment | Qt::AlignTop;
    return Controls::label(parent, text, left, top, width, height, look);
}

QPushButton* key(QWidget* parent, int top)
{
    QPushButton* b = Controls::button(parent, QString(), 84, top, 312, 288, 10.2, false);
    b->setCursor(Cursors::hand());
    return b;
}

void nameKey(QPushButton* key, const QString& line)
{
    QString name = line;
    name.remove(QStringLiteral("<----"));
    key->setAccessibleName(name.trimmed());
}

}  // namespace TellerLook
