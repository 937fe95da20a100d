#include "frmCashMachine.h"

#include "Loan.h"
#include "LoanMessage.h"
#include "TellerLook.h"
#include "frmBankBal.h"
#include "core/ProgramState.h"
#include "widgets/Controls.h"
#include "widgets/MessageBoxes.h"
#include "widgets/RoundedShape.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The texts beside the four keys, in Main and in Cash; the sums are the game's dollars in every
// language.
const std::array<const char*, 4> MainLines = {QT_TRANSLATE_NOOP("frmCashMachine", "<---- Get Some Cash"),
                                              QT_TRANSLATE_NOOP("frmCashMachine", "<---- Check Account Balance"), "",
                                              QT_TRANSLATE_NOOP("frmCashMachine", "<---- I Am Done For Now")};
const std::array<const char*, 4> CashLines = {"<---- $20", "<---- $50", "<---- $100",
                                              QT_TRANSLATE_NOOP("frmCashMachine", "<---- Cancel")};
// The loans of the Cash menu's first three keys, in credits.
constexpr std::array<int, 3> Loans = {80, 200, 400};
constexpr int DoneKey = 3;

}  // namespace

frmCashMachine::frmCashMachine(ProgramState& state, QWidget* owner)
    : ModalScreen(owner, state.messages())
    , m_state(state)
{
    TellerLook::shapeScreen(this);
    m_screen = TellerLook::screenShape(this, 480);
    m_title = TellerLook::title(this, tr("Welcome to The Bank of Quorvan's Vantaro!"), 816, 216, 2244, 936);
    m_select = TellerLook::label(this, tr("Please Select Transaction"), 708, 1272, 2448, 240, TellerLook::Green,
                                 Qt::AlignHCenter, 9, true);
    constexpr std::array<int, 4> keyTops = {1692, 2352, 3000, 3612};
    for (int i = 0; i < 4; ++i) {
        m_keys[i] = TellerLook::key(this, keyTops[i]);
        m_lines[i] = TellerLook::label(this, QString(), 540, keyTops[i] + 12, 2760, 264, TellerLook::Green,
                                       Qt::AlignLeft);
        connect(m_keys[i], &QPushButton::clicked, this, [this, i] { keyPressed(i); });
    }
    m_screen->lower();
    Controls::nameControls({{m_screen, "shpscreen"},
                            {m_title, "lblTitle"},
                            {m_select, "lblSelect"},
                            {m_keys[0], "cmdone"},
                            {m_keys[1], "cmdtwo"},
                            {m_keys[2], "cmdthree"},
                            {m_keys[3], "cmdDone"},
                            {m_lines[0], "lblone"},
                            {m_lines[1], "lbltwo"},
                            {m_lines[2], "lblthree"},
                            {m_lines[3], "lbldone"}});

    showMenu(Menu::Main);
}

void frmCashMachine::showMenu(Menu menu)
{
    m_menu = menu;
    const std::array<const char*, 4>& lines = menu == Menu::Main ? MainLines : CashLines;
    for (int i = 0; i < 4; ++i) {
        const QString line = tr(lines[i]);
        Controls::setCaption(m_lines[i], line);
        nameKey(i, line);
    }
}

void frmCashMachine::nameKey(int i, const QString& line)
{
    // The keys have no captions: a screen reader names each by the line beside it. A key beside
    // an empty line does nothing, and Tab passes it by.
    TellerLook::nameKey(m_keys[i], line);
    const bool empty = line.isEmpty();
    m_keys[i]->setFocusPolicy(empty ? Qt::NoFocus : Qt::StrongFocus);
    if (empty && focusWidget() == m_keys[i])
        m_keys[DoneKey]->setFocus(Qt::OtherFocusReason);
}

void frmCashMachine::keyPressed(int key)
{
    if (isBusy())
        return;
    if (m_menu == Menu::Cash) {
        if (key == DoneKey) {
            showMenu(Menu::Main);
        } else if (key == 0) {
            // After $20 the loan ends in Main, where this key opens the Cash menu again: $20 can
            // be taken time after time.
            showMeTheMoney(Loans[0], [this] { showMenu(Menu::Cash); });
        } else {
            showMeTheMoney(Loans[std::size_t(key)]);
        }
        return;
    }
    if (key == 0)
        showMenu(Menu::Cash);
    else if (key == 1)
        frmBankBal::open(m_state, this);
    else if (key == DoneKey)
        reject();
}

void frmCashMachine::keyPressEvent(QKeyEvent* event)
{
    // Escape is the fourth key: Cancel in the Cash menu, the way out only from Main.
    if (event->matches(QKeySequence::Cancel)) {
        keyPressed(DoneKey);
        return;
    }
    ModalScreen::keyPressEvent(event);
}

void frmCashMachine::showMeTheMoney(int amount, std::function<void()> then)
{
    // Booked with its credits, before the box: a program ended while the box is up (a
    // termination signal saves the record) must not keep the credits without the loan.
    const Loan::Booked booked = m_state.session().changeRecord(
        [amount](PlayerRecordTable& record) { return Loan::book(record, amount); });
    m_state.saveRecordSoon(this);

    emit cashTaken(booked.credits);

    inform(LoanMessage::title(), LoanMessage::text(amount, booked.loansBefore), [this, then = std::move(then)] {
        showMenu(Menu::Main);
        if (then)
            then();
    });
}
