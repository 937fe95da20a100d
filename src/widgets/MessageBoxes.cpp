#include "MessageBoxes.h"

#include "Placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

// What a window manager's title bar holds beside the title: the window's icon and the minimise,
// maximise and close buttons, and the gaps at either end. The toolkit leaves 50 pixels for them,
// which cut "New Player Added to List" short in German under openbox.
constexpr int TitleBarButtons = 4;
constexpr int TitleBarButtonWidth = 24;
constexpr int TitleBarEnds = 24;

// How wide a box must be for a window manager to show its title whole.
int titleBarWidth(const QString& title)
{
    // The desktop's title font, as its theme tells the toolkit; title bars show it bold.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarButtons * TitleBarButtonWidth + TitleBarEnds;
}

// A box opens centred over its owner every time. The toolkit's own placement reads where the
// owner is from the window system, which under X11 may not know it yet at the first box after
// start; the box then opened in the screen's corner. Placed here, as it is about to be shown with
// its final size, it needs nothing of the window system.
class CentredBox final : public QMessageBox
{
public:
    CentredBox(const QString& title, const QString& text, StandardButtons buttons, QWidget* owner)
        : QMessageBox(NoIcon, title, text, buttons, owner)
        , m_owner(owner)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box for its text
        widenForTitle();
        Placement::centreOver(this, m_owner);
    }

    // The toolkit sizes the box afresh whenever its layout or looks change. What the event is, is
    // known before the toolkit handles it: a deferred delete ends the box there.
    bool event(QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool resizes = type == QEvent::LayoutRequest || type == QEvent::FontChange || type == QEvent::StyleChange;
        const bool handled = QMessageBox::event(event);
        if (resizes && isVisible() && widenForTitle())
            Placement::centreOver(this, m_owner);
        return handled;
    }

private:
    // A box at least as wide as its title needs in the title bar, so that the window manager
    // shows the title whole; never wider than the screen. Whether it grew.
    bool widenForTitle()
    {
        int needed = titleBarWidth(windowTitle());
        if (const QScreen* shownOn = screen())
            needed = std::min(needed, shownOn->availableGeometry().width());
        if (width() >= needed)
            return false;
        const int high = layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(needed) : height();
        setFixedSize(needed, high);
        // The new size asks for no new layout, which would size the box for its text again.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        return true;
    }

    QPointer<QWidget> m_owner;
};

QMessageBox* openBox(QWidget* owner, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    // The game's texts break their lines with CR, as a message box of the old days did.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* box = new CentredBox(title, shown, buttons, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    return box;
}

}  // namespace

MessageBoxes::Box WindowMessageBoxes::inform(QWidget* owner, const QString& title, const QString& text,
                                             std::function<void()> closed)
{
    QMessageBox* box = openBox(owner, title, text, QMessageBox::Ok);
    const Box named = ++m_last;
    m_open.insert(named, box);
    QObject::connect(box, &QMessageBox::finished, box, [this, named, closed = std::move(closed)](int) {
        m_open.remove(named);
        if (closed)
            closed();
    });
    box->open();
    return named;
}

void WindowMessageBoxes::ask(QWidget* owner, const QString& title, const QString& text,
                             std::function<void(bool yes)> answered)
{
    QMessageBox* box = openBox(owner, title, text, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    QObject::connect(box, &QMessageBox::finished, box, [box, answered = std::move(answered)](int) {
        if (answered)
            answered(box->clickedButton() == box->button(QMessageBox::Yes));
    });
    box->open();
}

void WindowMessageBoxes::withdraw(Box box)
{
    if (QMessageBox* open = m_open.value(box))
        open->done(QMessageBox::Ok);
}
