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
#include "system/SafeFile.h"
#include "system/ScreenFont.h"
#include "system/Units.h"
#include "resources/Cursors.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTimer>

namespace {

// The add button's captions: before the name box is open, and while it is.
const char* const CreateCaption = QT_TRANSLATE_NOOP("frmPlayer", "&Create New Player");
const char* const AddCaption = QT_TRANSLATE_NOOP("frmPlayer", "&Add New Player");


}  // namespace

frmPlayer::frmPlayer(ProgramState& state, QWidget* owner)
    : ModalScreen(owner, state.messages())
    , m_state(state)
{
    Controls::shapeForm(this, 3300, 3912, Qt::black);
    setCursor(Cursors::hand());

    m_backdrop = new RoundedShape(this, Palette::Grey, Palette::LightGrey, 3);
    m_backdrop->setGeometry(Units::rect(96, 132, 3024, 3636));

    m_showListButton = Controls::button(this, tr("&Select A Player"), 330, 324, 2568, 396, 10.8, true);

    Controls::TextLook hint;
    hint.points = 7.8;
    hint.italic = true;
    hint.color = Palette::Yellow;
    m_listHint = Controls::label(this, tr("Double Click On Player To Select"), 384, 744, 2580, 228, hint);
    m_listHint->hide();

    m_list = new QListWidget(this);
    m_list->setFont(ScreenFont::font(10.2));
    m_list->setGeometry(Units::rect(336, 960, 2568, 912));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A name wider than the list is cut short with "…" and said whole in its tooltip.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    // The entry under the keyboard wears a frame, whether or not it is selected.
    m_list->setStyleSheet(QStringLiteral("QListWidget::item:focus { border: 2px solid black; }"));
    m_list->hide();

    Controls::TextLook orLook;
    orLook.points = 10.2;
    orLook.bold = true;
    orLook.color = Palette::Blue;
    m_or = Controls::label(this, tr("Or"), 0, 0, 0, 0, orLook);
    m_or->move(Units::px(1488) - m_or->width() / 2, Units::px(1392) - m_or->height() / 2);

    m_addButton = Controls::button(this, tr(CreateCaption), 330, 1956, 2568, 396, 10.8, true);

    m_newName = new QLineEdit(this);
    m_newName->setFont(ScreenFont::font(10.2));
    m_newName->setGeometry(Units::rect(330, 2460, 2568, 408));
    m_newName->hide();
    KeyFilters::enterToNext(m_newName, m_addButton);

    m_exitButton = Controls::button(this, tr("&Exit"), 444, 3216, 2340, 396, 10.8, true);

    // The labels lie on the form itself, beneath the list and the buttons.
    m_listHint->stackUnder(m_list);
    m_or->stackUnder(m_list);
    m_backdrop->lower();

    Controls::nameControls({{m_backdrop, "Shape1"},
                            {m_showListButton, "cmdSelectNewPlayer"},
                            {m_listHint, "Label2"},
                            {m_list, "List1"},
                            {m_or, "Label1"},
                            {m_addButton, "cmdCreatePlayer"},
                            {m_newName, "txtNewPlayer"},
                            {m_exitButton, "cmdExit"}});

    connect(m_showListButton, &QPushButton::clicked, this, &frmPlayer::selectNewPlayerClicked);
    connect(m_addButton, &QPushButton::clicked, this, &frmPlayer::createPlayerClicked);
    connect(m_exitButton, &QPushButton::clicked, this, &ModalScreen::reject);

    loadRoster();
}

