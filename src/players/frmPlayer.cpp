#include "frmPlayer.h"

#include "PlayerNames.h"
#include "PlayerSelection.h"
#include "Roster.h"
#include "core/ProgramState.h"
#include "widgets/Palette.h"
#include "widgets/Controls.h"
#include "widgets/KeyFilters.h"
#include "widgets/MessageBoxes.h"
#include "widgets/RoundedShape.h"
#include "system/NameBytes.h"
#include "system/ScreenFont.h"
#include "system/Units.h"
#include "resources/Cursors.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

const QString CreateCaption = QStringLiteral("&Create New Player");
const QString AddCaption = QStringLiteral("&Add New Player");


} // namespace

frmPlayer::frmPlayer(ProgramState& state, QWidget* owner)
    : ModalScreen(owner, state.messages)
    , m_state(state)
{
    Controls::shapeForm(this, 3300, 3912, Qt::black);
    setCursor(Cursors::hand());

    Shape1 = new RoundedShape(this, Palette::Grey, Palette::LightGrey, 3);
    Shape1->setGeometry(Units::rect(96, 132, 3024, 3636));

    cmdSelectNewPlayer = Controls::button(this, QStringLiteral("&Select A Player"), 330, 324, 2568,
                                          396, 10.8, true);

    Controls::TextLook hint;
    hint.points = 7.8;
    hint.italic = true;
    hint.color = Palette::Yellow;
    Label2 = Controls::label(this, QStringLiteral("Double Click On Player To Select"), 384, 744,
                             2580, 228, hint);
    Label2->hide();

    List1 = new QListWidget(this);
    List1->setFont(ScreenFont::font(10.2));
    List1->setGeometry(Units::rect(336, 960, 2568, 912));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A name wider than the list is cut short with "…" and said whole in its tooltip.
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setTextElideMode(Qt::ElideRight);
    List1->viewport()->installEventFilter(this);
    List1->installEventFilter(this);
    // The entry under the keyboard wears a frame, whether or not it is selected.
    List1->setStyleSheet(QStringLiteral("QListWidget::item:focus { border: 2px solid black; }"));
    List1->hide();

    Controls::TextLook orLook;
    orLook.points = 10.2;
    orLook.bold = true;
    orLook.color = Palette::Blue;
    Label1 = Controls::label(this, QStringLiteral("Or"), 0, 0, 0, 0, orLook);
    Label1->move(Units::px(1488) - Label1->width() / 2, Units::px(1392) - Label1->height() / 2);

    cmdCreatePlayer = Controls::button(this, CreateCaption, 330, 1956, 2568, 396, 10.8, true);

    txtNewPlayer = new QLineEdit(this);
    txtNewPlayer->setFont(ScreenFont::font(10.2));
    txtNewPlayer->setGeometry(Units::rect(330, 2460, 2568, 408));
    txtNewPlayer->hide();
    KeyFilters::EnterToNext(txtNewPlayer, cmdCreatePlayer);

    cmdExit = Controls::button(this, QStringLiteral("&Exit"), 444, 3216, 2340, 396, 10.8, true);

    // The labels lie on the form itself, beneath the list and the buttons.
    Label2->stackUnder(List1);
    Label1->stackUnder(List1);
    Shape1->lower();

    connect(cmdSelectNewPlayer, &QPushButton::clicked, this, &frmPlayer::selectNewPlayerClicked);
    connect(cmdCreatePlayer, &QPushButton::clicked, this, &frmPlayer::createPlayerClicked);
    connect(cmdExit, &QPushButton::clicked, this, &ModalScreen::reject);

    LoadRoster();
}

void frmPlayer::LoadRoster()
{
    const Roster::ReadResult roster = Roster::LoadRoster();
    // Each entry shows its name for the screen and keeps the name itself, its roster bytes.
    for (const QString& name : roster.names) {
        auto* item = new QListWidgetItem(NameBytes::display(name), List1);
        item->setData(Qt::UserRole, name);
    }
    // Laid out no wider than the list, so the list cuts a long name short.
    const int across = List1->contentsRect().width()
                       - List1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, List1);
    const int textMargins = 2 * (List1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List1) + 1);
    for (int i = 0; i < List1->count(); ++i) {
        QListWidgetItem* item = List1->item(i);
        if (List1->fontMetrics().horizontalAdvance(item->text()) + textMargins > across) {
            item->setToolTip(item->text());
            item->setSizeHint(QSize(across, List1->sizeHintForRow(i)));
        }
    }
    if (roster.read)
        return;
    // Said once the screen is up, over it.
    const QString file = QDir::toNativeSeparators(Roster::path());
    const QString text = roster.keptAs.isEmpty()
        ? QStringLiteral("The players list %1 could not be read:\r%2").arg(file, roster.reason)
        : QStringLiteral("The players list %1 could not be read (%2).\rThe file has been kept as %3, "
                         "and the list starts again empty.")
              .arg(file, roster.reason, QDir::toNativeSeparators(roster.keptAs));
    setBusy(true);
    QTimer::singleShot(0, this, [this, text] {
        inform(QStringLiteral("The Players List Could Not Be Read"), text);
    });
}

void frmPlayer::selectNewPlayerClicked()
{
    List1->show();
    Label2->show();
    txtNewPlayer->hide();
    // The keyboard goes on to the list, where Down and Return choose a name.
    List1->setFocus(Qt::OtherFocusReason);
}

void frmPlayer::createPlayerClicked()
{
    if (isBusy())
        return;
    List1->hide();
    Label2->hide();
    cmdSelectNewPlayer->hide();
    txtNewPlayer->show();
    cmdCreatePlayer->setText(AddCaption);
    txtNewPlayer->setFocus(Qt::OtherFocusReason);

    // The first click only opens the text box; a click with a name typed in adds it.
    if (cmdCreatePlayer->text() == AddCaption && !txtNewPlayer->text().isEmpty())
        addPlayer(txtNewPlayer->text());
}

void frmPlayer::addPlayer(const QString& typed)
{
    const QString name = typed.trimmed();
    const PlayerNames::Verdict verdict = PlayerNames::judge(name);
    if (verdict != PlayerNames::Verdict::Accepted) {
        // The name stays in the box to be mended, and the list is offered again beside it.
        inform(PlayerNames::refusalTitle(), PlayerNames::refusalText(verdict), [this] {
            cmdSelectNewPlayer->show();
            List1->show();
            Label2->show();
            txtNewPlayer->setFocus(Qt::OtherFocusReason);
        });
        return;
    }

    const Roster::AppendResult added = Roster::append(name);
    if (!added.saved) {
        inform(QStringLiteral("The Player Was Not Added"),
               QStringLiteral("%1 could not be added to the players list %2:\r%3")
                   .arg(name, QDir::toNativeSeparators(added.file), added.reason),
               [this] { txtNewPlayer->setFocus(Qt::OtherFocusReason); });
        return;
    }

    inform(QStringLiteral("New Player Added to List"),
           name + QStringLiteral(" has been added to the players list.") + QStringLiteral("\r")
               + QStringLiteral("You must now select a player to use for the game."),
           [this] { rosterRefilled(); });
}

void frmPlayer::rosterRefilled()
{
    txtNewPlayer->clear();
    List1->clear();
    LoadRoster();
    cmdCreatePlayer->setText(CreateCaption);
    cmdSelectNewPlayer->show();
    txtNewPlayer->hide();
    cmdSelectNewPlayer->setFocus(Qt::OtherFocusReason);
}

bool frmPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        selectPlayer();
    }
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return does what a double click does, on the entry under the keyboard.
            if (QListWidgetItem* current = List1->currentItem())
                current->setSelected(true);
            selectPlayer();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPlayer::selectPlayer()
{
    if (isBusy())
        return;
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    const QString name = selected.isEmpty() ? QString() : selected.first()->data(Qt::UserRole).toString();
    // Blanks alone are no name: its record would be the file of no one.
    if (name.trimmed().isEmpty())
        return;

    const PlayerNames::Verdict verdict = PlayerNames::judge(name);
    if (verdict != PlayerNames::Verdict::Accepted) {
        inform(PlayerNames::refusalTitle(), PlayerNames::refusalText(verdict));
        return;
    }

    setBusy(true);
    m_state.saveRecordBeforeChangingPlayer(
        this,
        [this, guard = QPointer<frmPlayer>(this), name] {
            if (guard)
                loadPlayer(name);
        },
        [this, guard = QPointer<frmPlayer>(this)] {
            if (guard)
                setBusy(false);
        });
}

void frmPlayer::loadPlayer(const QString& name)
{
    // Kept to put back should the record turn out damaged and impossible to keep aside.
    const QString previousPlayer = m_state.CurrentPlayer;
    const PlayerRecordTable previousRecord = m_state.PlayerRecord;

    m_state.CurrentPlayer = name;
    emit playerNamed(name);

    PlayerSelection::LoadWithRecovery(
        m_state, this,
        [this, guard = QPointer<frmPlayer>(this), previousPlayer,
         previousRecord](PlayerSelection::Outcome outcome) {
            if (!guard)
                return;
            setBusy(false);
            if (outcome == PlayerSelection::Outcome::Abandoned) {
                m_state.CurrentPlayer = previousPlayer;
                m_state.PlayerRecord = previousRecord;
                emit playerNamed(previousPlayer);
                return;
            }
            finishSelection();
        });
}

void frmPlayer::finishSelection()
{
    emit playerSelected();
    accept();
}