void frmPlayer::loadRoster()
{
    Roster::ReadResult roster = Roster::loadRoster();
    roster.names += m_state.session().playersInMemory();
    // Each entry shows its name for the screen and keeps the name itself, its roster bytes. Names
    // whose Windows-1252 reading looks like another name ("Jos\xe9" beside "José" in UTF-8) show
    // those bytes as their codes, so that no two players look alike; the same name twice is one.
    QHash<QString, QString> nameShownAs;
    QSet<QString> alike;
    for (const QString& name : roster.names) {
        const QString shown = NameBytes::display(name);
        const auto other = nameShownAs.constFind(shown);
        if (other == nameShownAs.constEnd())
            nameShownAs.insert(shown, name);
        else if (*other != name)
            alike.insert(shown);
    }
    for (const QString& name : roster.names) {
        const QString shown = NameBytes::display(name);
        auto* item = new QListWidgetItem(alike.contains(shown) ? NameBytes::displayBytes(name) : shown, m_list);
        item->setData(Qt::UserRole, name);
    }
    // Laid out no wider than the list, so the list cuts a long name short.
    const int across = m_list->contentsRect().width()
                       - m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int textMargins = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1);
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        if (m_list->fontMetrics().horizontalAdvance(item->text()) + textMargins > across) {
            item->setToolTip(item->text());
            item->setSizeHint(QSize(across, m_list->sizeHintForRow(i)));
        }
    }
    if (roster.read)
        return;
    // Said once the screen is up, over it.
    const QString file = QDir::toNativeSeparators(Roster::path());
    const QString text = roster.keptAs.isEmpty()
                             ? tr("The players list %1 could not be read:\r%2").arg(file, roster.reason)
                             : tr("The players list %1 could not be read (%2).\rThe file has been kept as %3, "
                                  "and the list starts again empty.")
                                   .arg(file, roster.reason, QDir::toNativeSeparators(roster.keptAs));
    setBusy(true);
    QTimer::singleShot(0, this, [this, text] { inform(tr("The Players List Could Not Be Read"), text); });
}

void frmPlayer::selectNewPlayerClicked()
{
    m_list->show();
    m_listHint->show();
    m_newName->hide();
    // The keyboard goes on to the list, where Down and Return choose a name.
    m_list->setFocus(Qt::OtherFocusReason);
}

void frmPlayer::createPlayerClicked()
{
    if (isBusy())
        return;
    m_list->hide();
    m_listHint->hide();
    m_showListButton->hide();
    m_newName->show();
    m_addButton->setText(tr(AddCaption));
    m_newName->setFocus(Qt::OtherFocusReason);

    // The first click only opens the text box, which is empty then; a click with a name typed in
    // adds it.
    if (!m_newName->text().isEmpty())
        addPlayer(m_newName->text());
}

void frmPlayer::addPlayer(const QString& typed)
{
    // A space of any kind typed at either end is none the player means to be part of the name.
    const QString name = typed.trimmed();
    const PlayerNames::Verdict verdict = PlayerNames::judge(name);
    if (verdict != PlayerNames::Verdict::Accepted) {
        // The name stays in the box to be mended, and the list is offered again beside it.
        inform(PlayerNames::refusalTitle(), PlayerNames::refusalText(verdict), [this] {
            m_showListButton->show();
            m_list->show();
            m_listHint->show();
            m_newName->setFocus(Qt::OtherFocusReason);
        });
        return;
    }

    // A sitting in memory writes no roster: the name joins the sitting's own list.
    if (SafeFile::inMemory()) {
        m_state.session().addPlayerInMemory(name);
    } else if (const Roster::AppendResult added = Roster::append(name); !added.saved) {
        inform(tr("The Player Was Not Added"),
               tr("%1 could not be added to the players list %2:\r%3")
                   .arg(NameBytes::display(name), QDir::toNativeSeparators(added.file), added.reason),
               [this] { m_newName->setFocus(Qt::OtherFocusReason); });
        return;
    }

    inform(tr("New Player Added to List"),
           tr("%1 has been added to the players list.\rYou must now select a player to use for the game.")
               .arg(NameBytes::display(name)),
           [this] { rosterRefilled(); });
}

void frmPlayer::rosterRefilled()
{
    m_newName->clear();
    m_list->clear();
    loadRoster();
    m_addButton->setText(tr(CreateCaption));
    m_showListButton->show();
    m_newName->hide();
    m_showListButton->setFocus(Qt::OtherFocusReason);
}

bool frmPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        selectPlayer();
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return does what a double click does, on the entry under the keyboard.
            if (QListWidgetItem* current = m_list->currentItem())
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
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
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
    const QString previousPlayer = m_state.session().player();
    const PlayerRecordTable previousRecord = m_state.session().record();

    m_state.session().setPlayer(name);

    PlayerSelection::loadWithRecovery(
        m_state, this,
        [this, guard = QPointer<frmPlayer>(this), previousPlayer, previousRecord](PlayerSelection::Outcome outcome) {
            if (!guard)
                return;
            setBusy(false);
            if (outcome == PlayerSelection::Outcome::Abandoned) {
                m_state.session().setPlayer(previousPlayer);
                m_state.session().setRecord(previousRecord);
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
